#pragma once
// Qt's toolbar lays itself out again, and then the whole main window, on any
// change of one of its commands; its button does the same, as it takes the
// command's icon anew. Most changes are a command turning on or off, or
// being checked or not (a zoom turns Zoom In off at its end), and those change
// no button's size. This watcher hands such a change to the button itself
// and lets every other change through as Qt's own.
#include <QFont>
#include <QHash>
#include <QObject>
#include <QPair>

class QAction;
class QToolBar;

class CZUVAToolBarStates : public QObject {
public:
    // Watches the toolbar and the buttons of the commands it holds now.
    explicit CZUVAToolBarStates(QToolBar *toolBar);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Everything of a command that its button shows, but its state.
    struct SLook {
        QString text, iconText, toolTip, statusTip, whatsThis;
        qint64 icon = 0;
        bool visible = false, checkable = false;
        QFont font;
        const QObject *menu = nullptr;
        bool operator==(const SLook &other) const = default;
    };
    static SLook LookOf(const QAction *action);

    // The look each watched object last took, per command.
    QHash<QPair<const QObject *, const QAction *>, SLook> m_Looks;
};
