#include "palette/ZUVADlgColor.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QWheelEvent>
#include <QStatusTipEvent>
#include <algorithm>

#include "design/ZUVAData.h"
#include "document/ZUVADocument.h"
#include "palette/ZUVAColorSel.h"
#include "palette/ZUVAColorSelectEvent.h"
#include "render/ZUVAGeometry.h"
#include "render/ZUVAPaletteLook.h"

namespace {

// Swatches are 30 x 15, one row every 20 pixels; the count label sits to the
// right of its swatch. Eight colors fill the first column, the rest run down
// the second.
constexpr QRect kFirstSwatch(QPoint(10, 55), kZUVASwatchSize);
constexpr QPoint kSecondColumn(80, 55);
constexpr int kRowStep = kZUVASwatchRowStep;
constexpr int kFirstIndexOfColumn2 = 9;
constexpr QRect kPositionRect(60, 15, 60, 25);
constexpr int kBottomMargin = 10;  // below the lowest swatch
// The most a window manager's frame is taken to add to a window's width
// before the window has been shown in one.
constexpr int kFrameAllowance = 16;

QString CountText(std::int32_t count)
{
    return QString::asprintf("%4d", int(count));
}

QString PositionText(int x, int y)
{
    return QString::asprintf("(%3d,%3d)", x, y);
}

QString HexText(COLORREF color)
{
    return QString::asprintf("#%02x%02x%02x", ZUVAGetRValue(color), ZUVAGetGValue(color), ZUVAGetBValue(color));
}

QRect CountLabelRect(const QRect &swatch)
{
    return QRect(swatch.left() + swatch.width(), swatch.top(), kZUVACountWidth, swatch.height());
}

}  // namespace

CZUVADlgColor::CZUVADlgColor(QWidget *parent, CZUVADocument *document)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_pParent(parent),
      m_pDocument(document), m_pData(document != nullptr ? &document->Data() : nullptr)
{
    m_RefreshTimer.setSingleShot(true);
    connect(&m_RefreshTimer, &QTimer::timeout, this, [this] { FlushPending(); });
    if (document == nullptr)
        return;
    connect(document, &CZUVADocument::CountsChanged, this, &CZUVADlgColor::QueueCountLabels);
    connect(document, &CZUVADocument::BoardReshaped, this, &CZUVADlgColor::QueueAllCounts);
    connect(document, &CZUVADocument::CurrentColorChanged, this, [this] { update(PreviewRect()); });
}

CZUVADlgColor::~CZUVADlgColor() = default;

int CZUVADlgColor::Create()
{
    if (m_bCreated || m_pData == nullptr)
        return 0;
    m_bCreated = true;
    setWindowTitle(tr("色指定"));
    OnInitDialog();
    return 1;
}

