#pragma once
// CZUVAData: one pin design and everything about it that is not drawing:
// the grid of color indices, the palette, the pin counts, the current color,
// the file path, the modified flag, the zoom and the edit history.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "design/ZUVAChange.h"
#include "design/ZUVATypes.h"

class CZUVAUserPrompts;

class CZUVAData {
public:
    // Tables are indexed by any color index. Entries 0..254 belong to the
    // design; entry 255 exists only so that a current color of 255 (which a
    // design file may set) can never reach outside a table. Its color is
    // black and it is never written to a file.
    static constexpr int kTableSize = 256;
    static constexpr int kMaxPaletteCount = 254;
    static constexpr int kMinPinSize = 8;   // zoom limits
    static constexpr int kMaxPinSize = 20;
    static constexpr int kMaxBoardSide = 256;  // pins across or down

    CZUVAData();
    virtual ~CZUVAData();  // writes PINX, PINY and PINWIDTH to the settings file
    CZUVAData(const CZUVAData &) = delete;
    CZUVAData &operator=(const CZUVAData &) = delete;

    // --- Wiring (set by whoever owns the design) ---
    // Settings file path; empty means "no settings file": defaults are read
    // and nothing is written.
    void SetSettingsPath(const std::string &path);
    const std::string &GetSettingsPath() const { return m_strSettingsPath; }
    void SetPrompts(CZUVAUserPrompts *prompts);

    // --- Model ---
    void SetModified(int flag);
    int IsModified() const { return m_nModified; }
    const std::string &GetPath() const { return m_strPath; }
    const std::string &GetInitialFolder() const { return m_strInitialFolder; }

    int Reshape(int across, int down, int clear);
    // Returns the cell's old index, or 255 when it already held index. Once a
    // cell can hold 255 (a current color of 255 from a design file), 255 is
    // also a real old index: a caller that must know whether the cell
    // changed compares GetPin with index before the call.
    std::uint8_t SetPin(int x, int y, std::uint8_t index, int record);
    std::uint8_t GetPin(int x, int y) const { return m_Grid[std::size_t(y) * m_nPinsAcross + std::size_t(x)]; }
    void SetCurrentColor(std::uint8_t index, int record);
    std::uint8_t GetCurrentColor() const { return m_nCurrentColor; }
    std::uint8_t GetColorCount() const { return m_nColorCount; }
    COLORREF GetColor(std::uint8_t index) const { return m_crColors[index]; }
    std::int32_t GetPinCount(std::uint8_t index) const { return m_nPinCounts[index]; }
    int GetWidth() const { return m_nPinsAcross; }
    int GetHeight() const { return m_nPinsDown; }
    int GetPinSize() const { return m_nPinSize; }
    int GetGridWidth() const { return m_nGridWidth; }
    // From one cell's left edge to the next one's: a pin and a grid line.
    int GetCellPitch() const { return m_nPinSize + m_nGridWidth; }
    // Sets the pin size and grid width directly (the exporter's options, tests).
    // The caller keeps them in the ranges the settings file accepts.
    void SetViewSizes(int pinSize, int gridWidth);

    int ZoomIn();
    int ZoomOut();
    int CanZoomIn() const;
    int CanZoomOut() const;
    // Any pin size the window can show (fit, the wheel, the zoom keys),
    // kept in kMinViewPinSize..kMaxViewPinSize. From then on the settings
    // file gets the nearest size in kMinPinSize..kMaxPinSize, so it keeps a
    // value the zoom commands know. Returns 1 when the size changed.
    static constexpr int kMinViewPinSize = 2;
    static constexpr int kMaxViewPinSize = 48;
    int SetViewPinSize(int pinSize);
    // What the settings file gets for the pin size at exit.
    int GetSettingsPinSize() const;

    // --- Edits: each call is one undo step (nothing when nothing changes) ---
    // and marks the design modified when a cell changed; each answers what
    // it changed. A single changed cell is recorded as one HR_PIN record,
    // several as one HR_GROUP of them.
    // Sets the listed cells; a later entry for the same cell wins.
    // currentColor, when 0..255, also makes that the current color in the
    // same step.
    ZUVAChange ApplyEdit(const std::vector<ZUVACellChange> &cells, int currentColor = -1);
    // One cell, as a click or each cell of a drag paints it.
    ZUVAChange PaintCell(int x, int y, std::uint8_t index);
    // A new current color, as a pick makes it (a different one only).
    ZUVAChange PickColor(std::uint8_t index);
    // A new palette, as matching the colors to a bead brand makes it: entry
    // i from 1 takes colors[i - 1] and the palette holds colors.size() + 1
    // entries; every cell and the current color move from index i to
    // indexMap[i] (indexMap covers the old palette; indices beyond it stay).
    // One step: the cells, the current color, the colors and their number.
    ZUVAChange ReplacePalette(const std::vector<COLORREF> &colors, const std::vector<std::uint8_t> &indexMap);
    // Cells set as ApplyEdit does, in the same step as colors added to the
    // palette after its last entry (a paste from another design or a
    // picture). Nothing is added when the palette has no room for them all.
    ZUVAChange ApplyEditWithColors(const std::vector<ZUVACellChange> &cells, const std::vector<COLORREF> &added);
    // A new board size, the design kept at one of nine anchors: anchorX 0
    // (left), 1 (centre) or 2 (right), anchorY likewise top to bottom.
    // Columns and rows are added or cut on the other sides. One step.
    ZUVAChange ResizeCanvas(int width, int height, int anchorX, int anchorY);
    // Take back or bring back one step, whole; they record nothing and leave
    // the modified flag alone.
    ZUVAChange Undo();
    ZUVAChange Redo();

