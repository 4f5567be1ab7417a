#include "app/ZUVAAboutDlg.h"

#include "app/ZUVAAppIcon.h"
#include "app/ZUVADialogFont.h"
#include "res/ZUVACommandTable.h"
#include "ui_ZUVAAboutDlg.h"

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent), m_pUi(std::make_unique<Ui::ZUVAAboutDlg>())
{
    setFont(ZUVADialogFont());
    m_pUi->setupUi(this);
    setFixedSize(size());
    m_pUi->iconLabel->setPixmap(ZUVAAppIcon().pixmap(32, 32));
    m_pUi->iconLabel->setAccessibleName(QString::fromUtf8(kZUVAAppTitle));
}

CAboutDlg::~CAboutDlg() = default;
