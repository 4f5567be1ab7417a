// The build view's widgets, its board's geometry and the person's mouse and
// keys. The board and the progress are drawn in ZUVABuildViewPaint.cpp.
#include "view/ZUVABuildView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "document/ZUVADocument.h"
#include "view/ZUVABuildWidgets.h"

namespace {

// Turns the person's mouse and keys into marks, a chosen color and a shown board. The board widget
// hands its events to Press, Drag, Release and Key; CellAt finds the design cell under a pixel
// with the same PegRect and PegPitch that the painting uses, and CellRectOnScreen goes the other
// way for repaints. Changed marks are repainted through MarksChanged, and the panel follows
// through one delayed refresh. The plan is empty and no board is shown until Replan has run,
// directly or through SetPegboard.
constexpr int kMargin = 8;

}  // namespace

// The document and the marks are kept as plain pointers and not deleted here, so both must outlive
// the view. The widgets belong to Qt's parent tree.
CZUVABuildView::CZUVABuildView(CZUVADocument *document, CZUVABuildMarks *marks, QWidget *parent)
    : QWidget(parent), m_pDocument(document), m_pMarks(marks)
{
    setObjectName(QStringLiteral("BuildView"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pBoard = new CZUVABuildBoard(this);
    m_pBoard->setObjectName(QStringLiteral("BuildBoard"));
    m_pScroll = new QScrollArea(this);
    // The board is stretched to the viewport, which is what lets it fit the window; the minimum
    // size set in LayOutBoard is what makes it scroll instead.
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setWidget(m_pBoard);
    // Focus stays on the board, as on the color list below, so that Tab and the page keys reach
    // Key.
    m_pScroll->setFocusPolicy(Qt::NoFocus);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_pScroll, 1);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("BuildPanel"));
    auto *side = new QVBoxLayout(panel);
    // Created with the view as parent because the map keeps that pointer to ask for the plan;
    // adding it to the layout moves it under the panel.
    m_pMap = new CZUVABuildMap(this);
    m_pMap->setObjectName(QStringLiteral("BuildMap"));
    side->addWidget(m_pMap);
    m_pSummary = new QLabel(panel);
    m_pSummary->setObjectName(QStringLiteral("BuildSummary"));
    m_pSummary->setWordWrap(true);
    side->addWidget(m_pSummary);
    m_pColors = new QTreeWidget(panel);
    m_pColors->setObjectName(QStringLiteral("BuildColors"));
    m_pColors->setFocusPolicy(Qt::NoFocus);
    m_pColors->setRootIsDecorated(false);
    m_pColors->setUniformRowHeights(true);
    m_pColors->setHeaderLabels({tr("記号"), tr("このボード"), tr("デザイン全体")});
    m_pColors->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    side->addWidget(m_pColors, 1);
    panel->setFixedWidth(260);
    layout->addWidget(panel);
    connect(m_pColors, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) {
        const int index = item->data(0, Qt::UserRole).toInt();
        // A click on the row already chosen clears the choice. The index was stored in the row by
        // RefreshProgress.
        ChooseColor(std::uint8_t(index == m_nChosen ? 0 : index));
    });
    setFocusProxy(m_pBoard);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setSingleShot(true);
    connect(m_pProgressTimer, &QTimer::timeout, this, &CZUVABuildView::RefreshProgress);
}

QWidget *CZUVABuildView::BoardWidget() const
{
    return m_pBoard;
}

void CZUVABuildView::SetPegboard(int columns, int rows, double pitchMm, bool mirror)
{
    // At least one column and row, since PegPitch divides by both.
    m_nColumns = std::max(columns, 1);
    m_nRows = std::max(rows, 1);
    m_dPitchMm = pitchMm > 0 ? pitchMm : 5.0;
    m_bMirror = mirror;
    Replan();
}

void CZUVABuildView::SetSymbols(std::vector<QString> symbols)
{
    m_Symbols = std::move(symbols);
    // The pictures have the symbols drawn into them, so old ones would go on showing the old
    // symbols.
    m_Sprites.clear();
    m_pBoard->update();
    ScheduleProgress();
}

void CZUVABuildView::Replan()
{
    const CZUVAData &data = m_pDocument->Data();
    m_Plan = ZUVAPlanBoards(data.GetWidth(), data.GetHeight(), m_nColumns, m_nRows, m_bMirror);
    // The counts per board feed the color order, the totals and the finished checks, so they must
    // be made again with each new plan.
    ZUVACountBoards(data, m_Plan);
    m_Sprites.clear();  // the palette may be another
    int board = m_nBoard;
    // Keeps the shown board only if the index still exists and has beads; otherwise takes the
    // first board with beads, or -1 if there is none.
    if (board < 0 || board >= int(m_Plan.boards.size()) || m_Plan.boards[std::size_t(board)].empty) {
        board = -1;
        for (std::size_t i = 0; i < m_Plan.boards.size(); ++i)
            if (!m_Plan.boards[i].empty) {
                board = int(i);
                break;
            }
    }
    m_nBoard = board;
    if (m_nChosen >= data.GetColorCount())
        m_nChosen = 0;
    LayOutBoard();
    // The map's size hint depends on how many boards the plan has across and down.
    m_pMap->updateGeometry();
    m_pMap->update();
    // What was finished before (marks read back, an edit) is not told again.
    m_Said = FinishedNow();
    ScheduleProgress();
}

