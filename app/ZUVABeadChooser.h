#pragma once
// The bead chooser: every bead of a series as a swatch with its code and
// name, found by code or name and narrowed by material. The chosen bead
// either takes the place of a palette color ("選ぶ") or is added to the
// palette as a new color ("パレットに追加") while there is room.
#include <QDialog>
#include <string>

#include "app/ZUVABrandPalettes.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class CZUVABeadChooser : public QDialog {
    Q_OBJECT
public:
    // Starts on the series named brand (the first offered when there is no
    // such); canAdd: the palette has room for one more color.
    CZUVABeadChooser(const std::string &brand, bool canAdd, QWidget *parent = nullptr);

    // The chosen bead and its series, null until one is chosen.
    const ZUVABead *Chosen() const { return m_pChosen; }
    const ZUVABrand *Brand() const;
    // True when the bead is to be added, not put in the color's place.
    bool Adds() const { return m_bAdd; }

    QComboBox *SeriesBox() const { return m_pSeries; }
    QLineEdit *SearchEdit() const { return m_pSearch; }
    QComboBox *MaterialBox() const { return m_pMaterial; }
    QListWidget *BeadList() const { return m_pList; }
    QPushButton *ChooseButton() const { return m_pChoose; }
    QPushButton *AddButton() const { return m_pAdd; }

private:
    void FillBeads();
    void Filter();
    void Finish(bool add);

    QComboBox *m_pSeries = nullptr;
    QLineEdit *m_pSearch = nullptr;
    QComboBox *m_pMaterial = nullptr;
    QListWidget *m_pList = nullptr;
    QPushButton *m_pChoose = nullptr;
    QPushButton *m_pAdd = nullptr;
    const ZUVABead *m_pChosen = nullptr;
    bool m_bAdd = false;
    bool m_bCanAdd = false;
};
