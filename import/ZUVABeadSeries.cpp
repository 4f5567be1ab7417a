/*
 * Holds the fixed table of bead series and answers questions about it: lookup by name, the board,
 * a printable size and which series a set of colors belongs to. Series are handed out as pointers
 * into the table, which lasts as long as the program, so callers have nothing to free. Position
 * matters as well, since the guess pairs catalog entry i with beads[i]; both must keep the same
 * order.
 */
#include "import/ZUVABeadSeries.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iterator>


namespace {

// New series go at the end: the order decides ties between series that
// share colors (Hama midi and mini, Artkal A and C), and it is the order of
// every list that offers them. palettes/README.md says where each table,
// size, board and bag figure comes from.
constexpr ZUVABeadSeries kCatalog[] = {
    {"hama", "hama.csv", "Hama", "Hama midi (5 mm)", 5.0, "hama-midi", 1000,
     "raw/hama.csv, bd48342a7dbc271f73cc43c6e3ec529685d5d5f2"},
    {"perler", "perler.csv", "Perler", "Perler (5 mm)", 5.0, "perler", 1000,
     "raw/perler.csv, 9c427855ccd46e8753a132053facb8ccd971c7f6"},
    {"artkal-s", "artkal_s.csv", "Artkal", "Artkal S (5 mm)", 5.0, "artkal-midi", 1000,
     "raw/artkal_s.csv, 363afea6469c3d4065de1dc6a0b7f1992fb625c6"},
    {"nabbi", "nabbi.csv", "Nabbi", "Nabbi", 5.0, "hama-midi", 1000,
     "raw/nabbi.csv, db0df427faafcd939a8dc5ae6066bcdcffde5ae5"},
    {"hama-mini", "hama_mini.csv", "Hama", "Hama mini (2.5 mm)", 2.5, "hama-mini", 2000,
     "raw/hama_mini.csv, bb01ef1bf39813a066e734c724f7c99d32ffda3f"},
    {"hama-maxi", "hama_maxi.csv", "Hama", "Hama maxi (10 mm)", 10.0, "hama-maxi", 250,
     "raw/hama_maxi.csv, b7d5bc809189f8f9553e82b11e3f6e8d206049ee"},
    {"perler-mini", "perler_mini.csv", "Perler", "Perler mini (2.6 mm)", 2.6, "perler-mini", 2000,
     "raw/perler_mini.csv, a8cf8430bcb169ba4f1863744fafacc98ff2a9eb"},
    {"perler-caps", "perler_caps.csv", "Perler", "Perler caps (5 mm)", 5.0, "perler", 1000,
     "raw/perler_caps.csv, c930913fd1907b1a43deb0ed4fe78626dd638b2b"},
    {"artkal-r", "artkal_r.csv", "Artkal", "Artkal R (5 mm)", 5.0, "artkal-midi", 1000,
     "raw/artkal_r.csv, a49137351cd1f96228915b60107631985d0eaaf0"},
    {"artkal-a", "artkal_a.csv", "Artkal", "Artkal A (2.6 mm)", 2.6, "artkal-mini", 2000,
     "raw/artkal_a.csv, a49137351cd1f96228915b60107631985d0eaaf0"},
    {"artkal-c", "artkal_c.csv", "Artkal", "Artkal C (2.6 mm)", 2.6, "artkal-mini", 2000,
     "raw/artkal_c.csv, b0ff5b6b11ed5b8edd82a14f0c796c87fa421f94"},
    {"artkal-m", "artkal_m.csv", "Artkal", "Artkal M (2.6 mm)", 2.6, "artkal-mini", 2000,
     "raw/artkal_m.csv, 68df4be33f76167934a979a6fc7eba41165dfb98"},
    {"mard", "mard.csv", "MARD", "MARD (2.6 mm)", 2.6, "artkal-mini", 1000,
     "raw/mard.csv, 2aad08586bb3cd00c300bbdb467186a8ccb57893"},
    {"yant", "yant.csv", "Yant", "Yant (2.6 mm)", 2.6, "artkal-mini", 1000,
     "raw/yant.csv, 57c17e5ace2451515b22f44351c6a8dabed0c78d"},
};

// Names of different length are unequal. Taking the characters as unsigned keeps std::tolower
// within its allowed range.
bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::span<const ZUVABeadSeries> ZUVABeadSeriesCatalog()
{
    return kCatalog;
}

const ZUVABeadSeries *ZUVAFindBeadSeries(std::string_view name)
{
    for (const ZUVABeadSeries &series : kCatalog)
        if (SameName(series.name, name))
            return &series;
    return nullptr;
}

ZUVAPegboard ZUVASeriesBoard(const ZUVABeadSeries &series)
{
    // Compares as string_view, because == on two char pointers would compare addresses. A board
    // name outside the list gives a default pegboard.
    for (const ZUVANamedBoard &board : kZUVANamedBoards)
        if (std::string_view(board.name) == series.board)
            return {board.name, board.columns, board.rows, board.pitch};
    return {};
}

std::string ZUVABeadSizeText(double mm)
{
    char text[32];
    // One decimal where the size has one ("2.6 mm"), none for whole ones ("5 mm").
    const double tenths = mm * 10;
    // Rounds to whole tenths first: 2.6 gives 26, whose last digit 6 calls for a decimal; 5.0
    // gives 50 and prints without one.
    if (long(tenths + 0.5) % 10 == 0)
        std::snprintf(text, sizeof text, "%.0f mm", mm);
    else
        std::snprintf(text, sizeof text, "%.1f mm", mm);
    return text;
}

ZUVASeriesGuess ZUVAGuessSeries(const std::vector<COLORREF> &colors, std::string_view preferred,
                                std::span<const ZUVABeadPalette> beads)
{
    // Counts design colors, not beads: a color held by two beads counts once, a color listed twice
    // in colors counts twice.
    auto matches = [&](std::size_t i) {
        int count = 0;
        for (const COLORREF c : colors)
            if (std::ranges::any_of(beads[i], [&](const ZUVABead &bead) {
                    return bead.r == ZUVAGetRValue(c) && bead.g == ZUVAGetGValue(c) && bead.b == ZUVAGetBValue(c);
                }))
                ++count;
        return count;
    };
    // The shorter of the two, so i is valid in both beads and kCatalog.
    const std::size_t n = std::min(beads.size(), std::size(kCatalog));
    const ZUVABeadSeries *first = ZUVAFindBeadSeries(preferred);
    std::vector<std::size_t> order;
    if (first && std::size_t(first - kCatalog) < n)
        order.push_back(std::size_t(first - kCatalog));
    // Adds the rest in catalog order without repeating the first: with entry 1 preferred, order is
    // 1, 0, 2, 3 and so on.
    for (std::size_t i = 0; i < n; ++i)
        if (order.empty() || i != order.front())
            order.push_back(i);
    ZUVASeriesGuess best;
    // Without the test for empty colors, 0 matches of 0 would pass as a whole series.
    for (const std::size_t i : order)
        if (const int count = matches(i); !colors.empty() && std::size_t(count) == colors.size())
            return {&kCatalog[i], count, true};
    // The strict > leaves a tie with the earlier entry in order, and 0 matches never replace the
    // null series. A preferred entry at index 4 or above has no part in this pass.
    for (const std::size_t i : order)
        if (i < kZUVAFirstReleaseSeries)
            if (const int count = matches(i); count > best.matches)
                best = {&kCatalog[i], count, false};
    return best;
}
