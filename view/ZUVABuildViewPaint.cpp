// The build view's drawing: the board's pegs and beads (the chosen color
// strong, the rest dimmed, placed beads darkened with a check), the board
// map, and the progress per color.
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cmath>

#include "document/ZUVADocument.h"
#include "render/ZUVAPaletteLook.h"
#include "view/ZUVABuildView.h"
#include "view/ZUVABuildWidgets.h"

namespace {

// Draws the board and its map, and keeps the progress panel in step with the marks. PaintBoard
// copies peg pictures that Sprite caches by look and pitch, while RefreshProgress rebuilds the
// color list and compares FinishedNow with m_Said to tell what has just been finished. Beads are
// counted per palette index, with index 0 meaning no bead; a board's totals come from the plan and
// its placed beads from the marks. The progress counts stay at zero while the marks differ in size
// from the design.
const QColor kBoardColor(222, 224, 228);
const QColor kPegColor(168, 170, 176);

// A t of 0 gives a and 1 gives b, with fractions cut off: a channel of 200 mixed with black at
// 0.45 becomes 110.
QColor Mix(const QColor &a, const QColor &b, double t)
{
    return QColor(int(a.red() + (b.red() - a.red()) * t), int(a.green() + (b.green() - a.green()) * t),
                  int(a.blue() + (b.blue() - a.blue()) * t));
}

bool IsLight(const QColor &c)
{
    // A weighted brightness times 1000, as the weights add up to 1000. Full green gives 149685 and
    // counts as light, so its symbol is black; full red gives 76245 and gets a white one.
    return c.red() * 299 + c.green() * 587 + c.blue() * 114 > 140000;
}

}  // namespace

int CZUVABuildView::Percent(int placed, int total)
{
    if (total <= 0)
        return 0;
    int percent = int(std::lround(100.0 * placed / total));
    // Rounding alone would call 999 of 1000 finished and 1 of 1000 not begun; these become 99 and
    // 1. A total of zero gives 0.
    if (percent == 100 && placed < total)
        percent = 99;
    if (percent == 0 && placed > 0)
        percent = 1;
    return percent;
}

void CZUVABuildView::PaintBoard(QPainter &painter, const QRect &exposed) const
{
    painter.fillRect(exposed, palette().window());
    if (m_nBoard < 0) {
        painter.drawText(m_pBoard->rect(), Qt::AlignCenter, tr("ビーズがありません"));
        return;
    }
    const CZUVAData &data = m_pDocument->Data();
    const ZUVABoardArea &b = m_Plan.boards[std::size_t(m_nBoard)];
    const double pitch = PegPitch();
    const QRectF first = PegRect(0, 0);
    const QRect band(0, 0, m_pBoard->width(), CZUVABuildBoard::kLabelBand);
    // Repainting a single bead mostly misses the band, and then the label is not drawn again.
    if (band.intersects(exposed)) {
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(palette().windowText().color());
        // Shown counting from 1, and smaller column first even on a mirrored board: columns 57
        // down to 29 read 30-58.
        painter.drawText(band.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         tr("ボード %1    列 %2-%3, 行 %4-%5")
                             .arg(QString::fromStdString(b.label))
                             .arg(std::min(b.firstColumn, b.lastColumn) + 1)
                             .arg(std::max(b.firstColumn, b.lastColumn) + 1)
                             .arg(b.firstRow + 1)
                             .arg(b.lastRow + 1));
    }
    const QRectF board(first.topLeft(), QSizeF(pitch * m_nColumns, pitch * m_nRows));
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(board.intersected(QRectF(exposed)), kBoardColor);
    // Only the pegs the exposed rectangle meets.
    const int peg0 = std::max(0, int(std::floor((exposed.left() - first.left()) / pitch)));
    // Cut to the board's pegs: at a pitch of 20 with the first peg at 8, an exposed strip from 50
    // to 89 needs pegs 2 to 4 only.
    const int peg1 = std::min(m_nColumns - 1, int(std::floor((exposed.right() - first.left()) / pitch)));
    const int row0 = std::max(0, int(std::floor((exposed.top() - first.top()) / pitch)));
    const int row1 = std::min(m_nRows - 1, int(std::floor((exposed.bottom() - first.top()) / pitch)));
    for (int row = row0; row <= row1; ++row)
        for (int peg = peg0; peg <= peg1; ++peg) {
            const QRectF rect = PegRect(peg, row);
            std::uint8_t index = 0;
            bool placed = false;
            // Pegs beyond the used part have no design cell to ask about, so they keep index 0 and
            // are drawn empty.
            if (peg < b.usedColumns && row < b.usedRows) {
                const int x = ZUVABoardDesignColumn(b, peg), y = b.firstRow + row;
                index = data.GetPin(x, y);
                placed = index != 0 && m_pMarks->IsMarked(x, y);
            }
            // Whole pixels keep the cached picture sharp. At a pitch of 20.7 from 8 the pegs land
            // on 8, 29 and 49, so steps vary between 20 and 21; the picture is 22 wide and leaves
            // no gap.
            painter.drawImage(QPointF(std::round(rect.left()), std::round(rect.top())), Sprite(index, placed, pitch));
        }
}

