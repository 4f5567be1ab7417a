// Shows the palette window for a design with N colors (first argument, 17 if
// none) to the left of a plain main window, as the editor places it. Some
// cells are painted so the counts are not all zero. When the main window is
// closed it prints the current color, so a scripted click can be checked.
#include <QApplication>
#include <QMainWindow>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "design/ZUVAData.h"
#include "document/ZUVADocument.h"
#include "palette/ZUVADlgColor.h"

namespace {

std::string DesignText(int count)
{
    const int across = 64, down = 64;
    std::string text = std::to_string(across) + "," + std::to_string(down) + ",1," + std::to_string(count) + "\n";
    char item[16];
    for (int i = 0; i < count; ++i) {
        // Hues around the wheel so neighbouring swatches differ.
        const QColor c = QColor::fromHsv((i * 47) % 360, 160 + (i * 13) % 96, 120 + (i * 29) % 136);
        const unsigned ref = unsigned(c.red()) | (unsigned(c.green()) << 8) | (unsigned(c.blue()) << 16);
        std::snprintf(item, sizeof item, i == 0 ? "%06x" : ",%06x", ref);
        text += item;
    }
    text += "\n";
    for (int y = 0; y < down; ++y) {
        for (int x = 0; x < across; ++x) {
            const int index = count > 1 ? ((x * y + x) % (count + 3)) % count : 0;
            std::snprintf(item, sizeof item, x == 0 ? "%02x" : ",%02x", unsigned(index));
            text += item;
        }
        text += "\n";
    }
    return text;
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::clamp(std::atoi(argv[1]), 0, CZUVAData::kMaxPaletteCount) : 17;

    CZUVADocument document;
    CZUVAData &data = const_cast<CZUVAData &>(document.Data());  // set up before anything shows it
    const std::string text = DesignText(count);
    data.ParseCsv(text.data(), text.size());

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("無題 - ヌラモ"));
    frame.setGeometry(260, 80, 640, 480);
    frame.show();

    CZUVADlgColor palette(&frame, &document);
    if (!palette.Create())
        return 1;
    palette.ShowPosition(12, 34);
    palette.move(frame.geometry().left() - palette.frameGeometry().width() - 10, frame.geometry().top());
    palette.show();

    const int rc = app.exec();
    QTextStream(stdout) << "current color " << int(data.GetCurrentColor()) << "\n";
    return rc;
}
