/*
 * Opens the program's real main window on a board of chosen size and supplies what a benchmark
 * needs to drive and time it. The constructor writes a settings file, builds the frame from it,
 * shows it and runs the event loop. The free functions send mouse events straight to a widget and
 * read the clocks.
 */
#include "AppBenchEditor.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QScrollBar>
#include <ctime>

#include "app/ZUVAMainFrame.h"
#include "view/ZUVAView.h"

bool PaintCounter::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Paint)
        ++count;
    // False lets the paint go ahead; the filter only counts.
    return false;
}

AppBenchEditor::AppBenchEditor(int pins, int pinSize, int windowWidth, int windowHeight)
{
    const QString settings = m_Dir.filePath(QStringLiteral("zuva.ini"));
    QFile file(settings);
    // %1 stands twice, so one pins value sets both PINX and PINY.
    if (file.open(QIODevice::WriteOnly))
        file.write(QStringLiteral("[ZUVA]\nPINX=%1\nPINY=%1\nPINWIDTH=%2\nLEFT=0\nTOP=0\nRIGHT=%3\nBOTTOM=%4\n")
                       .arg(pins)
                       .arg(pinSize)
                       .arg(windowWidth)
                       .arg(windowHeight)
                       .toUtf8());
    // Closing flushes the text to disk before CMainFrame is given the path.
    file.close();
    // No prompts of our own: nothing here asks, and the program's real ones stand by.
    m_pFrame = std::make_unique<CMainFrame>(settings.toStdString());
    m_pView = m_pFrame->GetView();
    m_pFrame->show();
    m_pView->OnInitialUpdate();
    // Works off the events queued by showing the window, so they do not fall into a later
    // measurement.
    QCoreApplication::processEvents();
}

AppBenchEditor::~AppBenchEditor() = default;

QWidget *AppBenchEditor::Viewport() const
{
    return m_pView->viewport();
}

QPoint AppBenchEditor::CellPoint(int x, int y) const
{
    const CZUVAData &data = m_pView->GetData();
    // s is the step from one cell to the next, and p / 2 aims at the middle of the pin. With pins
    // of 10 and a grid of 1, cell (3, 2) gives (38, 27). No scroll offset enters the sum.
    const int p = data.GetPinSize(), s = p + data.GetGridWidth();
    return QPoint(x * s + p / 2, y * s + p / 2);
}

QSize AppBenchEditor::VisibleCells() const
{
    const CZUVAData &data = m_pView->GetData();
    const int s = data.GetPinSize() + data.GetGridWidth();
    const QSize v = Viewport()->size();
    // Division drops a cell that is only partly visible: 205 pixels at a step of 11 give 18. A
    // smaller board sets the limit instead.
    return QSize(std::min(v.width() / s, int(data.GetWidth())), std::min(v.height() / s, int(data.GetHeight())));
}

void SendMouseAndProcess(QWidget *widget, int type, const QPoint &pos, bool buttonChanges, bool buttonHeld)
{
    const QPointF local(pos);
    // A move changes no button but still reports the left one as held; a release is the reverse.
    QMouseEvent event(QEvent::Type(type), local, widget->mapTo(widget->window(), local), widget->mapToGlobal(local),
                      buttonChanges ? Qt::LeftButton : Qt::NoButton, buttonHeld ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
    // Paints that the event has queued run now, so their cost counts toward this step.
    QCoreApplication::processEvents();
}

double ProcessCpuSeconds()
{
    // Counts the processor time of all threads in the process, so waiting adds nothing.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double WallSeconds()
{
    // The monotonic clock ignores changes to the system time; only differences between two
    // readings mean anything.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}