const QImage &CZUVABuildView::Sprite(std::uint8_t index, bool placed, double pitch) const
{
    // Every peg of one look is the same picture: drawn once per look and
    // pitch, so a whole board is 841 copies rather than 841 drawings.
    if (pitch != m_dSpritePitch) {
        // Pictures of another size are of no use after a resize or a switch to true size. Clearing
        // also ends the references returned earlier, so a caller should draw with one at once and
        // not keep it.
        m_Sprites.clear();
        m_dSpritePitch = pitch;
    }
    // With no color chosen both are false, and beads get their plain look.
    const bool dimmed = index != 0 && m_nChosen != 0 && index != m_nChosen;
    const bool strong = index != 0 && m_nChosen != 0 && !dimmed;
    // The index fills the low byte and the flags sit above it, so looks cannot collide: index 5,
    // placed and dimmed, is 0x305.
    const int key = index | (placed ? 0x100 : 0) | (dimmed ? 0x200 : 0) | (strong ? 0x400 : 0);
    const auto found = m_Sprites.find(key);
    if (found != m_Sprites.end())
        return found->second;
    const int side = int(std::ceil(pitch)) + 1;
    QImage sprite(side, side, QImage::Format_ARGB32_Premultiplied);
    // Opaque in the board's color, so a new picture fully covers the old one when a bead changes
    // its look.
    sprite.fill(kBoardColor);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPointF centre(pitch / 2, pitch / 2);
    if (index == 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPegColor);
        painter.drawEllipse(centre, pitch * 0.16, pitch * 0.16);
        return m_Sprites.emplace(key, sprite).first->second;
    }
    QColor color = zuvapalette::ToQColor(m_pDocument->Data().GetColor(index));
    // Darkened first and dimmed after, so a placed bead stays a little darker than an unplaced one
    // even among the dimmed.
    if (placed)
        color = Mix(color, Qt::black, 0.45);
    if (dimmed)
        color = Mix(color, kBoardColor, 0.78);
    const double r = pitch * 0.44;
    if (strong)
        painter.setPen(QPen(QColor(20, 20, 20), std::max(1.5, pitch * 0.08)));
    else
        painter.setPen(QPen(Mix(color, Qt::black, 0.3), 1));
    painter.setBrush(color);
    painter.drawEllipse(centre, r, r);
    if (placed) {
        // A check, seen on any bead color.
        QPainterPath check;
        check.moveTo(centre + QPointF(-r * 0.5, 0));
        check.lineTo(centre + QPointF(-r * 0.12, r * 0.4));
        check.lineTo(centre + QPointF(r * 0.55, -r * 0.45));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(dimmed ? QColor(245, 245, 245) : Qt::white, std::max(1.5, pitch * 0.1), Qt::SolidLine,
                            Qt::RoundCap, Qt::RoundJoin));
        // The symbol is left out on placed beads, where the check takes its place, on pegs too
        // small to read it, and for an index that has no symbol.
        painter.drawPath(check);
    } else if (pitch >= 11 && index < m_Symbols.size()) {
        QFont font = painter.font();
        font.setBold(true);
        // At a pitch of 20 this is 9 pixels; at 11 it would be 5, so the lower limit of 6 applies.
        font.setPixelSize(std::max(6, int(pitch * 0.48)));
        painter.setFont(font);
        painter.setPen(dimmed ? Mix(kBoardColor, Qt::black, 0.35) : (IsLight(color) ? Qt::black : Qt::white));
        painter.drawText(QRectF(0, 0, pitch, pitch), Qt::AlignCenter, m_Symbols[index]);
    }
    return m_Sprites.emplace(key, sprite).first->second;
}

