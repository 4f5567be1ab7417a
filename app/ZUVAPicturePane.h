#pragma once
// The picture a design is made from, shown whole beside its preview so the
// two can be compared: scaled to fit, its shape kept, transparent parts on
// the same board color as the preview's empty cells.
#include <QImage>
#include <QWidget>

class CZUVAPicturePane : public QWidget {
    Q_OBJECT
public:
    explicit CZUVAPicturePane(QWidget *parent = nullptr);

    void SetPicture(const QImage &picture);
    // The picture as drawn now (empty while there is none), for tests.
    const QImage &GetShown() const { return m_Shown; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void Render();

    QImage m_Picture;
    QImage m_Shown;
};
