/*
 * Asks for a new board size and for the place the design keeps in it. The two spin boxes hold the
 * size, and the lists of multiples only write into them, so GetWidth and GetHeight need read
 * nothing else. The place is one of nine exclusive buttons whose id packs row and column into one
 * number, which the anchor getters take apart and SetAnchor puts together. No design is changed
 * here; the answers are left for the caller to read.
 */
#include "app/ZUVADlgCanvasSize.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <set>

#include "design/ZUVAData.h"
#include "language/ZUVAAppTitleText.h"

CZUVADlgCanvasSize::CZUVADlgCanvasSize(int width, int height, int boardColumns, int boardRows, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("キャンバスの大きさ"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_pWidth = new QSpinBox(this);
    m_pWidth->setObjectName(QStringLiteral("canvasWidth"));
    m_pHeight = new QSpinBox(this);
    m_pHeight->setObjectName(QStringLiteral("canvasHeight"));
    // The range comes before setValue: a new spin box stops at 99 and would cut a larger board
    // down to that.
    for (QSpinBox *box : {m_pWidth, m_pHeight})
        box->setRange(1, CZUVAData::kMaxBoardSide);
    m_pWidth->setValue(width);
    m_pHeight->setValue(height);
    auto *across = new QHBoxLayout;
    across->addWidget(m_pWidth);
    across->addWidget(MultiplesFor(m_pWidth, boardColumns));
    auto *down = new QHBoxLayout;
    down->addWidget(m_pHeight);
    down->addWidget(MultiplesFor(m_pHeight, boardRows));
    form->addRow(tr("横 (&W):"), across);
    form->addRow(tr("縦 (&H):"), down);
    layout->addLayout(form);

    // Nine buttons in the places they keep the design at.
    auto *anchorBox = new QGroupBox(tr("デザインの位置"), this);
    auto *grid = new QGridLayout(anchorBox);
    m_pAnchors = new QButtonGroup(this);
    static const char *const kArrows[9] = {"↖", "↑", "↗", "←", "●", "→", "↙", "↓", "↘"};
    // The id is row times 3 plus column: 5 is row 1, column 2, the middle of the right side, named
    // anchor21.
    for (int i = 0; i < 9; ++i) {
        auto *button = new QToolButton(anchorBox);
        button->setText(QString::fromUtf8(kArrows[i]));
        button->setCheckable(true);
        button->setObjectName(QStringLiteral("anchor%1%2").arg(i % 3).arg(i / 3));
        button->setFixedSize(32, 32);
        m_pAnchors->addButton(button, i);
        grid->addWidget(button, i / 3, i % 3);
    }
    m_pAnchors->setExclusive(true);
    m_pAnchors->button(0)->setChecked(true);
    layout->addWidget(anchorBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The set sorts the multiples and drops doubles, so a board of 15 gives 15, 29, 30, 45, 58 and so
// on. A board of 0 or less is skipped, as a step of 0 would never end the loop.
QComboBox *CZUVADlgCanvasSize::MultiplesFor(QSpinBox *box, int board)
{
    // Whole pegboards: the common 29-peg board's and this design's board's.
    std::set<int> sides;
    for (int step : {29, board})
        if (step > 0)
            for (int n = step; n <= CZUVAData::kMaxBoardSide; n += step)
                sides.insert(n);
    auto *combo = new QComboBox(this);
    combo->addItem(tr("ボードの倍数"), 0);
    for (int side : sides)
        combo->addItem(QString::number(side), side);
    // activated is sent for the person's choice and not for changes made by code. The heading
    // carries 0 and leaves the box as it was.
    connect(combo, &QComboBox::activated, this, [combo, box](int index) {
        const int side = combo->itemData(index).toInt();
        if (side > 0)
            box->setValue(side);
    });
    return combo;
}

int CZUVADlgCanvasSize::GetWidth() const
{
    return m_pWidth->value();
}

int CZUVADlgCanvasSize::GetHeight() const
{
    return m_pHeight->value();
}

int CZUVADlgCanvasSize::GetAnchorX() const
{
    // With no button checked the id is -1, which max turns into 0, the top left place.
    return std::max(0, m_pAnchors->checkedId()) % 3;
}

int CZUVADlgCanvasSize::GetAnchorY() const
{
    return std::max(0, m_pAnchors->checkedId()) / 3;
}

void CZUVADlgCanvasSize::SetAnchor(int anchorX, int anchorY)
{
    // An id outside 0 to 8 has no button and changes nothing.
    if (QAbstractButton *button = m_pAnchors->button(anchorY * 3 + anchorX))
        button->setChecked(true);
}

void CZUVADlgCanvasSize::SetSize(int width, int height)
{
    m_pWidth->setValue(width);
    m_pHeight->setValue(height);
}

#include "moc_ZUVADlgCanvasSize.cpp"
