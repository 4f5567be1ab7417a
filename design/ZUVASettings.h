#pragma once
// The settings file: an INI file beside the executable with one section
// "ZUVA". Reading and writing behave like the Windows profile functions:
// names match without regard to case, an existing key is updated where it
// stands, a missing key goes to the end of its section, a missing section to
// the end of the file, and every other line is kept as it was.
#include <string>
#include <string_view>

// ".ini" replaces the extension of the executable's file name (a dot in a
// folder name is not an extension), or is appended when it has none.
std::string ZUVASettingsPathFor(const std::string &executablePath);

// The integer value of key in section, read the way GetPrivateProfileInt
// reads it; def when the file, section or key is missing.
int ZUVAReadProfileInt(const std::string &path, const std::string &section, const std::string &key, int def);

// Sets key in section to value, creating file and section as needed. The file
// is replaced only once its new content is complete. Returns false when it
// could not be written (the old file is then left as it was).
bool ZUVAWriteProfileString(const std::string &path, const std::string &section, const std::string &key,
                            const std::string &value);

// The same two on the file's content in memory (the file functions work
// through them). The text after the update differs from text only in the
// key's value or in the lines added for key and section.
int ZUVAProfileIntFromText(std::string_view text, std::string_view section, std::string_view key, int def);
std::string ZUVAProfileTextWithValue(std::string_view text, std::string_view section, std::string_view key,
                                     std::string_view value);

// The program's settings, with the fallbacks for values it cannot work with.
struct ZUVADesignSettings {
    int pinsAcross = 16;  // PINX
    int pinsDown = 16;    // PINY
    int pinSize = 12;     // PINWIDTH
    int gridWidth = 1;    // GRIDWIDTH
};
ZUVADesignSettings ZUVAReadDesignSettings(const std::string &path);
ZUVADesignSettings ZUVADesignSettingsFromText(std::string_view text);
void ZUVAWriteDesignSettings(const std::string &path, int pinsAcross, int pinsDown, int pinSize);

struct ZUVAWindowRect {
    int left = 240, top = 120, right = 500, bottom = 440;
    bool valid = true;  // false when a value was negative: use the default placement
};
ZUVAWindowRect ZUVAReadWindowRect(const std::string &path);
ZUVAWindowRect ZUVAWindowRectFromText(std::string_view text);
void ZUVAWriteWindowRect(const std::string &path, int left, int top, int right, int bottom);
