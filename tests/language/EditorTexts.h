/*
 * Holds the texts the editor's menus are expected to show in Japanese and in English, as constant
 * tables that a test compares with the running program. The menu titles are two parallel arrays,
 * one for each language, while a menu item is a single row carrying both languages, so its texts
 * stay side by side. A row is tied to the running program by the action's object name, and nothing
 * in it says which menu it belongs to. Row order counts: the test flattens the menus into one list
 * of names and compares that with the rows one for one.
 */
#pragma once
// What the editor's menus say in each language: every item with its key,
// its status-bar prompt and its toolbar tooltip. The Japanese texts are the
// documented ones.
struct ItemTexts {
    // Used both to find the action among the frame's children and to check its place in the menus.
    // It is read as Latin-1 and must equal the object name exactly, upper case included.
    const char *name;  // the action's object name
    // Parsed by QKeySequence; "" gives an empty sequence, so an item without a key is checked for
    // having none. Where there is a key, the item's texts repeat it after a tab, as in
    // "&Save\tCtrl+S", so a changed key means changing three strings.
    const char *key;   // the shortcut, "" for none
    // Decoded as UTF-8. An empty jaTooltip means the tooltip is not compared, because QAction
    // makes one up from its text when none was set. The test reads the first character of
    // jaTooltip, so it must be "" and not a null pointer.
    const char *jaText, *jaPrompt, *jaTooltip;
    // The test decides by jaTooltip alone whether to compare tooltips, so enTooltip has to be
    // empty in the same rows; text given here beside an empty jaTooltip would go unchecked.
    const char *enText, *enPrompt, *enTooltip;
};

// From left to right as on the menu bar. The letter after & is the access key; Japanese words have
// no Latin letter to underline, so it follows in parentheses.
inline constexpr const char *kJapaneseMenus[] = {"ファイル(&F)", "編集(&E)", "表示(&V)", "ツール(&T)", "ビーズ(&B)", "ヘルプ(&H)"};
// Needs as many entries as kJapaneseMenus. The test picks one of the two arrays with ?: and loops
// over the result; arrays of unequal length would decay to pointers there and the loop would not
// compile.
inline constexpr const char *kEnglishMenus[] = {"&File", "&Edit", "&View", "&Tools", "&Beads", "&Help"};

