/*
 * Keeps the program's commands as constant rows, merges in the rows of the drawing tools, and
 * answers lookups from the result. The first query that needs the merged table builds it, and
 * later ones share that copy, which stays unchanged. Texts remain in Japanese, as keys for
 * translation, until ZUVACommandText turns them into what is shown, so the table does not depend
 * on the language. The menu titles and the toolbar's separators live in functions of their own,
 * apart from the rows, and have to be kept in step with them by hand.
 */
#include "res/ZUVACommandTable.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <vector>

#include "view/ZUVAToolTable.h"

namespace {

using T = ZUVACommandTarget;
using M = ZUVAMenu;

// The table holds the Japanese texts; the main window shows them translated
// in the context "ZUVACommand" (ZUVACommandText).

// Ctrl+N, Ctrl+O and Ctrl+S carry out New, Open and Save of the design, the
// commands their menu items show them beside.
constexpr std::array<ZUVACommand, 46> kCommands{{
    {ID_DESIGN_NEW, "ID_DESIGN_NEW", M::File, QT_TRANSLATE_NOOP("ZUVACommand", "新規作成(&N)...\tCtrl+N"), false, "Ctrl+N",
     QT_TRANSLATE_NOOP("ZUVACommand", "新規デザインを作成する"), QT_TRANSLATE_NOOP("ZUVACommand", "新規"), 1, ":/toolbar/design_new.xpm", T::View, false},
    {ID_DESIGN_OPEN, "ID_DESIGN_OPEN", M::File, QT_TRANSLATE_NOOP("ZUVACommand", "開く(&O)...\tCtrl+O"), false, "Ctrl+O", QT_TRANSLATE_NOOP("ZUVACommand", "既存のデザインを開く"),
     QT_TRANSLATE_NOOP("ZUVACommand", "開く"), 2, ":/toolbar/design_open.xpm", T::View, false},
    {ID_DESIGN_SAVE, "ID_DESIGN_SAVE", M::File, QT_TRANSLATE_NOOP("ZUVACommand", "上書き保存(&S)\tCtrl+S"), false, "Ctrl+S",
     QT_TRANSLATE_NOOP("ZUVACommand", "作業中のデザインを上書き保存する"), QT_TRANSLATE_NOOP("ZUVACommand", "保存"), 3, ":/toolbar/design_save.xpm", T::View, false},
    {ID_DESIGN_SAVEAS, "ID_DESIGN_SAVEAS", M::File, QT_TRANSLATE_NOOP("ZUVACommand", "名前を付けて保存(&A)..."), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "作業中のデザインを新しい名前で保存する"), QT_TRANSLATE_NOOP("ZUVACommand", "名前をつけて保存"), 0, nullptr, T::View, false},
    {ID_IMAGE_EXPORT, "ID_IMAGE_EXPORT", M::File, QT_TRANSLATE_NOOP("ZUVACommand", "画像ファイル出力(&I)...\tCtrl+I"), false, "Ctrl+I",
     QT_TRANSLATE_NOOP("ZUVACommand", "編集中のデザインを画像ファイルに出力する"), QT_TRANSLATE_NOOP("ZUVACommand", "画像ファイル出力"), 4, ":/toolbar/image_export.xpm", T::View, false},
    {ID_APP_EXIT, "ID_APP_EXIT", M::File, QT_TRANSLATE_NOOP("ZUVACommand", "アプリケーションの終了(&X)"), true, nullptr, QT_TRANSLATE_NOOP("ZUVACommand", "アプリケーションを終了する"),
     QT_TRANSLATE_NOOP("ZUVACommand", "終了"), 0, nullptr, T::App, false},
    {ID_EDIT_UNDO, "ID_EDIT_UNDO", M::Edit, QT_TRANSLATE_NOOP("ZUVACommand", "アンドゥ(&U)\tCtrl+Z"), false, "Ctrl+Z", QT_TRANSLATE_NOOP("ZUVACommand", "直前に行った動作を元に戻す"),
     QT_TRANSLATE_NOOP("ZUVACommand", "アンドゥ"), 5, ":/toolbar/edit_undo.xpm", T::View, false},
    {ID_EDIT_REDO, "ID_EDIT_REDO", M::Edit, QT_TRANSLATE_NOOP("ZUVACommand", "リドゥ(&R)\tCtrl+Y"), false, "Ctrl+Y", QT_TRANSLATE_NOOP("ZUVACommand", "直前に行った動作を繰り返す"),
     QT_TRANSLATE_NOOP("ZUVACommand", "リドゥ"), 6, ":/toolbar/edit_redo.xpm", T::View, false},
    {ID_EDIT_RESIZE, "ID_EDIT_RESIZE", M::Edit, QT_TRANSLATE_NOOP("ZUVACommand", "編集サイズの変更(&S)..."), true, nullptr, QT_TRANSLATE_NOOP("ZUVACommand", "編集サイズを変更する"),
     nullptr, 0, nullptr, T::View, false},
    // After the documented Edit entries: the selection's clipboard and the
    // board size with an anchor. No toolbar buttons.
    {ID_EDIT_CUT, "ID_EDIT_CUT", M::Edit, QT_TRANSLATE_NOOP("ZUVACommand", "切り取り(&T)\tCtrl+X"), true, "Ctrl+X",
     QT_TRANSLATE_NOOP("ZUVACommand", "選択したセルをクリップボードに移して空にする"), nullptr, 0, nullptr, T::View, false},
    {ID_EDIT_COPY, "ID_EDIT_COPY", M::Edit, QT_TRANSLATE_NOOP("ZUVACommand", "コピー(&C)\tCtrl+C"), false, "Ctrl+C",
     QT_TRANSLATE_NOOP("ZUVACommand", "選択したセルをクリップボードにコピーする"), nullptr, 0, nullptr, T::View, false},
    {ID_EDIT_PASTE, "ID_EDIT_PASTE", M::Edit, QT_TRANSLATE_NOOP("ZUVACommand", "貼り付け(&P)\tCtrl+V"), false, "Ctrl+V",
     QT_TRANSLATE_NOOP("ZUVACommand", "クリップボードのセルや画像を貼り付ける (クリックか Enter で確定、Esc で取り消し)"), nullptr, 0, nullptr,
     T::Frame, false},
    {ID_EDIT_DELETE, "ID_EDIT_DELETE", M::Edit, QT_TRANSLATE_NOOP("ZUVACommand", "削除(&D)\tDel"), false, "Del",
     QT_TRANSLATE_NOOP("ZUVACommand", "選択したセルを空にする"), nullptr, 0, nullptr, T::View, false},
    {ID_EDIT_SELECT_ALL, "ID_EDIT_SELECT_ALL", M::Edit, QT_TRANSLATE_NOOP("ZUVACommand", "すべて選択(&A)\tCtrl+A"), false,
     "Ctrl+A", QT_TRANSLATE_NOOP("ZUVACommand", "すべてのセルを選択する"), nullptr, 0, nullptr, T::View, false},
    {ID_EDIT_CANVAS_SIZE, "ID_EDIT_CANVAS_SIZE", M::Edit, QT_TRANSLATE_NOOP("ZUVACommand", "キャンバスの大きさ(&K)..."), true,
     nullptr, QT_TRANSLATE_NOOP("ZUVACommand", "行や列を足したり削ったりして、ボードの大きさを変える"), nullptr, 0, nullptr, T::Frame,
     false},
    {ID_VIEW_ZOOMIN, "ID_VIEW_ZOOMIN", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "ズームイン(&I)"), false, nullptr, QT_TRANSLATE_NOOP("ZUVACommand", "デザイン画面をズームインする"),
     QT_TRANSLATE_NOOP("ZUVACommand", "ズームイン"), 7, ":/toolbar/view_zoomin.xpm", T::View, false},
    {ID_VIEW_ZOOMOUT, "ID_VIEW_ZOOMOUT", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "ズームアウト(&O)"), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "デザイン画面をズームアウトする"), QT_TRANSLATE_NOOP("ZUVACommand", "ズームアウト"), 8, ":/toolbar/view_zoomout.xpm", T::View, false},
    {ID_VIEW_TOOLBAR, "ID_VIEW_TOOLBAR", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "ツール バー(&T)"), true, nullptr, QT_TRANSLATE_NOOP("ZUVACommand", "ツール バーの 表示/非表示"),
     QT_TRANSLATE_NOOP("ZUVACommand", "ツール バーの表示切り替え"), 0, nullptr, T::Frame, true},
    {ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "ステータス バー(&S)"), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "ステータス バーの 表示/非表示"), QT_TRANSLATE_NOOP("ZUVACommand", "ステータス バーの表示切り替え"), 0, nullptr, T::Frame, true},
    // After the documented View entries: the window's own zoom, the
    // pegboards' edges and a picture to trace. No toolbar buttons.
    {ID_VIEW_FIT, "ID_VIEW_FIT", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "全体表示(&F)\tCtrl+0"), true, "Ctrl+0",
     QT_TRANSLATE_NOOP("ZUVACommand", "デザイン全体がウィンドウに収まるように表示する"), nullptr, 0, nullptr, T::View, false},
    {ID_VIEW_ZOOM_STEP_IN, "ID_VIEW_ZOOM_STEP_IN", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "拡大(&L)\tCtrl++"), false, "Ctrl++",
     QT_TRANSLATE_NOOP("ZUVACommand", "ポインタの下のセルを中心に拡大する (最大 48 ピクセル)"), nullptr, 0, nullptr, T::View, false},
    {ID_VIEW_ZOOM_STEP_OUT, "ID_VIEW_ZOOM_STEP_OUT", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "縮小(&M)\tCtrl+-"), false, "Ctrl+-",
     QT_TRANSLATE_NOOP("ZUVACommand", "ポインタの下のセルを中心に縮小する (最小 2 ピクセル)"), nullptr, 0, nullptr, T::View, false},
    {ID_VIEW_BOARD_LINES, "ID_VIEW_BOARD_LINES", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "ボードの境界(&B)"), true, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "図案のペグボードの境界とボード名を重ねて表示する"), nullptr, 0, nullptr, T::View, true},
    {ID_VIEW_TRACING_OPEN, "ID_VIEW_TRACING_OPEN", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "下絵を開く(&P)..."), true, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "なぞるための画像をデザインに重ねて表示する"), nullptr, 0, nullptr, T::Frame, false},
    {ID_VIEW_TRACING_OPACITY, "ID_VIEW_TRACING_OPACITY", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "下絵の濃さ(&D)..."), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "下絵の濃さを変える"), nullptr, 0, nullptr, T::Frame, false},
    {ID_VIEW_TRACING_SHOW, "ID_VIEW_TRACING_SHOW", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "下絵の表示(&U)"), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "下絵を表示する/隠す"), nullptr, 0, nullptr, T::View, true},
    // The Tools menu, after the documented menus' commands; its buttons
    // follow the documented eight.
    // (The drawing tools' rows come from the tool table here.)
    {ID_TOOL_REPLACE_COLOR, "ID_TOOL_REPLACE_COLOR", M::Tools, QT_TRANSLATE_NOOP("ZUVACommand", "色の置き換え(&C)..."), true, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "デザイン中の 1 つの色をすべて別の色に置き換える"), QT_TRANSLATE_NOOP("ZUVACommand", "色の置き換え"), 13, ":/toolbar/tool_replace.xpm", T::Frame,
     false},
    {ID_TOOL_MIRROR_H, "ID_TOOL_MIRROR_H", M::Tools, QT_TRANSLATE_NOOP("ZUVACommand", "左右反転(&H)"), false, nullptr, QT_TRANSLATE_NOOP("ZUVACommand", "デザイン全体を左右に反転する"),
     QT_TRANSLATE_NOOP("ZUVACommand", "左右反転"), 14, ":/toolbar/tool_mirror_h.xpm", T::View, false},
    {ID_TOOL_MIRROR_V, "ID_TOOL_MIRROR_V", M::Tools, QT_TRANSLATE_NOOP("ZUVACommand", "上下反転(&V)"), false, nullptr, QT_TRANSLATE_NOOP("ZUVACommand", "デザイン全体を上下に反転する"),
     QT_TRANSLATE_NOOP("ZUVACommand", "上下反転"), 15, ":/toolbar/tool_mirror_v.xpm", T::View, false},
    // Cleaning a design as a bead maker would by hand: no toolbar buttons.
    {ID_TOOL_TIDY_ISOLATED, "ID_TOOL_TIDY_ISOLATED", M::Tools, QT_TRANSLATE_NOOP("ZUVACommand", "孤立ビーズの整理(&I)..."), true, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "上下左右に同じ色のないビーズを、周りに多い色にする"), nullptr, 0, nullptr, T::Frame, false},
    {ID_TOOL_MERGE_RARE_COLORS, "ID_TOOL_MERGE_RARE_COLORS", M::Tools, QT_TRANSLATE_NOOP("ZUVACommand", "少ない色をまとめる(&G)..."), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "少しのビーズにしか使っていない色を、近い色にまとめる"), nullptr, 0, nullptr, T::Frame, false},
    // (The newer tools' rows come from the tool table here.)
    {ID_TOOL_ROTATE, "ID_TOOL_ROTATE", M::Tools, QT_TRANSLATE_NOOP("ZUVACommand", "90度回転(&T)"), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "選択したセルを右に 90 度回す"), nullptr, 0, nullptr, T::View, false},
    // The Beads menu, after the Tools menu: no toolbar buttons.
    {ID_BEADS_FROM_PICTURE, "ID_BEADS_FROM_PICTURE", M::Beads, QT_TRANSLATE_NOOP("ZUVACommand", "画像から作成(&M)..."), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "写真や画像からビーズの色でデザインを作成する"), QT_TRANSLATE_NOOP("ZUVACommand", "画像から作成"), 0, nullptr, T::Frame, false},
    {ID_BEADS_MATCH_BRAND, "ID_BEADS_MATCH_BRAND", M::Beads, QT_TRANSLATE_NOOP("ZUVACommand", "ブランドの色に合わせる(&A)..."), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "デザインの色をブランドのいちばん近いビーズの色に置き換える"), QT_TRANSLATE_NOOP("ZUVACommand", "ブランドの色に合わせる"), 0, nullptr, T::Frame,
     false},
    {ID_BEADS_PRINT_PATTERN, "ID_BEADS_PRINT_PATTERN", M::Beads, QT_TRANSLATE_NOOP("ZUVACommand", "図案の印刷(&P)..."), true, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "ペグボードごとの図案を実寸で印刷する"), QT_TRANSLATE_NOOP("ZUVACommand", "図案の印刷"), 0, nullptr, T::Frame, false},
    {ID_BEADS_EXPORT_PATTERN, "ID_BEADS_EXPORT_PATTERN", M::Beads, QT_TRANSLATE_NOOP("ZUVACommand", "図案のPDF出力(&D)..."), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "ペグボードごとの図案を実寸の PDF ファイルに出力する"), QT_TRANSLATE_NOOP("ZUVACommand", "図案のPDF出力"), 0, nullptr, T::Frame, false},
    // Color tables of one's own, behind a separator after the pattern commands.
    {ID_BEADS_ADD_TABLE, "ID_BEADS_ADD_TABLE", M::Beads, QT_TRANSLATE_NOOP("ZUVACommand", "色表の追加(&L)..."), true, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "自分のビーズの色表 (コード,名前,赤,緑,青) を追加する"), nullptr, 0, nullptr, T::Frame, false},
    {ID_BEADS_REMOVE_TABLE, "ID_BEADS_REMOVE_TABLE", M::Beads, QT_TRANSLATE_NOOP("ZUVACommand", "色表の削除(&V)..."), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "追加した自分の色表を削除する"), nullptr, 0, nullptr, T::Frame, false},
    {ID_BEADS_CHOOSE_BEAD, "ID_BEADS_CHOOSE_BEAD", M::Beads, QT_TRANSLATE_NOOP("ZUVACommand", "ビーズを選ぶ(&E)..."), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "現在の色をビーズのコードや名前から選んだビーズにする"), nullptr, 0, nullptr, T::Frame, false},
    {ID_BEADS_NEW_FROM_BEADS, "ID_BEADS_NEW_FROM_BEADS", M::Beads, QT_TRANSLATE_NOOP("ZUVACommand", "ビーズで新規作成(&N)..."), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "シリーズのビーズの色をパレットにした空のデザインを作成する"), nullptr, 0, nullptr, T::Frame, false},
    // The beads owned, after the Beads menu's pattern commands.
    {ID_BEADS_STOCK, "ID_BEADS_STOCK", M::Beads, QT_TRANSLATE_NOOP("ZUVACommand", "手持ちのビーズ(&S)..."), true, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "シリーズごとに持っているビーズの数を入力する"), nullptr, 0, nullptr, T::Frame, false},
    {ID_APP_ABOUT, "ID_APP_ABOUT", M::Help, QT_TRANSLATE_NOOP("ZUVACommand", "バージョン情報(&A)..."), false, nullptr, QT_TRANSLATE_NOOP("ZUVACommand", "バージョン情報を表示する"),
     QT_TRANSLATE_NOOP("ZUVACommand", "バージョン情報"), 0, nullptr, T::App, false},
    // Sent only by the print switches of the command line: no menu item, key or button.
    {ID_FILE_PRINT_DIRECT, "ID_FILE_PRINT_DIRECT", M::File, nullptr, false, nullptr, nullptr, nullptr, 0, nullptr,
     T::View, false},
    // Building on the pegboards, last in the Beads and View menus.
    {ID_BEADS_BUILD_MODE, "ID_BEADS_BUILD_MODE", M::Beads, QT_TRANSLATE_NOOP("ZUVACommand", "組み立てモード(&U)\tCtrl+B"), true, "Ctrl+B",
     QT_TRANSLATE_NOOP("ZUVACommand", "ペグボード 1 枚ずつ、1 色ずつビーズを置いた印を付けながら組み立てる"), nullptr, 0, nullptr, T::Frame, true},
    {ID_VIEW_CALIBRATE_SCREEN, "ID_VIEW_CALIBRATE_SCREEN", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "画面の大きさ合わせ(&Z)..."), true, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "カードや定規に合わせて、画面の 1 mm が何ピクセルかを測る"), nullptr, 0, nullptr, T::Frame, false},
    {ID_VIEW_TRUE_SIZE, "ID_VIEW_TRUE_SIZE", M::View, QT_TRANSLATE_NOOP("ZUVACommand", "実寸(&1)"), false, nullptr,
     QT_TRANSLATE_NOOP("ZUVACommand", "組み立てモードのボードをペグボードと同じ大きさで表示する"), nullptr, 0, nullptr, T::Frame, true},
}};

}  // namespace

