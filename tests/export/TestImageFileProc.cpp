// The image file writer: the packed DIB and BMP bytes, the PNG module found
// beside the program, and failures that must leave the old file alone.
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <optional>

#include "DamagedModule.h"
#include "ExportTestSupport.h"
#include "tests/FileSizeLimit.h"
#include "tests/ZUVATestMain.h"
#include "export/ZUVAImageFileProc.h"

using namespace exporttest;

namespace {

// Copies the bytes, so the result stays valid when the block changes or goes away, and QCOMPARE
// can compare whole blocks.
QByteArray Block(const ZUVADibBlock &block)
{
    return QByteArray(reinterpret_cast<const char *>(block.data()), qsizetype(block.size()));
}

// Makes a picture that PNG cannot shrink much, so that both file types outgrow a small disk.
QImage Noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed gives the same pixels on every run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int y = 0; y < height; ++y) {
        // Rows of this format hold one 32-bit value per pixel, which is what allows the cast. The
        // top byte is set to 0xFF below, as the format expects.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xFF000000u | (random.generate() & 0xFFFFFFu);
    }
    return image;
}

// A small tmpfs mounted for one test and unmounted however the test ends.
struct SmallDisk {
    // Kept for the destructor, which needs the same path to unmount.
    QString folder;
    // Stays false when the mount is refused. The test then skips itself, and the destructor leaves
    // the folder alone.
    bool mounted = false;
    // Mounts over a folder that must already exist. The size is a tmpfs option such as "64k", and
    // writes beyond it fail as on a full disk.
    SmallDisk(const QString &where, const char *size) : folder(where)
    {
        const QByteArray options = QByteArray("size=") + size;
        mounted = mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
    }
    // Must run before the temporary folder is removed, so the disk has to be declared after its
    // QTemporaryDir. MNT_DETACH takes the mount out of the tree even if a file on it is still
    // open.
    ~SmallDisk()
    {
        if (mounted)
            umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    }
};

}  // namespace

