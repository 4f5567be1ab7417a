// The toolbar images and the icon, loaded the way the program loads them:
// through the resource system of the zuva_app library.
#include <QImage>
#include <QSet>

#include "tests/ZUVATestMain.h"
#include "res/ZUVAResources.h"

namespace {

const char *const kToolbarImages[] = {
    ":/toolbar/design_new.xpm", ":/toolbar/design_open.xpm", ":/toolbar/design_save.xpm",
    ":/toolbar/image_export.xpm", ":/toolbar/edit_undo.xpm", ":/toolbar/edit_redo.xpm",
    ":/toolbar/view_zoomin.xpm", ":/toolbar/view_zoomout.xpm",
};

// The sixteen colours of the classic VGA palette, the only ones the art uses.
bool IsVgaColor(QRgb c)
{
    static const QSet<QRgb> vga{
        0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
        0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
        0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
    };
    return vga.contains(c);
}

}  // namespace

class TestResources : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ZUVAInitResources(); }

    void imageLoadsAtItsSizeOnATransparentBackground_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        for (const char *path : kToolbarImages)
            QTest::newRow(path) << QString::fromLatin1(path) << QSize(16, 15);
        QTest::newRow("icon 16") << QStringLiteral(":/icon/zuva16.xpm") << QSize(16, 16);
        QTest::newRow("icon 32") << QStringLiteral(":/icon/zuva32.xpm") << QSize(32, 32);
    }
    void imageLoadsAtItsSizeOnATransparentBackground()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!image.isNull(), qPrintable(path));
        QCOMPARE(image.size(), size);

        // The art sits on whatever button face or panel is behind it.
        const int right = size.width() - 1, bottom = size.height() - 1;
        for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
            QVERIFY2(qAlpha(image.pixel(corner)) == 0,
                     qPrintable(QStringLiteral("corner %1,%2 is opaque").arg(corner.x()).arg(corner.y())));

        // Every other pixel is either fully transparent or one of the sixteen
        // colours: no half-transparent edges, no colour outside the palette.
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (qAlpha(c) == 0)
                    continue;
                ++opaque;
                QVERIFY2(IsVgaColor(c), qPrintable(QStringLiteral("%1 at %2,%3: %4")
                                                       .arg(path).arg(x).arg(y).arg(c, 8, 16)));
            }
        }
        QVERIFY2(opaque > image.width() * image.height() / 10, "the picture is mostly empty");
    }

    void everyToolbarButtonHasItsOwnImage()
    {
        QSet<QByteArray> seen;
        for (const char *path : kToolbarImages) {
            const QImage image = QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
            const QByteArray pixels(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
            QVERIFY2(!seen.contains(pixels), path);
            seen.insert(pixels);
        }
    }
};

ZUVA_REGISTER_TEST(TestResources)
#include "TestResources.moc"
