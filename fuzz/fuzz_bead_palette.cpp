// Any bytes as a palette file of zuvaimport: an accepted palette has 1 to
// 254 colors with codes that are unique and not empty, and written out
// again as code,name,red,green,blue,material lines it reads back the same;
// a refused one says what is wrong, naming the line where one is to blame.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "import/ZUVABeadPalette.h"

namespace {

std::size_t CountLines(std::string_view text)
{
    std::size_t lines = 0;
    for (std::size_t at = 0; at < text.size(); ++lines) {
        const std::size_t end = text.find('\n', at);
        at = end == std::string_view::npos ? text.size() : end + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    ZUVABeadPalette palette;
    const std::string error = ZUVAParseBeadPalette(text, palette);
    if (!error.empty()) {
        if (error != "no colors in it") {
            Check(error.starts_with("line "));
            const std::size_t line = std::strtoul(error.c_str() + 5, nullptr, 10);
            Check(line >= 1 && line <= CountLines(text));
        }
        return 0;
    }
    Check(!palette.empty() && palette.size() <= 254);
    std::set<std::string> codes;
    std::string written;
    for (const ZUVABead &bead : palette) {
        Check(!bead.code.empty() && codes.insert(bead.code).second);
        for (const std::string *field : {&bead.code, &bead.name})
            Check(field->find_first_of(std::string_view(",\n\0", 3)) == std::string::npos);
        written += bead.code + "," + bead.name + "," + std::to_string(bead.r) + "," + std::to_string(bead.g) + "," +
                   std::to_string(bead.b) + "," + ZUVABeadMaterialWord(bead.material) + "\n";
    }
    ZUVABeadPalette back;
    Check(ZUVAParseBeadPalette(written, back).empty());
    Check(back.size() == palette.size());
    for (std::size_t i = 0; i < back.size(); ++i)
        Check(back[i].code == palette[i].code && back[i].name == palette[i].name && back[i].r == palette[i].r &&
              back[i].g == palette[i].g && back[i].b == palette[i].b && back[i].material == palette[i].material);
    return 0;
}
