/*
 * Turns the command line into a ZUVAImportOptions and holds the usage text that main prints for
 * --help. The parser works in two stages. A loop over the arguments stores option values as it
 * meets them and sets plain file names aside; after it, the mode decides how many of those names
 * are needed and which field each one fills. The first problem found ends the parsing with its
 * message, and an empty text means success. No file is opened here: paths are stored as text for
 * main to use.
 */
#include "ZUVAImportOptions.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

#include "design/ZUVATextMark.h"
#include "tools/ZUVAToolSupport.h"

// Shown translated in the context "zuvaimport".
const char kZUVAImportUsage[] = QT_TRANSLATE_NOOP(
    "zuvaimport",
    "使い方: zuvaimport [オプション] 画像 出力.csv\n"
    "        zuvaimport --shopping デザイン.csv --palette P [--stock FILE]\n"
    "        zuvaimport --list-palettes\n"
    "        zuvaimport --add-palette ファイル 名前\n"
    "        zuvaimport --remove-palette 名前\n"
    "        zuvaimport --help\n"
    "        zuvaimport --version\n"
    "\n"
    "画像 (PNG、JPEG、BMP、GIF、WebP、TIFF) をビーズのブランドの色でデザイン ファイルに\n"
    "し、買うビーズを表示します: 使った色ごとのコード、名前、色、個数を、多い順に。\n"
    "  --width N        デザインの横のピン数、1 から 256\n"
    "  --height N       デザインの縦のピン数、1 から 256。片方だけのときはもう片方を\n"
    "                   画像の縦横比から決め、どちらもないときは画像の大きさ\n"
    "                   (256 x 256 に収まるよう縮小)\n"
    "  --palette P      付属のパレット (--list-palettes を参照) またはパレット\n"
    "                   ファイル: 1 行に 1 色、コード,名前,赤,緑,青\n"
    "                   (付属のパレットと同じ名前のファイルは ./hama のように指定)。\n"
    "                   既定値: 新規デザインの 16 色\n"
    "  --max-colors N   パレットのうち使う色を N 色まで (1 から 254) にする。\n"
    "                   画像全体の色の誤差が最も小さくなるように選ぶ\n"
    "  --dither M       none (既定値) または floyd-steinberg\n"
    "  --materials L    使うビーズの素材。solid、pearl、translucent、neon、glitter、\n"
    "                   metallic、glow をコンマで区切って指定。既定値: solid,pearl\n"
    "  --exclude CODES  使わないコードをコンマで区切って指定 (例: H19,H24)\n"
    "  --only FILE      FILE に 1 行に 1 つずつあるコード (持っているビーズ) だけを使う\n"
    "  --background B   画像の背景を空にする: none (既定値、空にしない)、auto (四隅の色)\n"
    "                   または #rrggbb の色。\n"
    "                   その色に近く、画像の端からつながったセルは空になり、\n"
    "                   色の数にも数えません\n"
    "  --background-tolerance T\n"
    "                   背景とみなす色の差 (CIEDE2000)、0 から 100。既定値: 10\n"
    "  --despeckle      孤立ビーズ (上下左右に同じ色がないビーズ) を、周りの 8 つに\n"
    "                   最も多い色にする\n"
    "  --min-count N    N 個より少ないビーズにしか使わない色を、ほかの色にまとめる\n"
    "  --list-palettes  付属のパレット (シリーズ) とビーズの大きさ、素材ごとの色の数、\n"
    "                   自分の色表を表示する\n"
    "  --add-palette FILE NAME\n"
    "                   FILE (コード,名前,赤,緑,青[,素材]、見出し行も可) を確かめて、\n"
    "                   自分の色表 NAME として $XDG_DATA_HOME/zuva/palettes に保存する。\n"
    "                   以後 --palette NAME で使える。付属の名前は使えない\n"
    "  --remove-palette NAME\n"
    "                   自分の色表 NAME を削除する\n"
    "  --stock FILE     FILE (1 行に コード,個数) にある手持ちのビーズだけで作る。\n"
    "                   ない色は 0 個。どの色も個数より多くは使わず、そのうえで\n"
    "                   色の差 (CIEDE2000) の合計が最も小さいデザインにする。\n"
    "                   ビーズの一覧には手持ちの残りの列が加わる。--dither とは併用不可\n"
    "  --shopping DESIGN\n"
    "                   デザイン ファイルに要るビーズごとに、要る数、手持ち (--stock)、\n"
    "                   買う数と袋の数を表示する。--palette でシリーズを指定\n"
    "\n"
    "各セルは画像のうちそのセルが覆う部分の平均の色 (リニア光で計算) になり、\n"
    "CIEDE2000 で最も近いパレットの色になります。完全に透明な部分のセルは空になり、\n"
    "半透明の部分は白の上に重ねた色として数えます。デザインに入る色は 253 色までです。\n"
    "それより多くの色を使う画像は --max-colors 253 と同じように減らします。\n"
    "手持ちのビーズが塗るセルより少ないときは、何も書き込まずに終了コード 2 で終わります。\n"
    "--materials、--exclude、--only で外した色は選ばれません。ビーズの一覧には\n"
    "solid 以外のビーズの素材を書き添えます。\n"
    "デザインを書き込むと、残った孤立ビーズの数と、セルの色とビーズの色の差の\n"
    "平均 (CIEDE2000) を標準エラーに表示します。\n"
    "終了コード: 0 完了、1 ファイルを読み書きできなかった、2 引数の誤り。\n");

