#pragma once
// Designs and drawings for the rendering tests.
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>
#include <string>

#include "design/ZUVAData.h"
#include "render/ZUVAPaletteLook.h"
#include "render/ZUVADesignRenderer.h"

namespace viewtest {

constexpr QRgb kDark = 0xFF404040u;
constexpr QRgb kLight = 0xFF606060u;
constexpr QRgb kMark = 0xFFA0A0A0u;
constexpr QRgb kGray = 0xFFEFEFEFu;
constexpr QRgb kYellow = 0xFFEFEF00u;
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// Palette entry i of the test palettes: no two alike, none black or white.
inline COLORREF TestColor(int i)
{
    return ZUVARgb(static_cast<std::uint8_t>(20 + i * 37 % 200), static_cast<std::uint8_t>(30 + i * 71 % 200),
                   static_cast<std::uint8_t>(40 + i * 113 % 200));
}

// An empty new design of across x down cells at the given pin size and grid width.
inline std::unique_ptr<CZUVAData> MakeDesign(int across, int down, int pinSize = 12, int gridWidth = 1)
{
    auto data = std::make_unique<CZUVAData>();
    data->ResetToNewDesign(across, down);
    data->SetViewSizes(pinSize, gridWidth);
    return data;
}

// An empty design read from a design file's text, with colorCount palette
// entries (entry 0 black, the others TestColor(i)).
inline std::unique_ptr<CZUVAData> MakeDesignWithPalette(int across, int down, int colorCount, int pinSize = 12,
                                                      int gridWidth = 1)
{
    std::string text = std::to_string(across) + "," + std::to_string(down) + ",1," + std::to_string(colorCount) + "\r\n";
    for (int i = 0; i < colorCount; ++i) {
        char item[16];
        std::snprintf(item, sizeof item, "%06x,", i == 0 ? 0u : TestColor(i));
        text += item;
    }
    if (colorCount > 0)
        text.pop_back();
    text += "\r\n";
    for (int y = 0; y < down; ++y) {
        std::string row;
        for (int x = 0; x < across; ++x)
            row += "00,";
        row.pop_back();
        text += row + "\r\n";
    }
    auto data = std::make_unique<CZUVAData>();
    data->ResetToNewDesign(across, down);
    data->ParseCsv(text.data(), text.size());
    data->SetViewSizes(pinSize, gridWidth);
    return data;
}

inline QImage NewCanvas(const CZUVAData &data, QRgb initial = kBlack)
{
    const QSize size = CZUVADesignRenderer::CanvasSizeFor(data);
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(initial);
    return canvas;
}

// The design drawn the way the view draws its canvas. With throughPainter
// set, a clip covering the whole picture sends every fill through QPainter
// instead of straight into the pixels.
inline QImage Render(const CZUVAData &data, QRgb initial = kBlack, bool throughPainter = false)
{
    QImage canvas = NewCanvas(data, initial);
    CZUVADesignRenderer renderer(data);
    renderer.SetCanvasSize(canvas.width(), canvas.height());
    QPainter painter(&canvas);
    if (throughPainter)
        painter.setClipRect(canvas.rect());
    renderer.DrawDesign(painter);
    return canvas;
}

}  // namespace viewtest
