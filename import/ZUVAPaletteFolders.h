#pragma once
// Where the bundled palettes are: beside the running program as installed
// (<prefix>/bin and <prefix>/share/zuva/palettes, laid out so in the build
// tree too), then where this build installs them.
#include <string>
#include <vector>

std::vector<std::string> ZUVABundledPaletteFolders();
