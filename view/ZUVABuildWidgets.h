#pragma once
// The build view's two drawn parts: the board (which hands the mouse and
// keys to the view) and the small board map of the panel.
#include <QWidget>

class CZUVABuildView;

class CZUVABuildBoard : public QWidget {
public:
    // The band above the pegs holding the board's label and range.
    static constexpr int kLabelBand = 28;
    explicit CZUVABuildBoard(CZUVABuildView *view);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    CZUVABuildView *m_pView;
};

// The boards as a small grid: done boards filled, the shown one outlined;
// a click shows that board.
class CZUVABuildMap : public QWidget {
public:
    explicit CZUVABuildMap(CZUVABuildView *view);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRect CellOf(int across, int down) const;
    CZUVABuildView *m_pView;
};
