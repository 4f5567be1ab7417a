#pragma once
// The question of Replace Color: which color of the palette becomes which.
// Each list shows the palette's swatches with their pin counts (and the bead
// of each color where the owner names them); "外す" (no pin) is a color like
// the others, so a color can be cleared or filled in.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

class CZUVAData;
class QComboBox;

class CZUVADlgReplaceColor : public QDialog {
    Q_OBJECT
public:
    // Starts with the current color to be replaced by the first other color
    // (by "外す" when the palette has no other).
    CZUVADlgReplaceColor(const CZUVAData &data, QWidget *parent = nullptr);

    // Names the bead of each color: beads[i] for index i from 1 ("H05 Red");
    // an entry then reads "H05 Red (273)". An empty text keeps "1 (273)".
    void DescribeColors(const std::vector<QString> &beads);

    std::uint8_t GetFrom() const;
    std::uint8_t GetTo() const;
    void SetFrom(std::uint8_t index);
    void SetTo(std::uint8_t index);
    QComboBox *GetFromList() const { return m_pFrom; }
    QComboBox *GetToList() const { return m_pTo; }

private:
    QComboBox *MakeList(const CZUVAData &data);

    const CZUVAData &m_Data;
    QComboBox *m_pFrom;
    QComboBox *m_pTo;
};
