// The PNG module called directly, as any caller of its one export would:
// the layouts it accepts and the headers it must refuse without a trace.
#include <dlfcn.h>

#include <QTemporaryDir>
#include <QtTest>
#include <climits>
#include <cstring>

#include "ExportTestSupport.h"
#include "tests/ZUVATestMain.h"

using namespace exporttest;

namespace {

// Loads the PNG writer with dlopen and drives it through one function pointer, which every test
// shares and which is set before the first of them runs. Each test builds a valid 24-bit DIB from
// a generated picture, and some then rewrite its header with little-endian patches. The DIB goes
// to the writer with a path in a fresh temporary folder. Success is judged by reading the PNG
// back, refusal by a zero result and an empty folder.
void PutLE32(std::vector<std::uint8_t> &block, int offset, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        block[std::size_t(offset + i)] = std::uint8_t(v >> (8 * i));
}

// Copies the block into a plain byte vector so that tests can patch or rearrange it freely.
std::vector<std::uint8_t> DibOf(const QImage &picture)
{
    ZUVADibBlock block;
    std::size_t size = 0, headerSize = 0;
    CZUVAImageFileProc::BuildDib(block, picture, 24, size, headerSize);
    return std::vector<std::uint8_t>(block.begin(), block.end());
}

}  // namespace

class TestPngModule : public QObject {
    Q_OBJECT

    void *m_pModule = nullptr;
    // Points into the loaded module, so it must not be called after dlclose.
    CZUVAImageFileProc::WritePNGFileProc m_pfnWrite = nullptr;

private slots:
    void initTestCase()
    {
        // RTLD_NOW resolves every symbol here, so a missing dependency fails at load and not in
        // the middle of a test.
        m_pModule = dlopen(QFile::encodeName(ModulePath()).constData(), RTLD_NOW | RTLD_LOCAL);
        QVERIFY2(m_pModule, dlerror());
        m_pfnWrite = reinterpret_cast<CZUVAImageFileProc::WritePNGFileProc>(dlsym(m_pModule, "WritePNGFile"));
        QVERIFY(m_pfnWrite);
    }

    void cleanupTestCase()
    {
        // Qt runs this even when initTestCase failed, so the handle may still be null.
        if (m_pModule)
            dlclose(m_pModule);
    }

    // Besides what the program hands it (40-byte header, bottom-up rows), the
    // module takes top-down rows and the longer headers of later versions.
    void acceptedLayouts_data()
    {
        QTest::addColumn<bool>("topDown");
        QTest::addColumn<int>("headerSize");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("bottom-up, 40-byte header") << false << 40 << "p.png";
        QTest::newRow("top-down, 40-byte header") << true << 40 << "p.png";
        QTest::newRow("bottom-up, 108-byte header") << false << 108 << "p.png";
        // 251 + 4 characters make 255, the usual limit for one name on Linux, so a temporary name
        // made by lengthening this one would fail.
        QTest::newRow("longest file name") << false << 40 << QString(251, QLatin1Char('n')) + ".png";
    }

    void acceptedLayouts()
    {
        QFETCH(bool, topDown);
        QFETCH(int, headerSize);
        QFETCH(QString, fileName);
        const QImage picture = DistinctPicture(9, 5);
        const std::vector<std::uint8_t> bottomUp = DibOf(picture);
        // Holds only for a 40-byte header with no color table. Nine pixels take 27 bytes, padded
        // to 28 per row.
        const std::size_t rowBytes = (bottomUp.size() - 40) / 5;

        std::vector<std::uint8_t> dib(bottomUp.begin(), bottomUp.begin() + 40);
        // Growing to 108 zeroes the added header fields; at 40 nothing changes.
        dib.resize(std::size_t(headerSize), 0);
        PutLE32(dib, 0, std::uint32_t(headerSize));
        for (int stored = 0; stored < 5; ++stored) {
            // The source is bottom-up, so its row 4 is the picture's top row and comes first in
            // the top-down copy.
            const int from = topDown ? 4 - stored : stored;
            const auto row = bottomUp.begin() + 40 + std::ptrdiff_t(std::size_t(from) * rowBytes);
            dib.insert(dib.end(), row, row + std::ptrdiff_t(rowBytes));
        }
        // A negative height is what marks a DIB as top-down.
        if (topDown)
            PutLE32(dib, 8, std::uint32_t(-5));

        QTemporaryDir dir;
        const QString path = dir.filePath(fileName);
        QVERIFY(m_pfnWrite(QFile::encodeName(path).constData(), dib.data()));
        QCOMPARE(QImage(path, "PNG"), picture);
        QCOMPARE(Entries(dir.path()), QStringList{fileName});
    }

