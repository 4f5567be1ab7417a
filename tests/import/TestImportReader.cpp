// Reading the picture: a large JPEG decoded at a reduced size, EXIF
// orientation, and the damaged files Qt's readers accept without a word.
#include <QTemporaryDir>
#include <QtTest>

#include "ImportTestPictures.h"
#include "import/ZUVAJpegScans.h"
#include "import/ZUVAPictureBytes.h"
#include "import/ZUVAPictureCompleteness.h"
#include "import/ZUVAPictureReader.h"
#include "tests/BytesRead.h"
#include "tests/PeakMemory.h"
#include "tests/ZUVATestMain.h"

using namespace importtest;

namespace {

// Red on the left half, blue on the right.
QImage Halves(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 230));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            image.setPixel(x, y, qRgb(230, 0, 0));
    return image;
}

bool IsRed(QRgb c)
{
    return qRed(c) > 150 && qBlue(c) < 100;
}

}  // namespace

class TestImportReader : public QObject {
    Q_OBJECT

    QTemporaryDir m_Dir;

    QString Write(const QString &name, const QByteArray &content)
    {
        const QString path = m_Dir.filePath(name);
        if (!WriteAll(path, content))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void reducedDecoding_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("decoded");
        // 4000 x 3000: libjpeg offers 500 x 375 (1/8), 1000 x 750, 1500 x 1125 ...
        QTest::newRow("JPEG, an eighth is enough") << "jpeg" << 1 << QSize(128, 96) << QSize(500, 375);
        QTest::newRow("JPEG, three eighths") << "jpeg" << 1 << QSize(1200, 900) << QSize(1500, 1125);
        QTest::newRow("JPEG, nothing less will do") << "jpeg" << 1 << QSize(3600, 2700) << QSize(4000, 3000);
        QTest::newRow("JPEG turned by EXIF") << "jpeg" << 6 << QSize(96, 128) << QSize(375, 500);
        QTest::newRow("PNG, always whole") << "png" << 1 << QSize(128, 96) << QSize(4000, 3000);
    }
    void reducedDecoding()
    {
        QFETCH(QString, format);
        QFETCH(int, orientation);
        QFETCH(QSize, minimum);
        QFETCH(QSize, decoded);
        static const QImage scene = PaintedScene(4000, 3000);
        QByteArray bytes = Encode(scene, qPrintable(format), 90);
        if (orientation != 1)
            bytes = WithExifOrientation(bytes, orientation);
        CZUVAPictureReader reader(Write("big." + format, bytes).toStdString());
        QVERIFY2(reader.Open(), reader.GetError().c_str());
        QImage picture;
        QVERIFY2(reader.Read(minimum, picture), reader.GetError().c_str());
        QCOMPARE(picture.size(), decoded);
    }

