#pragma once
// Everything the file commands need from the person in front of the screen.
// The application implements it with real dialogs; tests script the answers.
#include <cstdint>
#include <string>

class CZUVAUserPrompts {
public:
    virtual ~CZUVAUserPrompts() = default;

    // A question with Yes and No buttons and the question icon; true for Yes.
    virtual bool AskYesNo(const std::string &question) = 0;

    // An error message with an OK button and the warning icon.
    virtual void ShowError(const std::string &message) = 0;

    // The design size dialog, opened with the given size and caption.
    // Returns true when closed with OK; across and down then hold the choice.
    virtual bool RunSizeDialog(const std::string &caption, std::uint16_t &across, std::uint16_t &down) = 0;

    enum class FileDialogKind { Open, Save };
    // The design file dialog (filter "Design File (*.csv)", default suffix
    // "csv", overwrite question when saving). It starts in the folder of
    // initialName when that names one, otherwise in initialFolder.
    // Returns true when closed with OK; chosenPath then holds the full path.
    virtual bool RunFileDialog(FileDialogKind kind, const std::string &initialFolder,
                               const std::string &initialName, std::string &chosenPath) = 0;

    // The user's documents folder; empty when there is none.
    virtual std::string DocumentsFolder() = 0;

    // Whether path names an existing folder.
    virtual bool FolderExists(const std::string &path) = 0;
};
