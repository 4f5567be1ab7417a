/*
 * Makes the input of the import benchmarks: a drawn photo, a palette as a picture, and the beads
 * of a series. The photo is built from gradients and soft blobs with noise on every pixel, all
 * from one fixed seed, so the same build draws the same photo each time.
 */
#include "ImportBenchInputs.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>
#include <filesystem>
#include <random>

#include "import/ZUVABeadSelection.h"

QImage MakeBenchPhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height * 0.6);
    sky.setColorAt(0, QColor(30, 70, 160));
    sky.setColorAt(1, QColor(190, 215, 235));
    p.fillRect(image.rect(), sky);
    QLinearGradient field(0, height * 0.55, 0, height);
    field.setColorAt(0, QColor(110, 150, 60));
    field.setColorAt(1, QColor(40, 70, 25));
    p.fillRect(QRectF(0, height * 0.55, width, height * 0.45), field);
    std::mt19937 random(1);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 400; ++i) {
        const QPointF at(random() % width, random() % height);
        // For a width of 6000 the radius runs from 20 to 519. The width must be at least 12, or
        // the remainder would be by zero.
        const double r = 20 + random() % (width / 12);
        QRadialGradient blob(at, r);
        const QColor c = QColor::fromHsv(int(random() % 360), 60 + int(random() % 160), 60 + int(random() % 190));
        blob.setColorAt(0, c);
        // The same color at alpha 0, so the blob fades out without darkening towards its edge.
        blob.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
        p.setBrush(blob);
        p.drawEllipse(at, r, r * (0.5 + (random() % 100) / 100.0));
    }
    // Painting ends before the pixels are written directly below.
    p.end();
    std::normal_distribution<float> noise(0, 4);
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // One value for all three channels changes the brightness and leaves the hue nearly
            // alone.
            const int n = int(noise(random));
            line[x] = qRgb(qBound(0, qRed(line[x]) + n, 255), qBound(0, qGreen(line[x]) + n, 255),
                           qBound(0, qBlue(line[x]) + n, 255));
        }
    }
    return image;
}

QImage PaletteAsPicture(const ZUVABeadPalette &palette)
{
    // One pixel per bead in a single row, the form convert's -remap takes its colors from.
    QImage image(int(palette.size()), 1, QImage::Format_RGB32);
    for (std::size_t i = 0; i < palette.size(); ++i)
        image.setPixel(int(i), 0, qRgb(palette[i].r, palette[i].g, palette[i].b));
    return image;
}

ZUVABeadPalette LoadBenchBeads(const std::string &series)
{
    namespace fs = std::filesystem;
    const fs::path here = fs::read_symlink("/proc/self/exe").parent_path();
    ZUVABeadPalette beads;
    const std::string error =
        ZUVALoadBeadPalette(series, {(here / "../share/zuva/palettes").lexically_normal().string()}, beads);
    // An empty string means success. On failure the caller gets an empty palette, on which both
    // programs stop.
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return {};
    }
    ZUVASelectBeads(beads, ZUVABeadSelection{});
    return beads;
}
