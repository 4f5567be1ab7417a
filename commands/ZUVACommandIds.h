#pragma once
// The identifiers of the program's commands; the numbers never change.

enum ZUVACommandId : int {
    ID_IMAGE_EXPORT = 32773,
    ID_VIEW_ZOOMIN = 32781,
    ID_VIEW_ZOOMOUT = 32785,
    ID_DESIGN_SAVE = 32786,
    ID_DESIGN_SAVEAS = 32787,
    ID_DESIGN_OPEN = 32788,
    ID_DESIGN_NEW = 32789,
    ID_EDIT_RESIZE = 32800,
    // The drawing tools and whole-board edits of the Tools menu.
    ID_TOOL_PEN = 33000,
    ID_TOOL_FILL = 33001,
    ID_TOOL_LINE = 33002,
    ID_TOOL_RECTANGLE = 33003,
    ID_TOOL_SELECT = 33004,
    ID_TOOL_SELECT_COLOR = 33005,
    ID_TOOL_REPLACE_COLOR = 33010,
    ID_TOOL_MIRROR_H = 33011,
    ID_TOOL_MIRROR_V = 33012,
    ID_TOOL_TIDY_ISOLATED = 33013,
    ID_TOOL_MERGE_RARE_COLORS = 33014,
    // The Beads menu: designs from pictures, brand colors and patterns.
    ID_BEADS_FROM_PICTURE = 33020,
    ID_BEADS_MATCH_BRAND = 33021,
    ID_BEADS_PRINT_PATTERN = 33022,
    ID_BEADS_EXPORT_PATTERN = 33023,
    // The View menu's window zoom, board lines and picture to trace.
    ID_VIEW_FIT = 33030,
    ID_VIEW_ZOOM_STEP_IN = 33031,
    ID_VIEW_ZOOM_STEP_OUT = 33032,
    ID_VIEW_BOARD_LINES = 33033,
    ID_VIEW_TRACING_OPEN = 33034,
    ID_VIEW_TRACING_OPACITY = 33035,
    ID_VIEW_TRACING_SHOW = 33036,
    // The Beads menu's color tables of one's own, after its pattern commands.
    ID_BEADS_ADD_TABLE = 33060,
    ID_BEADS_REMOVE_TABLE = 33061,
    ID_BEADS_CHOOSE_BEAD = 33062,
    ID_BEADS_NEW_FROM_BEADS = 33063,
    // Building a design on its pegboards: the build mode, the screen's true
    // size and the measuring of the screen.
    ID_BEADS_BUILD_MODE = 33080,
    ID_VIEW_CALIBRATE_SCREEN = 33081,
    ID_VIEW_TRUE_SIZE = 33082,
    // The Beads menu's beads owned.
    ID_BEADS_STOCK = 33070,
    // The Edit menu's selection, clipboard, turn and board size.
    ID_EDIT_CUT = 33040,
    ID_EDIT_COPY = 33041,
    ID_EDIT_PASTE = 33042,
    ID_EDIT_DELETE = 33043,
    ID_EDIT_SELECT_ALL = 33044,
    ID_TOOL_ROTATE = 33045,
    ID_EDIT_CANVAS_SIZE = 33046,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};
