// What the main window adds to the view: where the pointer is and the zoom
// on the status bar's right, the pegboards the board lines show, and the
// picture to trace.
#include <algorithm>

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

#include "app/ZUVAMainFrame.h"
#include "app/ZUVATracingMemory.h"
#include "design/ZUVAPegboard.h"
#include "document/ZUVADocument.h"
#include "language/ZUVAAppTitleText.h"
#include "view/ZUVAView.h"

namespace {

// The board a brand's beads are usually laid on; the pattern's own default
// otherwise.
const char *DefaultBoardOf(const std::string &brand)
{
    if (brand == "perler")
        return "perler";
    if (brand == "artkal-s")
        return "artkal-midi";
    return "hama-midi";
}

}  // namespace

void CMainFrame::CreatePlaceLabel()
{
    m_pPlaceLabel = new QLabel(this);
    m_pPlaceLabel->setObjectName(QStringLiteral("PlaceLabel"));
    m_pPlaceLabel->setContentsMargins(6, 0, 6, 0);
    // Its box keeps its width for a while (FitPlaceLabel): the text keeps
    // to the right, so the zoom stays in one place.
    m_pPlaceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    statusBar()->addPermanentWidget(m_pPlaceLabel);
    connect(m_pView, &CZUVAView::PointerCellChanged, this, [this](int x, int y) {
        m_nPlaceX = x;
        m_nPlaceY = y;
        ShowPlace();
    });
    connect(m_pView, &CZUVAView::ViewShown, this, &CMainFrame::ShowPlace);
    connect(m_pView, &CZUVAView::SelectionChanged, this, &CMainFrame::ShowPlace);
}

void CMainFrame::ShowPlace()
{
    // Counted from 1, as the printed pattern counts.
    QStringList parts;
    if (m_nPlaceX >= 0 && m_nPlaceY >= 0) {
        parts << tr("列 %1, 行 %2").arg(m_nPlaceX + 1).arg(m_nPlaceY + 1);
        const QString board = m_pView->BoardLabelAt(m_nPlaceX, m_nPlaceY);
        if (!board.isEmpty())
            parts << tr("ボード %1").arg(board);
    }
    const QString selection = m_pView->SelectionText();
    if (!selection.isEmpty())
        parts << selection;
    parts << tr("%1 px").arg(m_pDocument->Data().GetPinSize());
    m_pPlaceLabel->setText(parts.join(QStringLiteral("   ")));
    FitPlaceLabel();
}

// The text changes with every move of the pointer and every zoom, and a
// label whose size may change has the whole status bar and window laid out
// again each time. So the label has a fixed size, changed only when the
// text no longer fits or would leave more than two steps of it empty.
void CMainFrame::FitPlaceLabel()
{
    const QSize needed = m_pPlaceLabel->sizeHint();
    const int step = std::max(1, m_pPlaceLabel->fontMetrics().averageCharWidth() * 4);
    const int width = m_pPlaceLabel->maximumWidth();
    if (needed.width() > width || needed.width() < width - 2 * step)
        m_pPlaceLabel->setFixedWidth((needed.width() + step - 1) / step * step);
    if (needed.height() != m_pPlaceLabel->maximumHeight())
        m_pPlaceLabel->setFixedHeight(needed.height());
}

void CMainFrame::ShowPegboard()
{
    ZUVAPegboard board;
    bool mirror = false;
    if (m_PatternBoard) {
        board = *m_PatternBoard;
        mirror = m_bPatternMirror;
    } else {
        ZUVACheckPegboard(DefaultBoardOf(m_strDesignBrand), board);
    }
    m_ShownBoard = board;
    m_pView->SetPegboard(board.columns, board.rows, mirror);
    ShowPlace();
}

void CMainFrame::RememberPatternBoard(const ZUVAPegboard &board, bool mirror)
{
    m_PatternBoard = board;
    m_bPatternMirror = mirror;
    ShowPegboard();
}

void CMainFrame::RecallTracing()
{
    // A design from a file gets the picture last laid over it; any other none.
    const QString design = QString::fromStdString(m_pDocument->Data().GetPath());
    const ZUVATracingChoice choice = ZUVARecallTracing(design);
    QImage picture;
    if (!choice.picture.isEmpty()) {
        QImageReader reader(choice.picture);
        reader.setAutoTransform(true);
        picture = reader.read();
    }
    m_strTracingDesign = design;
    m_strTracingPicture = picture.isNull() ? QString() : choice.picture;
    m_pView->SetTracingOpacity(choice.opacity);
    m_pView->SetTracing(picture);
    m_pView->SetTracingShown(true);
}

void CMainFrame::OnTracingOpen()
{
    QFileDialog dialog(this, tr("下絵を開く"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("画像ファイル (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff);;すべてのファイル (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // A picture larger than any screen shows no more as a tracing and would only cost memory.
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > 4096 || size.height() > 4096))
        reader.setScaledSize(size.scaled(4096, 4096, Qt::KeepAspectRatio));
    const QImage picture = reader.read();
    if (picture.isNull()) {
        QMessageBox::warning(this, ZUVAAppTitleText(),
                             tr("%1 は画像として読めません。").arg(QFileInfo(path).fileName()));
        return;
    }
    m_pView->SetTracing(picture);
    m_pView->SetTracingShown(true);
    // An untitled design keeps it until it is saved under a name.
    m_strTracingPicture = QFileInfo(path).absoluteFilePath();
    ZUVARememberTracing(m_strTracingDesign, {m_strTracingPicture, m_pView->GetTracingOpacity()});
}

void CMainFrame::OnTracingOpacity()
{
    bool ok = false;
    const int percent = QInputDialog::getInt(this, ZUVAAppTitleText(), tr("下絵の濃さ (%):"),
                                             m_pView->GetTracingOpacity(), 10, 90, 10, &ok);
    if (!ok)
        return;
    m_pView->SetTracingOpacity(percent);
    if (!m_strTracingPicture.isEmpty())
        ZUVARememberTracing(m_strTracingDesign, {m_strTracingPicture, percent});
}

void CMainFrame::FollowTracingToPath()
{
    // Saved under a name (an untitled design, or Save As another): the
    // picture goes with the design to that name. The old file keeps what
    // was laid over it.
    const QString design = QString::fromStdString(m_pDocument->Data().GetPath());
    if (design == m_strTracingDesign)
        return;
    m_strTracingDesign = design;
    // A file written over forgets the picture laid over what it held.
    if (!m_strTracingPicture.isEmpty() || !ZUVARecallTracing(design).picture.isEmpty())
        ZUVARememberTracing(design, {m_strTracingPicture, m_pView->GetTracingOpacity()});
}