void CZUVADlgColor::OnInitDialog()
{
    const QFont font = zuvapalette::LabelFont();
    const int count = m_pData->GetColorCount();
    m_bColumns = count > kShortPaletteCount;

    // The swatches live on a pane inside a scroll area that starts at the top
    // of the swatch area, so unscrolled they sit exactly at their client
    // positions.
    m_pSwatchArea = new QScrollArea(this);
    m_pSwatchArea->setFrameShape(QFrame::NoFrame);
    m_pSwatchArea->setFocusPolicy(Qt::NoFocus);
    m_pSwatchArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pSwatchArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *pane = new QWidget;
    m_pPane = pane;
    const QPoint paneOrigin(0, kSwatchAreaTop);

    auto addEntry = [&](int index, COLORREF color, const QString &label, const QRect &swatchRect) {
        // A long palette's "外す" stays in sight: on the window, not on what scrolls.
        QWidget *owner = index == 0 && m_bColumns ? static_cast<QWidget *>(this) : pane;
        const QPoint origin = owner == pane ? paneOrigin : QPoint();
        auto *swatch = new CZUVAColorSel(owner);
        swatch->setGeometry(swatchRect.translated(-origin));
        swatch->SetColor(static_cast<std::uint8_t>(index), color);
        auto *countLabel = new QLabel(label, owner);
        countLabel->setTextFormat(Qt::PlainText);
        countLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        countLabel->setFont(font);
        countLabel->setGeometry(CountLabelRect(swatchRect).translated(-origin));
        if (index == 0) {
            // A translation too wide for the count box keeps clear of its
            // swatch and runs on to the right, where nothing follows it.
            const int text = QFontMetrics(font).horizontalAdvance(label);
            if (text >= kZUVACountWidth - 2) {
                countLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                countLabel->setGeometry(countLabel->geometry().adjusted(4, 0, text - kZUVACountWidth + 8, 0));
            }
        }
        if (index != 0) {
            swatch->setToolTip(HexText(color));
            // The status bar says the same once the mouse moves over it.
            swatch->setMouseTracking(true);
            swatch->installEventFilter(this);
            connect(swatch, &CZUVAColorSel::DoubleClicked, this, &CZUVADlgColor::BeadWanted);
        }
        m_ColorSel[std::size_t(index)] = swatch;
        m_Count[std::size_t(index)] = countLabel;
    };

    if (m_bColumns) {
        m_pSwatchArea->viewport()->installEventFilter(this);  // for the wheel
        // Placed by LayOutColumns; "外す" under the first column's 8 rows
        // (moved down by a scroll bar when one is needed).
        for (int i = 1; i < count; ++i)
            addEntry(i, m_pData->GetColor(static_cast<std::uint8_t>(i)), QStringLiteral("0"), kFirstSwatch);
        addEntry(0, zuvapalette::kNoPinColor, tr("外す"), kFirstSwatch.translated(0, kRowsPerColumn * kRowStep));
        m_pSwatchArea->setWidget(pane);
        LayOutColumns();
    } else {
        QRect swatchRect = kFirstSwatch;
        for (int i = 1; i < count; ++i) {
            if (i == kFirstIndexOfColumn2)
                swatchRect.moveTopLeft(kSecondColumn);
            addEntry(i, m_pData->GetColor(static_cast<std::uint8_t>(i)), QStringLiteral("0"), swatchRect);
            swatchRect.translate(0, kRowStep);
        }
        // The entry that clears a cell takes the slot after the last color.
        addEntry(0, zuvapalette::kNoPinColor, tr("外す"), swatchRect);
        // Up to 16 colors the window keeps one size for its life.
        const int areaHeight = kClientHeight - kSwatchAreaTop;
        pane->setFixedSize(kClientWidth, areaHeight);
        m_pSwatchArea->setWidget(pane);
        m_pSwatchArea->setGeometry(0, kSwatchAreaTop, kClientWidth, areaHeight);
        setFixedSize(kClientWidth, kClientHeight);
    }

    m_pPosition = new QLabel(this);
    m_pPosition->setTextFormat(Qt::PlainText);
    m_pPosition->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pPosition->setFont(font);
    m_pPosition->setGeometry(kPositionRect);
    ShowPosition(0, 0);
    UpdateAllCounts();
}

