/*
 * Reads the lists that say which beads may be used and applies them to a palette. The parsing
 * functions fill sets of materials or codes, and the last function strikes out the beads that fail
 * them, so the lists must be read before it runs. Codes are compared as exact text, letter case
 * included, while material words match in upper or lower case.
 */
#include "import/ZUVABeadSelection.h"

#include <algorithm>

#include "design/ZUVASafeFile.h"
#include "design/ZUVATextTrim.h"

namespace {

// Every code of the largest palette fits a few kilobytes; a list far larger
// is not one.
constexpr std::size_t kMaxCodeFileSize = 1 << 20;

// One hit is enough: codes the palette lacks raise no error as long as another is known.
bool AnyInPalette(const std::set<std::string, std::less<>> &codes, const ZUVABeadPalette &palette)
{
    return std::any_of(palette.begin(), palette.end(), [&](const ZUVABead &bead) { return codes.contains(bead.code); });
}

}  // namespace

// Blank entries are skipped, so "solid,,pearl" gives two materials, while "," gives none and is an
// error. After an unknown word the set holds the words before it.
std::string ZUVAParseMaterialList(std::string_view text, std::set<ZUVABeadMaterial> &materials)
{
    materials.clear();
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view word = ZUVATrimLine(text.substr(0, comma));
        if (!word.empty()) {
            ZUVABeadMaterial material;
            if (!ZUVAParseBeadMaterial(word, material))
                return "unknown material '" + std::string(word) + "'; the materials are " + ZUVABeadMaterialWords();
            materials.insert(material);
        }
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
    }
    if (materials.empty())
        return "no material given; the materials are " + ZUVABeadMaterialWords();
    return {};
}

std::set<std::string, std::less<>> ZUVASplitCodeList(std::string_view text)
{
    std::set<std::string, std::less<>> codes;
    for (;;) {
        const std::size_t comma = text.find(',');
        if (const std::string_view code = ZUVATrimLine(text.substr(0, comma)); !code.empty())
            codes.emplace(code);
        if (comma == std::string_view::npos)
            return codes;
        text.remove_prefix(comma + 1);
    }
}

std::string ZUVAReadCodeFile(const std::string &path, std::set<std::string, std::less<>> &codes)
{
    codes.clear();
    std::string text;
    const int err = ZUVAReadFileUntil(path, text, [](std::string_view read) { return read.size() > kMaxCodeFileSize; });
    if (err != 0)
        return "cannot read code file '" + path + "': " + ZUVAFileErrorText(err);
    if (text.size() > kMaxCodeFileSize)
        return "code file '" + path + "' is too large to be a list of bead codes (more than 1 MiB)";
    std::string_view rest = text;
    if (rest.starts_with("\xEF\xBB\xBF"))  // a UTF-8 mark that editors write
        rest.remove_prefix(3);
    for (int lineNumber = 1; !rest.empty(); ++lineNumber) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = ZUVATrimLine(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.find('\0') != std::string_view::npos)
            return "code file '" + path + "': line " + std::to_string(lineNumber) +
                   ": a NUL byte, which a list of codes never holds";
        // The whole line is one code: commas are not split here, unlike in ZUVASplitCodeList.
        if (!line.empty() && line.front() != '#')
            codes.emplace(line);
    }
    if (codes.empty())
        return "code file '" + path + "' holds no codes";
    return {};
}

// The two list checks come before any bead is removed, so their errors leave palette as it was;
// the last error leaves it empty.
std::string ZUVASelectBeads(ZUVABeadPalette &palette, const ZUVABeadSelection &selection)
{
    // A list none of whose codes the palette knows is a list for another brand
    // or mistyped: using it would silently change nothing, or everything.
    if (!selection.excluded.empty() && !AnyInPalette(selection.excluded, palette))
        return "none of the codes given to --exclude is a color of this palette";
    // An empty listed fails here too, since it matches no bead.
    if (selection.onlyListed && !AnyInPalette(selection.listed, palette))
        return "none of the codes in the --only file is a color of this palette";
    // A bead must pass all the tests: a Neon bead in listed still goes when materials holds just
    // Solid and Pearl.
    std::erase_if(palette, [&](const ZUVABead &bead) {
        return !selection.materials.contains(bead.material) || selection.excluded.contains(bead.code) ||
               (selection.onlyListed && !selection.listed.contains(bead.code));
    });
    if (palette.empty())
        return "no color of the palette is left by --materials, --exclude and --only";
    return {};
}
