/*
 * Works out a preview's pins in stages and keeps each stage's result, so that an option change
 * repeats only the stages that depend on it. The setters store an option and reset the results it
 * reaches; Pins then refills whatever is missing, in order, from cell averages through background
 * and assignment to cleaning. A new option must likewise reset every result it affects, or Pins
 * returns stale beads.
 */
#include "import/ZUVAImportPreview.h"

#include "import/ZUVAImportPipeline.h"

#include <algorithm>

#include "import/ZUVADesignSize.h"
#include "import/ZUVAPictureReader.h"
#include "import/ZUVAColorAssignment.h"

QSize ZUVAImportDecodeSize(QSize shown)
{
    if (!shown.isValid())
        return {};
    // Enough pixels for a design of 256 pins along the picture's longer side.
    QSize largest;
    // The longer side gets 256 pins and the other follows: 4000 x 3000 gives 256 x 192 pins,
    // decoded to 512 x 384 pixels.
    const bool wide = shown.width() >= shown.height();
    if (!ZUVADesignSize(shown, wide ? kZUVAImportMaxSide : 0, wide ? 0 : kZUVAImportMaxSide, largest).empty())
        largest = QSize(kZUVAImportMaxSide, kZUVAImportMaxSide);
    return largest * CZUVAImportPreview::kPixelsPerCell;
}

CZUVAImportPreview::CZUVAImportPreview() = default;
CZUVAImportPreview::~CZUVAImportPreview() = default;

std::string CZUVAImportPreview::ReadPicture(const std::string &path)
{
    CZUVAPictureReader reader(path);
    if (!reader.Open())
        return reader.GetError();
    QImage picture;
    if (!reader.Read(ZUVAImportDecodeSize(reader.GetSize()), picture))
        return reader.GetError();
    SetPicture(picture);
    // SetPicture has just stored the decoded size, so the size as shown must be written after it.
    // Without a valid size from the reader, the decoded one stays.
    if (reader.GetSize().isValid())
        m_PictureSize = reader.GetSize();
    return {};
}

void CZUVAImportPreview::SetPicture(const QImage &picture)
{
    m_Picture = picture;
    m_PictureSize = picture.size();
    // Averaging reads straight 8-bit channels: converted once, not per size.
    if (m_Picture.format() != QImage::Format_RGB32 && m_Picture.format() != QImage::Format_ARGB32)
        m_Picture.convertTo(QImage::Format_ARGB32);
    ForgetCells();
}

void CZUVAImportPreview::SetSize(QSize design)
{
    if (design == m_Size)
        return;
    m_Size = design;
    ForgetCells();
}

void CZUVAImportPreview::ForgetCells()
{
    m_Cells.reset();
    m_AllLabs.reset();
    ForgetBackground();
}

void CZUVAImportPreview::ForgetBackground()
{
    m_Cleared.reset();
    m_CellLabs.reset();
    // This also clears the pool and table pointers, which Pins sets again before each choice;
    // m_Table itself keeps its memory.
    m_Chosen = {};
    m_Assigned.reset();
    m_Pins.reset();
}

void CZUVAImportPreview::SetCleanup(const ZUVACleanupOptions &cleanup)
{
    if (cleanup == m_Cleanup)
        return;
    // Compared before m_Cleanup is overwritten; afterwards the two would be equal and no
    // background change would be noticed.
    const bool background = !(cleanup.background == m_Cleanup.background);
    m_Cleanup = cleanup;
    if (background)
        ForgetBackground();
    m_Pins.reset();
}

bool CZUVAImportPreview::CellColor(int x, int y, QRgb &color) const
{
    if (!m_Cells || x < 0 || y < 0 || x >= m_Cells->width || y >= m_Cells->height)
        return false;
    // Reads m_Cells, not m_Cleared, so a cell that the background step emptied still gives its
    // color.
    const std::size_t i = m_Cells->Index(x, y);
    if (m_Cells->empty[i])
        return false;
    const ZUVALinearRgb &c = m_Cells->color[i];
    color = qRgb(ZUVALinearToSrgb(c.r), ZUVALinearToSrgb(c.g), ZUVALinearToSrgb(c.b));
    return true;
}

