#pragma once
// Every command of the program in one table: its menu item, key, status-bar
// prompt, tooltip, toolbar button and who carries it out. The main window
// builds its menus, keys, toolbar and prompts from this table alone.
#include <QString>
#include <span>

#include "commands/ZUVAAppTitle.h"
#include "commands/ZUVACommandIds.h"

// Who carries a command out.
enum class ZUVACommandTarget { View, Frame, App };

// The menu bar's popups, left to right.
enum class ZUVAMenu { File, Edit, View, Tools, Beads, Help };

struct ZUVACommand {
    ZUVACommandId id;
    const char *name;           // the identifier's name, for accessibility and tests
    ZUVAMenu menu;
    const char *menuText;       // the item's text; after \t, the key as shown
    bool separatorBefore;       // a separator above the item in its popup
    const char *key;            // QKeySequence text, or nullptr
    const char *prompt;         // the status-bar prompt while the item is highlighted
    const char *tooltip;        // the toolbar button's tooltip, or nullptr
    int toolbarButton;          // 1.. from the left, 0 when not on the toolbar
    const char *toolbarImage;   // resource path of the button's 16 x 15 image
    ZUVACommandTarget target;
    bool checkable;             // the item carries a check mark
};

// In menu order within each popup.
std::span<const ZUVACommand> ZUVACommands();
const ZUVACommand *ZUVAFindCommand(int id);

// The popups' titles.
const char *ZUVAMenuTitle(ZUVAMenu menu);

// The toolbar has a separator in front of these buttons.
bool ZUVAToolbarSeparatorBefore(int button);
// The number of toolbar buttons.
int ZUVAToolbarButtonCount();
// The drawing tools: one of them is always the checked one.
bool ZUVAIsDrawingToolCommand(int id);

// One of the table's texts as the person reads it, in their language; empty for nullptr.
QString ZUVACommandText(const char *text);

// The status bar's text when no menu item is highlighted: one ideographic space.
inline constexpr const char kZUVAIdleMessage[] = QT_TRANSLATE_NOOP("ZUVACommand", "　");
