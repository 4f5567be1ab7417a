// The swatch: its pin figure and its click.
#include <QPointer>

#include "tests/ZUVATestMain.h"
#include "palette/ZUVAColorSel.h"
#include "palette/ZUVAColorSelectEvent.h"

namespace {

// Collects the color-select events that reach it.
class SelectRecorder : public QWidget {
public:
    QList<int> indices;

protected:
    bool event(QEvent *e) override
    {
        if (e->type() == CZUVAColorSelectEvent::EventType()) {
            indices << static_cast<CZUVAColorSelectEvent *>(e)->Index();
            return true;
        }
        return QWidget::event(e);
    }
};

QRgb Rgb(COLORREF c)
{
    return qRgb(ZUVAGetRValue(c), ZUVAGetGValue(c), ZUVAGetBValue(c));
}

}  // namespace

class TestColorSel : public QObject {
    Q_OBJECT
private slots:
    void pinFigure_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<uint>("color");
        QTest::addColumn<uint>("outline");
        QTest::newRow("color 5, black outline") << 5 << 0x0080FFu << 0x000000u;
        QTest::newRow("index 0, light outline") << 0 << 0xA0A0A0u << 0xEFEFEFu;
        // A pin as dark as the outline still has its figure.
        QTest::newRow("near-black 0x010101") << 16 << 0x010101u << 0x000000u;
    }
    void pinFigure()
    {
        QFETCH(int, index);
        QFETCH(uint, color);
        QFETCH(uint, outline);
        // On a window of a color no swatch uses, so unpainted pixels show it.
        const QRgb background = qRgb(12, 200, 34);
        QWidget window;
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, QColor(background));
        window.setPalette(pal);
        window.setAutoFillBackground(true);
        window.resize(50, 35);
        auto *swatch = new CZUVAColorSel(&window);
        swatch->setGeometry(10, 10, 30, 15);
        swatch->SetColor(std::uint8_t(index), color);
        const QImage img = window.grab(swatch->geometry()).toImage();
        QCOMPARE(img.size(), QSize(30, 15));

        for (int y = 0; y < 15; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool inNeedle = y >= 5 && y < 10;
                const bool inHead = x >= 10;
                const bool fill = (x >= 1 && x < 29 && y >= 6 && y < 9) || (x >= 11 && x < 29 && y >= 1 && y < 14);
                const QRgb px = img.pixel(x, y);
                if (!inNeedle && !inHead) {
                    // The corners beside the needle are left to the window behind.
                    QVERIFY2(px == background, qPrintable(QString("painted corner at %1,%2").arg(x).arg(y)));
                } else if (fill) {
                    QVERIFY2(px == Rgb(color), qPrintable(QString("fill at %1,%2: %3").arg(x).arg(y).arg(px, 0, 16)));
                } else {
                    QVERIFY2(px == Rgb(outline), qPrintable(QString("outline at %1,%2: %3").arg(x).arg(y).arg(px, 0, 16)));
                }
            }
        }
        // Where needle and head meet the fill is unbroken.
        QCOMPARE(img.pixel(10, 7), Rgb(color));
    }

    // A click anywhere on the swatch, a bare corner too, is posted (not sent)
    // to the window that holds the swatch.
    void clickPostsIndexToWindow_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::newRow("head") << QPoint(20, 7);
        QTest::newRow("unpainted corner") << QPoint(2, 1);
        QTest::newRow("bottom-right pixel") << QPoint(29, 14);
    }
    void clickPostsIndexToWindow()
    {
        QFETCH(QPoint, at);
        SelectRecorder window;
        auto *pane = new QWidget(&window);  // swatches may sit on an inner pane
        auto *swatch = new CZUVAColorSel(pane);
        swatch->setGeometry(10, 10, 30, 15);
        swatch->SetColor(7, 0x123456);
        QTest::mouseClick(swatch, Qt::LeftButton, {}, at);
        QVERIFY(window.indices.isEmpty());  // not yet: it was posted
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window.indices, QList<int>{7});
    }

    void pressOutsideOrOtherButtonPostsNothing()
    {
        SelectRecorder window;
        auto *swatch = new CZUVAColorSel(&window);
        swatch->setGeometry(0, 0, 30, 15);
        swatch->SetColor(3, 0);
        QTest::mouseClick(swatch, Qt::RightButton, {}, QPoint(15, 7));
        // Pressed on the swatch, released beside it: no click.
        QTest::mousePress(swatch, Qt::LeftButton, {}, QPoint(15, 7));
        QTest::mouseRelease(swatch, Qt::LeftButton, {}, QPoint(45, 7));
        QCoreApplication::sendPostedEvents();
        QVERIFY(window.indices.isEmpty());
    }
};

ZUVA_REGISTER_TEST(TestColorSel)
#include "TestColorSel.moc"
