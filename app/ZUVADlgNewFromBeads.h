#pragma once
// "ビーズで新規作成": the size of an empty design and the series whose beads
// become its palette.
#include <QDialog>
#include <string>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QSpinBox;

class CZUVADlgNewFromBeads : public QDialog {
    Q_OBJECT
public:
    // Starts on the series named (the design's own), else the first offered.
    CZUVADlgNewFromBeads(const std::string &series, QWidget *parent);

    std::string BrandName() const;
    int Across() const;
    int Down() const;

    QComboBox *SeriesBox() const { return m_pSeries; }
    QSpinBox *AcrossBox() const { return m_pAcross; }
    QSpinBox *DownBox() const { return m_pDown; }
    QLabel *CountLabel() const { return m_pCount; }
    QDialogButtonBox *Buttons() const { return m_pButtons; }

private:
    void SeriesChanged();

    QComboBox *m_pSeries = nullptr;
    QSpinBox *m_pAcross = nullptr;
    QSpinBox *m_pDown = nullptr;
    QLabel *m_pCount = nullptr;
    QDialogButtonBox *m_pButtons = nullptr;
    bool m_bSizeTouched = false;  // the person's own size is kept when the series changes
};
