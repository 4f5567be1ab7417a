// Shows the export picture of a few sample designs, or with a folder as
// argument writes them there as PNG files: a default board with some
// painted cells, a 48-wide board (dashed lines at 16 and 32), legends of
// 17 and 40 colors, and the larger pin sizes and grid widths.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "design/ZUVAData.h"
#include "export/ZUVAExportPicture.h"

namespace {

// With 17 colors the design keeps the palette that ResetToNewDesign gives it. For another count
// the function writes a design as text and has it parsed, so that route also covers the size line,
// the palette line and one line for each row of cells.
std::unique_ptr<CZUVAData> Design(int across, int down, int pinSize, int gridWidth, int colorCount = 17)
{
    auto data = std::make_unique<CZUVAData>();
    data->ResetToNewDesign(across, down);
    if (colorCount != 17) {
        // A design file's text with colorCount palette entries.
        std::string text = std::to_string(across) + "," + std::to_string(down) + ",1," + std::to_string(colorCount) + "\r\n";
        for (int i = 0; i < colorCount; ++i) {
            char item[16];
            // Entry 0 is black and the others are multiples of one step, cut to 24 bits. Entry 6
            // is the first to wrap: 6 * 0x2F1D37 = 0x11AAF4A, which is kept as 1aaf4a.
            std::snprintf(item, sizeof item, "%06x,", i == 0 ? 0 : (i * 0x2F1D37) & 0xFFFFFF);
            text += item;
        }
        // The carriage return replaces the comma after the last entry, so the line does not end in
        // an empty field. The cell rows below do the same.
        text.back() = '\r';
        text += "\n";
        for (int y = 0; y < down; ++y) {
            for (int x = 0; x < across; ++x) {
                char cell[8];
                // Paints every third diagonal and leaves the rest at index 0. With 40 colors, the
                // cell at x 4, y 2 gets (28 + 2) % 40 = 30, written as 1e.
                std::snprintf(cell, sizeof cell, "%02x,", (x + y) % 3 == 0 ? (x * 7 + y) % colorCount : 0);
                text += cell;
            }
            text.back() = '\r';
            text += "\n";
        }
        data->ParseCsv(text.data(), text.size());
    }
    data->SetViewSizes(pinSize, gridWidth);
    return data;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::vector<std::pair<QString, QImage>> pictures;

    auto board = Design(16, 16, 12, 1);
    // The diagonal uses the colors 1 to 16 once each, so each entry but 0 is on the board.
    for (int i = 0; i < 16; ++i)
        board->SetPin(i, i, static_cast<std::uint8_t>(1 + i), 0);
    board->SetPin(3, 1, 2, 0);
    board->SetPin(4, 1, 2, 0);
    pictures.emplace_back("default_16x16", ZUVAMakeExportPicture(*board, false));
    pictures.emplace_back("default_16x16_legend", ZUVAMakeExportPicture(*board, true));
    // The temporary design lives until the end of the whole statement, so the reference passed on
    // stays valid during the call.
    pictures.emplace_back("wide_48x20", ZUVAMakeExportPicture(*Design(48, 20, 12, 1), false));
    pictures.emplace_back("legend_17_narrow_p8", ZUVAMakeExportPicture(*Design(16, 16, 8, 1, 17), true));
    pictures.emplace_back("legend_40_narrow_p8", ZUVAMakeExportPicture(*Design(16, 16, 8, 1, 40), true));
    pictures.emplace_back("p20_g1_34x18", ZUVAMakeExportPicture(*Design(34, 18, 20, 1, 17), false));
    pictures.emplace_back("p14_g2_34x18", ZUVAMakeExportPicture(*Design(34, 18, 14, 2, 17), false));
    pictures.emplace_back("p10_g0_20x20", ZUVAMakeExportPicture(*Design(20, 20, 10, 0, 17), false));

    if (argc > 1) {
        // The folder must exist already, because saving a picture does not create it. The first
        // picture that cannot be saved ends the run with exit code 1.
        const QDir folder(QString::fromLocal8Bit(argv[1]));
        for (const auto &[name, picture] : pictures)
            if (!picture.save(folder.filePath(name + ".png")))
                return 1;
        return 0;
    }
    QScrollArea area;
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    for (const auto &[name, picture] : pictures) {
        layout->addWidget(new QLabel(name));
        auto *label = new QLabel;
        label->setPixmap(QPixmap::fromImage(picture));
        layout->addWidget(label);
    }
    // The page is handed over only once its layout is filled, so it is shown at its full size. The
    // scroll area then owns the page and deletes it with its labels.
    area.setWidget(page);
    area.resize(700, 900);
    area.setWindowTitle("render samples");
    area.show();
    return app.exec();
}
