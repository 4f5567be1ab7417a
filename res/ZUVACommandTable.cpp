#include "res/ZUVACommandTable.h"

#include <array>

namespace {

using T = ZUVACommandTarget;
using M = ZUVAMenu;

// Ctrl+N, Ctrl+O and Ctrl+S carry out New, Open and Save of the design, the
// commands their menu items show them beside.
constexpr std::array<ZUVACommand, 15> kCommands{{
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
    case ZUVAMenu::Help:
        return "ヘルプ(&H)";
    }
    return "";
}

bool ZUVAToolbarSeparatorBefore(int button)
{
    return button == 5 || button == 7;
}
