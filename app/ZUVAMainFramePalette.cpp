// The palette window beside the main window: made anew for every new design.
#include "app/ZUVAMainFrame.h"
#include "document/ZUVADocument.h"
#include "palette/ZUVADlgColor.h"
#include "palette/ZUVAPlaceBeside.h"
#include "view/ZUVAView.h"

void CMainFrame::ShowDesign()
{
    RecreatePaletteWindow();
    m_pView->LayOutBoard();
}

void CMainFrame::RecreatePaletteWindow()
{
    delete m_pPaletteWindow.data();
    auto *palette = new CZUVADlgColor(this, m_pDocument);
    m_pPaletteWindow = palette;
    palette->Create();
    DescribePaletteSwatches();
    connect(m_pView, &CZUVAView::CellHovered, palette, &CZUVADlgColor::QueuePosition);
    // Queued: the chooser may make a new palette window, never from inside the old one's click.
    connect(palette, &CZUVADlgColor::BeadWanted, this, [this](std::uint8_t index) { OnChooseBead(index); },
            Qt::QueuedConnection);
    // Shown first: the size of the frame around it is known only then.
    palette->show();
    // Same size, right edge on the main window's left edge, tops level.
    ZUVAPlaceBeside(palette, this);
}
