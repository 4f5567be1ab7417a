// The view's window: the canvas, painting, scrolling, and following what the
// document says changed.
#include "view/ZUVAView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "document/ZUVADocument.h"
#include "render/ZUVAZeroedCanvas.h"

namespace {

// Beyond this many changed cells the rows around them are drawn again in one
// pass, which writes pixels straight into the canvas, instead of cell by cell.
constexpr std::size_t kCellByCellLimit = 64;

}  // namespace

CZUVAView::CZUVAView(CZUVADocument *document, QWidget *parent)
    : QAbstractScrollArea(parent), m_pDocument(document), m_Renderer(document->Data()),
      m_Printer(document->Data(), this)
{
    setFrameShape(QFrame::NoFrame);
    // Beyond the canvas the window shows the plain window background, which
    // paintEvent fills itself: a repainted cell is one copy, nothing more.
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The position display follows the mouse without a button held.
    viewport()->setMouseTracking(true);
    // The right button picks a color; it never opens a menu here or in the main window.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    setAccessibleName(tr("デザイン"));

    connect(document, &CZUVADocument::CellsChanged, this, &CZUVAView::RedrawCells);
    connect(document, &CZUVADocument::BoardReshaped, this, &CZUVAView::RebuildCanvas);
    connect(document, &CZUVADocument::ZoomChanged, this, &CZUVAView::RebuildCanvas);
    connect(document, &CZUVADocument::DesignReplaced, this, &CZUVAView::DesignShown);
    // New colors: the palette window and the whole canvas are made again.
    connect(document, &CZUVADocument::PaletteChanged, this, &CZUVAView::DesignShown);
    connect(document, &CZUVADocument::StateChanged, this, &CZUVAView::CommandStatesChanged);
}

CZUVAView::~CZUVAView() = default;

CZUVAData &CZUVAView::GetData()
{
    return m_pDocument->Data();
}

const CZUVAData &CZUVAView::GetData() const
{
    return m_pDocument->Data();
}

void CZUVAView::OnInitialUpdate()
{
    if (m_bFirstInitialUpdate) {
        m_bFirstInitialUpdate = false;
        m_pDocument->StartDesign();  // shows the new design
        return;
    }
    emit DesignShown();
}

int CZUVAView::QueryClose()
{
    return m_pDocument->CanClose();
}

int CZUVAView::OpenDesignFile(const std::string &path)
{
    return m_pDocument->OpenDesignFile(path);
}

void CZUVAView::RebuildCanvas()
{
    const CZUVAData &data = GetData();
    // Exactly one canvas: the old one goes before the new one is made.
    m_Canvas = QImage();
    m_Renderer.SetCanvasSize(0, 0);
    const QSize size = CZUVADesignRenderer::CanvasSizeFor(data);
    if (data.GetWidth() > 0 && data.GetHeight() > 0 && !size.isEmpty()) {
        QImage canvas = ZUVANewZeroedCanvas(size.width(), size.height());
        if (canvas.isNull()) {
            emit CanvasUnavailable();
        } else {
            m_Canvas = std::move(canvas);
            m_Renderer.SetCanvasSize(std::uint32_t(size.width()), std::uint32_t(size.height()));
            QPainter painter(&m_Canvas);
            m_Renderer.DrawDesign(painter);
        }
    }
    UpdateScrollBars();
    viewport()->update();
    emit CommandStatesChanged();
}

QRect CZUVAView::CanvasRectOfCells(int left, int top, int right, int bottom) const
{
    return m_Renderer.CellRect(left, top).united(m_Renderer.CellRect(right, bottom));
}

void CZUVAView::RedrawCells(const ZUVAChange &change)
{
    // Without a canvas the design still changes; there is only nothing to show.
    if (!HasCanvas() || !change.HasCells())
        return;
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    if (change.cells.size() <= kCellByCellLimit) {
        QPainter painter(&m_Canvas);
        for (const ZUVACell &cell : change.cells) {
            m_Renderer.DrawCell(painter, cell.x, cell.y, GetData().GetPin(cell.x, cell.y));
            viewport()->update(m_Renderer.CellRect(cell.x, cell.y).translated(-scroll));
        }
        return;
    }
    // The canvas rows of the changed cell rows, drawn again in place.
    const int pitch = GetData().GetCellPitch();
    const int top = std::max(0, change.top * pitch);
    const int bottom = std::min(m_Canvas.height(), (change.bottom + 1) * pitch);
    if (bottom > top) {
        QImage rows(m_Canvas.scanLine(top), m_Canvas.width(), bottom - top, int(m_Canvas.bytesPerLine()),
                    m_Canvas.format());
        m_Renderer.DrawDesignRows(rows, top);
    }
    viewport()->update(CanvasRectOfCells(change.left, change.top, change.right, change.bottom).translated(-scroll));
}

void CZUVAView::UpdateScrollBars()
{
    // A page is a tenth of the whole canvas and a line a tenth of a page.
    const int width = int(m_Renderer.GetCanvasWidth()), height = int(m_Renderer.GetCanvasHeight());
    const QSize visible = viewport()->size();
    QScrollBar *h = horizontalScrollBar();
    QScrollBar *v = verticalScrollBar();
    h->setRange(0, std::max(0, width - visible.width()));
    h->setPageStep(std::max(1, width / 10));
    h->setSingleStep(std::max(1, width / 100));
    v->setRange(0, std::max(0, height - visible.height()));
    v->setPageStep(std::max(1, height / 10));
    v->setSingleStep(std::max(1, height / 100));
}

void CZUVAView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CZUVAView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void CZUVAView::paintEvent(QPaintEvent *event)
{
    // Copy the part of the canvas that lies under the area to repaint; the
    // rest of it is window background. A line or rectangle being dragged is
    // shown on top, in the current color, without touching the canvas.
    QPainter painter(viewport());
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect canvas = m_Canvas.isNull() ? QRect() : QRect(-scroll, m_Canvas.size());
    const QRect target = event->rect() & canvas;
    if (!target.isEmpty())
        painter.drawImage(target.topLeft(), m_Canvas, target.translated(scroll));
    const QRegion outside = QRegion(event->rect()) - QRegion(canvas);
    for (const QRect &rect : outside)
        painter.fillRect(rect, viewport()->palette().window());
    if (!m_Preview.empty() && HasCanvas()) {
        painter.translate(-scroll);
        painter.setClipRect(event->rect().translated(scroll));
        for (const ZUVACellChange &cell : m_Preview)
            m_Renderer.DrawCell(painter, cell.x, cell.y, cell.index);
    }
    if (!m_Marked.empty() && HasCanvas()) {
        painter.resetTransform();
        painter.setClipping(false);
        painter.translate(-scroll);
        painter.setRenderHint(QPainter::Antialiasing);
        // Red with a white edge: seen on any bead color.
        const QRect area = event->rect().translated(scroll);
        for (const ZUVACell &cell : m_Marked) {
            const QRect rect = m_Renderer.CellRect(cell.x, cell.y).adjusted(-2, -2, 2, 2);
            if (!rect.intersects(area))
                continue;
            painter.setPen(QPen(Qt::white, 4));
            painter.drawEllipse(rect);
            painter.setPen(QPen(Qt::red, 2));
            painter.drawEllipse(rect);
        }
    }
}

void CZUVAView::MarkCells(std::vector<ZUVACell> cells)
{
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    for (const auto *list : {&m_Marked, &cells})
        for (const ZUVACell &cell : *list)
            viewport()->update(m_Renderer.CellRect(cell.x, cell.y).adjusted(-4, -4, 4, 4).translated(-scroll));
    m_Marked = std::move(cells);
}
