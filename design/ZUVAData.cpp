// The design model: cells, counts, palette, current color, modified flag,
// zoom and the edit history.
#include "design/ZUVAData.h"

#include <algorithm>
#include <cstring>

#include "design/ZUVASettings.h"

const COLORREF kZUVADefaultPalette[17] = {
    0x000000, 0xFFFFFF, 0x0000FF, 0x008000, 0x00FF90, 0xFF0000, 0xFF8000, 0xFFC090, 0xFF00FF,
    0x00FFFF, 0x00E0FF, 0x00B0FF, 0xA0C0FF, 0xA0FFFF, 0x008080, 0x0030A0,
    0x010101,  // 0x010101, not 0x000000
};

CZUVAData::CZUVAData()
{
    // The grid is declared before the dimensions, so it is sized here, once they hold their values.
    m_Grid.assign(std::size_t(m_nPinsAcross) * m_nPinsDown, 0);
}

CZUVAData::~CZUVAData()
{
    WriteSettingsOnExit();
}

void CZUVAData::WriteSettingsOnExit()
{
    if (m_strSettingsPath.empty())
        return;
    // A destructor must not throw; losing the settings of one run is harmless.
    try {
        ZUVAWriteDesignSettings(m_strSettingsPath, m_nPinsAcross, m_nPinsDown, GetSettingsPinSize());
    } catch (...) {
    }
}

void CZUVAData::SetSettingsPath(const std::string &path)
{
    m_strSettingsPath = path;
}

void CZUVAData::SetModified(int flag)
{
    m_nModified = flag;
}

int CZUVAData::Reshape(int across, int down, int clear)
{
    if (across > 0 && down > 0) {
        const std::uint16_t newAcross = static_cast<std::uint16_t>(across & 0xFFFF);
        const std::uint16_t newDown = static_cast<std::uint16_t>(down & 0xFFFF);
        if (clear) {
            m_Grid.assign(std::size_t(newAcross) * newDown, 0);
        } else if (newAcross == m_nPinsAcross) {
            // Rows keep their layout: only whole rows are dropped or added at the bottom.
            m_Grid.resize(std::size_t(newAcross) * newDown, 0);
        } else {
            std::vector<std::uint8_t> grid(std::size_t(newAcross) * newDown, 0);
            const std::size_t keepAcross = std::min(newAcross, m_nPinsAcross);
            const std::size_t keepDown = std::min(newDown, m_nPinsDown);
            for (std::size_t y = 0; y < keepDown; ++y)
                std::memcpy(&grid[y * newAcross], &m_Grid[y * m_nPinsAcross], keepAcross);
            m_Grid.swap(grid);
        }
        m_nPinsAcross = newAcross;
        m_nPinsDown = newDown;
    } else if (clear) {
        std::fill(m_Grid.begin(), m_Grid.end(), std::uint8_t(0));
    }
    // Every refit empties the history, so no record can name a cell that is gone.
    m_Undo.clear();
    m_Redo.clear();
    return 1;
}

std::uint8_t CZUVAData::SetPin(int x, int y, std::uint8_t index, int record)
{
    std::uint8_t &cell = m_Grid[std::size_t(y) * m_nPinsAcross + std::size_t(x)];
    const std::uint8_t old = cell;
    if (old == index)
        return 255;  // nothing changed
    if (old != 0)
        --m_nPinCounts[old];
    cell = index;
    if (index != 0)
        ++m_nPinCounts[index];
    if (record) {
        SetModified(1);
        HistoryRecord rec;
        rec.kind = HR_PIN;
        rec.before = old;
        rec.after = index;
        rec.x = x;
        rec.y = y;
        PushHistory(rec);
    }
    return old;
}

void CZUVAData::SetCurrentColor(std::uint8_t index, int record)
{
    if (record) {
        HistoryRecord rec;
        rec.kind = HR_CURCOLOR;
        rec.before = m_nCurrentColor;
        rec.after = index;
        PushHistory(rec);
    }
    m_nCurrentColor = index;
}

// Zoom: one step, then the limit. A size outside the range (from the settings
// file) moves one step toward it from the side whose command is enabled.
int CZUVAData::ZoomIn()
{
    if (m_nPinSize >= kMaxPinSize) {
        m_nPinSize = kMaxPinSize;
        return 0;
    }
    ++m_nPinSize;
    return 1;
}

int CZUVAData::ZoomOut()
{
    if (m_nPinSize <= kMinPinSize) {
        m_nPinSize = kMinPinSize;
        return 0;
    }
    --m_nPinSize;
    return 1;
}

int CZUVAData::SetViewPinSize(int pinSize)
{
    pinSize = std::clamp(pinSize, kMinViewPinSize, kMaxViewPinSize);
    m_bViewZoomed = true;
    if (pinSize == m_nPinSize)
        return 0;
    m_nPinSize = pinSize;
    return 1;
}

int CZUVAData::GetSettingsPinSize() const
{
    // A size read from the settings file and never zoomed beyond goes back as it came.
    return m_bViewZoomed ? std::clamp(m_nPinSize, int(kMinPinSize), int(kMaxPinSize)) : m_nPinSize;
}

int CZUVAData::CanZoomIn() const
{
    return m_nPinSize < kMaxPinSize ? 1 : 0;
}

int CZUVAData::CanZoomOut() const
{
    return m_nPinSize > kMinPinSize ? 1 : 0;
}

void CZUVAData::PushHistory(const HistoryRecord &record)
{
    m_Undo.push_back(record);
    m_Redo.clear();
}

void CZUVAData::PopUndo(HistoryRecord *record)
{
    if (!record || m_Undo.empty())
        return;
    *record = m_Undo.back();
    m_Undo.pop_back();
    m_Redo.push_back(*record);
}

void CZUVAData::PopRedo(HistoryRecord *record)
{
    if (!record || m_Redo.empty())
        return;
    *record = m_Redo.back();
    m_Redo.pop_back();
    m_Undo.push_back(*record);
}

void CZUVAData::ResetToNewDesign(int across, int down)
{
    m_strPath.clear();
    m_nCurrentColor = 1;
    m_nPinCounts.fill(0);
    m_crColors.fill(0);
    std::copy(std::begin(kZUVADefaultPalette), std::end(kZUVADefaultPalette), m_crColors.begin());
    m_nColorCount = 17;
    Reshape(across, down, 1);
    SetModified(0);
}

void CZUVAData::SetViewSizes(int pinSize, int gridWidth)
{
    m_nPinSize = pinSize;
    m_nGridWidth = gridWidth;
}