namespace {

// Makes a command from one row of the tool table, for MakeTable to insert. The menu, the target
// and the check mark are the same for each tool: Tools, the view, checkable. The command holds
// pointers to the texts, not copies, so the strings behind a tool's row must live as long as the
// merged table.
ZUVACommand ToolCommand(const ZUVAToolRow &row)
{
    // The values go in by position, in the order of ZUVACommand's fields. Several neighbors are
    // plain const char *, such as prompt and tooltip, so two of them swapped would still compile
    // and show up only as wrong texts.
    return {ZUVACommandId(row.id), row.name, M::Tools, row.menuText, row.separatorBefore, row.key, row.prompt,
            row.tooltip, row.toolbarButton, row.toolbarImage, T::View, true};
}

// The table above with the tools' rows where they stand: the older tools
// at the top of the Tools menu, the newer ones after its other commands.
std::vector<ZUVACommand> MakeTable()
{
    std::vector<ZUVACommand> all;
    // Runs once with false and once with true, so each tool row lands in exactly one of the two
    // places and keeps the tool table's order within it.
    const auto addTools = [&all](bool after) {
        for (const ZUVAToolRow &row : ZUVAToolRows())
            if (row.afterOtherCommands == after)
                all.push_back(ToolCommand(row));
    };
    for (const ZUVACommand &command : kCommands) {
        // The tools go in ahead of the row that marks their place, because the row itself is
        // appended last. This row has separatorBefore set, so the separator falls between the last
        // older tool and color replacement. The place is found by id alone: without this row in
        // kCommands the older tools would drop out of the table with no error, and moving the row
        // moves them along.
        if (command.id == ID_TOOL_REPLACE_COLOR)
            addTools(false);
        // The newer tools come between ID_TOOL_MERGE_RARE_COLORS and ID_TOOL_ROTATE. The rotate
        // row has no separator of its own, so in the menu it follows the last of them directly.
        // Like the row above, it must stay in kCommands for its tools to appear.
        if (command.id == ID_TOOL_ROTATE)
            addTools(true);
        all.push_back(command);
    }
    return all;
}

// Gives the queries below their one shared table. Building it on first use, not in a global
// object, keeps it independent of the order in which static objects of different source files are
// initialized.
const std::vector<ZUVACommand> &Table()
{
    // Initialized once, even when several threads arrive together, and const from then on. No
    // element moves afterwards, so the pointers and spans handed out below stay valid until static
    // objects are destroyed at exit.
    static const std::vector<ZUVACommand> table = MakeTable();
    return table;
}

}  // namespace

