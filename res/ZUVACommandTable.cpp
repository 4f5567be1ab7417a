#include "res/ZUVACommandTable.h"

#include <algorithm>
#include <array>

namespace {

using T = ZUVACommandTarget;
using M = ZUVAMenu;

// Ctrl+N, Ctrl+O and Ctrl+S carry out New, Open and Save of the design, the
// commands their menu items show them beside.
constexpr std::array<ZUVACommand, 26> kCommands{{
    {ID_DESIGN_NEW, "ID_DESIGN_NEW", M::File, "新規作成(&N)...\tCtrl+N", false, "Ctrl+N",
     "新規デザインを作成する", "新規", 1, ":/toolbar/design_new.xpm", T::View, false},
    {ID_DESIGN_OPEN, "ID_DESIGN_OPEN", M::File, "開く(&O)...\tCtrl+O", false, "Ctrl+O", "既存のデザインを開く",
     "開く", 2, ":/toolbar/design_open.xpm", T::View, false},
    {ID_DESIGN_SAVE, "ID_DESIGN_SAVE", M::File, "上書き保存(&S)\tCtrl+S", false, "Ctrl+S",
     "作業中のデザインを上書き保存する", "保存", 3, ":/toolbar/design_save.xpm", T::View, false},
    {ID_DESIGN_SAVEAS, "ID_DESIGN_SAVEAS", M::File, "名前を付けて保存(&A)...", false, nullptr,
     "作業中のデザインを新しい名前で保存する", "名前をつけて保存", 0, nullptr, T::View, false},
    {ID_IMAGE_EXPORT, "ID_IMAGE_EXPORT", M::File, "画像ファイル出力(&I)...\tCtrl+I", false, "Ctrl+I",
     "編集中のデザインを画像ファイルに出力する", "画像ファイル出力", 4, ":/toolbar/image_export.xpm", T::View, false},
    {ID_APP_EXIT, "ID_APP_EXIT", M::File, "アプリケーションの終了(&X)", true, nullptr, "アプリケーションを終了する",
     "終了", 0, nullptr, T::App, false},
    {ID_EDIT_UNDO, "ID_EDIT_UNDO", M::Edit, "アンドゥ(&U)\tCtrl+Z", false, "Ctrl+Z", "直前に行った動作を元に戻す",
     "アンドゥ", 5, ":/toolbar/edit_undo.xpm", T::View, false},
    {ID_EDIT_REDO, "ID_EDIT_REDO", M::Edit, "リドゥ(&R)\tCtrl+Y", false, "Ctrl+Y", "直前に行った動作を繰り返す",
     "リドゥ", 6, ":/toolbar/edit_redo.xpm", T::View, false},
    {ID_EDIT_RESIZE, "ID_EDIT_RESIZE", M::Edit, "編集サイズの変更(&S)...", true, nullptr, "編集サイズを変更する",
     nullptr, 0, nullptr, T::View, false},
    {ID_VIEW_ZOOMIN, "ID_VIEW_ZOOMIN", M::View, "ズームイン(&I)", false, nullptr, "デザイン画面をズームインする",
     "ズームイン", 7, ":/toolbar/view_zoomin.xpm", T::View, false},
    {ID_VIEW_ZOOMOUT, "ID_VIEW_ZOOMOUT", M::View, "ズームアウト(&O)", false, nullptr,
     "デザイン画面をズームアウトする", "ズームアウト", 8, ":/toolbar/view_zoomout.xpm", T::View, false},
    {ID_VIEW_TOOLBAR, "ID_VIEW_TOOLBAR", M::View, "ツール バー(&T)", true, nullptr, "ツール バーの 表示/非表示",
     "ツール バーの表示切り替え", 0, nullptr, T::Frame, true},
    {ID_VIEW_STATUS_BAR, "ID_VIEW_STATUS_BAR", M::View, "ステータス バー(&S)", false, nullptr,
     "ステータス バーの 表示/非表示", "ステータス バーの表示切り替え", 0, nullptr, T::Frame, true},
    // The Tools menu, after the documented menus' commands; its buttons
    // follow the documented eight.
    {ID_TOOL_PEN, "ID_TOOL_PEN", M::Tools, "ペン(&P)\tP", false, "P", "セルを 1 つずつ現在の色で塗る", "ペン", 9,
     ":/toolbar/tool_pen.xpm", T::View, true},
    {ID_TOOL_FILL, "ID_TOOL_FILL", M::Tools, "塗りつぶし(&F)\tF", false, "F",
     "同じ色でつながった範囲を現在の色で塗りつぶす", "塗りつぶし", 10, ":/toolbar/tool_fill.xpm", T::View, true},
    {ID_TOOL_LINE, "ID_TOOL_LINE", M::Tools, "直線(&L)\tL", false, "L", "ドラッグした 2 点を結ぶ直線を描く", "直線",
     11, ":/toolbar/tool_line.xpm", T::View, true},
    {ID_TOOL_RECTANGLE, "ID_TOOL_RECTANGLE", M::Tools, "四角形(&R)\tR", false, "R",
     "ドラッグした 2 点を角とする四角形を描く", "四角形", 12, ":/toolbar/tool_rectangle.xpm", T::View, true},
    {ID_TOOL_REPLACE_COLOR, "ID_TOOL_REPLACE_COLOR", M::Tools, "色の置き換え(&C)...", true, nullptr,
     "デザイン中の 1 つの色をすべて別の色に置き換える", "色の置き換え", 13, ":/toolbar/tool_replace.xpm", T::Frame,
     false},
    {ID_TOOL_MIRROR_H, "ID_TOOL_MIRROR_H", M::Tools, "左右反転(&H)", false, nullptr, "デザイン全体を左右に反転する",
     "左右反転", 14, ":/toolbar/tool_mirror_h.xpm", T::View, false},
    {ID_TOOL_MIRROR_V, "ID_TOOL_MIRROR_V", M::Tools, "上下反転(&V)", false, nullptr, "デザイン全体を上下に反転する",
     "上下反転", 15, ":/toolbar/tool_mirror_v.xpm", T::View, false},
    // The Beads menu, after the Tools menu: no toolbar buttons.
    {ID_BEADS_FROM_PICTURE, "ID_BEADS_FROM_PICTURE", M::Beads, "画像から作成(&M)...", false, nullptr,
     "写真や画像からビーズの色でデザインを作成する", "画像から作成", 0, nullptr, T::Frame, false},
    {ID_BEADS_MATCH_BRAND, "ID_BEADS_MATCH_BRAND", M::Beads, "ブランドの色に合わせる(&A)...", false, nullptr,
     "デザインの色をブランドのいちばん近いビーズの色に置き換える", "ブランドの色に合わせる", 0, nullptr, T::Frame,
     false},
    {ID_BEADS_PRINT_PATTERN, "ID_BEADS_PRINT_PATTERN", M::Beads, "図案の印刷(&P)...", true, nullptr,
     "ペグボードごとの図案を実寸で印刷する", "図案の印刷", 0, nullptr, T::Frame, false},
    {ID_BEADS_EXPORT_PATTERN, "ID_BEADS_EXPORT_PATTERN", M::Beads, "図案のPDF出力(&D)...", false, nullptr,
     "ペグボードごとの図案を実寸の PDF ファイルに出力する", "図案のPDF出力", 0, nullptr, T::Frame, false},
    {ID_APP_ABOUT, "ID_APP_ABOUT", M::Help, "バージョン情報(&A)...", false, nullptr, "バージョン情報を表示する",
     "バージョン情報", 0, nullptr, T::App, false},
    // Sent only by the print switches of the command line: no menu item, key or button.
    {ID_FILE_PRINT_DIRECT, "ID_FILE_PRINT_DIRECT", M::File, nullptr, false, nullptr, nullptr, nullptr, 0, nullptr,
     T::View, false},
}};

}  // namespace

std::span<const ZUVACommand> ZUVACommands()
{
    return kCommands;
}

const ZUVACommand *ZUVAFindCommand(int id)
{
    for (const ZUVACommand &command : kCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

const char *ZUVAMenuTitle(ZUVAMenu menu)
{
    switch (menu) {
    case ZUVAMenu::File:
        return "ファイル(&F)";
    case ZUVAMenu::Edit:
        return "編集(&E)";
    case ZUVAMenu::View:
        return "表示(&V)";
    case ZUVAMenu::Tools:
        return "ツール(&T)";
    case ZUVAMenu::Beads:
        return "ビーズ(&B)";
    case ZUVAMenu::Help:
        return "ヘルプ(&H)";
    }
    return "";
}

bool ZUVAToolbarSeparatorBefore(int button)
{
    return button == 5 || button == 7 || button == 9 || button == 13;
}

int ZUVAToolbarButtonCount()
{
    int count = 0;
    for (const ZUVACommand &command : kCommands)
        count = std::max(count, command.toolbarButton);
    return count;
}

bool ZUVAIsDrawingToolCommand(int id)
{
    return id == ID_TOOL_PEN || id == ID_TOOL_FILL || id == ID_TOOL_LINE || id == ID_TOOL_RECTANGLE;
}
