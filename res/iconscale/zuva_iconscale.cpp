// zuva_iconscale SOURCE SIZE OUT.png: enlarges pixel art to a desktop icon
// size by repeating every pixel, so the pixels stay crisp squares. Only
// whole-number factors are accepted: anything else would make some pixels
// wider than others.
#include <QImage>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: zuva_iconscale SOURCE SIZE OUT.png\n");
        return 2;
    }
    const QImage source = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
    if (source.isNull() || source.width() != source.height()) {
        std::fprintf(stderr, "zuva_iconscale: %s is not a square picture\n", argv[1]);
        return 1;
    }
    const int size = std::atoi(argv[2]);
    if (size <= 0 || size % source.width() != 0) {
        std::fprintf(stderr, "zuva_iconscale: %d is not a whole multiple of %d\n", size, source.width());
        return 2;
    }
    const int factor = size / source.width();
    QImage icon(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            icon.setPixel(x, y, source.pixel(x / factor, y / factor));
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "zuva_iconscale: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