    // A JPEG as a camera held sideways stores it: shown as EXIF asks.
    void exifOrientation_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QPoint>("red");  // where red is, as shown
        QTest::addColumn<QPoint>("blue");
        QTest::newRow("1, as stored") << 1 << QSize(40, 20) << QPoint(5, 10) << QPoint(35, 10);
        QTest::newRow("3, upside down") << 3 << QSize(40, 20) << QPoint(35, 10) << QPoint(5, 10);
        QTest::newRow("6, turned right") << 6 << QSize(20, 40) << QPoint(10, 5) << QPoint(10, 35);
        QTest::newRow("8, turned left") << 8 << QSize(20, 40) << QPoint(10, 35) << QPoint(10, 5);
    }
    void exifOrientation()
    {
        QFETCH(int, orientation);
        QFETCH(QSize, shown);
        QFETCH(QPoint, red);
        QFETCH(QPoint, blue);
        const QByteArray jpeg = WithExifOrientation(Encode(Halves(40, 20), "jpeg", 95), orientation);
        CZUVAPictureReader reader(Write(QString("turned%1.jpg").arg(orientation), jpeg).toStdString());
        QVERIFY2(reader.Open(), reader.GetError().c_str());
        QCOMPARE(reader.GetSize(), shown);
        QImage picture;
        QVERIFY2(reader.Read({}, picture), reader.GetError().c_str());
        QCOMPARE(picture.size(), shown);
        QVERIFY(IsRed(picture.pixel(red)));
        QVERIFY(!IsRed(picture.pixel(blue)));
    }

    // Cut anywhere, a BMP or GIF is found incomplete; whole, it is not.
    void cutShortBmpAndGif_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("whole");
        QTest::newRow("BMP, 24 bits") << "bmp" << Encode(Halves(9, 7), "bmp");
        QTest::newRow("BMP, indexed") << "bmp" << Encode(Halves(9, 7).convertToFormat(QImage::Format_Indexed8), "bmp");
        // A header of 16 bytes, which Qt reads as the old 12-byte one (16-bit
        // sizes): 4 x 2 pixels of 24 bits (found by fuzzing: a cut file of
        // this kind passed the check, read as if its header were 40 bytes).
        QTest::newRow("BMP, a header Qt reads as the old one")
            << "bmp"
            << QByteArray::fromHex("424d360000000000000" "01e00000010000000040002000100180000000000"
                                   "0000ff0000ff0000ff0000ff" "ff0000ff0000ff0000ff0000");
        // 4 x 2 pixels of 1 bit whose data offset points into the header: Qt
        // reads the rows right after the color table (found by fuzzing: a
        // file cut in its color table passed the check).
        QTest::newRow("BMP, data offset inside the header")
            << "bmp"
            << QByteArray::fromHex("424d46000000000000001400000028000000040000000200000001000100000000000800"
                                   "0000000000000000000002000000000000000000ff00ff00000050000000a0000000");
        // A 1 x 1 GIF with a global color table, one image and the trailer.
        QTest::newRow("GIF") << "gif"
                             << QByteArray::fromHex("474946383961010001008000" "00ffffff000000"
                                                    "2c00000000010001000002024401003b");
    }
    void cutShortBmpAndGif()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, whole);
        const std::string f = format.toStdString();
        QCOMPARE(QString::fromStdString(ZUVAFindMissingPictureData(f, whole.toStdString())), QString());
        // Trailing bytes after a complete picture are no damage.
        QCOMPARE(QString::fromStdString(ZUVAFindMissingPictureData(f, (whole + "junk").toStdString())), QString());
        for (int size = 0; size < whole.size(); ++size)
            QVERIFY2(!ZUVAFindMissingPictureData(f, whole.left(size).toStdString()).empty(), qPrintable(QString::number(size)));
    }

    // A picture padded after its end to a gigabyte (sparse, so the test
    // writes little) reads as the picture, and neither the structure check
    // nor Qt's reader reads beyond the picture: the padding costs nothing.
    void paddedPictureCostsNothing_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("picture");
        QTest::newRow("BMP") << "bmp" << Encode(Halves(64, 48), "bmp");
        QTest::newRow("GIF") << "gif" << EncodeGif(Halves(64, 48));
    }
    void paddedPictureCostsNothing()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, picture);
        QVERIFY(!picture.isEmpty());
        const QString path = Write("padded." + format, picture);
        QVERIFY(QFile::resize(path, qint64(1) << 30));
        const PeakMemory peak;
        const BytesRead bytesRead;
        CZUVAPictureReader reader(path.toStdString());
        QVERIFY2(reader.Open(), reader.GetError().c_str());
        QImage read;
        QVERIFY2(reader.Read({}, read), reader.GetError().c_str());
        QVERIFY2(peak.GrowthMiB() < 32, qPrintable(QString("%1 MiB").arg(peak.GrowthMiB())));
        QVERIFY2(bytesRead.MiB() < 16, qPrintable(QString("%1 MiB read").arg(bytesRead.MiB())));
        QCOMPARE(read.size(), QSize(64, 48));
        QVERIFY(IsRed(read.pixel(5, 5)));
        QVERIFY(!IsRed(read.pixel(60, 5)));
    }

    // Qt's GIF reader goes on past the trailer for some pictures (found by
    // fuzzing: an image of no width far off the screen) and fails where
    // bytes follow it; shown only up to the trailer, the GIF reads the same
    // whatever follows it.
    void gifReadsTheSameWhateverFollowsItsTrailer()
    {
        const QByteArray gif = QByteArray::fromHex("4749463839610900070081000" "0dc281e1e5ac8000000ffff00"
                                                   "2cffffff02000000060002240408717" "42e636f72652e706c7567696e2e"
                                                   "666163746f720000ffff44983021408009" "13a6003b");
        QImage alone, followed;
        CZUVAPictureReader first(Write("trailer.gif", gif).toStdString());
        QVERIFY2(first.Open() && first.Read({}, alone), first.GetError().c_str());
        CZUVAPictureReader second(Write("followed.gif", gif + QByteArray(4096, '\xa5')).toStdString());
        QVERIFY2(second.Open() && second.Read({}, followed), second.GetError().c_str());
        QCOMPARE(followed, alone);
    }

    // The scans of a JPEG are counted from its markers: a baseline JPEG has
    // one, a progressive one about ten, and one that repeats a scan ten
    // thousand times is refused before it is decoded, with a message.
    void jpegScans()
    {
        const QImage scene = PaintedScene(256, 192);
        const QByteArray baseline = Encode(scene, "jpeg", 90);
        const QByteArray progressive = EncodeProgressiveJpeg(scene, 90);
        const QByteArray bomb = WithLastScanRepeated(progressive, 10000);
        const auto count = [](const QByteArray &jpeg, std::size_t stopAbove) {
            CZUVAPictureBytesInMemory bytes(std::string_view(jpeg.constData(), std::size_t(jpeg.size())));
            return ZUVACountJpegScans(bytes, stopAbove);
        };
        QCOMPARE(count(baseline, 1000), std::size_t(1));
        const std::size_t honest = count(progressive, 1000);
        QVERIFY2(honest > 2 && honest < 20, qPrintable(QString::number(honest)));
        QCOMPARE(count(bomb, 100000), honest + 10000);
        QCOMPARE(count(bomb, kZUVAMaxJpegScans), kZUVAMaxJpegScans + 1);  // counting stops there
        QCOMPARE(count(bomb + QByteArray(100, '\xff'), 100000), honest + 10000);  // what follows the end is not read
        QCOMPARE(count("not a JPEG", 100), std::size_t(0));

        QImage read;
        CZUVAPictureReader good(Write("progressive.jpg", progressive).toStdString());
        QVERIFY2(good.Open() && good.Read({}, read), good.GetError().c_str());
        QCOMPARE(read.size(), scene.size());
        CZUVAPictureReader refused(Write("bomb.jpg", bomb).toStdString());
        QVERIFY2(refused.Open(), refused.GetError().c_str());
        QVERIFY(!refused.Read({}, read));
        QVERIFY2(QString::fromStdString(refused.GetError()).contains("a JPEG of more than 100 scans"),
                 refused.GetError().c_str());
    }

    // A 16-bit PNG of 72 million pixels decodes to 576 MB, within the 120
    // million pixels promised: Qt's own allocation limit must not refuse it.
    void deepPngWithinThePixelLimit()
    {
        const QByteArray png = DeepBlackPng(12000, 6000);
        QVERIFY(png.size() < 4 << 20);
        CZUVAPictureReader reader(Write("deep.png", png).toStdString());
        QVERIFY2(reader.Open(), reader.GetError().c_str());
        QImage read;
        QVERIFY2(reader.Read({}, read), reader.GetError().c_str());
        QCOMPARE(read.size(), QSize(12000, 6000));
        QCOMPARE(read.pixelColor(11999, 5999), QColor(Qt::black));
    }
};

ZUVA_REGISTER_TEST(TestImportReader)
#include "TestImportReader.moc"
