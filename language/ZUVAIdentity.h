#pragma once
// What names ZUVA to the world outside it, set once in the top
// CMakeLists.txt: the version the Debian package carries too, and the
// desktop id its desktop entry and AppStream metadata are installed under.
#include <string>

// "1.0.0"
const char *ZUVAVersion();

// What "PROGRAM --version" prints, in the GNU form: "zuvaimport (ZUVA) 1.0.0".
std::string ZUVAVersionLine(const char *program);

// The desktop entry's name without ".desktop", for the window system to
// match the editor's windows with it.
const char *ZUVADesktopId();