// In menu order, menu after menu.
inline constexpr ItemTexts kItems[] = {
    {"ID_DESIGN_NEW", "Ctrl+N", "新規作成(&N)...\tCtrl+N", "新規デザインを作成する", "新規", "&New...\tCtrl+N",
     "Create a new design", "New"},
    {"ID_DESIGN_OPEN", "Ctrl+O", "開く(&O)...\tCtrl+O", "既存のデザインを開く", "開く", "&Open...\tCtrl+O",
     "Open an existing design", "Open"},
    {"ID_DESIGN_SAVE", "Ctrl+S", "上書き保存(&S)\tCtrl+S", "作業中のデザインを上書き保存する", "保存", "&Save\tCtrl+S",
     "Save the design you are working on", "Save"},
    {"ID_DESIGN_SAVEAS", "", "名前を付けて保存(&A)...", "作業中のデザインを新しい名前で保存する", "名前をつけて保存",
     "Save &As...", "Save the design under a new name", "Save As"},
    {"ID_IMAGE_EXPORT", "Ctrl+I", "画像ファイル出力(&I)...\tCtrl+I", "編集中のデザインを画像ファイルに出力する",
     "画像ファイル出力", "Export &Image...\tCtrl+I", "Export the design as a picture file", "Export Image"},
    {"ID_APP_EXIT", "", "アプリケーションの終了(&X)", "アプリケーションを終了する", "終了", "E&xit",
     "Quit the application", "Exit"},
    {"ID_EDIT_UNDO", "Ctrl+Z", "アンドゥ(&U)\tCtrl+Z", "直前に行った動作を元に戻す", "アンドゥ", "&Undo\tCtrl+Z",
     "Undo the last action", "Undo"},
    {"ID_EDIT_REDO", "Ctrl+Y", "リドゥ(&R)\tCtrl+Y", "直前に行った動作を繰り返す", "リドゥ", "&Redo\tCtrl+Y",
     "Redo the last action undone", "Redo"},
    {"ID_EDIT_RESIZE", "", "編集サイズの変更(&S)...", "編集サイズを変更する", "", "Board &Size...",
     "Change the size of the board", ""},
    {"ID_VIEW_ZOOMIN", "", "ズームイン(&I)", "デザイン画面をズームインする", "ズームイン", "Zoom &In",
     "Zoom in on the design", "Zoom In"},
    {"ID_VIEW_ZOOMOUT", "", "ズームアウト(&O)", "デザイン画面をズームアウトする", "ズームアウト", "Zoom &Out",
     "Zoom out of the design", "Zoom Out"},
    {"ID_VIEW_TOOLBAR", "", "ツール バー(&T)", "ツール バーの 表示/非表示", "ツール バーの表示切り替え", "&Toolbar",
     "Show or hide the toolbar", "Toggle Toolbar"},
    {"ID_VIEW_STATUS_BAR", "", "ステータス バー(&S)", "ステータス バーの 表示/非表示", "ステータス バーの表示切り替え",
     "&Status Bar", "Show or hide the status bar", "Toggle Status Bar"},
    {"ID_TOOL_PEN", "P", "ペン(&P)\tP", "セルを 1 つずつ現在の色で塗る", "ペン", "&Pen\tP",
     "Paint cells one at a time in the current color", "Pen"},
    {"ID_TOOL_FILL", "F", "塗りつぶし(&F)\tF", "同じ色でつながった範囲を現在の色で塗りつぶす", "塗りつぶし", "&Fill\tF",
     "Fill an area of one connected color with the current color", "Fill"},
    {"ID_TOOL_LINE", "L", "直線(&L)\tL", "ドラッグした 2 点を結ぶ直線を描く", "直線", "&Line\tL",
     "Draw a straight line between the two points you drag", "Line"},
    {"ID_TOOL_RECTANGLE", "R", "四角形(&R)\tR", "ドラッグした 2 点を角とする四角形を描く", "四角形", "&Rectangle\tR",
     "Draw a rectangle with the two points you drag as its corners", "Rectangle"},
    {"ID_TOOL_REPLACE_COLOR", "", "色の置き換え(&C)...", "デザイン中の 1 つの色をすべて別の色に置き換える", "色の置き換え",
     "Replace &Color...", "Replace every pin of one color in the design with another color", "Replace Color"},
    {"ID_TOOL_MIRROR_H", "", "左右反転(&H)", "デザイン全体を左右に反転する", "左右反転", "Flip &Horizontally",
     "Flip the whole design from left to right", "Flip Horizontally"},
    {"ID_TOOL_MIRROR_V", "", "上下反転(&V)", "デザイン全体を上下に反転する", "上下反転", "Flip &Vertically",
     "Flip the whole design upside down", "Flip Vertically"},
    {"ID_TOOL_TIDY_ISOLATED", "", "孤立ビーズの整理(&I)...", "上下左右に同じ色のないビーズを、周りに多い色にする", "",
     "Tidy &Isolated Beads...",
     "Give beads with no bead of their color above, below, left or right the color around them", ""},
    {"ID_TOOL_MERGE_RARE_COLORS", "", "少ない色をまとめる(&G)...", "少しのビーズにしか使っていない色を、近い色にまとめる", "",
     "Mer&ge Rare Colors...", "Merge colors used for only a few beads into near colors", ""},
    {"ID_BEADS_FROM_PICTURE", "", "画像から作成(&M)...", "写真や画像からビーズの色でデザインを作成する", "画像から作成",
     "&Make from Picture...", "Make a design in bead colors from a photo or picture", "Make from Picture"},
    {"ID_BEADS_MATCH_BRAND", "", "ブランドの色に合わせる(&A)...",
     "デザインの色をブランドのいちばん近いビーズの色に置き換える", "ブランドの色に合わせる", "Match to &Brand...",
     "Replace the design's colors with a brand's nearest bead colors", "Match to Brand"},
    {"ID_BEADS_PRINT_PATTERN", "", "図案の印刷(&P)...", "ペグボードごとの図案を実寸で印刷する", "図案の印刷",
     "&Print Pattern...", "Print the pattern at actual size, one page per pegboard", "Print Pattern"},
    {"ID_BEADS_EXPORT_PATTERN", "", "図案のPDF出力(&D)...", "ペグボードごとの図案を実寸の PDF ファイルに出力する",
     "図案のPDF出力", "Export Pattern as P&DF...", "Save the pattern as a PDF file at actual size, one page per pegboard",
     "Export Pattern as PDF"},
    {"ID_APP_ABOUT", "", "バージョン情報(&A)...", "バージョン情報を表示する", "バージョン情報", "&About ZUVA...",
     "Show the version of the program", "About"},
};