bool CZUVABuildView::BoardDone(int board) const
{
    const ZUVABoardArea &b = m_Plan.boards[std::size_t(board)];
    // Without this, a board with no beads would pass the loop below and count as finished.
    if (b.empty)
        return false;
    const std::vector<int> placed = m_pMarks->PlacedByIndex({b.firstColumn, b.lastColumn, b.firstRow, b.lastRow});
    for (std::size_t i = 1; i < b.counts.size() && i < placed.size(); ++i)
        if (placed[i] < b.counts[i])
            return false;
    return true;
}

std::set<int> CZUVABuildView::FinishedNow() const
{
    std::set<int> done;
    // Marks of another size do not match the design's cells, so nothing counts as finished.
    if (m_pMarks->Width() != m_pDocument->Data().GetWidth() || m_pMarks->Height() != m_pDocument->Data().GetHeight())
        return done;
    for (std::size_t n = 0; n < m_Plan.boards.size(); ++n) {
        const ZUVABoardArea &b = m_Plan.boards[n];
        if (b.empty)
            continue;
        const std::vector<int> placed = m_pMarks->PlacedByIndex({b.firstColumn, b.lastColumn, b.firstRow, b.lastRow});
        bool all = true;
        for (std::size_t i = 1; i < b.counts.size() && i < placed.size(); ++i) {
            // A color the board lacks would otherwise count as finished with 0 of 0.
            if (b.counts[i] == 0)
                continue;
            // Colors are stored as zero or more and whole boards as negatives, so one set holds
            // both: color 5 of board 2 is 517, and board 2 itself is -3.
            if (placed[i] >= b.counts[i])
                done.insert(int(n) * 256 + int(i));
            else
                all = false;
        }
        if (all)
            done.insert(-1 - int(n));
    }
    return done;
}

CZUVABuildView::Progress CZUVABuildView::GetProgress() const
{
    Progress p;
    if (m_pMarks->Width() != m_pDocument->Data().GetWidth() || m_pMarks->Height() != m_pDocument->Data().GetHeight())
        return p;
    const std::vector<int> total = m_pMarks->TotalByIndex(m_pMarks->Whole());
    const std::vector<int> placed = m_pMarks->PlacedByIndex(m_pMarks->Whole());
    // Both lists are read up to index 255 whatever the palette's size, so they must have 256
    // entries.
    for (int i = 1; i < 256; ++i) {
        p.designTotal += total[std::size_t(i)];
        p.designPlaced += placed[std::size_t(i)];
    }
    if (m_nBoard >= 0) {
        const std::vector<int> boardPlaced = m_pMarks->PlacedByIndex(BoardMarkArea());
        const std::vector<int> &counts = m_Plan.boards[std::size_t(m_nBoard)].counts;
        for (std::size_t i = 1; i < counts.size(); ++i) {
            // The total is the plan's count, which is only as fresh as the last Replan; an edit of
            // the design needs one before this is right.
            p.boardTotal += counts[i];
            p.boardPlaced += boardPlaced[i];
        }
    }
    return p;
}

