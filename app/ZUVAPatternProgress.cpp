#include "app/ZUVAPatternProgress.h"

#include <QProgressDialog>

#include "language/ZUVAAppTitleText.h"

CZUVAPatternProgress::CZUVAPatternProgress(QWidget *parent, const QString &label)
    : m_pDialog(std::make_unique<QProgressDialog>(label, tr("キャンセル"), 0, 1, parent))
{
    m_pDialog->setWindowTitle(ZUVAAppTitleText());
    // Modal: each step serves the event loop, so the windows paint, and
    // nothing but Cancel can be clicked while the work runs.
    m_pDialog->setWindowModality(Qt::WindowModal);
    m_pDialog->setMinimumDuration(kShownAfterMs);
    m_pDialog->setAutoReset(false);
    m_pDialog->setAutoClose(false);
    m_pDialog->setValue(0);
}

CZUVAPatternProgress::~CZUVAPatternProgress() = default;

std::function<bool(int, int)> CZUVAPatternProgress::Reporter(std::function<void()> onCancel)
{
    QProgressDialog *dialog = m_pDialog.get();
    return [dialog, onCancel, told = false](int done, int total) mutable {
        if (dialog->maximum() != total)
            dialog->setMaximum(total);
        dialog->setValue(done);
        if (!dialog->wasCanceled())
            return true;
        if (!told && onCancel)
            onCancel();
        told = true;
        return false;
    };
}
