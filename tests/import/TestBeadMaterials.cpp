// The material of a bead: read from a palette file's sixth field (solid
// where there is none), refused with its line when the word is unknown,
// given to every bundled color, and used to narrow a palette before any
// color is matched.
#include <QtTest>

#include "ImportTestPalettes.h"

#include "import/ZUVABeadSelection.h"
#include "import/ZUVABeadPalette.h"
#include "tests/ZUVATestMain.h"

// Lets the enum travel through a test table's columns, which store their values as QVariant-style
// metatypes.
Q_DECLARE_METATYPE(ZUVABeadMaterial)

namespace {

// Keeps the palette's order, so a comparison of the lists also checks that narrowing did not
// reorder the beads.
QStringList Codes(const ZUVABeadPalette &palette)
{
    QStringList codes;
    for (const ZUVABead &bead : palette)
        codes.append(QString::fromStdString(bead.code));
    return codes;
}

}  // namespace

// Covers the material from the palette text to the choice of beads. The tests with a _data partner
// run once for each row of its table, and no state passes between the tests.
class TestBeadMaterials : public QObject {
    Q_OBJECT

private slots:
    void readerTakesTheMaterialColumn_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<ZUVABeadMaterial>("material");  // of the line's bead
        QTest::addColumn<QString>("error");
        auto row = [](const char *name, const char *line, ZUVABeadMaterial material, const char *error = "") {
            QTest::newRow(name) << (QByteArray("A1,Red,255,0,0\n") + line) << material << QString(error);
        };
        row("no column: solid", "B2,Blue,0,0,255\n", ZUVABeadMaterial::Solid);
        row("empty column: solid", "B2,Blue,0,0,255,\n", ZUVABeadMaterial::Solid);
        row("solid", "B2,Blue,0,0,255,solid\n", ZUVABeadMaterial::Solid);
        row("pearl", "B2,Blue,0,0,255,pearl\n", ZUVABeadMaterial::Pearl);
        // Case, spaces around the word and the carriage return of a Windows line end must not
        // matter.
        row("translucent, any case, spaced", "B2,Blue,0,0,255, Translucent \r\n", ZUVABeadMaterial::Translucent);
        row("neon", "B2,Blue,0,0,255,neon\n", ZUVABeadMaterial::Neon);
        row("glitter", "B2,Blue,0,0,255,GLITTER\n", ZUVABeadMaterial::Glitter);
        row("metallic", "B2,Blue,0,0,255,metallic\n", ZUVABeadMaterial::Metallic);
        // What follows the sixth field is ignored, so a file may carry notes there.
        row("glow, then a field more", "B2,Blue,0,0,255,glow,measured by hand\n", ZUVABeadMaterial::Glow);
        // This row spells out the whole message, including the list of valid words; the two rows
        // after it give only its beginning.
        row("unknown word", "B2,Blue,0,0,255,plastic\n", ZUVABeadMaterial::Solid,
            "line 2: unknown material 'plastic'; the materials are solid, pearl, translucent, neon, glitter, "
            "metallic and glow");
        // Words must match in full: neither a beginning of a valid word nor a valid word with
        // letters added is taken.
        row("a word cut short", "B2,Blue,0,0,255,trans\n", ZUVABeadMaterial::Solid, "line 2: unknown material 'trans'");
        row("a word with more", "B2,Blue,0,0,255,solids\n", ZUVABeadMaterial::Solid, "line 2: unknown material 'solids'");
    }
    void readerTakesTheMaterialColumn()
    {
        QFETCH(QByteArray, text);
        QFETCH(ZUVABeadMaterial, material);
        QFETCH(QString, error);
        ZUVABeadPalette palette;
        const QString got = QString::fromStdString(ZUVAParseBeadPalette(text.toStdString(), palette));
        if (!error.isEmpty()) {
            // Only the start is compared, so a row may leave out the rest of the message. What a
            // refused text leaves in the palette is not checked.
            QVERIFY2(got.startsWith(error), qPrintable(got));
            return;
        }
        QCOMPARE(got, QString());
        QCOMPARE(palette.size(), std::size_t(2));
        // The first bead has no material field and must stay solid whatever the second line says.
        QCOMPARE(palette[0].material, ZUVABeadMaterial::Solid);
        QCOMPARE(palette[1].material, material);
        QCOMPARE(palette[1].code, std::string("B2"));
        // Blue is the field just before the material, so this shows that the added column does not
        // disturb the color.
        QCOMPARE(palette[1].b, std::uint8_t(255));
    }

    // Every bundled color carries its material word, and the brands' special
    // beads are told by name.
    void bundledColorsHaveTheirMaterial()
    {
        // Reads the raw files instead of the loaded palettes, because the reader turns a missing
        // material into solid and would hide a line without one.
        for (const char *file : {"hama.csv", "perler.csv", "artkal_s.csv", "nabbi.csv"}) {
            QFile csv(QFINDTESTDATA(QString("../../import/palettes/") + file));
            QVERIFY(csv.open(QIODevice::ReadOnly));
            for (const QByteArray &line : csv.readAll().split('\n')) {
                if (line.isEmpty())
                    continue;
                const QList<QByteArray> fields = line.split(',');
                // Exactly six fields also means that no color name may contain a comma.
                QVERIFY2(fields.size() == 6, line.constData());
                ZUVABeadMaterial material;
                QVERIFY2(ZUVAParseBeadMaterial(fields[5].toStdString(), material), line.constData());
            }
        }
        const ZUVABeadPalette hama = BundledPalette("hama");
        // Looks a bead up by its code. The result is used without a check, so only codes that the
        // Hama palette holds may be asked for.
        const auto materialOf = [&](const char *code) {
            return std::find_if(hama.begin(), hama.end(), [&](const ZUVABead &b) { return b.code == code; })->material;
        };
        QCOMPARE(materialOf("H01"), ZUVABeadMaterial::Solid);
        QCOMPARE(materialOf("H19"), ZUVABeadMaterial::Translucent);  // Clear
        QCOMPARE(materialOf("H24"), ZUVABeadMaterial::Translucent);
        QCOMPARE(materialOf("H13"), ZUVABeadMaterial::Translucent);  // Transparent Red
        QCOMPARE(materialOf("H39"), ZUVABeadMaterial::Neon);         // Fluorescent Yellow
        QCOMPARE(materialOf("H55"), ZUVABeadMaterial::Glow);
        QCOMPARE(materialOf("H61"), ZUVABeadMaterial::Metallic);     // Gold
        QCOMPARE(materialOf("H64"), ZUVABeadMaterial::Pearl);
    }

    // The palette the matcher gets: materials, excluded codes and owned codes
    // applied together, the order kept.
    void choiceNarrowsThePalette_data()
    {
        QTest::addColumn<QString>("materials");
        QTest::addColumn<QString>("exclude");
        QTest::addColumn<QString>("only");  // empty: every code
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QString>("error");
        // The codes are those expected to remain, in palette order; rows with an error leave them
        // empty.
        const auto row = [](const char *name, const char *materials, const char *exclude, const char *only,
                            const QStringList &codes, const char *error = "") {
            QTest::newRow(name) << materials << exclude << only << codes << QString(error);
        };
        row("solid and pearl", "solid,pearl", "", "", {"S", "P"});
        row("every material", "solid,pearl,translucent,neon,glow", "", "", {"S", "P", "T", "N", "G"});
        row("excluded", "solid,pearl", "S", "", {"P"});
        // The result follows the palette, not the owned list, which names N first. The unknown X9
        // does no harm as long as other codes in the list are known.
        row("owned", "solid,pearl,neon", "", "N,S,X9", {"S", "N"});
        row("owned and excluded", "solid,pearl,neon", "N", "N,S", {"S"});
        // An error comes only when none of the listed codes is known, here and in the row for
        // owned codes below.
        row("only excluded codes unknown", "solid", "X1, X2", "", {}, "none of the codes given to --exclude");
        row("only owned codes unknown", "solid", "", "X1", {}, "none of the codes in the --only file");
        // No bead of the sample palette is glitter, so the material filter alone empties it.
        row("nothing left", "glitter", "", "", {}, "no color of the palette is left");
        // Both codes exist in the palette, so the message is about the empty result and not about
        // unknown codes.
        row("owned but not of the materials", "solid,pearl", "", "T,N", {}, "no color of the palette is left");
    }
    void choiceNarrowsThePalette()
    {
        QFETCH(QString, materials);
        QFETCH(QString, exclude);
        QFETCH(QString, only);
        QFETCH(QStringList, codes);
        QFETCH(QString, error);
        ZUVABeadPalette palette;
        // One bead for each of five materials, with the material's first letter as its code. S has
        // no sixth field and so also relies on the default of solid.
        QCOMPARE(ZUVAParseBeadPalette("S,Red,255,0,0\nP,Pearl,250,250,250,pearl\nT,Clear,200,200,200,translucent\n"
                                      "N,Neon Green,0,255,0,neon\nG,Glow,220,255,220,glow\n",
                                      palette),
                 std::string());
        ZUVABeadSelection choice;
        // The list of materials must be valid in every row, so an expected error can only come
        // from the selection itself.
        QCOMPARE(ZUVAParseMaterialList(materials.toStdString(), choice.materials), std::string());
        choice.excluded = ZUVASplitCodeList(exclude.toStdString());
        // The flag tells a missing owned list, which allows every code, from a list that is there.
        choice.onlyListed = !only.isEmpty();
        choice.listed = ZUVASplitCodeList(only.toStdString());
        const QString got = QString::fromStdString(ZUVASelectBeads(palette, choice));
        QVERIFY2(got.startsWith(error), qPrintable(got));
        if (error.isEmpty())
            QCOMPARE(Codes(palette), codes);
    }

    void materialListIsChecked()
    {
        std::set<ZUVABeadMaterial> materials;
        // Case, spaces and a comma at the end are accepted and add no entry of their own.
        QCOMPARE(ZUVAParseMaterialList(" Solid , glow,", materials), std::string());
        QCOMPARE(materials, (std::set<ZUVABeadMaterial>{ZUVABeadMaterial::Solid, ZUVABeadMaterial::Glow}));
        // One unknown word refuses the list even though the word before it is valid.
        QCOMPARE(ZUVAParseMaterialList("solid,wood", materials),
                 std::string("unknown material 'wood'; the materials are solid, pearl, translucent, neon, glitter, "
                             "metallic and glow"));
        // A list with nothing but separators is an error and does not stand for every material.
        QVERIFY(ZUVAParseMaterialList(",", materials).starts_with("no material given"));
    }
};

ZUVA_REGISTER_TEST(TestBeadMaterials)
#include "TestBeadMaterials.moc"
