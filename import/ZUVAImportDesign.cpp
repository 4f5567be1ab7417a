/*
 * Builds a design from matched cells, or an empty one for a palette, and lists the beads it takes.
 * Both builders collect the beads in design color order, load an empty design through
 * ReadEmptyDesign and return that bead list, where entry n stands for color n + 1.
 * ZUVAShoppingList needs the same list to pair pin counts with beads, and ZUVAFormatShoppingList
 * lays the items out as text. The lists hold pointers into the palette, so the palette must
 * outlive them unchanged.
 */
#include "import/ZUVAImportDesign.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "design/ZUVATerminalText.h"

namespace {

// The core sets a palette only by reading one: the header and palette lines
// of a design file with no rows yet give an empty grid of this size with
// these colors, which SetPin may then fill, counting every pin.
void ReadEmptyDesign(CZUVAData &design, int width, int height, const std::vector<const ZUVABead *> &beads)
{
    const int colorCount = int(beads.size()) + 1;
    // The fields are width, height, current color and color count: 3 x 2 with two beads gives
    // 3,2,1,3, the count including the empty cell. Without beads the current color is 0, the only
    // entry there is.
    std::string head = std::to_string(width) + "," + std::to_string(height) + "," + (beads.empty() ? "0" : "1") +
                       "," + std::to_string(colorCount) + "\r\r\n000000";
    for (const ZUVABead *bead : beads) {
        char item[16];
        std::snprintf(item, sizeof item, ",%06x", unsigned(ZUVARgb(bead->r, bead->g, bead->b)));
        head += item;
    }
    head += "\r\r\n";
    design.ParseCsv(head.data(), head.size());
}

}  // namespace

std::vector<const ZUVABead *> ZUVAEmptyBeadDesign(CZUVAData &design, int width, int height,
                                                  const ZUVABeadPalette &palette)
{
    std::vector<const ZUVABead *> beads;
    for (std::size_t i = 0; i < palette.size() && beads.size() < std::size_t(kZUVADesignMaxColors); ++i)
        beads.push_back(&palette[i]);
    ReadEmptyDesign(design, width, height, beads);
    return beads;
}

std::vector<const ZUVABead *> ZUVAFillDesign(CZUVAData &design, int width, int height, const std::vector<int> &cells,
                                             const ZUVABeadPalette &palette)
{
    std::vector<std::int64_t> uses(palette.size(), 0);
    // Empty cells count for no color; any other value must be an index into palette.
    for (const int c : cells)
        if (c >= 0)
            ++uses[std::size_t(c)];
    std::vector<int> order;
    for (std::size_t i = 0; i < palette.size(); ++i)
        if (uses[i] > 0)
            order.push_back(int(i));
    // order starts in palette order, which the stable sort keeps for equal counts: uses of 4, 0,
    // 9, 4 give the order 2, 0, 3.
    std::stable_sort(order.begin(), order.end(), [&uses](int x, int y) { return uses[std::size_t(x)] > uses[std::size_t(y)]; });

    std::vector<int> indexOf(palette.size(), 0);
    std::vector<const ZUVABead *> beads;
    for (const int i : order) {
        beads.push_back(&palette[std::size_t(i)]);
        // The size after the push is the bead's design index, so numbering starts at 1 and 0 stays
        // the empty cell; the uses above give indexOf 2, 0, 1, 3.
        indexOf[std::size_t(i)] = int(beads.size());
    }

    ReadEmptyDesign(design, width, height, beads);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int c = cells[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            if (c >= 0)
                design.SetPin(x, y, std::uint8_t(indexOf[std::size_t(c)]), 0);
        }
    return beads;
}

std::vector<ZUVAShoppingItem> ZUVAShoppingList(const CZUVAData &design, const std::vector<const ZUVABead *> &beads)
{
    std::vector<ZUVAShoppingItem> items;
    // Color i belongs to beads[i - 1]. A color without pins is still listed, with count 0.
    for (int i = 1; i < design.GetColorCount() && std::size_t(i) <= beads.size(); ++i)
        items.push_back({beads[std::size_t(i - 1)], design.GetPinCount(std::uint8_t(i))});
    std::stable_sort(items.begin(), items.end(),
                     [](const ZUVAShoppingItem &x, const ZUVAShoppingItem &y) { return x.count > y.count; });
    return items;
}

std::string ZUVAFormatShoppingList(const std::vector<ZUVAShoppingItem> &items)
{
    // A bead that is not solid says so after its name: "Pearl (pearl)". The
    // palette's texts go to a terminal: what it would obey is shown escaped.
    const auto shownName = [](const ZUVABead &bead) {
        return ZUVATerminalText(bead.material == ZUVABeadMaterial::Solid
                                    ? bead.name
                                    : bead.name + " (" + ZUVABeadMaterialWord(bead.material) + ")");
    };
    std::size_t codeWidth = 0, nameWidth = 0;
    for (const ZUVAShoppingItem &item : items) {
        // Widths are measured on the escaped text, since that is what gets printed and escaping
        // may change its length.
        codeWidth = std::max(codeWidth, ZUVATerminalColumns(ZUVATerminalText(item.bead->code)));
        nameWidth = std::max(nameWidth, ZUVATerminalColumns(shownName(*item.bead)));
    }
    std::string out;
    for (const ZUVAShoppingItem &item : items) {
        char tail[64];
        if (item.left >= 0)
            std::snprintf(tail, sizeof tail, "#%02x%02x%02x %6d %6lld\n", item.bead->r, item.bead->g, item.bead->b,
                          int(item.count), (long long)item.left);
        else
            std::snprintf(tail, sizeof tail, "#%02x%02x%02x %6d\n", item.bead->r, item.bead->g, item.bead->b,
                          int(item.count));
        out += ZUVAPadToColumns(ZUVATerminalText(item.bead->code), codeWidth) + "  " + ZUVAPadToColumns(shownName(*item.bead), nameWidth) +
               "  " + tail;
    }
    return out;
}
