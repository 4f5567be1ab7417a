#pragma once
// The board's tools, listed once: each row gives the tool's command, key,
// menu text, prompt, tooltip, toolbar button and image, and makes the tool.
// The command table takes its tool rows from here, and the view its tools.
#include <memory>
#include <span>

#include "view/ZUVATool.h"

struct ZUVAToolRow {
    int id;                     // the command id (commands/ZUVACommandIds.h)
    const char *name;           // the identifier's name
    const char *menuText;       // Japanese, in the context "ZUVACommand"
    bool separatorBefore;
    const char *key;
    const char *prompt;
    const char *tooltip;
    int toolbarButton;          // 0: not on the toolbar
    const char *toolbarImage;
    // In the Tools menu after its other commands (the newer tools), rather
    // than at its top.
    bool afterOtherCommands;
    std::unique_ptr<CZUVATool> (*make)();
};

std::span<const ZUVAToolRow> ZUVAToolRows();
const ZUVAToolRow *ZUVAFindToolRow(int id);
