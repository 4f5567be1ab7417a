#pragma once
// The design size dialog: pins across and pins down, each chosen from
// 16, 32, ... 256. Opened with the design's current size, which it shows
// selected when the lists hold it.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

namespace Ui {
class ZUVADlgResize;
}

class CZUVADlgResize : public QDialog {
    Q_OBJECT
public:
    CZUVADlgResize(std::uint16_t pinsAcross, std::uint16_t pinsDown, const QString &caption,
                   QWidget *parent = nullptr);
    ~CZUVADlgResize() override;

    // Runs the dialog modally: 1 (IDOK) when closed with OK, 2 (IDCANCEL) otherwise.
    int DoModal();
    // The size the dialog holds: the given one, or after OK the chosen one.
    std::uint16_t GetPinsAcross() const { return m_nPinsAcross; }
    std::uint16_t GetPinsDown() const { return m_nPinsDown; }

    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::ZUVADlgResize> m_pUi;
    std::uint16_t m_nPinsAcross;
    std::uint16_t m_nPinsDown;
};