// An index out of range or already shown is ignored. Boards without beads are not refused here;
// StepBoard and the map's click leave them out themselves.
void CZUVABuildView::ShowBoard(int index)
{
    if (index < 0 || index >= int(m_Plan.boards.size()) || index == m_nBoard)
        return;
    m_nBoard = index;
    m_pBoard->update();
    m_pMap->update();
    ScheduleProgress();
}

bool CZUVABuildView::StepBoard(int direction)
{
    // Skips boards without beads: from board 2 with board 3 empty, a step of +1 shows board 4.
    // With no board shown (-1), a step of +1 starts at board 0.
    for (int i = m_nBoard + direction; i >= 0 && i < int(m_Plan.boards.size()); i += direction)
        if (!m_Plan.boards[std::size_t(i)].empty) {
            ShowBoard(i);
            return true;
        }
    return false;
}

ZUVAMarkArea CZUVABuildView::BoardMarkArea() const
{
    if (m_nBoard < 0)
        return {0, -1, 0, -1};
    const ZUVABoardArea &b = m_Plan.boards[std::size_t(m_nBoard)];
    return {b.firstColumn, b.lastColumn, b.firstRow, b.lastRow};
}

void CZUVABuildView::ChooseColor(std::uint8_t index)
{
    if (index >= m_pDocument->Data().GetColorCount())
        index = 0;
    if (index == m_nChosen)
        return;
    m_nChosen = index;
    // The cached pictures can stay, because their key tells dimmed and strong beads apart.
    m_pBoard->update();
    ScheduleProgress();
    emit ChosenColorChanged();
}

std::vector<std::uint8_t> CZUVABuildView::BoardColorsByCount() const
{
    std::vector<std::uint8_t> colors;
    if (m_nBoard < 0)
        return colors;
    const std::vector<std::int32_t> &counts = m_Plan.boards[std::size_t(m_nBoard)].counts;
    // Starts at 1, as index 0 means no bead.
    for (std::size_t i = 1; i < counts.size(); ++i)
        if (counts[i] > 0)
            colors.push_back(std::uint8_t(i));
    // Stable, so equal counts stay in palette order: counts of 5, 9 and 5 for indices 1 to 3 give
    // 2, 1, 3.
    std::stable_sort(colors.begin(), colors.end(),
                     [&counts](std::uint8_t a, std::uint8_t b) { return counts[a] > counts[b]; });
    return colors;
}

void CZUVABuildView::CycleColor(int direction)
{
    const std::vector<std::uint8_t> colors = BoardColorsByCount();
    if (colors.empty())
        return;
    const auto at = std::find(colors.begin(), colors.end(), m_nChosen);
    int next = 0;
    // With no color chosen, or one that this board lacks, a step forward starts at the most
    // frequent color and a step back at the rarest. Otherwise the step wraps around; adding the
    // size keeps the remainder from going negative, so with three colors a step back from position
    // 0 gives (0 - 1 + 3) % 3 = 2.
    if (at == colors.end())
        next = direction > 0 ? 0 : int(colors.size()) - 1;
    else
        next = (int(at - colors.begin()) + direction + int(colors.size())) % int(colors.size());
    ChooseColor(colors[std::size_t(next)]);
}

void CZUVABuildView::SetTrueSize(bool on, double pixelsPerMm)
{
    m_bTrueSize = on;
    // A scale that is not positive leaves the last one in force.
    if (pixelsPerMm > 0)
        m_dPixelsPerMm = pixelsPerMm;
    LayOutBoard();
}

void CZUVABuildView::LayOutBoard()
{
    if (m_bTrueSize) {
        const double pitch = m_dPixelsPerMm * m_dPitchMm;
        // Rounded up so the last peg is not cut off: 29 columns of 5 mm at 96 / 25.4 pixels per mm
        // take 548.03 pixels, so 549 plus 16 of margin, 565 in all.
        m_pBoard->setMinimumSize(int(std::ceil(m_nColumns * pitch)) + 2 * kMargin,
                                 int(std::ceil(m_nRows * pitch)) + 2 * kMargin + CZUVABuildBoard::kLabelBand);
    } else {
        m_pBoard->setMinimumSize(0, 0);
    }
    m_pBoard->update();
}