    // --- Edit history ---
    void PushHistory(const HistoryRecord &record);
    void PopUndo(HistoryRecord *record);
    void PopRedo(HistoryRecord *record);
    int CanUndo() const { return m_Undo.empty() ? 0 : 1; }
    int CanRedo() const { return m_Redo.empty() ? 0 : 1; }
    std::size_t GetUndoDepth() const { return m_Undo.size(); }
    std::size_t GetRedoDepth() const { return m_Redo.size(); }

    // --- Design file (throw CZUVAFileException on file failures) ---
    int WriteCsv(const std::string &path);
    int ReadCsv(const std::string &path);
    // The file's exact bytes for this design.
    std::string FormatCsv() const;
    // The most bytes FormatCsv gives for any design: the largest header, a
    // full palette of the widest colors, the largest board.
    static constexpr std::size_t kMaxFormattedSize =
        4 * 10 + 3 + 3 + std::size_t(kMaxPaletteCount) * 9 + 3 + std::size_t(kMaxBoardSide) * (kMaxBoardSide * 3 + 2);
    // Reads a design file's content. Never fails: bad values read as 0.
    void ParseCsv(const char *data, std::size_t size);

    // --- File commands (talk to the person through the prompts) ---
    int NewDesign(int ask);
    int OpenDesign();
    // Reads the named design file as Open does once a file is chosen (a
    // file named on the command line); tells the person when it fails.
    int OpenDesignFile(const std::string &path);
    int SaveDesign();
    int SaveDesignAs();
    int ConfirmDiscard();
    int CanClose();
    int ChangeSize();

    // Establishes the new-design state with the given size (no questions).
    void ResetToNewDesign(int across, int down);

    // Takes back a recovery copy's content as an unsaved design that
    // belongs to originalPath (empty: a design without a file).
    void RestoreDesign(const std::string &content, const std::string &originalPath);
    // A design made elsewhere (from a picture) becomes this one, as a design
    // file of it would be read: its cells, colors, counts and current color;
    // no file, modified, and the history emptied.
    void TakeDesign(const CZUVAData &made);
    // Writes PINX, PINY and PINWIDTH now, as the destructor does, for a run
    // that ends without it.
    void WriteSettings() { WriteSettingsOnExit(); }

private:
    void WriteSettingsOnExit();
    void ApplyRecord(const HistoryRecord &record, bool undo, ZUVAChange &change);
    // Pushes the records of one step: a lone record as it is, several
    // between HR_GROUP brackets.
    void PushStep(const std::vector<HistoryRecord> &records);
    // One undo (or redo) step: one record, or a group of them whole.
    ZUVAChange TakeStep(bool undo);
    bool InBoard(int x, int y) const { return x >= 0 && y >= 0 && x < m_nPinsAcross && y < m_nPinsDown; }

    CZUVAUserPrompts *m_pPrompts = nullptr;
    std::string m_strSettingsPath;

    int m_nModified = 0;
    std::string m_strPath;
    std::string m_strInitialFolder;
    std::vector<std::uint8_t> m_Grid;  // row-major, m_nPinsDown rows of m_nPinsAcross cells
    std::uint16_t m_nPinsAcross = 16;
    std::uint16_t m_nPinsDown = 16;
    std::int32_t m_nPinSize = 0;
    std::int32_t m_nGridWidth = 0;
    bool m_bViewZoomed = false;  // SetViewPinSize has set the pin size
    std::uint8_t m_nCurrentColor = 0;
    std::array<std::int32_t, kTableSize> m_nPinCounts{};
    std::uint8_t m_nColorCount = 0;
    std::array<COLORREF, kTableSize> m_crColors{};
    std::vector<HistoryRecord> m_Undo;
    std::vector<HistoryRecord> m_Redo;
};

// The 17 colors of a new design, indices 0..16.
extern const COLORREF kZUVADefaultPalette[17];