// A view of the shared table, without a copy. The rows of one popup are in order but not all side
// by side: ID_BEADS_BUILD_MODE and the last two View rows come after the Help row, so a caller has
// to go through the whole span and pick by menu. ID_FILE_PRINT_DIRECT carries the File menu but a
// null menuText, which must be tested before an item is made from a row.
std::span<const ZUVACommand> ZUVACommands()
{
    return Table();
}

// Searches from the front, and the first row with the id wins, so ids have to be unique between
// kCommands and the tool table: a second row with the same id could not be reached here. The
// pointer leads into the shared table and must not be deleted.
const ZUVACommand *ZUVAFindCommand(int id)
{
    for (const ZUVACommand &command : Table())
        if (command.id == id)
            return &command;
    // An id without a row is an ordinary outcome, so callers must test for nullptr before using
    // the result.
    return nullptr;
}

// Returns the Japanese source text, which still has to go through ZUVACommandText to be shown in
// the person's language. QT_TRANSLATE_NOOP only marks the literal for the translation tools and
// does not translate it.
const char *ZUVAMenuTitle(ZUVAMenu menu)
{
    // There is no default case, so a compiler that checks switches over enums can warn when a menu
    // is added without a title.
    switch (menu) {
    case ZUVAMenu::File:
        return QT_TRANSLATE_NOOP("ZUVACommand", "ファイル(&F)");
    case ZUVAMenu::Edit:
        return QT_TRANSLATE_NOOP("ZUVACommand", "編集(&E)");
    case ZUVAMenu::View:
        return QT_TRANSLATE_NOOP("ZUVACommand", "表示(&V)");
    case ZUVAMenu::Tools:
        return QT_TRANSLATE_NOOP("ZUVACommand", "ツール(&T)");
    case ZUVAMenu::Beads:
        return QT_TRANSLATE_NOOP("ZUVACommand", "ビーズ(&B)");
    case ZUVAMenu::Help:
        return QT_TRANSLATE_NOOP("ZUVACommand", "ヘルプ(&H)");
    }
    // Reached only with a value that is none of the enumerators; callers get a valid pointer even
    // then.
    return "";
}

