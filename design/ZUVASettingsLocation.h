#pragma once
// Where the settings file lives. Beside the executable, as on Windows; but an
// installed program's folder is not writable by its user, so then the file
// goes to the user's config folder instead, the way Windows itself redirects
// such writes.
#include <string>

// The settings file beside the executable (ZUVASettingsPathFor) when the
// program can write it there: it exists and may be written, or it does not
// exist and its folder may be written. Otherwise userConfigFolder +
// "/zuva.ini", creating that folder when it is missing. Permission bits count
// even for root, who may write anywhere.
std::string ZUVAChooseSettingsPath(const std::string &executablePath, const std::string &userConfigFolder);