namespace {

// Options that take a value, as "--name value" or "--name=value".
constexpr std::string_view kValueOptions[] = {"--width", "--height", "--palette", "--max-colors", "--dither",
                                             "--materials", "--exclude", "--only",
                                             "--background", "--background-tolerance", "--min-count",
                                             "--stock", "--shopping"};

// Compares plain ranges instead of calling std::isxdigit, which must not be given a negative char;
// bytes of UTF-8 text can be negative where char is signed.
bool IsHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "#rrggbb" as linear light; false for anything else.
bool ParseHexColor(std::string_view text, ZUVALinearRgb &color)
{
    // The length is tested first, so text[0] is not read from an empty text. The digit test must
    // come before the conversion below, because std::stoi would accept a pair such as "+f" and
    // throw on "zz".
    if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), IsHexDigit))
        return false;
    // Two hex digits give 0 to 255, so the cast to a byte loses nothing. The pairs start at 1, 3
    // and 5, after the '#': "#ff8000" gives 255, 128 and 0.
    const auto byte = [&](std::size_t at) { return std::uint8_t(std::stoi(std::string(text.substr(at, 2)), nullptr, 16)); };
    // color is written only once the whole text has passed, so a refused text leaves the caller's
    // color as it was.
    color = ZUVALinearOf(byte(1), byte(3), byte(5));
    return true;
}

// A number from low to high, whole or with a decimal point.
bool ParseNumber(std::string_view text, double low, double high, double &value)
{
    const char *end = text.data() + text.size();
    // from_chars ignores the locale, so the decimal sign is a point everywhere, and it skips no
    // leading spaces. With the fixed format an exponent is not read: "1e2" stops at the 'e'.
    const auto result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // Comparing ptr with end refuses trailing text such as "10x". The two range comparisons also
    // refuse "nan", for which both are false, and "inf". A number out of range has already been
    // stored in value by then, so the caller must not use value after a false.
    return !text.empty() && result.ec == std::errc() && result.ptr == end && value >= low && value <= high;
}

}  // namespace

