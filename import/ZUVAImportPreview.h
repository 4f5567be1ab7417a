#pragma once
// A picture import whose options change one at a time, as in a dialog with
// a live preview: the picture is decoded once, and each option change redoes
// only what that option touches. The cells' averages, their CIELAB values
// and their distinct colors stay while only the palette, the color limit or
// the dithering changes; the palette's own values stay while only the size
// does; the colors chosen for a limit stay while only the dithering changes;
// the cells' colors stay while only the background changes, and the beads
// before the cleaning steps while only those steps change.
#include <QImage>
#include <QSize>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "import/ZUVABeadCleanup.h"
#include "import/ZUVABeadPalette.h"
#include "import/ZUVACellAverage.h"
#include "import/ZUVAChoiceAndAssignment.h"
#include "import/ZUVANearestColor.h"
#include "import/ZUVAImportLimits.h"

// The fewest pixels a picture whose size is shown (as it is seen) is
// decoded to for any design made of it: enough for the largest design of
// its shape. The preview and zuvaimport both decode this much, so a JPEG,
// decoded at a reduced size, gives the same design either way. Invalid for
// a picture that tells its size only by decoding.
QSize ZUVAImportDecodeSize(QSize shown);

class CZUVAImportPreview {
public:
    // Each cell averages at least this many decoded pixels across and down,
    // as a picture import decodes for its design size.
    static constexpr int kPixelsPerCell = 2;

    CZUVAImportPreview();
    ~CZUVAImportPreview();

    // Reads the picture at path, decoded large enough for the largest design
    // of its shape (a large JPEG at a reduced size). Returns an empty text,
    // else why it cannot be read; the picture kept before stays then.
    std::string ReadPicture(const std::string &path);
    // A picture already decoded.
    void SetPicture(const QImage &picture);
    const QImage &GetPicture() const { return m_Picture; }
    // The picture's size as shown, before any reduced decoding.
    QSize GetPictureSize() const { return m_PictureSize; }

    void SetSize(QSize design);
    // The beads that may be used (already narrowed by material).
    void SetPalette(const ZUVABeadPalette &palette);
    void SetMaxColors(int maxColors);
    void SetDither(ZUVADither dither);
    void SetCleanup(const ZUVACleanupOptions &cleanup);
    // The count of every palette bead, for a design within them (the
    // palette then holds only beads owned; no dithering); empty: no limit.
    void SetStock(const std::vector<std::int64_t> &counts);
    // The pool whose free threads help choose colors (the caller's, kept
    // while this lives; the design is the same whatever it has free); null:
    // only the thread asking for the pins works.
    void SetThreadPool(QThreadPool *pool) { m_pPool = pool; }

    QSize GetSize() const { return m_Size; }
    const ZUVABeadPalette &GetPalette() const { return m_Palette; }

    // The palette index of every cell (-1: empty), for the options as they
    // are now; computed only when an option changed since the last call.
    // Empty while there is no picture, size or palette.
    const std::vector<int> &Pins();
    // After Pins: what the background step found, and the design's
    // isolated beads and mean color difference.
    const ZUVABackgroundResult &GetBackgroundResult() const { return m_BackgroundResult; }
    const ZUVADesignQuality &GetQuality() const { return m_Quality; }
    // After Pins with a stock: the beads needed and those there are (Pins
    // is empty when too few).
    const ZUVAStockLimit *GetStock() const { return m_Stock ? &*m_Stock : nullptr; }
    // After Pins: the averaged color of a cell of the design (as 8-bit
    // sRGB), for picking a background color off the preview.
    bool CellColor(int x, int y, QRgb &color) const;

private:
    // A new picture or size: everything worked out from the cells goes.
    void ForgetCells();
    // A new background: everything from the colors chosen on goes.
    void ForgetBackground();

    CZUVALabConverter m_Converter;
    QImage m_Picture;
    QSize m_PictureSize;
    QSize m_Size;
    ZUVABeadPalette m_Palette;
    int m_nMaxColors = 0;
    ZUVADither m_Dither = ZUVADither::None;
    ZUVACleanupOptions m_Cleanup;
    std::optional<ZUVAStockLimit> m_Stock;
    QThreadPool *m_pPool = nullptr;

    // What the options have made so far; each is reset by the options it hangs on.
    std::optional<ZUVACellGrid> m_Cells;            // picture, size
    std::optional<std::vector<ZUVALab>> m_AllLabs;   // picture, size: every cell's
    std::optional<ZUVACellGrid> m_Cleared;          // picture, size, background: its cells emptied
    ZUVABackgroundResult m_BackgroundResult;        // picture, size, background
    std::optional<std::vector<ZUVALab>> m_CellLabs;  // picture, size, background: the filled cells'
    std::vector<ZUVALinearRgb> m_Colors;            // palette
    std::vector<ZUVALab> m_ColorLabs;               // palette
    std::vector<float> m_Table;                     // the choice's memory, before the choice that uses it
    ZUVAChosenColors m_Chosen;                      // picture, size, palette
    std::optional<std::vector<int>> m_Assigned;     // everything but the cleaning after the choice
    std::optional<std::vector<int>> m_Pins;         // everything
    ZUVADesignQuality m_Quality;                    // everything
    std::vector<int> m_NoPins;
};
