// The file commands of CZUVAData: New, Open, Save, Save As, Change Edit Size,
// the question about unsaved changes and the check before the window closes.
// They reach the person only through CZUVAUserPrompts; without one, every
// question is answered "No" and every dialog is cancelled.
#include <exception>
#include <sys/stat.h>

#include "design/ZUVAData.h"
#include "design/ZUVASafeFile.h"
#include "design/ZUVASettings.h"
#include "design/ZUVATextMark.h"
#include "design/ZUVAUserPrompts.h"

namespace {

const char kCaptionNew[] = QT_TRANSLATE_NOOP("ZUVADesign", "新規作成");
const char kCaptionResize[] = QT_TRANSLATE_NOOP("ZUVADesign", "編集サイズの変更");
const char kAskShrink[] = QT_TRANSLATE_NOOP("ZUVADesign", "一部のデータが失われますが、サイズを変更しますか？");
const char kAskSaveChanges[] = QT_TRANSLATE_NOOP("ZUVADesign", "デザインが変更されています。保存しますか？");
const char kSaveFailed[] = QT_TRANSLATE_NOOP("ZUVADesign", "ファイルの保存に失敗しました。");
const char kReadFailed[] = QT_TRANSLATE_NOOP("ZUVADesign", "ファイルの読み込みに失敗しました。");

bool Ask(CZUVAUserPrompts *prompts, const char *question)
{
    return prompts != nullptr && prompts->AskYesNo(question);
}

void Tell(CZUVAUserPrompts *prompts, const char *message)
{
    if (prompts != nullptr)
        prompts->ShowError(message);
}

bool RunFileDialog(CZUVAUserPrompts *prompts, CZUVAUserPrompts::FileDialogKind kind, std::string &initialFolder,
                   const std::string &initialName, std::string &chosenPath)
{
    if (prompts == nullptr)
        return false;
    // The dialogs start in the documents folder until the person has one to
    // start in; the folder never follows where files were opened or saved.
    if (!prompts->FolderExists(initialFolder))
        initialFolder = prompts->DocumentsFolder();
    return prompts->RunFileDialog(kind, initialFolder, initialName, chosenPath);
}

// Save writes straight over the design's file only when that is an existing
// file someone may write; anything else (no path, nothing there, a folder, a
// read-only file) asks for a name instead.
bool CanSaveInPlace(const std::string &path)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode))
        return false;
    return !ZUVAIsReadOnlyFile(st.st_mode, path);
}

}  // namespace

void CZUVAData::SetPrompts(CZUVAUserPrompts *prompts)
{
    m_pPrompts = prompts;
}

int CZUVAData::ConfirmDiscard()
{
    if (m_nModified == 0)
        return 1;
    if (!Ask(m_pPrompts, kAskSaveChanges))
        return 1;  // No: go on without saving; the flag stays set
    if (SaveDesign() == 0)
        return 0;
    SetModified(0);
    return 1;
}

int CZUVAData::CanClose()
{
    if (ConfirmDiscard() == 0)
        return 0;
    SetModified(0);
    return 1;
}

int CZUVAData::NewDesign(int ask)
{
    if (ConfirmDiscard() == 0)
        return 0;
    int across = 0;
    int down = 0;
    if (ask != 0) {
        std::uint16_t chosenAcross = m_nPinsAcross;
        std::uint16_t chosenDown = m_nPinsDown;
        if (m_pPrompts == nullptr || !m_pPrompts->RunSizeDialog(kCaptionNew, chosenAcross, chosenDown))
            return 0;
        across = chosenAcross;
        down = chosenDown;
    } else {
        // Start-up: the size and the view settings of the last run.
        const ZUVADesignSettings settings = ZUVAReadDesignSettings(GetSettingsPath());
        across = settings.pinsAcross;
        down = settings.pinsDown;
        m_nPinSize = settings.pinSize;
        m_nGridWidth = settings.gridWidth;
    }
    ResetToNewDesign(across, down);
    return 1;
}

int CZUVAData::ChangeSize()
{
    std::uint16_t across = m_nPinsAcross;
    std::uint16_t down = m_nPinsDown;
    if (m_pPrompts == nullptr || !m_pPrompts->RunSizeDialog(kCaptionResize, across, down))
        return 0;
    if ((across < m_nPinsAcross || down < m_nPinsDown) && !Ask(m_pPrompts, kAskShrink))
        return 0;
    // Cells outside the new size go, and so do their pins: the counts are
    // made again from the cells that remain, so the palette window and the
    // legend never list pins the design no longer has. The modified flag is
    // left alone.
    Reshape(across, down, 0);
    m_nPinCounts.fill(0);
    for (int y = 0; y < GetHeight(); ++y) {
        for (int x = 0; x < GetWidth(); ++x) {
            const std::uint8_t index = GetPin(x, y);
            if (index != 0)
                ++m_nPinCounts[index];
        }
    }
    return 1;
}

int CZUVAData::SaveDesign()
{
    if (!CanSaveInPlace(m_strPath))
        return SaveDesignAs();
    try {
        // WriteCsv replaces the file only once the new content is complete.
        if (WriteCsv(m_strPath) != 0) {
            SetModified(0);
            return 1;
        }
    } catch (const std::exception &) {
        // CZUVAFileException, or anything else that stopped the write
    }
    Tell(m_pPrompts, kSaveFailed);
    return 0;
}

int CZUVAData::SaveDesignAs()
{
    std::string chosen;
    if (!RunFileDialog(m_pPrompts, CZUVAUserPrompts::FileDialogKind::Save, m_strInitialFolder, m_strPath, chosen))
        return 0;
    try {
        if (WriteCsv(chosen) != 0) {
            // The design takes the new name only once its file is there.
            m_strPath = chosen;
            SetModified(0);
            return 1;
        }
    } catch (const std::exception &) {
    }
    Tell(m_pPrompts, kSaveFailed);
    return 0;
}

int CZUVAData::OpenDesign()
{
    if (ConfirmDiscard() == 0)
        return 0;
    std::string chosen;
    if (!RunFileDialog(m_pPrompts, CZUVAUserPrompts::FileDialogKind::Open, m_strInitialFolder, m_strPath, chosen))
        return 0;
    return OpenDesignFile(chosen);
}

int CZUVAData::OpenDesignFile(const std::string &path)
{
    try {
        // A read that fails leaves the design as it was.
        if (ReadCsv(path) != 0) {
            m_strPath = path;
            SetModified(0);
            return 1;
        }
    } catch (const std::exception &) {
    }
    Tell(m_pPrompts, kReadFailed);
    return 0;
}