// The tests build up from bytes to failures: BuildDib is checked byte by byte first, and later
// tests rely on it or let Qt read the finished files back. In WriteImage, type 1 asks for PNG
// through the module and other types give BMP. It returns 0 on failure, with the cause in
// GetWriteError. Most failure tests also list the folder, so a forgotten temporary file shows up.
class TestImageFileProc : public QObject {
    Q_OBJECT

private slots:
    // A row is 3 * width bytes rounded up to a multiple of 4, the block adds 40 bytes of header,
    // and the file 14 more. For 5x2, 15 bytes become 16, so the block is 40 + 2 * 16 = 72 and the
    // file 86.
    void dibAndBmpBytes_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("rowBytes");
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<int>("fileSize");
        QTest::newRow("1 pixel: 3 bytes and 1 of padding") << 1 << 1 << 4 << 44 << 58;
        QTest::newRow("4 pixels: 12 bytes, no padding") << 4 << 1 << 12 << 52 << 66;
        QTest::newRow("5x2: rows of 16") << 5 << 2 << 16 << 72 << 86;
        QTest::newRow("3x4: rows of 12") << 3 << 4 << 12 << 88 << 102;
        QTest::newRow("1001x400: a large block, rows of 3004") << 1001 << 400 << 3004 << 1201640 << 1201654;
    }

    void dibAndBmpBytes()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, rowBytes);
        QFETCH(int, blockSize);
        QFETCH(int, fileSize);
        const QImage picture = DistinctPicture(width, height);

        ZUVADibBlock block;
        std::size_t size = 0, headerSize = 0;
        QVERIFY(CZUVAImageFileProc::BuildDib(block, picture, 24, size, headerSize));
        QCOMPARE(size, std::size_t(blockSize));
        QCOMPARE(headerSize, std::size_t(40));
        const QByteArray dib = Block(block);
        // The container must hold exactly the reported size, because its whole content is compared
        // with the file further down.
        QCOMPARE(dib.size(), blockSize);

        QCOMPARE(LE32(dib, 0), 40u);                   // biSize
        QCOMPARE(LE32(dib, 4), std::uint32_t(width));  // biWidth
        QCOMPARE(LE32(dib, 8), std::uint32_t(height)); // biHeight > 0: bottom-up
        QCOMPARE(LE16(dib, 12), 1);                    // biPlanes
        QCOMPARE(LE16(dib, 14), 24);                   // biBitCount
        // Zero as compression means plain RGB, and for that the image size may be left at 0 as
        // well.
        for (int offset = 16; offset < 40; offset += 4) // compression, sizeImage and the rest
            QCOMPARE(LE32(dib, offset), 0u);

        // The first stored row is the picture's bottom row; blue, green, red.
        for (int stored = 0; stored < height; ++stored) {
            // With a height of 4, stored row 0 is y = 3 and stored row 3 is y = 0.
            const int y = height - 1 - stored;
            const char *row = dib.constData() + 40 + stored * rowBytes;
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = picture.pixel(x, y);
                // The cast is needed on both sides: char may be signed, and a byte of 200 would
                // otherwise compare as -56 with qBlue's int.
                QCOMPARE(quint8(row[3 * x + 0]), quint8(qBlue(pixel)));
                QCOMPARE(quint8(row[3 * x + 1]), quint8(qGreen(pixel)));
                QCOMPARE(quint8(row[3 * x + 2]), quint8(qRed(pixel)));
            }
            // Padding must be zero, not leftover memory. For a width of 5 that is byte 15 of each
            // row.
            for (int pad = 3 * width; pad < rowBytes; ++pad)
                QCOMPARE(row[pad], '\0');
        }

        QTemporaryDir dir;
        const QString path = dir.filePath("p.bmp");
        CZUVAImageFileProc writer;
        QVERIFY(writer.WriteImage(Std(path), 0, picture));
        const QByteArray file = ReadAll(path);
        QCOMPARE(file.size(), fileSize);
        QCOMPARE(file.left(2), QByteArray("BM"));
        QCOMPARE(LE32(file, 2), std::uint32_t(fileSize));  // bfSize
        QCOMPARE(LE32(file, 6), 0u);                       // both reserved words
        // The pixels start after both headers, 14 + 40 bytes.
        QCOMPARE(LE32(file, 10), 54u);                     // bfOffBits
        // Apart from its first 14 bytes, the file is the very block that BuildDib returned, so the
        // checks above hold for the file too.
        QCOMPARE(file.mid(14), dib);
    }

    // The rows include formats whose bytes are ordered differently and two that take the path
    // converting row by row; the result must not depend on which path is used.
    void everyFormatGivesTheSameRows_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
        QTest::newRow("ARGB32 premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
        QTest::newRow("RGB888") << int(QImage::Format_RGB888);
        QTest::newRow("BGR888") << int(QImage::Format_BGR888);
        QTest::newRow("RGBX8888, converted row by row") << int(QImage::Format_RGBX8888);
        QTest::newRow("Indexed8, converted row by row") << int(QImage::Format_Indexed8);
    }

    void everyFormatGivesTheSameRows()
    {
        QFETCH(int, format);
        // 21 pixels are few enough for a color table of 256 entries, so even Indexed8 can hold
        // each color exactly.
        const QImage picture = DistinctPicture(7, 3);
        const QImage converted = picture.convertToFormat(QImage::Format(format));
        // Without this check, a loss in Qt's own conversion would look like an error in BuildDib.
        QCOMPARE(converted.convertToFormat(QImage::Format_RGB32), picture);  // the conversion itself is exact

        ZUVADibBlock expected, block;
        std::size_t size = 0, headerSize = 0;
        QVERIFY(CZUVAImageFileProc::BuildDib(expected, picture, 24, size, headerSize));
        QVERIFY(CZUVAImageFileProc::BuildDib(block, converted, 24, size, headerSize));
        QCOMPARE(Block(block), Block(expected));
    }

    // A translucent pixel comes out as it shows over black, as on a fresh bitmap.
    void translucentPixelsShowOverBlack()
    {
        // One half-transparent pixel and one fully transparent white one. White shows whether the
        // alpha is applied at all, since ignoring it would give 255 instead of 0.
        QImage argb(2, 1, QImage::Format_ARGB32);
        argb.setPixel(0, 0, qRgba(200, 100, 50, 128));
        argb.setPixel(1, 0, qRgba(255, 255, 255, 0));
        // Straight alpha, premultiplied alpha and another byte order all have to give the same
        // bytes.
        for (const QImage &image : {argb, argb.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                    argb.convertToFormat(QImage::Format_RGBA8888)}) {
            ZUVADibBlock block;
            std::size_t size = 0, headerSize = 0;
            QVERIFY(CZUVAImageFileProc::BuildDib(block, image, 24, size, headerSize));
            // Over black, a pixel's color is just its premultiplied value: 200, 100, 50 at alpha
            // 128 become 100, 50, 25, stored as 25, 50, 100.
            const QRgb over = qPremultiply(qRgba(200, 100, 50, 128));
            QCOMPARE(block[40], std::uint8_t(qBlue(over)));
            QCOMPARE(block[41], std::uint8_t(qGreen(over)));
            QCOMPARE(block[42], std::uint8_t(qRed(over)));
            // The second pixel follows the first directly, without padding between them; combining
            // its bytes with OR tests all three at once.
            QCOMPARE(block[43] | block[44] | block[45], 0);
        }
    }

    void typesOtherThanOneWriteBmp_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("0") << 0;
        QTest::newRow("2") << 2;
        QTest::newRow("-1") << -1;
    }

    void typesOtherThanOneWriteBmp()
    {
        QFETCH(int, type);
        QTemporaryDir dir;
        const QString path = dir.filePath("named.png");  // the type decides, not the name
        const QImage picture = DistinctPicture(13, 9);
        CZUVAImageFileProc writer;
        QVERIFY(writer.WriteImage(Std(path), type, picture));
        QCOMPARE(ReadAll(path).left(2), QByteArray("BM"));
        // The format is named because the file's extension says PNG while its content is BMP.
        QCOMPARE(QImage(path, "BMP").convertToFormat(QImage::Format_RGB32), picture);
    }

    // The module is found beside the program (tests live beside it) and its
    // PNG holds the same pixels as the BMP.
    void pngThroughTheModuleMatchesBmp()
    {
        CZUVAImageFileProc writer;
        // Checked first, with the expected path in the message, so that a module not yet built is
        // not mistaken for a failed write.
        QVERIFY2(writer.IsPngAvailable(), qPrintable("no module at " + ModulePath()));
        QTemporaryDir dir;
        const QImage picture = DistinctPicture(37, 23);
        QVERIFY(writer.WriteImage(Std(dir.filePath("p.png")), 1, picture));
        QVERIFY(writer.WriteImage(Std(dir.filePath("p.bmp")), 0, picture));
        // The eight bytes with which every PNG file begins.
        QCOMPARE(ReadAll(dir.filePath("p.png")).left(8), QByteArray("\x89PNG\r\n\x1a\n"));
        const QImage png(dir.filePath("p.png"), "PNG");
        QCOMPARE(png.format(), QImage::Format_RGB32);  // 8-bit RGB, no alpha
        QCOMPARE(png, picture);
        QCOMPARE(png, QImage(dir.filePath("p.bmp"), "BMP").convertToFormat(QImage::Format_RGB32));
        // Both writes have cleaned up: just the two pictures are left.
        QCOMPARE(Entries(dir.path()), QStringList({"p.bmp", "p.png"}));
    }

    // A folder without the module: no PNG, and asking for it creates nothing;
    // BMP works all the same.
    void withoutTheModuleOnlyBmp()
    {
        QTemporaryDir empty, out;
        // The list gives the folders to search in place of the usual ones; this one is empty, so
        // no module can be found.
        CZUVAImageFileProc writer({Std(empty.path())});
        QCOMPARE(writer.IsPngAvailable(), 0);
        const QImage picture = DistinctPicture(5, 2);
        // The request for PNG must fail, not quietly fall back to BMP under the PNG name.
        QCOMPARE(writer.WriteImage(Std(out.filePath("p.png")), 1, picture), 0);
        QVERIFY(Entries(out.path()).isEmpty());
        QVERIFY(writer.WriteImage(Std(out.filePath("p.bmp")), 0, picture));
        QCOMPARE(Entries(out.path()), QStringList({"p.bmp"}));
    }

    // The module is loaded by absolute path only: a copy in the current
    // directory is not picked up through a relative folder.
    void loadsOnlyByAbsolutePath()
    {
        QTemporaryDir dir;
        QVERIFY(QFile::copy(ModulePath(), dir.filePath(CZUVAImageFileProc::kModuleFileName)));
        // The current directory belongs to the whole process. It is restored before the
        // comparisons, because a failing QCOMPARE leaves the function at once and later tests
        // would run in a deleted folder.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        // Resolved against the current directory, these entries could lead to the copy, but none
        // of them is an absolute path.
        const int relative = CZUVAImageFileProc({".", "", CZUVAImageFileProc::kModuleFileName}).IsPngAvailable();
        // The same copy loads when its folder is given in full, so the refusal above is due to the
        // path and not to a bad copy.
        const int absolute = CZUVAImageFileProc({Std(dir.path())}).IsPngAvailable();
        QDir::setCurrent(before);
        QCOMPARE(relative, 0);
        QCOMPARE(absolute, 1);
    }

    // A damaged module is reported as found but unusable, with the reason,
    // and never loaded: a copy cut short would kill the program with SIGBUS
    // and a FIFO would block it forever. BMP output goes on without it.
    void damagedModule_data()
    {
        // Each reason belongs to a different stage of the check, from the kind of file through its
        // length and ELF header to its segments.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut short") << "cut short" << "truncated (a segment lies beyond its end)";
        // The copy keeps 100 bytes. In a 64-bit module the ELF header takes 64 of them, so it is
        // intact, but the table of program headers it points to is not.
        QTest::newRow("cut in its program headers") << "cut in its program headers"
                                                    << "truncated (its program headers lie beyond its end)";
        // 300 bytes are long enough to pass the test for length, so this file fails on its
        // content; the empty one below fails on its length.
        QTest::newRow("junk") << "junk" << "not a shared library (no ELF header)";
        QTest::newRow("empty") << "empty" << "too short for a shared library";
        QTest::newRow("FIFO") << "FIFO" << "not a regular file";
        QTest::newRow("folder") << "folder" << "is a folder";
        // Passes the check; the loader's own message is reported.
        QTest::newRow("a program") << "a program" << "executable";
    }

    void damagedModule()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir modules, out;
        const QString module = modules.filePath(CZUVAImageFileProc::kModuleFileName);
        // Stops here if the damage could not be made: "cut short", for example, needs a module of
        // more than 16384 bytes.
        QVERIFY(MakeDamagedModule(kind, ModulePath(), module));
        CZUVAImageFileProc writer({Std(modules.path())});
        QCOMPARE(writer.IsPngAvailable(), 0);
        const QString problem = QString::fromStdString(writer.GetModuleProblem());
        // The message must name the file in full, so that the user can tell which copy to replace.
        QVERIFY2(problem.startsWith(module + " was found but cannot be loaded: ") && problem.contains(reason),
                 qPrintable(problem));

        const QImage picture = DistinctPicture(5, 2);
        QCOMPARE(writer.WriteImage(Std(out.filePath("p.png")), 1, picture), 0);
        QVERIFY(writer.WriteImage(Std(out.filePath("p.bmp")), 0, picture));
        // The refused PNG left no file, while the BMP was written by the same writer object.
        QCOMPARE(Entries(out.path()), QStringList({"p.bmp"}));
    }

    // A damaged module does not hide a sound one further on.
    void damagedModuleBeforeASoundOne()
    {
        QTemporaryDir damaged, sound;
        QVERIFY(MakeDamagedModule("cut short", ModulePath(), damaged.filePath(CZUVAImageFileProc::kModuleFileName)));
        QVERIFY(QFile::copy(ModulePath(), sound.filePath(CZUVAImageFileProc::kModuleFileName)));
        // The damaged folder comes first, so the search has to go on after a failure to reach the
        // sound copy.
        CZUVAImageFileProc writer({Std(damaged.path()), Std(sound.path())});
        QCOMPARE(writer.IsPngAvailable(), 1);
        // A module that was found and loaded clears the problem noted for the earlier folder.
        QVERIFY(writer.GetModuleProblem().empty());
    }

    // The two lists are matched by position, so a new failure needs its cause at the same index.
    // Every failure runs for both types, which gives 14 rows.
    void failedWritesLeaveTheTargetAlone_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("cause");
        const QStringList failures = {"missing folder", "target is a folder", "read-only target", "a FIFO",
                                      "beyond the size limit", "empty path", "null image"};
        const QStringList causes = {"No such file or directory", "is a folder", "read-only file", "not a regular file",
                                    "file too large", "no usable file name", "no picture"};
        for (int type : {0, 1}) {
            for (qsizetype i = 0; i < failures.size(); ++i)
                QTest::addRow("%s, %s", type ? "PNG" : "BMP", qPrintable(failures[i])) << type << failures[i]
                                                                                      << causes[i];
        }
    }

    // The old file stays, and the cause is named, also when the module wrote.
    void failedWritesLeaveTheTargetAlone()
    {
        QFETCH(int, type);
        QFETCH(QString, failure);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        QImage picture = DistinctPicture(6, 4);
        QString path = dir.filePath("old.img");
        QByteArray oldContent;
        // Each branch prepares one failure. The last one stands for "null image" but takes any
        // name not listed before it, so a new failure needs its own branch.
        if (failure == "missing folder") {
            path = dir.filePath("nowhere/p.img");
        } else if (failure == "target is a folder") {
            QVERIFY(QDir(dir.path()).mkdir("old.img"));
        } else if (failure == "read-only target") {
            oldContent = "the old picture";
            QVERIFY(WriteText(path, oldContent));
            // Replacing a file by renaming needs write permission on the folder alone, and root
            // may write regardless, so the refusal has to come from the file's own permission
            // bits.
            QVERIFY(chmod(QFile::encodeName(path).constData(), 0444) == 0);
        } else if (failure == "a FIFO") {
            // Opening a FIFO for writing waits for a reader, and there is none, so a writer that
            // simply opened it would hang the test.
            QVERIFY(mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
        } else if (failure == "beyond the size limit") {
            oldContent = "the old picture";
            QVERIFY(WriteText(path, oldContent));
        } else if (failure == "empty path") {
            path.clear();
        } else {
            picture = QImage();
        }
        // Taken after the preparation, so that the later comparison shows just what the write
        // itself changed.
        const QStringList before = Entries(dir.path());

        CZUVAImageFileProc writer;
        // Without the module every PNG row would fail for the wrong reason.
        QVERIFY(writer.IsPngAvailable());
        {
            // The optional sets the limit in one row alone, and the inner block lifts it before
            // the results are examined.
            std::optional<FileSizeLimit> limit;
            if (failure == "beyond the size limit")
                limit.emplace(20);
            QCOMPARE(writer.WriteImage(Std(path), type, picture), 0);
        }
        QCOMPARE(QString::fromStdString(writer.GetWriteError()), cause);
        QCOMPARE(Entries(dir.path()), before);  // nothing new, no temporary file left
        // Rows without old content are left out, which also keeps ReadAll from waiting on the
        // FIFO.
        if (!oldContent.isEmpty())
            QCOMPARE(ReadAll(path), oldContent);
        // The folder must still be a folder, with no picture placed inside it.
        if (failure == "target is a folder")
            QVERIFY(QFileInfo(path).isDir() && Entries(path).isEmpty());
    }

    // A disk that fills up while the picture is written: a failure, and the
    // picture it was to replace stays whole.
    void fullDiskLeavesTheTargetAlone_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("BMP") << 0;
        QTest::newRow("PNG") << 1;
    }

    void fullDiskLeavesTheTargetAlone()
    {
        QFETCH(int, type);
        QTemporaryDir dir;
        // Declared after dir, so it is unmounted before dir removes the folder.
        SmallDisk disk(dir.path(), "64k");
        if (!disk.mounted)
            QSKIP("cannot mount a small tmpfs here (needs root); the other failure paths are tested");
        const QString path = dir.filePath("old.img");
        const QByteArray oldContent = "the old picture";
        QVERIFY(WriteText(path, oldContent));

        CZUVAImageFileProc writer;
        // 200 * 200 * 3 = 120000 bytes, nearly twice the 65536 the disk holds.
        const QImage picture = Noise(200, 200);  // 120 KB raw, and noise does not compress
        QCOMPARE(writer.WriteImage(Std(path), type, picture), 0);
        QCOMPARE(writer.GetWriteError(), std::string("No space left on device"));
        QCOMPARE(ReadAll(path), oldContent);
        // A partial temporary file would show here, and it would also take the space needed by the
        // next write.
        QCOMPARE(Entries(dir.path()), QStringList({"old.img"}));

        // The same writer must work again after a failure; as a BMP this picture takes 54 + 20 *
        // 60 = 1254 bytes.
        QVERIFY(writer.WriteImage(Std(path), type, DistinctPicture(20, 20)));  // a picture that fits
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), DistinctPicture(20, 20));
    }

    // No memory for the picture's block (here: a limit on this process's
    // address space, in a child process): a failure that says so.
    void outOfMemoryIsNamed_data() { fullDiskLeavesTheTargetAlone_data(); }

    void outOfMemoryIsNamed()
    {
        QFETCH(int, type);
        QTemporaryDir dir;
        const QString path = dir.filePath("p.img");
        // Made before the fork, so that its memory is already part of the size the child measures.
        const QImage picture = DistinctPicture(3000, 3000);  // a block of 27 MB
        CZUVAImageFileProc writer;
        // The limit set below would hamper all later tests, so it is confined to a child that ends
        // right after the write.
        const pid_t pid = fork();
        if (pid == 0) {
            long pages = 0;
            if (FILE *statm = fopen("/proc/self/statm", "r")) {
                // The first number in statm is the size of the process's address space in pages.
                // If it cannot be read, pages is 0 and the child reports failure.
                if (fscanf(statm, "%ld", &pages) != 1)
                    pages = 0;
                fclose(statm);
            }
            // Leaves 8 MB above the present size: too little for a block of 27 MB, but enough for
            // small allocations such as the error text.
            const rlimit limit{rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE)) + (8 << 20), RLIM_INFINITY};
            const bool named = pages > 0 && setrlimit(RLIMIT_AS, &limit) == 0 &&
                               writer.WriteImage(Std(path), type, picture) == 0 &&
                               writer.GetWriteError() == "out of memory";
            // Ends the child without running destructors or exit handlers; otherwise it would
            // delete the folder the parent still uses and could write buffered test output twice.
            _exit(named ? 0 : 1);
        }
        int status = -1;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        // A child killed by a signal, as after an exception nobody caught, counts as a failure
        // here and not as an exit code.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        // The child wrote into this same folder, so anything it left behind is visible to the
        // parent.
        QVERIFY(Entries(dir.path()).isEmpty());
    }

    // Replacing a picture keeps its permissions, like every other write.
    void replacingKeepsPermissions_data() { fullDiskLeavesTheTargetAlone_data(); }

    void replacingKeepsPermissions()
    {
        QFETCH(int, type);
        QTemporaryDir dir;
        const QString path = dir.filePath("old.img");
        QVERIFY(WriteText(path, "the old picture"));
        // 0604 is a mode a newly created file would hardly get by itself, so it survives only if
        // it is carried over to the new file.
        QVERIFY(chmod(QFile::encodeName(path).constData(), 0604) == 0);
        CZUVAImageFileProc writer;
        QVERIFY(writer.WriteImage(Std(path), type, DistinctPicture(3, 3)));
        struct stat st{};
        QVERIFY(stat(QFile::encodeName(path).constData(), &st) == 0);
        // The mask removes the file type from st_mode but keeps all permission bits, the special
        // ones included.
        QCOMPARE(st.st_mode & 07777, 0604u);
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), DistinctPicture(3, 3));
        QCOMPARE(Entries(dir.path()), QStringList({"old.img"}));
    }
};

// The include below supplies the meta-object code by which Qt Test finds the slots and their
// tables.
ZUVA_REGISTER_TEST(TestImageFileProc)
#include "TestImageFileProc.moc"
