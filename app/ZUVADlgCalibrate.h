#pragma once
// "画面の大きさ合わせ": the person holds a bank card (85.60 mm) or a ruler
// against a bar on the screen and drags the bar's end to the same length;
// the bar's pixels over that length are the screen's pixels per millimetre.
#include <QDialog>

class QDoubleSpinBox;
class QLabel;
class CZUVACalibrationBar;

class CZUVADlgCalibrate : public QDialog {
    Q_OBJECT
public:
    // pixelsPerMm: the scale used now, to start the bar from.
    CZUVADlgCalibrate(double pixelsPerMm, QWidget *parent = nullptr);

    // The bar's length in pixels, as the person dragged it.
    double BarPixels() const;
    void SetBarPixels(double pixels);
    // The length held against it, in millimetres.
    double LengthMm() const;
    void SetLengthMm(double mm);
    // The scale the bar gives; 0 when out of range.
    double PixelsPerMm() const;
    // The person asked to forget the measured scale (the screen's DPI again).
    bool ForgetRequested() const { return m_bForget; }

private:
    void ShowResult();

    CZUVACalibrationBar *m_pBar = nullptr;
    QDoubleSpinBox *m_pLength = nullptr;
    QLabel *m_pResult = nullptr;
    bool m_bForget = false;
};
