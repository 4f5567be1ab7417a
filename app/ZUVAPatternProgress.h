#pragma once
// Pattern work that takes longer than a moment (a pattern of thousands of
// pages) shown as it goes, with Cancel: a progress dialog that comes up once
// the work has run for a moment, and meanwhile the windows keep painting.
#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

class QProgressDialog;
class QWidget;

class CZUVAPatternProgress {
    Q_DECLARE_TR_FUNCTIONS(CZUVAPatternProgress)
public:
    // label: what is being done, shown above the bar.
    CZUVAPatternProgress(QWidget *parent, const QString &label);
    ~CZUVAPatternProgress();
    CZUVAPatternProgress(const CZUVAPatternProgress &) = delete;
    CZUVAPatternProgress &operator=(const CZUVAPatternProgress &) = delete;

    // For ZUVAPatternOptions::progress. onCancel runs once, when the person
    // cancels, before the drawing stops.
    std::function<bool(int done, int total)> Reporter(std::function<void()> onCancel = {});

    static constexpr int kShownAfterMs = 400;

private:
    std::unique_ptr<QProgressDialog> m_pDialog;
};