void CZUVABuildView::RefreshProgress()
{
    // Lets ScheduleProgress start the timer again. With the timer stopped, a direct call also
    // takes the place of a refresh still waiting, and the interval is measured from here.
    m_bProgressQueued = false;
    m_pProgressTimer->stop();
    m_SinceProgress.start();
    const CZUVAData &data = m_pDocument->Data();
    const Progress p = GetProgress();
    const QString board = m_nBoard >= 0 ? QString::fromStdString(m_Plan.boards[std::size_t(m_nBoard)].label) : QString();
    m_pSummary->setText(tr("ボード %1: %2 / %3 (%4 %)").arg(board).arg(p.boardPlaced).arg(p.boardTotal).arg(Percent(p.boardPlaced, p.boardTotal)) +
                        QStringLiteral("\n") +
                        tr("デザイン全体: %1 / %2 (%3 %)").arg(p.designPlaced).arg(p.designTotal).arg(Percent(p.designPlaced, p.designTotal)));
    // The board's colors, most beads first, then the design's other colors.
    const bool sized = m_pMarks->Width() == data.GetWidth() && m_pMarks->Height() == data.GetHeight();
    std::vector<int> total(256, 0), placed(256, 0), boardPlaced(256, 0);
    if (sized) {
        total = m_pMarks->TotalByIndex(m_pMarks->Whole());
        placed = m_pMarks->PlacedByIndex(m_pMarks->Whole());
        boardPlaced = m_pMarks->PlacedByIndex(BoardMarkArea());
    }
    std::vector<std::uint8_t> order = BoardColorsByCount();
    // Colors found only on other boards follow in palette order. Their totals stay zero when the
    // marks do not fit the design, and then just the board's own colors are listed.
    for (int i = 1; i < data.GetColorCount(); ++i)
        if (total[std::size_t(i)] > 0 && std::find(order.begin(), order.end(), std::uint8_t(i)) == order.end())
            order.push_back(std::uint8_t(i));
    const std::vector<std::int32_t> noCounts;
    const std::vector<std::int32_t> &counts = m_nBoard >= 0 ? m_Plan.boards[std::size_t(m_nBoard)].counts : noCounts;
    // Held back until the list is complete, so that the emptied list is not seen flickering.
    m_pColors->setUpdatesEnabled(false);
    m_pColors->clear();
    QList<QTreeWidgetItem *> items;
    for (const std::uint8_t index : order) {
        auto *item = new QTreeWidgetItem;
        const int onBoard = index < counts.size() ? counts[index] : 0;
        QPixmap swatch(12, 12);
        swatch.fill(zuvapalette::ToQColor(data.GetColor(index)));
        item->setIcon(0, QIcon(swatch));
        item->setText(0, index < m_Symbols.size() ? m_Symbols[index] : QString::number(index));
        // A dash means that the shown board has no bead of this color.
        item->setText(1, onBoard > 0 ? QStringLiteral("%1 / %2").arg(boardPlaced[index]).arg(onBoard) : QStringLiteral("-"));
        item->setText(2, QStringLiteral("%1 / %2").arg(placed[index]).arg(total[std::size_t(index)]));
        // Read back by the click handler and by the search for the chosen row below.
        item->setData(0, Qt::UserRole, int(index));
        if (index == m_nChosen)
            for (int c = 0; c < 3; ++c) {
                QFont font = item->font(c);
                font.setBold(true);
                item->setFont(c, font);
            }
        items << item;
    }
    // The tree owns the rows from here on, and the clear() of the next refresh deletes them.
    m_pColors->addTopLevelItems(items);
    for (QTreeWidgetItem *item : items)
        if (item->data(0, Qt::UserRole).toInt() == m_nChosen) {
            // Clearing the list lost the current row and the scroll position, so the chosen color
            // is brought back into view. This does not raise itemClicked, so the choice is not
            // toggled.
            m_pColors->setCurrentItem(item);
            m_pColors->scrollToItem(item);
        }
    m_pColors->setUpdatesEnabled(true);
    m_pMap->update();

    // A board or a color on a board finished since the last look: said once.
    // Colors first, so that a board finished with its last color is what stays said.
    const std::set<int> now = FinishedNow();
    // Read from the highest value down, which puts colors before the negative board entries: with
    // 517 and -3 both new, color 5 of board 2 is told first and then board 2.
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        const int done = *it;
        if (m_Said.count(done) != 0)
            continue;
        if (done < 0) {
            emit Finished(tr("ボード %1 が完成しました。").arg(QString::fromStdString(m_Plan.boards[std::size_t(-1 - done)].label)));
        } else {
            const int n = done / 256, index = done % 256;
            emit Finished(tr("ボード %1 の記号 %2 のビーズをすべて置きました。")
                              .arg(QString::fromStdString(m_Plan.boards[std::size_t(n)].label))
                              .arg(std::size_t(index) < m_Symbols.size() ? m_Symbols[std::size_t(index)] : QString::number(index)));
        }
    }
    // Added to and not replaced, so a bead taken off and put back does not announce the same color
    // or board again. Replan starts the set afresh.
    m_Said.insert(now.begin(), now.end());
    emit ProgressChanged();
}

