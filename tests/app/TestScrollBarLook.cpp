// The view's scroll bars look exactly like the application's own, whatever
// their direction, length, handle, value and state, at pixel ratios 1 and 2,
// and still after the bar has been painted before (its groove kept) and
// moved since.
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <memory>

#include "tests/ZUVATestMain.h"
#include "view/ZUVAScrollBarStyle.h"

// Draws the same scroll bar twice, once with the application's style and once with
// CZUVAScrollBarStyle, and compares the pictures pixel by pixel. initTestCase has to obtain the
// style first, as both comparisons set it on their second bar. The two bars get identical
// settings, paints and mouse presses, so a difference points to the style. Picture draws a bar off
// the screen, and HandleCentre finds the place to press.
class TestScrollBarLook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_pStyleOwner = std::make_unique<QObject>();
        m_pStyle = CZUVAScrollBarStyle::ForApplicationStyle(m_pStyleOwner.get());
        // A failure here skips the tests that follow. Otherwise setStyle would get null, fall back
        // on the application's style, and both bars would match without testing anything.
        QVERIFY2(m_pStyle != nullptr, qPrintable(QApplication::style()->name()));
    }

    // By Qt's usual rule the handle takes pageStep / (range + pageStep) of the groove. With the
    // range of 5000 set in the test, 900 gives about 15 percent, 20000 gives 80, and 1 leaves the
    // shortest handle the style allows.
    void sameAsTheStyle_data()
    {
        QTest::addColumn<Qt::Orientation>("orientation");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("pageStep");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("state");
        const QSize tall(16, 991), wide(1902, 16);
        QTest::newRow("tall, top") << Qt::Vertical << tall << 900 << 0 << "";
        QTest::newRow("tall, middle") << Qt::Vertical << tall << 900 << 2000 << "";
        QTest::newRow("tall, bottom") << Qt::Vertical << tall << 900 << 5000 << "";
        QTest::newRow("tall, long handle") << Qt::Vertical << tall << 20000 << 1000 << "";
        QTest::newRow("tall, shortest handle") << Qt::Vertical << tall << 1 << 2500 << "";
        QTest::newRow("short bar") << Qt::Vertical << QSize(16, 40) << 900 << 2000 << "";
        QTest::newRow("97 rows") << Qt::Vertical << QSize(16, 97) << 900 << 2000 << "";
        QTest::newRow("disabled") << Qt::Vertical << tall << 900 << 2000 << "disabled";
        QTest::newRow("handle pressed") << Qt::Vertical << tall << 900 << 2000 << "pressed";
        QTest::newRow("wide, middle") << Qt::Horizontal << wide << 1800 << 2000 << "";
        QTest::newRow("wide, right to left") << Qt::Horizontal << wide << 1800 << 2000 << "rtl";
    }
    void sameAsTheStyle()
    {
        QFETCH(Qt::Orientation, orientation);
        QFETCH(QSize, size);
        QFETCH(int, pageStep);
        QFETCH(int, value);
        QFETCH(QString, state);
        QScrollBar plain(orientation), kept(orientation);
        kept.setStyle(m_pStyle);
        for (QScrollBar *bar : {&plain, &kept}) {
            bar->setRange(0, 5000);
            bar->setPageStep(pageStep);
            bar->resize(size);
            bar->setEnabled(state != "disabled");
            if (state == "rtl")
                bar->setLayoutDirection(Qt::RightToLeft);
            // Another value first: the groove is kept from that paint.
            bar->setValue(5000 - value);
            bar->show();
            QVERIFY(QTest::qWaitForWindowExposed(bar));
            // The pictures are thrown away; only the painting counts. It is done at both ratios so
            // that each has an earlier paint behind it: for value 2000 the bar is first drawn at
            // 3000.
            for (qreal ratio : {1.0, 2.0})
                Picture(*bar, ratio);
            bar->setValue(value);
        }
        // Pressed on the handle's centre, because a press on the groove would page the bar and
        // change its value.
        if (state == "pressed") {
            for (QScrollBar *bar : {&plain, &kept})
                QTest::mousePress(bar, Qt::LeftButton, {}, HandleCentre(*bar));
        }
        for (qreal ratio : {1.0, 2.0}) {
            const QImage expected = Picture(plain, ratio), actual = Picture(kept, ratio);
            QCOMPARE(actual.size(), expected.size());
            QVERIFY2(actual == expected, qPrintable(QStringLiteral("pixel ratio %1").arg(ratio)));
        }
        if (state == "pressed") {
            for (QScrollBar *bar : {&plain, &kept})
                QTest::mouseRelease(bar, Qt::LeftButton, {}, HandleCentre(*bar));
        }
    }

    // The bar is drawn in bands, and the middle of a long handle copied:
    // every place of the handle's ends against the bands' edges must look
    // the same (the handle moves about 6 values a pixel, so this covers
    // more than two bands' lengths at each end).
    void handleEndsAnywhere()
    {
        QScrollBar plain(Qt::Vertical), kept(Qt::Vertical);
        kept.setStyle(m_pStyle);
        for (QScrollBar *bar : {&plain, &kept}) {
            bar->setRange(0, 5000);
            bar->setPageStep(900);
            bar->resize(16, 991);
            bar->show();
            QVERIFY(QTest::qWaitForWindowExposed(bar));
        }
        // At about 6 values a pixel, steps of 2 are a third of a pixel, so no handle position is
        // skipped even at ratio 2. The handle travels some 165 pixels in all.
        for (int value = 0; value <= 1000; value += 2) {
            for (qreal ratio : {1.0, 2.0}) {
                plain.setValue(value);
                kept.setValue(value);
                QVERIFY2(Picture(kept, ratio) == Picture(plain, ratio),
                         qPrintable(QStringLiteral("value %1, pixel ratio %2").arg(value).arg(ratio)));
            }
        }
    }

private:
    // The image is sized in device pixels, so a 16 x 991 bar at ratio 2 gives 32 x 1982. The fill
    // replaces the undefined memory of a new QImage, which would make equal bars compare as
    // different.
    static QImage Picture(QScrollBar &bar, qreal ratio)
    {
        QImage picture(bar.size() * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::magenta);
        bar.render(&picture);
        return picture;
    }
    // The option is filled by hand because QScrollBar's own initStyleOption is protected. The
    // bar's own style is asked, so each bar is pressed where it places its handle.
    static QPoint HandleCentre(const QScrollBar &bar)
    {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        option.singleStep = bar.singleStep();
        if (bar.orientation() == Qt::Horizontal)
            option.state |= QStyle::State_Horizontal;
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar).center();
    }

    std::unique_ptr<QObject> m_pStyleOwner;
    // Not deleted here; setStyle does not take ownership either.
    CZUVAScrollBarStyle *m_pStyle = nullptr;
};

ZUVA_REGISTER_TEST(TestScrollBarLook)
#include "TestScrollBarLook.moc"
