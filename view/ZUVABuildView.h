#pragma once
// CZUVABuildView: building a design on its pegboards, one board at a time.
// The board fills the left (its pegs, the beads with their pattern symbols,
// its label and range), and the right shows the board map and the progress
// per color. One color may be chosen: its beads show strongly, the rest
// dimmed. A click or a drag marks beads placed (darkened, with a check);
// Ctrl+click marks every bead of the chosen color on the board. The design
// itself never changes here; the marks live in a CZUVABuildMarks owned
// elsewhere, and this view only asks it and tells what it changed.
#include <QElapsedTimer>
#include <QImage>
#include <QWidget>
#include <map>
#include <cstdint>
#include <set>
#include <vector>

#include "design/ZUVABoardPlan.h"
#include "design/ZUVABuildMarks.h"

class CZUVADocument;
class CZUVABuildBoard;
class CZUVABuildMap;
class QLabel;
class QScrollArea;
class QTimer;
class QTreeWidget;

class CZUVABuildView : public QWidget {
    Q_OBJECT
public:
    CZUVABuildView(CZUVADocument *document, CZUVABuildMarks *marks, QWidget *parent = nullptr);

    // The pegboards the design is laid on (pitch in millimetres) and the
    // pattern's symbol of each palette index.
    void SetPegboard(int columns, int rows, double pitchMm, bool mirror);
    void SetSymbols(std::vector<QString> symbols);
    // The design or the marks changed as a whole: plan the boards again,
    // staying on the same board when it still has beads.
    void Replan();

    const ZUVABoardPlan &Plan() const { return m_Plan; }
    // The board shown, into Plan().boards; -1 when the design has no bead.
    int Board() const { return m_nBoard; }
    void ShowBoard(int index);
    // The next or previous board with beads (direction +1 or -1); false at the end.
    bool StepBoard(int direction);
    ZUVAMarkArea BoardMarkArea() const;

    // The chosen color (0: none).
    std::uint8_t ChosenColor() const { return m_nChosen; }
    void ChooseColor(std::uint8_t index);
    // The board's colors, most beads first, one step on (Tab) or back (Shift+Tab).
    void CycleColor(int direction);
    // The board's palette indices with beads, most beads first.
    std::vector<std::uint8_t> BoardColorsByCount() const;

    // True size: a peg pitch of pixelsPerMm times the pegboard's pitch;
    // otherwise the board fits the window.
    void SetTrueSize(bool on, double pixelsPerMm);
    bool IsTrueSize() const { return m_bTrueSize; }
    // Pixels from one peg's centre to the next as shown now.
    double PegPitch() const;

    // The marks of these cells changed (repaints them and, soon, the progress).
    void MarksChanged(const std::vector<ZUVAMarkedCell> &cells);
    // The centre of design cell (x, y) in the board widget's coordinates,
    // and the board widget (for tests and measurements).
    QPoint CellCenter(int x, int y) const;
    QWidget *BoardWidget() const;
    // Redraws the progress panel now (it is otherwise redrawn when the event loop comes round).
    void RefreshProgress();
    // Beads placed and in all on the shown board and in the whole design.
    struct Progress {
        int boardPlaced = 0, boardTotal = 0, designPlaced = 0, designTotal = 0;
    };
    Progress GetProgress() const;
    // A percentage that says 100 only when all are placed and 0 only when none are.
    static int Percent(int placed, int total);

signals:
    void LeaveRequested();
    // The person changed marks (for saving and for the undo commands).
    void MarksEdited();
    // The board or the marks on it changed: the status bar's count.
    void ProgressChanged();
    void ChosenColorChanged();
    // A board or a color on a board has just been finished (said once each).
    void Finished(const QString &message);

private:
    friend class CZUVABuildBoard;
    friend class CZUVABuildMap;
    void PaintBoard(QPainter &painter, const QRect &exposed) const;
    // One peg's picture at pitch: an empty peg, or a bead as chosen, dimmed or placed.
    const QImage &Sprite(std::uint8_t index, bool placed, double pitch) const;
    bool CellAt(const QPoint &point, int *x, int *y) const;
    QRectF PegRect(int peg, int row) const;
    QRect CellRectOnScreen(int x, int y) const;
    void MarkFrom(int x, int y);
    void Press(const QPoint &point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void Drag(const QPoint &point);
    void Release();
    bool Key(int key, Qt::KeyboardModifiers modifiers);
    void ScheduleProgress();
    void LayOutBoard();
    // What is finished now: boards by index, and colors per board (board * 256 + index).
    std::set<int> FinishedNow() const;
    bool BoardDone(int board) const;

    CZUVADocument *m_pDocument;
    CZUVABuildMarks *m_pMarks;
    CZUVABuildBoard *m_pBoard = nullptr;
    QScrollArea *m_pScroll = nullptr;
    CZUVABuildMap *m_pMap = nullptr;
    QLabel *m_pSummary = nullptr;
    QTreeWidget *m_pColors = nullptr;
    ZUVABoardPlan m_Plan;
    std::vector<QString> m_Symbols;
    int m_nColumns = 29, m_nRows = 29;
    double m_dPitchMm = 5.0;
    bool m_bMirror = false;
    int m_nBoard = -1;
    std::uint8_t m_nChosen = 0;
    bool m_bTrueSize = false;
    double m_dPixelsPerMm = 96 / 25.4;
    // A drag: whether it places or takes beads off, and its last cell.
    bool m_bDragging = false;
    bool m_bPlacing = true;
    int m_nLastX = -1, m_nLastY = -1;
    bool m_bProgressQueued = false;
    std::set<int> m_Said;  // FinishedNow() as last told
    mutable std::map<int, QImage> m_Sprites;
    mutable double m_dSpritePitch = 0;
    // The progress panel is set at most this often while beads are marked.
    static constexpr int kProgressIntervalMs = 150;
    QTimer *m_pProgressTimer = nullptr;
    QElapsedTimer m_SinceProgress;
};