// options must arrive with its defaults, since what is not given is not reset here. It is filled
// as the arguments are read, so after an error it may hold some of them; main uses it only when
// the returned text is empty.
std::string ZUVAParseImportOptions(int argc, const char *const *argv, ZUVAImportOptions &options)
{
    // Kept in the order given. What each name means depends on the mode, which is known only after
    // the loop, so names may stand before, between or after the options.
    std::vector<std::string> files;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // A lone "-" and an empty argument count as file names. Once "--" has been seen, so does a
        // name such as "-cat.png", and a second "--" as well.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            files.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // Returns at once, so later arguments and the number of files are not checked. A wrong
        // option standing before --help is still reported instead.
        if (arg == "--help" || arg == "-h") {
            options.mode = ZUVAImportOptions::Mode::Help;
            return {};
        }
        if (arg == "--version") {
            options.mode = ZUVAImportOptions::Mode::Version;
            return {};
        }
        if (arg == "--despeckle") {
            options.cleanup.despeckle = true;
            continue;
        }
        // Sets the mode and goes on; the file names are checked after the loop. When several
        // options that set a mode are given, the last one decides.
        if (arg == "--list-palettes") {
            options.mode = ZUVAImportOptions::Mode::ListPalettes;
            continue;
        }
        // FILE and NAME are not taken here as values. They arrive as plain names, so they may also
        // stand before the option.
        if (arg == "--add-palette") {
            options.mode = ZUVAImportOptions::Mode::AddPalette;
            continue;
        }
        if (arg == "--remove-palette") {
            options.mode = ZUVAImportOptions::Mode::RemovePalette;
            continue;
        }
        // Stays empty when no option in the table matches, which leads to the unknown option
        // message at the end of the chain.
        std::string_view name;
        std::string_view value;
        // The '=' must follow the option's name directly: "--background-tolerance=5" starts with
        // "--background" too, but a '-' comes next, so that entry does not match. The table's
        // names differ, so at most one entry matches and i moves on at most once.
        for (const std::string_view option : kValueOptions) {
            if (arg == option) {
                if (i + 1 >= argc)
                    return zuvatool::Message("zuvaimport", "%1 には値が必要です").With({option});
                name = option;
                // The next argument is taken whatever it looks like, so a value may begin with
                // '-'. Advancing i keeps the loop from reading it again as an option or a file.
                value = argv[++i];
            } else if (arg.size() > option.size() && arg.starts_with(option) && arg[option.size()] == '=') {
                name = option;
                // Skips the '=' as well: "--width=40" gives "40", and "--width=" gives an empty
                // value, which the branches below have to deal with.
                value = arg.substr(option.size() + 1);
            }
        }
        std::string error;
        if (name == "--width") {
            // The range starts at 1 because a width of 0 in options means not given.
            error = zuvatool::ParseRange(name, value, 1, kZUVAImportMaxSide, options.width);
        } else if (name == "--height") {
            error = zuvatool::ParseRange(name, value, 1, kZUVAImportMaxSide, options.height);
        } else if (name == "--max-colors") {
            error = zuvatool::ParseRange(name, value, 1, kZUVAImportMaxColors, options.maxColors);
        } else if (name == "--palette") {
            // An empty palette in options stands for a new design's colors, so "--palette=" would
            // otherwise pass as if the option had not been given.
            if (value.empty())
                error = zuvatool::Message("zuvaimport", "--palette にはパレットの名前かファイルが必要です");
            options.palette = value;
        } else if (name == "--dither") {
            if (value == "none")
                options.dither = ZUVADither::None;
            else if (value == "floyd-steinberg")
                options.dither = ZUVADither::FloydSteinberg;
            else
                error = zuvatool::Message("zuvaimport",
                                          "--dither には none か floyd-steinberg を指定してください ('%1' は指定できません)")
                            .With({value});
        } else if (name == "--materials") {
            error = ZUVAParseMaterialList(value, options.selection.materials);
            if (!error.empty())
                error = "--materials: " + error;
        } else if (name == "--exclude") {
            // Replaces the list, so of two --exclude options the last one counts.
            options.selection.excluded = ZUVASplitCodeList(value);
            if (options.selection.excluded.empty())
                error = zuvatool::Message("zuvaimport", "--exclude にはコンマで区切ったコードの一覧が必要です");
        } else if (name == "--background") {
            ZUVABackground &background = options.cleanup.background;
            if (value == "none")
                background.mode = ZUVABackground::Mode::None;
            else if (value == "auto")
                background.mode = ZUVABackground::Mode::Auto;
            else if (ParseHexColor(value, background.color))
                background.mode = ZUVABackground::Mode::Color;
            else
                error = zuvatool::Message("zuvaimport",
                                          "--background には none、auto または #rrggbb を指定してください ('%1' は指定できません)")
                            .With({value});
        } else if (name == "--background-tolerance") {
            // Stored whatever the background mode is, so the two background options may come in
            // either order.
            if (!ParseNumber(value, 0, ZUVABackground::kMaxTolerance, options.cleanup.background.tolerance))
                error = zuvatool::Message("zuvaimport",
                                          "--background-tolerance には 0 から 100 までの数を指定してください ('%1' は指定できません)")
                            .With({value});
        } else if (name == "--min-count") {
            // The upper bound is the number of cells in the largest design: 256 x 256 = 65536 with
            // the side the usage text names.
            error = zuvatool::ParseRange(name, value, 1, kZUVAImportMaxSide * kZUVAImportMaxSide,
                                         options.cleanup.minCount);
        } else if (name == "--stock") {
            // An empty stockPath means no stock limit, so an empty value is refused here rather
            // than quietly lifting it.
            if (value.empty())
                error = zuvatool::Message("zuvaimport", "--stock には手持ちのビーズのファイルが必要です");
            options.stockPath = value;
        } else if (name == "--shopping") {
            if (value.empty())
                error = zuvatool::Message("zuvaimport", "--shopping にはデザイン ファイルが必要です");
            options.shoppingPath = value;
            options.mode = ZUVAImportOptions::Mode::Shopping;
        } else if (name == "--only") {
            if (value.empty())
                error = zuvatool::Message("zuvaimport", "--only にはコードのファイルが必要です");
            options.onlyPath = value;
        } else {
            // Quotes the whole argument. An option that takes no value ends up here when it is
            // given one, as in "--despeckle=1".
            error = zuvatool::Message("zuvaimport", "不明なオプション '%1'").With({arg});
        }
        if (!error.empty())
            return error;
    }

    if (options.mode == ZUVAImportOptions::Mode::ListPalettes) {
        if (!files.empty())
            return zuvatool::Message("zuvaimport", "--list-palettes にはファイルを指定できません");
        return {};
    }
    if (options.mode == ZUVAImportOptions::Mode::AddPalette) {
        if (files.size() != 2)
            return zuvatool::Message("zuvaimport", "--add-palette には色表のファイルと名前を指定してください");
        options.tableFile = files[0];
        options.tableName = files[1];
        return {};
    }
    if (options.mode == ZUVAImportOptions::Mode::RemovePalette) {
        if (files.size() != 1)
            return zuvatool::Message("zuvaimport", "--remove-palette には色表の名前を 1 つ指定してください");
        options.tableName = files[0];
        return {};
    }
    // Returns before the check of --stock against --dither below, which concerns only making a
    // design; Shopping in main does not use the dither setting.
    if (options.mode == ZUVAImportOptions::Mode::Shopping) {
        if (!files.empty())
            return zuvatool::Message("zuvaimport", "--shopping にはデザイン ファイルのほかにファイルを指定できません");
        // An import may leave the palette out, but here it names the series whose beads and bag
        // size are looked up.
        if (options.palette.empty())
            return zuvatool::Message("zuvaimport", "--shopping には --palette でシリーズを指定してください");
        return {};
    }
    // The counts hold for the beads as chosen: dithering would have to
    // spread its error over beads that may have run out, and no longer
    // makes the least difference.
    if (!options.stockPath.empty() && options.dither != ZUVADither::None)
        return zuvatool::Message("zuvaimport", "--stock と --dither floyd-steinberg は一緒に使えません");
    // Only an import gets this far. No name at all has its own message; one name, or three as from
    // an unquoted path with a space, gets the other.
    if (files.size() != 2)
        return files.empty() ? zuvatool::Message("zuvaimport", "画像とデザイン ファイルが指定されていません")
                             : zuvatool::Message("zuvaimport", "画像と書き込むデザイン ファイルを 1 つずつ指定してください");
    options.picturePath = files[0];
    options.outputPath = files[1];
    return {};
}
