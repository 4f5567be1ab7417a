/*
 * Draws one random board of color indices and writes it twice, as a design file through CZUVAData
 * and as a Tiled map with its tileset picture. Both come from the same cell vector, so a program
 * reading either one works on the same picture. The folder has to exist before the call, as the
 * file writers here create files and no folders.
 */
#include "ExportBenchInputs.h"

#include <QImage>
#include <QPainter>
#include <fstream>
#include <random>
#include <vector>

#include "design/ZUVAData.h"

namespace {

constexpr int kColors = 16;

// Overlapping discs of the 16 colors on an empty board, the way a picture
// is built of areas; the seed fixes every cell.
std::vector<std::uint8_t> MakeCells()
{
    constexpr int n = ExportBenchInputs::kPins;
    std::vector<std::uint8_t> cells(std::size_t(n) * n, 0);
    // The standard fixes the sequence of minstd_rand, and plain remainders are taken instead of a
    // std distribution, whose results differ between libraries.
    std::minstd_rand random(20240601);
    for (int disc = 0; disc < 90; ++disc) {
        const int cx = int(random() % n), cy = int(random() % n);
        const int radius = 6 + int(random() % 30);
        // Colors run from 1 to 16, so 0 is left for the cells that no disc reaches. A later disc
        // paints over an earlier one.
        const auto color = std::uint8_t(1 + random() % kColors);
        // The square around the disc is clipped to the board: with cx = 3 and radius 10, x runs
        // from 0 to 13.
        for (int y = std::max(0, cy - radius); y <= std::min(n - 1, cy + radius); ++y)
            for (int x = std::max(0, cx - radius); x <= std::min(n - 1, cx + radius); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius)
                    cells[std::size_t(y) * n + x] = color;
    }
    return cells;
}

QColor ToQColor(COLORREF c)
{
    return QColor(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c));
}

// Tile 0 is an empty cell (dark, with its hole mark), tiles 1 to 16 the
// colors; each has a light grid line along its right and bottom edge.
void WriteTileset(const std::string &path)
{
    constexpr int t = ExportBenchInputs::kTileSize;
    QImage tiles(t * (kColors + 1), t, QImage::Format_RGB32);
    // This fill is the grid line: each tile paints 20 of its 21 pixels each way, and the last
    // column and row keep this color.
    tiles.fill(QColor(239, 239, 239));
    QPainter painter(&tiles);
    for (int i = 0; i <= kColors; ++i) {
        const QRect cell(i * t, 0, ExportBenchInputs::kPinSize, ExportBenchInputs::kPinSize);
        painter.fillRect(cell, i == 0 ? QColor(64, 64, 64) : ToQColor(kZUVADefaultPalette[i]));
        if (i == 0) {
            painter.setPen(QColor(160, 160, 160));
            painter.setBrush(QColor(160, 160, 160));
            // The adjusted rectangle is 9 pixels wide and the pen adds one, so the mark covers
            // pixels 5 to 14 of 20, centered.
            painter.drawEllipse(cell.adjusted(5, 5, -6, -6));
        }
    }
    painter.end();
    tiles.save(QString::fromStdString(path), "PNG");
}

void WriteMap(const std::string &path, const std::vector<std::uint8_t> &cells)
{
    constexpr int n = ExportBenchInputs::kPins;
    constexpr int t = ExportBenchInputs::kTileSize;
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<map version=\"1.4\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"" << n
        << "\" height=\"" << n << "\" tilewidth=\"" << t << "\" tileheight=\"" << t
        << "\" infinite=\"0\" nextlayerid=\"2\" nextobjectid=\"1\">\n"
        << " <tileset firstgid=\"1\" name=\"pins\" tilewidth=\"" << t << "\" tileheight=\"" << t
        << "\" tilecount=\"" << kColors + 1 << "\" columns=\"" << kColors + 1 << "\">\n"
        << "  <image source=\"pins.png\" width=\"" << t * (kColors + 1) << "\" height=\"" << t << "\"/>\n"
        << " </tileset>\n"
        << " <layer id=\"1\" name=\"design\" width=\"" << n << "\" height=\"" << n << "\">\n"
        << "  <data encoding=\"csv\">\n";
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Tiled reads 0 as no tile and firstgid is 1, so an empty cell is written as 1 and
            // color 16 as 17.
            out << int(cells[std::size_t(y) * n + x]) + 1;
            // The comma also stands at a row's end; only the very last cell goes without one.
            if (x < n - 1 || y < n - 1)
                out << ',';
        }
        out << '\n';
    }
    out << "</data>\n </layer>\n</map>\n";
}

}  // namespace

ExportBenchInputs MakeExportBenchInputs(const std::string &folder)
{
    ExportBenchInputs inputs;
    const std::vector<std::uint8_t> cells = MakeCells();

    CZUVAData design;  // no settings file
    design.ResetToNewDesign(ExportBenchInputs::kPins, ExportBenchInputs::kPins);
    std::size_t empty = 0;
    for (int y = 0; y < ExportBenchInputs::kPins; ++y)
        for (int x = 0; x < ExportBenchInputs::kPins; ++x) {
            const std::uint8_t index = cells[std::size_t(y) * ExportBenchInputs::kPins + x];
            empty += index == 0;
            if (index)
                design.SetPin(x, y, index, 0);
        }
    inputs.designPath = folder + "/design.csv";
    design.WriteCsv(inputs.designPath);
    inputs.emptyShare = double(empty) / double(cells.size());

    // The map names pins.png without a folder, so the picture must lie beside it.
    WriteTileset(folder + "/pins.png");
    inputs.mapPath = folder + "/design.tmx";
    WriteMap(inputs.mapPath, cells);
    return inputs;
}
