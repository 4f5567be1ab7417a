/*
 * Spares a toolbar needless layouts by filtering the ActionChanged events sent to it and its
 * buttons. The constructor records how each command looks; eventFilter compares that record with
 * the present look. A difference is stored and the event passes on, otherwise the event stops here
 * and the button gets only the enabled and checked state.
 */
#include "app/ZUVAToolBarStates.h"

#include <QAction>
#include <QActionEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

CZUVAToolBarStates::CZUVAToolBarStates(QToolBar *toolBar) : QObject(toolBar)
{
    toolBar->installEventFilter(this);
    for (QAction *action : toolBar->actions()) {
        // Toolbar and button are each told of the same change, so each has its own record; with a
        // shared one the first would update it and the second would miss its layout.
        m_Looks.insert({toolBar, action}, LookOf(action));
        if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action))) {
            button->installEventFilter(this);
            m_Looks.insert({button, action}, LookOf(action));
        }
    }
}

CZUVAToolBarStates::SLook CZUVAToolBarStates::LookOf(const QAction *action)
{
    return {action->text(),      action->iconText(), action->toolTip(),     action->statusTip(),
            action->whatsThis(), action->icon().cacheKey(), action->isVisible(), action->isCheckable(),
            action->font(),      action->menu()};
}

bool CZUVAToolBarStates::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ActionChanged)
        return false;
    QAction *action = static_cast<QActionEvent *>(event)->action();
    const auto key = qMakePair(static_cast<const QObject *>(watched), static_cast<const QAction *>(action));
    const auto known = m_Looks.find(key);
    // A command added after construction has no record, and its events pass through.
    if (known == m_Looks.end())
        return false;
    SLook look = LookOf(action);
    if (look != *known) {
        *known = std::move(look);
        return false;  // Qt's own handling, layout and all
    }
    if (auto *button = qobject_cast<QToolButton *>(watched); button && button->defaultAction() == action) {
        button->setEnabled(action->isEnabled());
        if (action->isCheckable())
            button->setChecked(action->isChecked());
    }
    // For the toolbar itself there is nothing to set; stopping the event is what avoids the
    // layout.
    return true;
}
