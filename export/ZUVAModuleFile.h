#pragma once
// Looks at a module file before the loader is given it. The loader maps a
// truncated file beyond its end, and the program then dies of SIGBUS when it
// touches those pages; and opening a FIFO blocks forever.
#include <string>

enum class ZUVAModuleFileState {
    Missing,  // nothing there: look elsewhere
    Sound,    // a regular file holding a whole shared object of this machine's word size
    Damaged,  // something else; the reason says what
};

ZUVAModuleFileState ZUVACheckModuleFile(const std::string &path, std::string &reason);
