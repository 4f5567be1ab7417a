#pragma once
// The picture an export writes: the design exactly as the canvas shows it,
// and with the legend a further 180 rows below it (one black row between).
// When the legend needs more width than the design, the picture is as wide
// as the legend needs; what the design does not cover stays black.
//
// The picture is drawn strip by strip, straight into whatever holds the
// file's rows, so no whole 32-bit copy of it is ever made.
#include <QImage>
#include <QSize>

#include "export/ZUVAImageFileProc.h"
#include "render/ZUVADesignRenderer.h"

class CZUVAData;

class CZUVAExportPicture {
public:
    CZUVAExportPicture(const CZUVAData &data, bool withLegend);

    // Empty when the design has no canvas.
    QSize Size() const { return m_Size; }
    // Draws rows [top, top + strip height) of the picture into strip, a
    // 32-bit image as wide as the picture.
    void DrawRows(QImage &strip, int top) const;
    // This picture for the image file writer (valid while this object lives).
    ZUVAPictureRows Rows() const
    {
        return {m_Size, [this](QImage &strip, int top) { DrawRows(strip, top); }};
    }

private:
    CZUVADesignRenderer m_Renderer;
    QSize m_Canvas;
    QSize m_Size;
    bool m_bLegend;
};

// The whole picture in one image (for looking at it, and for tests).
QImage ZUVAMakeExportPicture(const CZUVAData &data, bool withLegend);