void CZUVADlgColor::LayOutColumns()
{
    const int count = m_pData->GetColorCount();
    const QFontMetrics metrics(zuvapalette::LabelFont());
    int codeWidth = 0;
    for (int i = 1; i < count; ++i)
        if (const QLabel *code = m_Code[std::size_t(i)])
            codeWidth = std::max(codeWidth, metrics.horizontalAdvance(code->text()) + 2);
    // Without codes a column is as wide as the two of a short palette, so
    // its first two columns sit where a short palette has them.
    const int codeGap = codeWidth > 0 ? 4 : 0;
    const int columnStep = kSecondColumn.x() - kFirstSwatch.left() + codeGap + codeWidth;
    const int columns = (count - 2) / kRowsPerColumn + 1;
    const int paneWidth = kFirstSwatch.left() + columns * columnStep;
    const int paneHeight = kRowsPerColumn * kRowStep;
    for (int i = 1; i < count; ++i) {
        const int column = (i - 1) / kRowsPerColumn, row = (i - 1) % kRowsPerColumn;
        const QRect swatch(QPoint(kFirstSwatch.left() + column * columnStep, kFirstSwatch.top() + row * kRowStep),
                           kZUVASwatchSize);
        const QRect label = CountLabelRect(swatch);
        m_ColorSel[std::size_t(i)]->setGeometry(swatch.translated(0, -kSwatchAreaTop));
        m_Count[std::size_t(i)]->setGeometry(label.translated(0, -kSwatchAreaTop));
        if (QLabel *code = m_Code[std::size_t(i)])
            code->setGeometry(QRect(label.right() + 1 + codeGap, label.top() - kSwatchAreaTop, codeWidth, label.height()));
    }
    m_pPane->setFixedSize(paneWidth, paneHeight);

    // As wide as the columns, up to the screen's width (less the frame a
    // window manager puts around it); the columns scroll sideways beyond.
    const QScreen *where = m_pParent != nullptr && m_pParent->screen() != nullptr ? m_pParent->screen() : screen();
    const int frame = std::max(frameGeometry().width() - width(), kFrameAllowance);
    const int screenWidth = where != nullptr ? where->availableGeometry().width() - frame : paneWidth;
    const int clientWidth = std::max(kClientWidth, std::min(paneWidth, screenWidth));
    const bool scrolls = paneWidth > clientWidth;
    m_pSwatchArea->setHorizontalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int barHeight = scrolls ? m_pSwatchArea->horizontalScrollBar()->sizeHint().height() : 0;
    const int areaHeight = paneHeight + barHeight;
    m_pSwatchArea->setGeometry(0, kSwatchAreaTop, clientWidth, areaHeight);
    const QRect clear(QPoint(kFirstSwatch.left(), kSwatchAreaTop + areaHeight), kZUVASwatchSize);
    const QPoint by = clear.topLeft() - m_ColorSel[0]->pos();
    m_ColorSel[0]->move(clear.topLeft());
    m_Count[0]->move(m_Count[0]->pos() + by);
    setFixedSize(clientWidth, clear.bottom() + 1 + kBottomMargin);
}

void CZUVADlgColor::ShowBeadCodes(const std::vector<QString> &codes)
{
    if (!m_bColumns)
        return;  // a short palette keeps its look; the tooltips name the beads
    const QFont font = zuvapalette::LabelFont();
    for (int i = 1; i < m_pData->GetColorCount(); ++i) {
        const QString text = std::size_t(i) < codes.size() ? codes[std::size_t(i)] : QString();
        QLabel *&code = m_Code[std::size_t(i)];
        if (text.isEmpty()) {
            delete code;
            code = nullptr;
            continue;
        }
        if (code == nullptr) {
            code = new QLabel(m_pPane);
            code->setTextFormat(Qt::PlainText);
            code->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            code->setFont(font);
            code->show();
        }
        code->setText(text);
    }
    LayOutColumns();
}

void CZUVADlgColor::DescribeSwatches(const std::vector<QString> &texts)
{
    for (std::size_t i = 1; i < texts.size() && i < m_ColorSel.size(); ++i) {
        CZUVAColorSel *swatch = m_ColorSel[i];
        if (swatch == nullptr || texts[i].isEmpty())
            continue;
        swatch->setToolTip(texts[i]);
    }
}

bool CZUVADlgColor::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel turns a long palette's columns sideways, the only way they scroll.
    if (watched == m_pSwatchArea->viewport()) {
        if (event->type() != QEvent::Wheel)
            return QDialog::eventFilter(watched, event);
        QCoreApplication::sendEvent(m_pSwatchArea->horizontalScrollBar(), event);
        return true;
    }
    // Told on a move, not on entering: a window shown under a resting mouse
    // is entered without anyone pointing at a swatch.
    auto *swatch = qobject_cast<QWidget *>(watched);
    const bool moved = event->type() == QEvent::MouseMove && swatch != m_pToldSwatch;
    const bool left = event->type() == QEvent::Leave && swatch == m_pToldSwatch;
    if (swatch != nullptr && m_pParent != nullptr && (moved || left)) {
        m_pToldSwatch = moved ? swatch : nullptr;
        QStatusTipEvent tip(moved ? swatch->toolTip() : QString());
        QCoreApplication::sendEvent(m_pParent, &tip);
    }
    return QDialog::eventFilter(watched, event);
}

CZUVAColorSel *CZUVADlgColor::GetColorSel(int index) const
{
    return index >= 0 && index < kEntries ? m_ColorSel[std::size_t(index)] : nullptr;
}

QLabel *CZUVADlgColor::GetCountLabel(int index) const
{
    FlushPending();
    return index >= 0 && index < kEntries ? m_Count[std::size_t(index)] : nullptr;
}

