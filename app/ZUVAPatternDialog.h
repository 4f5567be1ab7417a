#pragma once
// The choices of a bead pattern before it is printed or written as PDF: the
// board system (or a board of one's own: columns, rows and pitch), the paper,
// the brand whose codes it shows, mirrored or not, black and white or not;
// with the number of pages these make for the design, as they change.
#include <QDialog>
#include <string>
#include <vector>

#include "app/ZUVAPatternMemory.h"
#include "pattern/ZUVAPattern.h"

class CZUVAData;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class CZUVAPatternDialog : public QDialog {
    Q_OBJECT
public:
    explicit CZUVAPatternDialog(QWidget *parent = nullptr);

    // The design whose pages are counted while the choices change (not
    // owned; it outlives the dialog). None: no count is shown.
    void SetDesign(const CZUVAData *data);

    QComboBox *BoardBox() const { return m_pBoard; }
    QSpinBox *CustomColumnsBox() const { return m_pColumns; }
    QSpinBox *CustomRowsBox() const { return m_pRows; }
    QDoubleSpinBox *CustomPitchBox() const { return m_pPitch; }
    QLabel *PageCountLabel() const { return m_pPages; }
    QComboBox *PaperBox() const { return m_pPaper; }
    QComboBox *PaletteBox() const { return m_pPalette; }
    QCheckBox *MirrorBox() const { return m_pMirror; }
    QCheckBox *BlackAndWhiteBox() const { return m_pBw; }

    // The options as chosen, the brand loaded from folders (the one that holds
    // most of the design's colors when none is chosen). False with the
    // reason in error for a palette that cannot be read.
    // The choices as they stand, and set from a kept choice (what the lists
    // no longer hold is left as it is).
    ZUVAPatternChoice Choice() const;
    void Restore(const ZUVAPatternChoice &choice);

    bool Options(const CZUVAData &data, const std::vector<std::string> &folders, ZUVAPatternOptions &options,
                 QString *error) const;

private:
    void UpdatePageCount();

    const CZUVAData *m_pData = nullptr;
    QComboBox *m_pBoard = nullptr;
    QWidget *m_pCustomBoard = nullptr;
    QSpinBox *m_pColumns = nullptr;
    QSpinBox *m_pRows = nullptr;
    QDoubleSpinBox *m_pPitch = nullptr;
    QLabel *m_pPages = nullptr;
    QComboBox *m_pPaper = nullptr;
    QComboBox *m_pPalette = nullptr;
    QCheckBox *m_pMirror = nullptr;
    QCheckBox *m_pBw = nullptr;
};
