/*
 * Keeps one constant table that ties each tool's command id to its texts, picture and maker
 * function, so a caller can go from a chosen command to a new tool without a switch. The makers
 * are declared here by hand and defined beside their tools, so a mismatched name shows up only at
 * link time. QT_TRANSLATE_NOOP merely marks the texts: whoever displays them must translate them
 * in the context ZUVACommand. The array's size is written out, so a seventh row needs it raised,
 * while too large a size would leave a zeroed row at the end.
 */
#include "view/ZUVAToolTable.h"

#include <QCoreApplication>
#include <array>

#include "commands/ZUVACommandIds.h"

// Each tool's file gives its maker.
std::unique_ptr<CZUVATool> ZUVAMakePenTool();
std::unique_ptr<CZUVATool> ZUVAMakeFillTool();
std::unique_ptr<CZUVATool> ZUVAMakeLineTool();
std::unique_ptr<CZUVATool> ZUVAMakeRectangleTool();
std::unique_ptr<CZUVATool> ZUVAMakeSelectTool();
std::unique_ptr<CZUVATool> ZUVAMakeSelectColorTool();

namespace {

// The first four stand where the Tools menu has always had them; the rest
// come after its other commands, behind a separator.
constexpr std::array<ZUVAToolRow, 6> kTools{{
    {ID_TOOL_PEN, "ID_TOOL_PEN", QT_TRANSLATE_NOOP("ZUVACommand", "ペン(&P)\tP"), false, "P",
     QT_TRANSLATE_NOOP("ZUVACommand", "セルを 1 つずつ現在の色で塗る"), QT_TRANSLATE_NOOP("ZUVACommand", "ペン"), 9,
     ":/toolbar/tool_pen.xpm", false, &ZUVAMakePenTool},
    {ID_TOOL_FILL, "ID_TOOL_FILL", QT_TRANSLATE_NOOP("ZUVACommand", "塗りつぶし(&F)\tF"), false, "F",
     QT_TRANSLATE_NOOP("ZUVACommand", "同じ色でつながった範囲を現在の色で塗りつぶす"),
     QT_TRANSLATE_NOOP("ZUVACommand", "塗りつぶし"), 10, ":/toolbar/tool_fill.xpm", false, &ZUVAMakeFillTool},
    {ID_TOOL_LINE, "ID_TOOL_LINE", QT_TRANSLATE_NOOP("ZUVACommand", "直線(&L)\tL"), false, "L",
     QT_TRANSLATE_NOOP("ZUVACommand", "ドラッグした 2 点を結ぶ直線を描く"), QT_TRANSLATE_NOOP("ZUVACommand", "直線"), 11,
     ":/toolbar/tool_line.xpm", false, &ZUVAMakeLineTool},
    {ID_TOOL_RECTANGLE, "ID_TOOL_RECTANGLE", QT_TRANSLATE_NOOP("ZUVACommand", "四角形(&R)\tR"), false, "R",
     QT_TRANSLATE_NOOP("ZUVACommand", "ドラッグした 2 点を角とする四角形を描く"), QT_TRANSLATE_NOOP("ZUVACommand", "四角形"),
     12, ":/toolbar/tool_rectangle.xpm", false, &ZUVAMakeRectangleTool},
    {ID_TOOL_SELECT, "ID_TOOL_SELECT", QT_TRANSLATE_NOOP("ZUVACommand", "選択(&S)\tS"), true, "S",
     QT_TRANSLATE_NOOP("ZUVACommand", "ドラッグした四角形のセルを選択する (Shift で追加、選択の中からドラッグで移動、Ctrl でコピー)"),
     QT_TRANSLATE_NOOP("ZUVACommand", "選択"), 16, ":/toolbar/tool_select.xpm", true, &ZUVAMakeSelectTool},
    {ID_TOOL_SELECT_COLOR, "ID_TOOL_SELECT_COLOR", QT_TRANSLATE_NOOP("ZUVACommand", "同じ色を選択(&W)\tW"), false, "W",
     QT_TRANSLATE_NOOP("ZUVACommand", "クリックしたセルと同じ色でつながった範囲を選択する (Shift で追加)"),
     QT_TRANSLATE_NOOP("ZUVACommand", "同じ色を選択"), 17, ":/toolbar/tool_select_color.xpm", true, &ZUVAMakeSelectColorTool},
}};

}  // namespace

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const ZUVAToolRow> ZUVAToolRows()
{
    return kTools;
}

// Gives null for an id that is no tool's, so callers must check before using the row.
const ZUVAToolRow *ZUVAFindToolRow(int id)
{
    for (const ZUVAToolRow &row : kTools)
        if (row.id == id)
            return &row;
    return nullptr;
}
