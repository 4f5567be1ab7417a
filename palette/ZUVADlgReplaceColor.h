#pragma once
// The question of Replace Color: which color of the palette becomes which.
// Each list shows the palette's swatches with their pin counts; "外す" (no
// pin) is a color like the others, so a color can be cleared or filled in.
#include <QDialog>
#include <cstdint>

class CZUVAData;
class QComboBox;

class CZUVADlgReplaceColor : public QDialog {
    Q_OBJECT
public:
    // Starts with the current color to be replaced.
    CZUVADlgReplaceColor(const CZUVAData &data, QWidget *parent = nullptr);

    std::uint8_t GetFrom() const;
    std::uint8_t GetTo() const;
    void SetFrom(std::uint8_t index);
    void SetTo(std::uint8_t index);
    QComboBox *GetFromList() const { return m_pFrom; }
    QComboBox *GetToList() const { return m_pTo; }

private:
    QComboBox *MakeList(const CZUVAData &data);

    QComboBox *m_pFrom;
    QComboBox *m_pTo;
};
