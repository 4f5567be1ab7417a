// Reading the picture: a large JPEG decoded at a reduced size, EXIF
// orientation, and the damaged files Qt's readers accept without a word.
#include <QTemporaryDir>
#include <QtTest>

#include "ImportTestPictures.h"
#include "import/ZUVAPictureCompleteness.h"
#include "import/ZUVAPictureReader.h"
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
};

ZUVA_REGISTER_TEST(TestImportReader)
#include "TestImportReader.moc"
