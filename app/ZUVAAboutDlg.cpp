/*
 * Builds a fixed-size dialog from its form, putting the 32 x 32 program icon in a label.
 */
#include "app/ZUVAAboutDlg.h"

#include "app/ZUVAAppIcon.h"
#include "app/ZUVADialogFont.h"
#include "language/ZUVAAppTitleText.h"
#include "ui_ZUVAAboutDlg.h"

CAboutDlg::CAboutDlg(QWidget *parent) : QDialog(parent), m_pUi(std::make_unique<Ui::ZUVAAboutDlg>())
{
    setFont(ZUVADialogFont());
    m_pUi->setupUi(this);
    // Read after setupUi, which has given the dialog its size.
    setFixedSize(size());
    m_pUi->iconLabel->setPixmap(ZUVAAppIcon().pixmap(32, 32));
    m_pUi->iconLabel->setAccessibleName(ZUVAAppTitleText());
}

CAboutDlg::~CAboutDlg() = default;

#include "moc_ZUVAAboutDlg.cpp"