void CZUVAImportPreview::SetPalette(const ZUVABeadPalette &palette)
{
    const auto same = [](const ZUVABead &x, const ZUVABead &y) {
        return x.code == y.code && x.r == y.r && x.g == y.g && x.b == y.b && x.material == y.material;
    };
    if (std::equal(palette.begin(), palette.end(), m_Palette.begin(), m_Palette.end(), same))
        return;
    m_Palette = palette;
    m_Colors.clear();
    for (const ZUVABead &bead : m_Palette)
        m_Colors.push_back(ZUVALinearOf(bead.r, bead.g, bead.b));
    m_ColorLabs = ZUVALabsOf(m_Converter, m_Colors);
    // The cells' colors stay; what was chosen from them goes.
    std::shared_ptr<const ZUVACellColors> cellColors = std::move(m_Chosen.cellColors);
    // cellColors is moved out first, because this assignment drops everything m_Chosen holds.
    m_Chosen = {};
    m_Chosen.cellColors = std::move(cellColors);
    m_Assigned.reset();
    m_Pins.reset();
}

void CZUVAImportPreview::SetStock(const std::vector<std::int64_t> &counts)
{
    if (counts.empty() ? !m_Stock : (m_Stock && m_Stock->counts == counts))
        return;
    if (counts.empty())
        m_Stock.reset();
    else
        m_Stock = ZUVAStockLimit{counts};
    m_Assigned.reset();
    m_Pins.reset();
}

void CZUVAImportPreview::SetMaxColors(int maxColors)
{
    if (maxColors == m_nMaxColors)
        return;
    m_nMaxColors = maxColors;
    m_Assigned.reset();
    m_Pins.reset();
}

void CZUVAImportPreview::SetDither(ZUVADither dither)
{
    if (dither == m_Dither)
        return;
    m_Dither = dither;
    m_Assigned.reset();
    m_Pins.reset();
}

// The reference points at m_Pins or m_NoPins. A setter that resets m_Pins destroys the vector, so
// callers must not hold the reference across an option change.
const std::vector<int> &CZUVAImportPreview::Pins()
{
    if (m_Picture.isNull() || m_Size.isEmpty() || m_Palette.empty())
        return m_NoPins;
    if (m_Pins)
        return *m_Pins;
    if (!m_Cells)
        m_Cells = ZUVAAverageCells(m_Picture, m_Size.width(), m_Size.height());
    if (!m_AllLabs)
        m_AllLabs = ZUVALabsOf(m_Converter, m_Cells->color);
    if (!m_Cleared) {
        // A copy, since the background step empties cells in it; m_Cells stays whole for the next
        // background option.
        m_Cleared = *m_Cells;
        m_BackgroundResult = ZUVARemoveBackground(*m_Cleared, *m_AllLabs, m_Cleanup.background);
    }
    if (!m_CellLabs) {
        // The same values a conversion of the filled cells alone gives.
        m_CellLabs.emplace();
        // Empty cells are skipped, so entry n is the n-th filled cell and not cell n: with only
        // cell 0 empty, cell 1's values come first.
        for (std::size_t i = 0; i < m_Cleared->color.size(); ++i)
            if (!m_Cleared->empty[i])
                m_CellLabs->push_back((*m_AllLabs)[i]);
    }
    if (!m_Assigned) {
        // A preview is waited for: the free threads of the caller's pool
        // help work out the differences.
        m_Chosen.pool = m_pPool;
        // A new size or palette needs a new table of the same size or so: its
        // memory, already in use, is not handed back and asked for again.
        m_Chosen.table = &m_Table;
        m_Assigned = ZUVAChooseAndAssign({m_Converter, *m_Cleared, m_Colors, m_ColorLabs, &*m_CellLabs},
                                         m_nMaxColors, m_Dither, &m_Chosen, m_Stock ? &*m_Stock : nullptr);
    }
    if (m_Assigned->empty()) {  // too few beads owned
        m_Quality = {};
        // An empty but set m_Pins marks the work as done, so the next call does not try the
        // assignment again.
        m_Pins.emplace();
        return *m_Pins;
    }
    // The grid copies m_Assigned, so a later cleanup change starts again from the uncleaned beads.
    // Its wanted colors are indexed by cell, so they come from m_AllLabs and not from the packed
    // m_CellLabs.
    ZUVABeadGrid grid{m_Size.width(), m_Size.height(), *m_Assigned, *m_AllLabs, m_ColorLabs};
    ZUVACleanBeads(grid, m_Cleanup);
    if (m_Stock)
        ZUVAKeepCleanedWithinStock(grid, *m_Stock);
    m_Quality = ZUVAMeasureDesign(grid);
    m_Pins = std::move(grid.beads);
    return *m_Pins;
}
