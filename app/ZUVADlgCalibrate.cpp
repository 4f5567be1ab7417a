/*
 * Finds how many screen pixels make a millimetre by having the person match a drawn bar to an
 * object of known length. The bar widget holds the length in pixels and the spin box holds it in
 * millimetres; a change to either runs ShowResult, which works the scale out anew, shows it and
 * enables OK only for a usable one. The scale itself is not stored: PixelsPerMm computes it from
 * the two values at each call.
 */
#include "app/ZUVADlgCalibrate.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "design/ZUVAScreenScale.h"

// The bar: from its left end, as long as the person drags its right end;
// the arrow keys move the end by a pixel (with Shift, by ten).
class CZUVACalibrationBar : public QWidget {
public:
    static constexpr int kLeft = 16;
    explicit CZUVACalibrationBar(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("CalibrationBar"));
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(MinimumWidth(), 70);
    }
    // Room to drag the end well past a card's length, where the screen has it.
    QSize sizeHint() const override { return {std::max(kRoomyWidth, MinimumWidth()), 70}; }
    double Pixels() const { return m_dPixels; }
    // Mouse, keys and the dialog all change the length through here, so the limits 10 to 4000 hold
    // for each. The minimum width grows with the bar so that its end stays inside the widget.
    // m_Changed, empty until the dialog sets it, is called even if the clamped length is the same
    // as before.
    void SetPixels(double pixels)
    {
        m_dPixels = std::clamp(pixels, 10.0, 4000.0);
        setMinimumWidth(MinimumWidth());
        updateGeometry();
        update();
        if (m_Changed)
            m_Changed();
    }
    std::function<void()> m_Changed;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        const int top = 20, height = 30;
        painter.fillRect(QRectF(kLeft, top, m_dPixels, height), QColor(40, 110, 200));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawLine(kLeft, 4, kLeft, height + top + 12);
        painter.drawLine(QPointF(kLeft + m_dPixels, 4), QPointF(kLeft + m_dPixels, height + top + 12));
        // The handle.
        painter.setBrush(hasFocus() ? QColor(250, 200, 40) : QColor(230, 230, 230));
        painter.drawRect(QRectF(kLeft + m_dPixels - 5, top - 6, 10, height + 12));
    }
    // The end jumps to the pointer on a press. Subtracting kLeft turns the widget's x into a
    // length: x = 336 gives 320 pixels.
    void mousePressEvent(QMouseEvent *event) override { SetPixels(event->position().x() - kLeft); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() & Qt::LeftButton)
            SetPixels(event->position().x() - kLeft);
    }
    // Keys other than left and right go to the base class, which ignores them, so Esc and Enter
    // still reach the dialog.
    void keyPressEvent(QKeyEvent *event) override
    {
        const double step = (event->modifiers() & Qt::ShiftModifier) ? 10 : 1;
        if (event->key() == Qt::Key_Right)
            SetPixels(m_dPixels + step);
        else if (event->key() == Qt::Key_Left)
            SetPixels(m_dPixels - step);
        else
            QWidget::keyPressEvent(event);
    }

private:
    static constexpr int kRoomyWidth = 700;
    // The bar as it is and its handle, no more: the dialog still fits a
    // small screen (640 pixels across), and dragging past the end, or the
    // arrow keys, lengthen it.
    int MinimumWidth() const { return int(m_dPixels) + 2 * kLeft + 20; }

    double m_dPixels = 320;
};

CZUVADlgCalibrate::CZUVADlgCalibrate(double pixelsPerMm, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CalibrateDialog"));
    setWindowTitle(tr("画面の大きさ合わせ"));
    auto *layout = new QVBoxLayout(this);
    auto *help = new QLabel(tr("キャッシュカードなどのカード (幅 85.60 mm) か定規を画面の青い棒に当て、"
                               "棒の右端をドラッグして同じ長さにしてください。矢印キーでも 1 ピクセルずつ動かせます。"),
                            this);
    help->setWordWrap(true);
    layout->addWidget(help);
    m_pBar = new CZUVACalibrationBar(this);
    layout->addWidget(m_pBar);
    auto *form = new QFormLayout;
    m_pLength = new QDoubleSpinBox(this);
    m_pLength->setObjectName(QStringLiteral("CalibrationLength"));
    // At least 10 mm, so a division by the length cannot meet zero.
    m_pLength->setRange(10, 1000);
    m_pLength->setDecimals(2);
    m_pLength->setSuffix(QStringLiteral(" mm"));
    m_pLength->setValue(kZUVABankCardMm);
    form->addRow(tr("当てたものの長さ(&L):"), m_pLength);
    m_pResult = new QLabel(this);
    m_pResult->setObjectName(QStringLiteral("CalibrationResult"));
    form->addRow(tr("結果:"), m_pResult);
    layout->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *forget = buttons->addButton(tr("測った値を消す(&R)"), QDialogButtonBox::ResetRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(forget, &QPushButton::clicked, this, [this] {
        // Forgetting also closes with accept, so the caller must look at ForgetRequested before it
        // uses the scale.
        m_bForget = true;
        accept();
    });
    // Set after the label and the buttons exist, as ShowResult uses both; SetBarPixels below then
    // fills in the first result.
    m_pBar->m_Changed = [this] { ShowResult(); };
    connect(m_pLength, &QDoubleSpinBox::valueChanged, this, [this] { ShowResult(); });
    // Starts the bar at a card's length on the present scale: 3.78 pixels per mm times 85.60 mm is
    // about 324 pixels.
    SetBarPixels(pixelsPerMm * kZUVABankCardMm);
    m_pBar->setFocus();
}

double CZUVADlgCalibrate::BarPixels() const
{
    return m_pBar->Pixels();
}

void CZUVADlgCalibrate::SetBarPixels(double pixels)
{
    m_pBar->SetPixels(pixels);
}

double CZUVADlgCalibrate::LengthMm() const
{
    return m_pLength->value();
}

void CZUVADlgCalibrate::SetLengthMm(double mm)
{
    m_pLength->setValue(mm);
}

double CZUVADlgCalibrate::PixelsPerMm() const
{
    return ZUVAPixelsPerMmFromBar(BarPixels(), LengthMm());
}

void CZUVADlgCalibrate::ShowResult()
{
    // A bar of 320 pixels against 85.60 mm shows 3.738 pixels per mm and, at 25.4 mm to the inch,
    // 95.0 DPI.
    const double ppm = PixelsPerMm();
    if (ppm <= 0)
        m_pResult->setText(tr("長さが合っていません"));
    else
        m_pResult->setText(tr("1 mm = %1 ピクセル (%2 DPI)").arg(ppm, 0, 'f', 3).arg(ppm * 25.4, 0, 'f', 1));
    if (QPushButton *ok = findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok))
        ok->setEnabled(ppm > 0);
}

#include "moc_ZUVADlgCalibrate.cpp"
