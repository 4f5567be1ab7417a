#pragma once
// What the picture decoders say while they work. Qt's image plugins and the
// libraries under them (libpng, libjpeg, libtiff) report damage as warnings,
// partly through Qt's message handler and partly straight to the standard
// error stream; a batch tool must not spill that onto the terminal, yet
// needs it to tell a damaged picture from a good one.
#include <cstdio>
#include <string>

class CZUVACapturedMessages {
public:
    CZUVACapturedMessages();   // starts capturing both
    ~CZUVACapturedMessages();  // stops, if Finish was not called
    CZUVACapturedMessages(const CZUVACapturedMessages &) = delete;
    CZUVACapturedMessages &operator=(const CZUVACapturedMessages &) = delete;

    // Stops capturing; returns everything said, one message a line.
    std::string Finish();

private:
    std::FILE *m_pFile = nullptr;  // where the standard error stream went meanwhile
    int m_nSavedError = -1;
    bool m_bFinished = false;
};