double CZUVABuildView::PegPitch() const
{
    if (m_bTrueSize)
        return m_dPixelsPerMm * m_dPitchMm;
    // The tighter direction decides, so the whole board fits: a width of 596 gives (596 - 16) / 29
    // = 20 pixels per peg, unless the height allows less. The floor of 2 keeps the pitch above
    // zero for the divisions by it, even in a tiny window.
    const double across = double(m_pBoard->width() - 2 * kMargin) / m_nColumns;
    const double down = double(m_pBoard->height() - 2 * kMargin - CZUVABuildBoard::kLabelBand) / m_nRows;
    return std::max(2.0, std::min(across, down));
}

QRectF CZUVABuildView::PegRect(int peg, int row) const
{
    const double pitch = PegPitch();
    // A fitted board is centred across: 29 pegs of 20 pixels in a width of 900 start at (900 -
    // 580) / 2 = 160. At true size it starts at the margin.
    const double left = m_bTrueSize ? kMargin : std::max(double(kMargin), (m_pBoard->width() - pitch * m_nColumns) / 2);
    return QRectF(left + peg * pitch, CZUVABuildBoard::kLabelBand + kMargin + row * pitch, pitch, pitch);
}

QRect CZUVABuildView::CellRectOnScreen(int x, int y) const
{
    if (m_nBoard < 0)
        return {};
    const ZUVABoardArea &b = m_Plan.boards[std::size_t(m_nBoard)];
    // On a mirrored board the design columns run down as the pegs run up: with firstColumn 57 and
    // lastColumn 29, column 55 is peg 2.
    const int peg = b.firstColumn <= b.lastColumn ? x - b.firstColumn : b.firstColumn - x;
    const int row = y - b.firstRow;
    if (peg < 0 || row < 0 || peg >= b.usedColumns || row >= b.usedRows)
        return {};
    // One pixel more on each side, since a peg's picture is placed at a rounded position and is
    // larger than the pitch.
    return PegRect(peg, row).toAlignedRect().adjusted(-1, -1, 1, 1);
}

QPoint CZUVABuildView::CellCenter(int x, int y) const
{
    return CellRectOnScreen(x, y).center();
}

bool CZUVABuildView::CellAt(const QPoint &point, int *x, int *y) const
{
    if (m_nBoard < 0)
        return false;
    const ZUVABoardArea &b = m_Plan.boards[std::size_t(m_nBoard)];
    const QRectF first = PegRect(0, 0);
    const double pitch = PegPitch();
    // Floor rather than a plain cast, which rounds toward zero: 3 pixels left of the first peg at
    // a pitch of 20 is -0.15, and a cast would make that peg 0 instead of -1.
    const int peg = int(std::floor((point.x() - first.left()) / pitch));
    const int row = int(std::floor((point.y() - first.top()) / pitch));
    // A board may use fewer columns or rows than it has pegs; the pegs beyond them belong to no
    // design cell. On false, x and y are left untouched.
    if (peg < 0 || row < 0 || peg >= b.usedColumns || row >= b.usedRows)
        return false;
    *x = ZUVABoardDesignColumn(b, peg);
    *y = b.firstRow + row;
    return true;
}

void CZUVABuildView::MarksChanged(const std::vector<ZUVAMarkedCell> &cells)
{
    // Many cells cost one full repaint instead of many small ones. Cells off the shown board give
    // an empty rectangle and are skipped, yet the progress is still refreshed.
    if (cells.size() > 64) {
        m_pBoard->update();
    } else {
        for (const ZUVAMarkedCell &cell : cells) {
            const QRect rect = CellRectOnScreen(cell.x, cell.y);
            if (!rect.isEmpty())
                m_pBoard->update(rect);
        }
    }
    ScheduleProgress();
}

void CZUVABuildView::ScheduleProgress()
{
    // On the next turn of the event loop, but while a drag marks bead after
    // bead no more often than the interval: the panel is a list to set, the
    // bead one peg to repaint.
    if (m_bProgressQueued)
        return;
    m_bProgressQueued = true;
    // A refresh 40 ms ago makes this one wait 110 ms; one longer ago than the interval, or none so
    // far, lets it run at once.
    const qint64 since = m_SinceProgress.isValid() ? m_SinceProgress.elapsed() : kProgressIntervalMs;
    m_pProgressTimer->start(int(std::max<qint64>(0, kProgressIntervalMs - since)));
}

void CZUVABuildView::MarkFrom(int x, int y)
{
    const CZUVAData &data = m_pDocument->Data();
    if (m_nChosen != 0 && data.GetPin(x, y) != m_nChosen)
        return;  // a drag across other colors leaves them as they are
    if (m_pMarks->Set(x, y, m_bPlacing))
        MarksChanged({{x, y}});
}