// The numbers are those of toolbarButton, counted from 1, and split the toolbar into 1 to 4, 5 and
// 6, 7 and 8, 9 to 12, 13 to 15, and 16 onwards. In kCommands 5 is undo, 7 zoom in and 13 color
// replacement; 9 and 16 have no row there and can come only from the tool table. Renumbering
// buttons in either table means changing this list too.
bool ZUVAToolbarSeparatorBefore(int button)
{
    return button == 5 || button == 7 || button == 9 || button == 13 || button == 16;
}

// Gives the highest button number, which equals the number of buttons only while the numbers run
// from 1 without gaps or repeats. The rows of kCommands alone show the difference: they use 1 to 8
// and 13 to 15, eleven buttons, yet would give 15. The tool rows have to fill the gap.
int ZUVAToolbarButtonCount()
{
    int count = 0;
    // Rows that are not on the toolbar carry 0 and so leave the maximum alone.
    for (const ZUVACommand &command : Table())
        count = std::max(count, command.toolbarButton);
    return count;
}

// Asks the tool table itself, not the merged one. The checkable flag could not tell the tools
// apart, since switches such as ID_VIEW_TOOLBAR and ID_VIEW_STATUS_BAR carry it as well.
bool ZUVAIsDrawingToolCommand(int id)
{
    return ZUVAFindToolRow(id) != nullptr;
}

// Looks the text up at each call, so the result follows the translators installed at that moment.
// The whole source text is the key, with its & mnemonic and the part after the tab: a changed menu
// text no longer matches its old translation.
QString ZUVACommandText(const char *text)
{
    // The context must be the one given to QT_TRANSLATE_NOOP in the rows, or nothing is found.
    // Without a translation Qt returns the source text, here the Japanese. The null test lets
    // callers pass optional fields such as tooltip unchecked.
    return text == nullptr ? QString() : QCoreApplication::translate("ZUVACommand", text);
}
