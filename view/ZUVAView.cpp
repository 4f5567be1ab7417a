// The view's window: laying the board out, scrolling, and following what the
// document says changed.
#include "view/ZUVAView.h"

#include <QCursor>
#include <QScrollBar>
#include <cmath>

#include "commands/ZUVACommandIds.h"
#include "document/ZUVADocument.h"
#include "view/ZUVAScrollBarStyle.h"

namespace {

// Beyond this many changed cells the rectangle around them is repainted
// whole instead of cell by cell.
constexpr std::size_t kCellByCellLimit = 64;

}  // namespace

CZUVAView::CZUVAView(CZUVADocument *document, QWidget *parent)
    : QAbstractScrollArea(parent), m_pDocument(document), m_Renderer(document->Data()),
      m_Printer(document->Data(), this)
{
    setFrameShape(QFrame::NoFrame);
    // Every zoom and scroll repaints the bars; they keep pictures of their
    // grooves, arrows and handles' middles.
    if (QStyle *barStyle = CZUVAScrollBarStyle::ForApplicationStyle(this)) {
        // That style covers every pixel of a bar, so nothing behind one need
        // be painted first.
        for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
            bar->setStyle(barStyle);
            bar->setAttribute(Qt::WA_OpaquePaintEvent);
        }
    }
    // Beyond the board the window shows the plain window background, which
    // paintEvent fills itself.
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // The position display follows the mouse without a button held.
    viewport()->setMouseTracking(true);
    // The right button picks a color; it never opens a menu here or in the main window.
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    setAccessibleName(tr("デザイン"));
    // Space held down drags the view with the left button.
    setFocusPolicy(Qt::StrongFocus);

    connect(document, &CZUVADocument::CellsChanged, this, &CZUVAView::RedrawCells);
    connect(document, &CZUVADocument::BoardReshaped, this, &CZUVAView::LayOutBoard);
    connect(document, &CZUVADocument::ZoomChanged, this, &CZUVAView::LayOutBoard);
    connect(document, &CZUVADocument::DesignReplaced, this, &CZUVAView::DesignShown);
    // New colors: the palette window and the whole canvas are made again.
    connect(document, &CZUVADocument::PaletteChanged, this, &CZUVAView::DesignShown);
    connect(document, &CZUVADocument::StateChanged, this, &CZUVAView::CommandStatesChanged);
    // A new board: the selection and a paste belong to the old one.
    connect(document, &CZUVADocument::DesignReplaced, this, &CZUVAView::ForgetSelection);
    connect(document, &CZUVADocument::BoardReshaped, this, &CZUVAView::ForgetSelection);
    m_nToolId = ID_TOOL_PEN;
    // The selection's outline moves, so it is seen on any color.
    m_OutlineTimer.setInterval(150);
    connect(&m_OutlineTimer, &QTimer::timeout, this, [this] {
        m_nOutlinePhase = (m_nOutlinePhase + 1) % 8;
        RepaintSelection(m_Selection);
    });
}

CZUVAView::~CZUVAView() = default;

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

void CZUVAView::LayOutBoard()
{
    const CZUVAData &data = GetData();
    const QSize size = CZUVADesignRenderer::CanvasSizeFor(data);
    const bool shown = data.GetWidth() > 0 && data.GetHeight() > 0 && !size.isEmpty();
    m_Renderer.SetCanvasSize(shown ? std::uint32_t(size.width()) : 0, shown ? std::uint32_t(size.height()) : 0);
    // A zoom keeps the board point under its anchor where it was.
    const int pitch = data.GetCellPitch();
    const QPoint scroll = ScrollOffset();
    const bool keep = m_ZoomAnchor && m_nLaidOutPitch > 0 && pitch > 0 && pitch != m_nLaidOutPitch;
    QPointF cell;
    if (keep)
        cell = QPointF(scroll + *m_ZoomAnchor) / double(m_nLaidOutPitch);
    // The whole window is drawn anew: the scroll bars need not move its pixels first.
    m_bLayingOut = true;
    UpdateScrollBars();
    if (keep) {
        const QPointF at = cell * pitch - QPointF(*m_ZoomAnchor);
        horizontalScrollBar()->setValue(int(std::lround(at.x())));
        verticalScrollBar()->setValue(int(std::lround(at.y())));
    }
    m_bLayingOut = false;
    m_ZoomAnchor.reset();
    m_nLaidOutPitch = pitch;
    viewport()->update();
    TellPointerCell(viewport()->mapFromGlobal(QCursor::pos()), viewport()->underMouse());
    emit ViewShown();
    emit CommandStatesChanged();
}

QImage CZUVAView::BoardPicture() const
{
    if (!HasCanvas())
        return QImage();
    QImage picture(int(m_Renderer.GetCanvasWidth()), int(m_Renderer.GetCanvasHeight()), QImage::Format_RGB32);
    if (picture.isNull())
        return picture;
    DrawBoardPart(picture, QPoint(0, 0), false);
    return picture;
}

QPoint CZUVAView::ScrollOffset() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QRect CZUVAView::CanvasRectOfCells(int left, int top, int right, int bottom) const
{
    return m_Renderer.CellRect(left, top).united(m_Renderer.CellRect(right, bottom));
}

void CZUVAView::RedrawCells(const ZUVAChange &change)
{
    // The window draws the cells from the design when it repaints them.
    if (!HasCanvas() || !change.HasCells())
        return;
    const QPoint scroll = ScrollOffset();
    if (change.cells.size() <= kCellByCellLimit) {
        for (const ZUVACell &cell : change.cells)
            viewport()->update(m_Renderer.CellRect(cell.x, cell.y).translated(-scroll));
        return;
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

void CZUVAView::scrollContentsBy(int dx, int dy)
{
    // What stays in the window moves; only the uncovered strips are drawn.
    if (m_bLayingOut)
        viewport()->update();
    else
        viewport()->scroll(dx, dy);
    TellPointerCell(viewport()->mapFromGlobal(QCursor::pos()), viewport()->underMouse());
}

void CZUVAView::MarkCells(std::vector<ZUVACell> cells)
{
    const QPoint scroll = ScrollOffset();
    for (const auto *list : {&m_Marked, &cells})
        for (const ZUVACell &cell : *list)
            viewport()->update(m_Renderer.CellRect(cell.x, cell.y).adjusted(-4, -4, 4, 4).translated(-scroll));
    m_Marked = std::move(cells);
}

#include "moc_ZUVAView.cpp"