void CZUVABuildView::Press(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    int x = 0, y = 0;
    const bool onBead = CellAt(point, &x, &y);
    const std::uint8_t index = onBead ? m_pDocument->Data().GetPin(x, y) : 0;
    if (button == Qt::RightButton) {
        // Picks the color under the pointer; an empty peg or a point off the cells gives 0 and so
        // clears the choice.
        ChooseColor(index);
        return;
    }
    if (button != Qt::LeftButton || !onBead)
        return;
    if (modifiers & Qt::ControlModifier) {
        // With no color chosen, the bead under the pointer names the color.
        const std::uint8_t color = m_nChosen != 0 ? m_nChosen : index;
        const std::vector<ZUVAMarkedCell> changed = m_pMarks->MarkAllOfColor(BoardMarkArea(), color);
        if (!changed.empty()) {
            MarksChanged(changed);
            emit MarksEdited();
        }
        return;
    }
    // No drag begins on an empty cell, so the Drag and Release that follow do nothing.
    if (index == 0)
        return;
    m_bDragging = true;
    // A drag that starts on a placed bead takes beads off; any other places them.
    m_bPlacing = !m_pMarks->IsMarked(x, y);
    // Opened before the first mark and closed in Release, so one drag is one step.
    m_pMarks->BeginStep();
    m_nLastX = x;
    m_nLastY = y;
    MarkFrom(x, y);
}

void CZUVABuildView::Drag(const QPoint &point)
{
    int x = 0, y = 0;
    if (!m_bDragging || !CellAt(point, &x, &y) || (x == m_nLastX && y == m_nLastY))
        return;
    // Every cell on the way, so a quick drag leaves none out.
    const int steps = std::max(std::abs(x - m_nLastX), std::abs(y - m_nLastY));
    // Walks the longer direction one cell at a time and rounds the other: from (2, 3) to (6, 5) it
    // marks (3, 4), (4, 4), (5, 5) and (6, 5). Drag returns early when the cell is the same, so
    // steps is at least 1.
    for (int i = 1; i <= steps; ++i)
        MarkFrom(m_nLastX + int(std::lround(double(x - m_nLastX) * i / steps)),
                 m_nLastY + int(std::lround(double(y - m_nLastY) * i / steps)));
    m_nLastX = x;
    m_nLastY = y;
}

void CZUVABuildView::Release()
{
    if (!m_bDragging)
        return;
    m_bDragging = false;
    m_pMarks->EndStep();
    // Told once per drag, after the step is closed, and not for each bead.
    emit MarksEdited();
}

bool CZUVABuildView::Key(int key, Qt::KeyboardModifiers modifiers)
{
    // True means the key is used up, even when StepBoard finds no further board, so the page keys
    // at either end do not go on to the scroll area.
    switch (key) {
    case Qt::Key_Tab:
        CycleColor((modifiers & Qt::ShiftModifier) ? -1 : 1);
        return true;
    case Qt::Key_Backtab:
        CycleColor(-1);
        return true;
    case Qt::Key_PageDown:
        StepBoard(1);
        return true;
    case Qt::Key_PageUp:
        StepBoard(-1);
        return true;
    case Qt::Key_Escape:
        emit LeaveRequested();
        return true;
    default:
        return false;
    }
}

// --- The board widget: forwards what it gets to the view ---

CZUVABuildBoard::CZUVABuildBoard(CZUVABuildView *view) : QWidget(view), m_pView(view)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt then leaves the old pixels in place, so PaintBoard must fill all of the exposed rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool CZUVABuildBoard::event(QEvent *event)
{
    // Tab chooses the next color here; it does not move the focus.
    if (event->type() == QEvent::KeyPress) {
        // Taken here and not in keyPressEvent, because QWidget::event turns Tab into a focus
        // change before that is called.
        auto *key = static_cast<QKeyEvent *>(event);
        if (m_pView->Key(key->key(), key->modifiers()))
            return true;
    }
    return QWidget::event(event);
}

void CZUVABuildBoard::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    m_pView->PaintBoard(painter, event->rect());
}

void CZUVABuildBoard::mousePressEvent(QMouseEvent *event)
{
    m_pView->Press(event->position().toPoint(), event->button(), event->modifiers());
}

void CZUVABuildBoard::mouseMoveEvent(QMouseEvent *event)
{
    // A move event carries no button of its own; the ones held down are in buttons().
    if (event->buttons() & Qt::LeftButton)
        m_pView->Drag(event->position().toPoint());
}

void CZUVABuildBoard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pView->Release();
}

void CZUVABuildBoard::resizeEvent(QResizeEvent *)
{
    // When fitted, a new size changes the pitch and so moves every peg, not just the newly
    // uncovered strip.
    update();
}

#include "moc_ZUVABuildView.cpp"
