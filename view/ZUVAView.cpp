// The view's window: the canvas, painting, scrolling, the palette window and
// the title.
#include "view/ZUVAView.h"

#include <QCoreApplication>
#include <QFile>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include "palette/ZUVADlgColor.h"
#include "palette/ZUVAPlaceBeside.h"
#include "res/ZUVACommandTable.h"
#include "view/ZUVADesignStateEvent.h"
#include "view/ZUVAZeroedCanvas.h"

CZUVAView::CZUVAView(QWidget *parent) : QAbstractScrollArea(parent), m_Renderer(m_Data)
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
    setAccessibleName(QStringLiteral("デザイン"));
    m_Renderer.SetInvalidateHook([this](const QRect &rect) { InvalidateCanvasRect(rect); });
}

CZUVAView::~CZUVAView()
{
    delete m_pPaletteWindow.data();
    // Members go next; the design's destructor writes the settings file.
}

void CZUVAView::OnInitialUpdate()
{
    if (m_bFirstInitialUpdate) {
        // The owner is set first, so the state that starting the design posts reaches this view.
        m_Data.SetOwner(this);
        m_Data.NewDesign(0);
        m_bFirstInitialUpdate = false;
    }
    RecreatePaletteWindow();
}

int CZUVAView::QueryClose()
{
    return m_Data.CanClose();
}

int CZUVAView::OpenDesignFile(const std::string &path)
{
    if (m_Data.OpenDesignFile(path) == 0)
        return 0;
    RecreatePaletteWindow();
    return 1;
}

void CZUVAView::RecreatePaletteWindow()
{
    delete m_pPaletteWindow.data();
    auto *palette = new CZUVADlgColor(this, &m_Data);
    m_pPaletteWindow = palette;
    palette->Create();
    connect(palette, &CZUVADlgColor::CurrentColorPicked, this, &CZUVAView::CommandStatesChanged);
    // Shown first: the size of the frame around it is known only then.
    palette->show();
    // Same size, right edge on the main window's left edge, tops level.
    ZUVAPlaceBeside(palette, window());
    RebuildCanvas();
}

void CZUVAView::RebuildCanvas()
{
    // Exactly one canvas: the old one goes before the new one is made.
    m_Canvas = QImage();
    m_Renderer.SetCanvasSize(0, 0);
    const QSize size = CZUVADesignRenderer::CanvasSizeFor(m_Data);
    if (m_Data.GetWidth() > 0 && m_Data.GetHeight() > 0 && !size.isEmpty()) {
        QImage canvas = ZUVANewZeroedCanvas(size.width(), size.height());
        if (canvas.isNull()) {
            emit CanvasUnavailable();
        } else {
            m_Canvas = std::move(canvas);
            m_Renderer.SetCanvasSize(std::uint32_t(size.width()), std::uint32_t(size.height()));
            QPainter painter(&m_Canvas);
            // A whole-design draw repaints the whole window once, not cell by cell.
            m_Renderer.SetInvalidateHook(nullptr);
            m_Renderer.DrawDesign(painter);
            m_Renderer.SetInvalidateHook([this](const QRect &rect) { InvalidateCanvasRect(rect); });
        }
    }
    UpdateScrollBars();
    viewport()->update();
    emit CommandStatesChanged();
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

void CZUVAView::InvalidateCanvasRect(const QRect &canvasRect)
{
    viewport()->update(canvasRect.translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value()));
}

void CZUVAView::paintEvent(QPaintEvent *event)
{
    // Copy the part of the canvas that lies under the area to repaint; the
    // rest of it is window background.
    QPainter painter(viewport());
    const QPoint scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRect canvas = m_Canvas.isNull() ? QRect() : QRect(-scroll, m_Canvas.size());
    const QRect target = event->rect() & canvas;
    if (!target.isEmpty())
        painter.drawImage(target.topLeft(), m_Canvas, target.translated(scroll));
    const QRegion outside = QRegion(event->rect()) - QRegion(canvas);
    for (const QRect &rect : outside)
        painter.fillRect(rect, viewport()->palette().window());
}

void CZUVAView::PostDesignState(std::string path, int modified)
{
    // Every edit sets the flag again; a state already on its way need not be
    // posted twice (the title would show the same).
    if (m_nStateEventsPending > 0 && modified == m_nLastPostedModified && path == m_strLastPostedPath)
        return;
    m_strLastPostedPath = path;
    m_nLastPostedModified = modified;
    ++m_nStateEventsPending;
    QCoreApplication::postEvent(this, new CZUVADesignStateEvent(std::move(path), modified));
}

QString CZUVAView::TitleFor(const std::string &path, int modified)
{
    const QString app = QString::fromUtf8(kZUVAAppTitle);
    QString title = path.empty() ? app + QStringLiteral(" - (no title)")
                                 : app + QStringLiteral(" - ") + QFile::decodeName(QByteArray::fromStdString(path));
    if (modified != 0)
        title += QStringLiteral(" *");
    return title;
}

void CZUVAView::OnDesignState(const std::string &path, int modified)
{
    window()->setWindowTitle(TitleFor(path, modified));
}

bool CZUVAView::event(QEvent *event)
{
    if (event->type() == CZUVADesignStateEvent::EventType()) {
        const auto *state = static_cast<CZUVADesignStateEvent *>(event);
        --m_nStateEventsPending;
        OnDesignState(state->Path(), state->Modified());
        return true;
    }
    return QAbstractScrollArea::event(event);
}
