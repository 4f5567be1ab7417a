#pragma once
// The pegboard a pattern is printed for: a board system by its name
// ("hama-midi") or a board of the user's own as COLSxROWS@PITCH ("32x32@5.1").
// The pitch belongs to the pegboard, centre to centre, in millimetres.
#include <string>
#include <string_view>

struct ZUVAPegboard {
    std::string name;   // the board system's name; empty for a board given by its numbers
    int columns = 0;    // pegs across
    int rows = 0;       // pegs down
    double pitch = 0;   // millimetres from one peg's centre to the next
};

struct ZUVANamedBoard {
    const char *name;
    int columns;
    int rows;
    double pitch;
    const char *title;  // as the maker calls it ("Hama midi")
};
// The square boards of each maker. Every bead series of the catalog
// (import/ZUVABeadSeries.h) names one of these as its own.
inline constexpr ZUVANamedBoard kZUVANamedBoards[] = {
    {"hama-midi", 29, 29, 5.00, "Hama midi"},       {"hama-mini", 57, 57, 2.50, "Hama mini"},
    {"hama-maxi", 16, 16, 10.00, "Hama maxi"},      {"perler", 29, 29, 4.99, "Perler"},
    {"perler-mini", 56, 56, 2.69, "Perler mini"},   {"artkal-midi", 29, 29, 5.00, "Artkal midi"},
    {"artkal-mini", 50, 50, 2.81, "Artkal mini"},
};

// The limits of a board given by its numbers.
inline constexpr int kZUVABoardMaxPegs = 256;
inline constexpr double kZUVABoardMinPitch = 1.0;
inline constexpr double kZUVABoardMaxPitch = 20.0;

// What is wrong with a board argument, for the level that words it in the
// person's language: message is Japanese, marked for translation in the
// context "ZUVADesign", with %1 for the argument and %2 for the board
// systems' names; nullptr when nothing is wrong.
struct ZUVAPegboardFault {
    const char *message = nullptr;
    std::string argument;  // quoted, shortened, and safe to show on a terminal
    std::string names;     // the board systems' names, comma separated
};

// Reads a board argument: a board system's name (any case) or
// COLSxROWS@PITCH, with 1 to 256 pegs each way and a pitch of 1.0 to
// 20.0 mm written with a decimal point ("5", "5.1", "4.99"). The board is
// set only when nothing is wrong.
ZUVAPegboardFault ZUVACheckPegboard(std::string_view text, ZUVAPegboard &board);

// message (the fault's own or its translation) with %1 and %2 filled in.
std::string ZUVAPegboardFaultText(const ZUVAPegboardFault &fault, std::string_view message);

// The same check: an empty text on success, else what is wrong, in Japanese.
std::string ZUVAParsePegboard(std::string_view text, ZUVAPegboard &board);

// A board as COLSxROWS@PITCH, the pitch with as many decimals as it needs
// to read back as the same number.
std::string ZUVAPegboardText(const ZUVAPegboard &board);
