#pragma once
// A person's own color tables: added once from a file in the community form
// (code,name,r,g,b[,material], a header line allowed), kept as NAME.csv in
// $XDG_DATA_HOME/zuva/palettes (~/.local/share/zuva/palettes without it),
// offered wherever a bundled series is, and removable again.
#include <string>
#include <vector>

// The folder the tables are kept in.
std::string ZUVAUserPaletteFolder();

// A name a table may have: 1 to 40 letters, digits, '-' and '_', not
// starting with '-'. Bundled names and "default" are taken (see
// ZUVAAddUserPalette), but are names of this form.
bool ZUVAIsUserPaletteName(const std::string &name);

// Where a table of that name is kept.
std::string ZUVAUserPalettePath(const std::string &name);

// The names of the tables kept, sorted; files of other names are left out,
// as is a file that takes a bundled name.
std::vector<std::string> ZUVAUserPaletteNames();

// Checks the file whole and keeps it as name: an empty text, else what is
// wrong (a bad line by its number, a bundled name, a name already kept
// unless replace); nothing is kept when anything is wrong.
std::string ZUVAAddUserPalette(const std::string &file, const std::string &name, bool replace = false);

// Removes the table of that name: an empty text, else why not.
std::string ZUVARemoveUserPalette(const std::string &name);
