// The beads of every bundled series, read once. Apart from the catalog: it
// asks Qt where the program's palette folders are, and the catalog itself
// is built into the fuzz targets without Qt.
#include <iterator>

#include "import/ZUVABeadSeries.h"
#include "import/ZUVAPaletteFolders.h"

const std::vector<ZUVABeadPalette> &ZUVABundledSeriesBeads()
{
    static const std::vector<ZUVABeadPalette> beads = [] {
        const std::span<const ZUVABeadSeries> catalog = ZUVABeadSeriesCatalog();
        std::vector<ZUVABeadPalette> read(catalog.size());
        const std::vector<std::string> folders = ZUVABundledPaletteFolders();
        for (std::size_t i = 0; i < read.size(); ++i)
            if (!ZUVALoadBeadPalette(catalog[i].name, folders, read[i]).empty())
                read[i].clear();  // a series that cannot be read is simply not offered
        return read;
    }();
    return beads;
}
