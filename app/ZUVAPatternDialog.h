#pragma once
// The choices of a bead pattern before it is printed or written as PDF: the
// board system (or a board of one's own as COLSxROWS@PITCH), the paper, the
// brand whose codes it shows, mirrored or not, black and white or not.
#include <QDialog>
#include <string>
#include <vector>

#include "app/ZUVAPatternMemory.h"
#include "pattern/ZUVAPattern.h"

class CZUVAData;
class QCheckBox;
class QComboBox;
class QLineEdit;

class CZUVAPatternDialog : public QDialog {
    Q_OBJECT
public:
    explicit CZUVAPatternDialog(QWidget *parent = nullptr);

    QComboBox *BoardBox() const { return m_pBoard; }
    QLineEdit *CustomBoardEdit() const { return m_pCustomBoard; }
    QComboBox *PaperBox() const { return m_pPaper; }
    QComboBox *PaletteBox() const { return m_pPalette; }
    QCheckBox *MirrorBox() const { return m_pMirror; }
    QCheckBox *BlackAndWhiteBox() const { return m_pBw; }

    // The options as chosen, the brand loaded from folders (the one that holds
    // most of the design's colors when none is chosen). False with the
    // reason in error for a board of one's own that is written wrong or a
    // palette that cannot be read.
    // The choices as they stand, and set from a kept choice (what the lists
    // no longer hold is left as it is).
    ZUVAPatternChoice Choice() const;
    void Restore(const ZUVAPatternChoice &choice);

    bool Options(const CZUVAData &data, const std::vector<std::string> &folders, ZUVAPatternOptions &options,
                 QString *error) const;

private:
    QComboBox *m_pBoard = nullptr;
    QLineEdit *m_pCustomBoard = nullptr;
    QComboBox *m_pPaper = nullptr;
    QComboBox *m_pPalette = nullptr;
    QCheckBox *m_pMirror = nullptr;
    QCheckBox *m_pBw = nullptr;
};
