#pragma once
// The command line of zuvaexport.
#include <string>

#include "design/ZUVAPegboard.h"

struct ZUVAExportOptions {
    enum class Mode { Export, Counts, Help, ListBoards, Version };
    Mode mode = Mode::Export;
    bool legend = false;
    int pinSize = 12;   // the editor's default zoom
    int gridWidth = 1;  // the editor's default grid lines
    std::string designPath;
    std::string outputPath;
    int fileType = 0;  // 0 BMP, 1 PNG, 2 the bead pattern as PDF: from the output's extension
    // The pattern's choices (PDF only).
    ZUVAPegboard board{"hama-midi", 29, 29, 5.00};
    bool boardGiven = false;  // without --board the pattern takes its series' board
    std::string paper;    // "a4", "letter", or empty for the locale's
    std::string palette;  // a bundled brand or a palette file; empty: the brand with most of the colors
    bool mirror = false;
    bool bw = false;
};
inline constexpr int kZUVAExportPdf = 2;

// The same ranges the settings file accepts.
constexpr int kZUVAExportMinPinSize = 1;
constexpr int kZUVAExportMaxPinSize = 64;
constexpr int kZUVAExportMinGridWidth = 0;
constexpr int kZUVAExportMaxGridWidth = 16;

extern const char kZUVAExportUsage[];

// Fills options from the arguments; returns an empty text on success, else
// what is wrong with them.
std::string ZUVAParseExportOptions(int argc, const char *const *argv, ZUVAExportOptions &options);
