#pragma once
// A question with Yes and No buttons that only Yes or No answers: Escape and
// the window's close button do nothing, so a slip of the hand never counts
// as "No" (which would drop unsaved work or cells).
#include <QMessageBox>

class CZUVAYesNoBox : public QMessageBox {
    Q_OBJECT
public:
    CZUVAYesNoBox(const QString &title, const QString &question, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
