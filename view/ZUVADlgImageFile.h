#pragma once
// CZUVADlgImageFile: the save dialog of the Image File Output command: Qt's
// own (non-native) file dialog with the picture types and a check box for
// the pin-count legend added inside it.
#include <QFileDialog>

class QCheckBox;

class CZUVADlgImageFile : public QFileDialog {
    Q_OBJECT
public:
    // withPng: offer "PNG File (*.png)" after "BMP File (*.bmp)".
    CZUVADlgImageFile(const QString &folder, const QString &proposedName, bool withPng, QWidget *parent = nullptr);

    // After OK: the index of the chosen type (0 BMP, 1 PNG) and the check box.
    int GetFileType() const { return m_nFileType; }
    int GetAddPinCount() const { return m_bAddPinCount; }
    QCheckBox *GetPinCountBox() const { return m_pPinCount; }

    static QStringList Filters(bool withPng);

public slots:
    void accept() override;

private:
    QCheckBox *m_pPinCount = nullptr;
    int m_nFileType = 0;
    int m_bAddPinCount = 0;
};
