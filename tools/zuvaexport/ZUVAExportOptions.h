#pragma once
// The command line of zuvaexport.
#include <string>

struct ZUVAExportOptions {
    enum class Mode { Export, Counts, Help };
    Mode mode = Mode::Export;
    bool legend = false;
    int pinSize = 12;   // the editor's default zoom
    int gridWidth = 1;  // the editor's default grid lines
    std::string designPath;
    std::string outputPath;
    int fileType = 0;  // 0 BMP, 1 PNG: from the output's extension
};

// The same ranges the settings file accepts.
constexpr int kZUVAExportMinPinSize = 1;
constexpr int kZUVAExportMaxPinSize = 64;
constexpr int kZUVAExportMinGridWidth = 0;
constexpr int kZUVAExportMaxGridWidth = 16;

extern const char kZUVAExportUsage[];

// Fills options from the arguments; returns an empty text on success, else
// what is wrong with them.
std::string ZUVAParseExportOptions(int argc, const char *const *argv, ZUVAExportOptions &options);
