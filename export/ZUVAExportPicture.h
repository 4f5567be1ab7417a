#pragma once
// The picture an export writes: the design exactly as the canvas shows it,
// and with the legend a further 180 rows below it (one black row between).
// When the legend needs more width than the design, the picture is as wide
// as the legend needs; what the design does not cover stays black.
#include <QImage>

class CZUVAData;

QImage ZUVAMakeExportPicture(const CZUVAData &data, bool withLegend);