QLabel *CZUVADlgColor::GetPositionLabel() const
{
    FlushPending();
    return m_pPosition;
}

void CZUVADlgColor::UpdateCountLabel(std::uint8_t index)
{
    m_PendingCounts.reset(index);
    if (index == 0 || index >= m_pData->GetColorCount())
        return;
    QLabel *label = m_Count[index];
    if (label != nullptr)
        label->setText(CountText(m_pData->GetPinCount(index)));
}

void CZUVADlgColor::UpdateAllCounts()
{
    if (!m_bCreated)
        return;
    for (int i = 0; i < m_pData->GetColorCount(); ++i)
        UpdateCountLabel(static_cast<std::uint8_t>(i));
}

void CZUVADlgColor::ShowPosition(int x, int y)
{
    m_bPendingPosition = false;
    if (m_pPosition != nullptr)
        m_pPosition->setText(PositionText(x, y));
}

int CZUVADlgColor::OnColorSelect(std::uint8_t index)
{
    if (m_PickFilter && m_PickFilter(index))
        return 1;
    // The document records the pick and tells everyone, this window's preview included.
    if (index < m_pData->GetColorCount())
        m_pDocument->PickColor(index);
    return 1;
}

void CZUVADlgColor::QueueCountLabels(const std::bitset<256> &indices)
{
    m_PendingCounts |= indices;
    ScheduleRefresh();
}

void CZUVADlgColor::QueueAllCounts()
{
    m_PendingCounts.set();
    ScheduleRefresh();
}

void CZUVADlgColor::QueuePosition(int x, int y)
{
    m_bPendingPosition = true;
    m_nPendingX = x;
    m_nPendingY = y;
    ScheduleRefresh();
}

void CZUVADlgColor::ScheduleRefresh()
{
    // The first change after a quiet frame shows on the next turn of the
    // event loop; later ones wait for the rest of the frame, together.
    if (m_RefreshTimer.isActive())
        return;
    const qint64 since = m_LastRefresh.isValid() ? m_LastRefresh.elapsed() : kFrameMs;
    m_RefreshTimer.start(int(std::clamp<qint64>(kFrameMs - since, 0, kFrameMs)));
}

void CZUVADlgColor::FlushPending() const
{
    if (!m_bPendingPosition && m_PendingCounts.none())
        return;
    m_LastRefresh.restart();
    if (m_bPendingPosition && m_pPosition != nullptr)
        m_pPosition->setText(PositionText(m_nPendingX, m_nPendingY));
    m_bPendingPosition = false;
    if (m_bCreated) {
        for (int i = 1; i < m_pData->GetColorCount(); ++i) {
            if (m_PendingCounts.test(std::size_t(i)) && m_Count[std::size_t(i)] != nullptr)
                m_Count[std::size_t(i)]->setText(CountText(m_pData->GetPinCount(std::uint8_t(i))));
        }
    }
    m_PendingCounts.reset();
}

bool CZUVADlgColor::event(QEvent *event)
{
    if (event->type() == CZUVAColorSelectEvent::EventType()) {
        OnColorSelect(static_cast<CZUVAColorSelectEvent *>(event)->Index());
        return true;
    }
    return QDialog::event(event);
}

void CZUVADlgColor::paintEvent(QPaintEvent *)
{
    if (m_pData == nullptr)
        return;
    const std::uint8_t current = m_pData->GetCurrentColor();
    // The data's tables reach index 255 (black), so any current color has a color.
    const COLORREF outline = current == 0 ? zuvapalette::kOutlineLight : zuvapalette::kOutlineBlack;
    const COLORREF inner = current == 0 ? zuvapalette::kNoPinColor : m_pData->GetColor(current);
    QPainter painter(this);
    const QRect preview = PreviewRect();
    painter.fillRect(preview, zuvapalette::ToQColor(outline));
    painter.fillRect(preview.adjusted(1, 1, -1, -1), zuvapalette::ToQColor(inner));
}

void CZUVADlgColor::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();  // the palette window stays open
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CZUVADlgColor::closeEvent(QCloseEvent *event)
{
    // The person cannot close the palette window (a window manager may still
    // offer to); its owner hides or deletes it.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    event->accept();
}

#include "moc_ZUVADlgColor.cpp"