    // Each row patches two 32-bit fields; where one is enough, the same write is repeated.
    void refusesBadHeaders_data()
    {
        QTest::addColumn<int>("offset");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("offset2");
        QTest::addColumn<quint32>("value2");
        QTest::newRow("biSize 12 (core header)") << 0 << 12u << 0 << 12u;
        QTest::newRow("biSize 39") << 0 << 39u << 0 << 39u;
        QTest::newRow("biSize 4096") << 0 << 4096u << 0 << 4096u;
        QTest::newRow("width 0") << 4 << 0u << 4 << 0u;
        QTest::newRow("width -5") << 4 << quint32(-5) << 4 << quint32(-5);
        QTest::newRow("height 0") << 8 << 0u << 8 << 0u;
        // INT_MIN has no positive counterpart in 32 bits, so negating it to get a row count would
        // overflow.
        QTest::newRow("height INT_MIN") << 8 << quint32(INT_MIN) << 8 << quint32(INT_MIN);
        // Offset 12 holds two 16-bit fields, planes in the low half and bit count in the high
        // half: 0x0018 is 24.
        QTest::newRow("planes 0, 24 bits") << 12 << 0x00180000u << 12 << 0x00180000u;
        QTest::newRow("32 bits") << 12 << 0x00200001u << 12 << 0x00200001u;
        QTest::newRow("8 bits") << 12 << 0x00080001u << 12 << 0x00080001u;
        QTest::newRow("RLE compression") << 16 << 1u << 16 << 1u;
        QTest::newRow("bit fields") << 16 << 3u << 16 << 3u;
        QTest::newRow("a huge color table") << 32 << 100000u << 32 << 100000u;
        QTest::newRow("width beyond PNG's limit") << 4 << 0x7FFFFFFFu << 8 << 1u;
        // About 6.4 billion bytes per row times 2.1 billion rows exceeds even a signed 64-bit
        // size.
        QTest::newRow("rows beyond any memory") << 4 << 0x7FFFFFFFu << 8 << 0x7FFFFFFFu;
        QTest::newRow("top-down beyond any memory") << 4 << 0x7FFFFFFFu << 8 << quint32(-0x7FFFFFFF);
    }

    void refusesBadHeaders()
    {
        QFETCH(int, offset);
        QFETCH(quint32, value);
        QFETCH(int, offset2);
        QFETCH(quint32, value2);
        // The buffer holds just two short rows, so huge sizes must be refused from the header
        // alone, before pixels are read.
        std::vector<std::uint8_t> dib = DibOf(DistinctPicture(5, 2));
        PutLE32(dib, offset, value);
        PutLE32(dib, offset2, value2);
        QTemporaryDir dir;
        QCOMPARE(m_pfnWrite(QFile::encodeName(dir.filePath("p.png")).constData(), dib.data()), 0);
        QVERIFY(Entries(dir.path()).isEmpty());
    }

    void refusesMissingArguments()
    {
        const std::vector<std::uint8_t> dib = DibOf(DistinctPicture(5, 2));
        QTemporaryDir dir;
        QCOMPARE(m_pfnWrite(nullptr, dib.data()), 0);
        QCOMPARE(m_pfnWrite("", dib.data()), 0);
        QCOMPARE(m_pfnWrite(QFile::encodeName(dir.filePath("p.png")).constData(), nullptr), 0);
        QVERIFY(Entries(dir.path()).isEmpty());
    }

    // Writing through a symbolic link replaces the picture it points to.
    void writesThroughALink()
    {
        QTemporaryDir dir;
        QVERIFY(WriteText(dir.filePath("real.png"), "old"));
        QVERIFY(QFile::link(dir.filePath("real.png"), dir.filePath("link.png")));
        const QImage picture = DistinctPicture(4, 4);
        const std::vector<std::uint8_t> dib = DibOf(picture);
        QVERIFY(m_pfnWrite(QFile::encodeName(dir.filePath("link.png")).constData(), dib.data()));
        // Renaming a finished file over the link would leave a regular file here.
        QVERIFY(QFileInfo(dir.filePath("link.png")).isSymLink());
        QCOMPARE(QImage(dir.filePath("real.png"), "PNG"), picture);
        QCOMPARE(Entries(dir.path()), QStringList({"link.png", "real.png"}));
    }
};

ZUVA_REGISTER_TEST(TestPngModule)
#include "TestPngModule.moc"
