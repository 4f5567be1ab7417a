#pragma once
// "手持ちのビーズ": the beads owned of each series, a count per bead typed
// into a table (swatch, code, name, material, count) that sorts and
// filters, a stock file read in, and the current design's beads taken off.
// Each series' stock is its own file (ZUVAStockPath), written whole on OK.
#include <QDialog>
#include <functional>
#include <map>
#include <string>

#include "import/ZUVABeadStock.h"

class QComboBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;

class CZUVADlgStock : public QDialog {
    Q_OBJECT
public:
    // series: the series shown first (the design's, when it has one);
    // tell shows the person a message.
    CZUVADlgStock(QWidget *parent, const std::string &series, std::function<void(const QString &)> tell);

    // The design's beads, by code, in the series they belong to; none:
    // nothing to take off.
    void SetDesignBeads(const std::string &series, const ZUVABeadStock &need);

    // Reads a "code,count" file into the series shown; false (and says why)
    // when it cannot be read or names a code the series lacks.
    bool ImportFile(const QString &path);
    // Takes the design's beads off the series shown, in one step; refused
    // (with a message, nothing changed) where a count would go below 0.
    bool SubtractDesign();
    // Writes every series changed; false (and says why) when one cannot be.
    bool Save();

    // The stock of the series shown, as the table holds it.
    ZUVABeadStock Shown() const;
    std::string Series() const;

    // The controls, for tests.
    QComboBox *SeriesBox() const { return m_pSeries; }
    QLineEdit *FilterBox() const { return m_pFilter; }
    QTableView *Table() const { return m_pTable; }
    QStandardItemModel *Model() const { return m_pModel; }
    QPushButton *SubtractButton() const { return m_pSubtract; }
    QDialogButtonBox *Buttons() const { return m_pButtons; }

    enum Column { Swatch, Code, Name, Material, Count };

public slots:
    void accept() override;

private:
    void ShowSeries();
    void KeepShown();
    void ImportChosenFile();

    std::function<void(const QString &)> m_Tell;
    std::map<std::string, ZUVABeadStock> m_Stocks;  // the series read so far, with their edits
    std::map<std::string, ZUVABeadStock> m_Read;    // the same as read: only a changed one is written
    std::string m_strShown;
    std::string m_strDesignSeries;
    ZUVABeadStock m_DesignNeed;
    QComboBox *m_pSeries = nullptr;
    QLineEdit *m_pFilter = nullptr;
    QTableView *m_pTable = nullptr;
    QStandardItemModel *m_pModel = nullptr;
    QSortFilterProxyModel *m_pProxy = nullptr;
    QPushButton *m_pSubtract = nullptr;
    QDialogButtonBox *m_pButtons = nullptr;
};
