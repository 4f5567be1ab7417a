#include "app/ZUVAYesNoBox.h"

#include <QCloseEvent>
#include <QKeyEvent>

CZUVAYesNoBox::CZUVAYesNoBox(const QString &title, const QString &question, QWidget *parent)
    : QMessageBox(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, parent)
{
    setDefaultButton(QMessageBox::Yes);
}

void CZUVAYesNoBox::keyPressEvent(QKeyEvent *event)
{
    // Qt would take Escape as the No button.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void CZUVAYesNoBox::closeEvent(QCloseEvent *event)
{
    // The close button, Alt+F4 and the window menu's Close; the buttons end
    // the box without a close event.
    event->ignore();
}

#include "moc_ZUVAYesNoBox.cpp"
