#pragma once
// The real main window, started as the program starts it from a settings
// file in a temporary folder, and the plumbing to drive it as a person does:
// mouse events sent to a widget, each followed by the event loop's turn that
// paints what it invalidated.
#include <QPoint>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>

class CMainFrame;
class CZUVAView;
class QMouseEvent;

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    long count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override;
};

class AppBenchEditor {
public:
    // A pins x pins design at pinSize, the outer window rectangle
    // windowWidth x windowHeight.
    AppBenchEditor(int pins, int pinSize, int windowWidth, int windowHeight);
    ~AppBenchEditor();

    CMainFrame &Frame() const { return *m_pFrame; }
    CZUVAView &View() const { return *m_pView; }
    QWidget *Viewport() const;
    // The middle of cell (x, y) in the viewport, the view scrolled to its origin.
    QPoint CellPoint(int x, int y) const;
    // Whole cells the viewport shows across and down.
    QSize VisibleCells() const;

private:
    QTemporaryDir m_Dir;
    std::unique_ptr<CMainFrame> m_pFrame;
    CZUVAView *m_pView = nullptr;
};

// Sends one mouse event to widget at pos with the left button as given, and
// lets the event loop run once, as it does after every event a person makes.
void SendMouseAndProcess(QWidget *widget, int type, const QPoint &pos, bool buttonChanges, bool buttonHeld);

// Processor time of the whole process, in seconds: any thread Qt uses counts,
// and the figure does not grow while another process has the processor.
double ProcessCpuSeconds();
double WallSeconds();