// --- The board map ---

CZUVABuildMap::CZUVABuildMap(CZUVABuildView *view) : QWidget(view), m_pView(view)
{
    setMinimumHeight(60);
}

QSize CZUVABuildMap::sizeHint() const
{
    const ZUVABoardPlan &plan = m_pView->Plan();
    const int across = std::max(plan.across, 1), down = std::max(plan.down, 1);
    // Three boards across would give 76 pixels and are held to 40, ten give 23, and thirty would
    // give 7 and are raised to 12. The height stops at 200 however many rows there are.
    const int cell = std::clamp(230 / across, 12, 40);
    return QSize(230, std::min(cell * down + 4, 200));
}

QRect CZUVABuildMap::CellOf(int across, int down) const
{
    const ZUVABoardPlan &plan = m_pView->Plan();
    // Square cells that fit both ways inside a border of 2 pixels, but at least 4 pixels wide.
    // Painting and clicks both use this, so a click hits what is drawn.
    const int cell = std::max(4, std::min((width() - 4) / std::max(plan.across, 1), (height() - 4) / std::max(plan.down, 1)));
    return QRect(2 + across * cell, 2 + down * cell, cell - 2, cell - 2);
}

void CZUVABuildMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const ZUVABoardPlan &plan = m_pView->Plan();
    QFont font = painter.font();
    for (std::size_t n = 0; n < plan.boards.size(); ++n) {
        const ZUVABoardArea &b = plan.boards[n];
        const QRect rect = CellOf(b.boardColumn, b.boardRow);
        font.setPixelSize(std::max(6, rect.height() / 3));
        painter.setFont(font);
        // Counts the board's marks anew at each paint, so the map needs only an update() after
        // marks change.
        const bool done = m_pView->BoardDone(int(n));
        painter.fillRect(rect, b.empty ? QColor(240, 240, 240) : done ? QColor(90, 170, 90) : QColor(215, 215, 215));
        painter.setPen(int(n) == m_pView->Board() ? QPen(Qt::black, 2) : QPen(QColor(150, 150, 150), 1));
        painter.drawRect(rect);
        painter.setPen(done ? Qt::white : Qt::black);
        painter.drawText(rect, Qt::AlignCenter, QString::fromStdString(b.label));
    }
}

void CZUVABuildMap::mousePressEvent(QMouseEvent *event)
{
    const ZUVABoardPlan &plan = m_pView->Plan();
    // Boards without beads and the gaps between cells do not react.
    for (std::size_t n = 0; n < plan.boards.size(); ++n)
        if (!plan.boards[n].empty && CellOf(plan.boards[n].boardColumn, plan.boards[n].boardRow).contains(event->position().toPoint()))
            m_pView->ShowBoard(int(n));
}
