#pragma once
// The catalog of bead series: every series ZUVA knows, each described once
// (its palette file, its title, the size of its beads, the pegboard it is
// laid on, how many beads a bag of one color holds, where its colors come
// from), and the one way to tell which series a design's colors are.
// The editor, zuvaimport, zuvaexport and the pattern all read it here.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/ZUVAPegboard.h"
#include "design/ZUVATypes.h"
#include "import/ZUVABeadPalette.h"

struct ZUVABeadSeries {
    const char *name;    // as --palette takes it: "hama", "hama-mini", "artkal-c"
    const char *file;    // in the palette folder
    const char *brand;   // the maker as a person knows it: "Hama"
    const char *title;   // which of the maker's beads: "Hama mini (2.5 mm)"
    double beadMm;       // the bead's diameter
    const char *board;   // its pegboard: a name in kZUVANamedBoards
    int beadsPerBag;     // one bag of one color as the maker sells it
    const char *source;  // the source table and its commit
};

// Every bundled series, in the order they are offered and tried. The four
// 5 mm series of the first releases come first, so a design in colors two
// series share is still taken for the one it was before.
std::span<const ZUVABeadSeries> ZUVABeadSeriesCatalog();

// The bundled series of that name (any case), or null.
const ZUVABeadSeries *ZUVAFindBeadSeries(std::string_view name);

// The series' pegboard (always one of kZUVANamedBoards).
ZUVAPegboard ZUVASeriesBoard(const ZUVABeadSeries &series);

// "2.6 mm", "5 mm": a bead size as the catalog lists it.
std::string ZUVABeadSizeText(double mm);

// The beads of every bundled series, read once from the bundled palette
// folders, in catalog order; a series whose file cannot be read has none.
const std::vector<ZUVABeadPalette> &ZUVABundledSeriesBeads();

// The series of the first releases (Hama midi, Perler, Artkal S, Nabbi):
// the first entries of the catalog.
inline constexpr std::size_t kZUVAFirstReleaseSeries = 4;

struct ZUVASeriesGuess {
    const ZUVABeadSeries *series = nullptr;  // null when no series has any of the colors
    int matches = 0;                         // colors that are exactly one of its beads
    bool whole = false;                      // every color is one of its beads
};

// The series a design's colors are. A series whose beads hold every color
// (the preferred one, the one last chosen for the design, first; then
// catalog order). Else, as before there were more, the series of the first
// releases that holds most of them (ties: preferred, then catalog order):
// a design of colors of its own is not taken for a series because two of
// them happen to be its white and black. beads[i] are the beads of catalog
// entry i (ZUVABundledSeriesBeads()).
ZUVASeriesGuess ZUVAGuessSeries(const std::vector<COLORREF> &colors, std::string_view preferred,
                                std::span<const ZUVABeadPalette> beads);
