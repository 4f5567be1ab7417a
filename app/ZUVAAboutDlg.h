#pragma once
// CAboutDlg: the About box: the icon, the title, the version, the license and OK.
#include <QDialog>
#include <memory>

namespace Ui {
class ZUVAAboutDlg;
}

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget *parent = nullptr);
    ~CAboutDlg() override;

private:
    std::unique_ptr<Ui::ZUVAAboutDlg> m_pUi;
};
