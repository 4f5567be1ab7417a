#pragma once
// The file commands' way to the person: real message boxes, the size dialog
// and the design file dialogs.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "design/ZUVAUserPrompts.h"

class CZUVAQtPrompts : public CZUVAUserPrompts {
public:
    // parent: the window the boxes and dialogs belong to (the main window).
    explicit CZUVAQtPrompts(QWidget *parent = nullptr);

    bool AskYesNo(const std::string &question) override;
    void ShowError(const std::string &message) override;
    bool RunSizeDialog(const std::string &caption, std::uint16_t &across, std::uint16_t &down) override;
    bool RunFileDialog(FileDialogKind kind, const std::string &initialFolder, const std::string &initialName,
                       std::string &chosenPath) override;
    std::string DocumentsFolder() override;
    bool FolderExists(const std::string &path) override;

    // The title of every message box.
    static QString Title();
    // The file dialogs' filters, the design files first.
    static QStringList NameFilters();

private:
    QPointer<QWidget> m_pParent;
};
