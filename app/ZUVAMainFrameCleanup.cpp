// The Tools menu's cleaning commands: isolated beads given their
// neighbours' color, and colors of few beads merged into near ones, each
// one edit that one undo takes back whole.
#include <QInputDialog>
#include <QMessageBox>

#include "app/ZUVAMainFrame.h"
#include "document/ZUVADocument.h"
#include "import/ZUVADesignCleanup.h"
#include "import/ZUVARareColors.h"
#include "language/ZUVAAppTitleText.h"
#include "view/ZUVAView.h"

namespace {

// The smallest count a color keeps after merging, as last asked for in this run.
int g_nMinCount = 10;

}  // namespace

void CMainFrame::OnTidyIsolatedBeads()
{
    const CZUVAData &data = m_pDocument->Data();
    ZUVABeadGrid grid = ZUVABeadGridOf(data);
    std::vector<ZUVACell> isolated;
    for (std::size_t i = 0; i < grid.beads.size(); ++i)
        if (ZUVAIsIsolated(grid.beads, grid.width, grid.height, i))
            isolated.push_back({int(i % std::size_t(grid.width)), int(i / std::size_t(grid.width))});
    if (isolated.empty()) {
        QMessageBox::information(this, ZUVAAppTitleText(), tr("このデザインに孤立ビーズはありません。"));
        return;
    }
    // The person sees which beads the question is about while it is up.
    m_pView->MarkCells(isolated);
    const auto answer = QMessageBox::question(
        this, ZUVAAppTitleText(),
        tr("孤立ビーズ (上下左右に同じ色のないビーズ): %1 個。ボードに印を付けています。\n"
           "周りの 8 つに多い色にしますか?")
            .arg(isolated.size()));
    m_pView->MarkCells({});
    if (answer != QMessageBox::Yes)
        return;
    ZUVARemoveIsolated(grid);
    const std::vector<ZUVACellChange> changes = ZUVACellChangesTo(data, grid);
    if (!changes.empty())
        m_pDocument->ApplyEdit(changes);
    QMessageBox::information(this, ZUVAAppTitleText(), tr("%n 個のビーズを変えました。", nullptr, int(changes.size())));
}

void CMainFrame::OnMergeRareColors()
{
    bool ok = false;
    const int minCount = QInputDialog::getInt(
        this, ZUVAAppTitleText(), tr("この数より少ないビーズにしか使っていない色を、近い色にまとめます:"),
        g_nMinCount, 2, CZUVAData::kMaxBoardSide * CZUVAData::kMaxBoardSide, 1, &ok);
    if (!ok)
        return;
    g_nMinCount = minCount;
    const CZUVAData &data = m_pDocument->Data();
    ZUVABeadGrid grid = ZUVABeadGridOf(data);
    const ZUVAMergeResult result = ZUVAMergeRareColors(grid, minCount);
    const std::vector<ZUVACellChange> changes = ZUVACellChangesTo(data, grid);
    if (!changes.empty())
        m_pDocument->ApplyEdit(changes);
    QMessageBox::information(this, ZUVAAppTitleText(),
                             tr("%n 個のビーズを変え、", nullptr, int(changes.size())) +
                                 tr("%n 色をまとめました。", nullptr, result.colorsMerged));
}
