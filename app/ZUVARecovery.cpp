#include "app/ZUVARecovery.h"

#include <QCoreApplication>
#include <cstdio>

#include "design/ZUVAFileException.h"
#include "design/ZUVATextMark.h"
#include "design/ZUVAUserPrompts.h"
#include "document/ZUVADocument.h"

namespace {

// Questions keep the style of the other questions: one sentence of what is
// the case, one of what is asked.
constexpr char kRestoreQuestion[] = QT_TRANSLATE_NOOP("ZUVADesign", "保存されていないデザインが残っています。復元しますか？");
// Followed by the name the copy is kept under.
constexpr char kDamagedCopy[] = QT_TRANSLATE_NOOP(
    "ZUVADesign", "保存されていないデザインが壊れているため、復元できません。ファイルは次の名前で残してあります。\n");

}  // namespace

CZUVARecovery::CZUVARecovery(CZUVADocument *document, CZUVAUserPrompts *prompts, const std::string &folder,
                             int intervalMs)
    : m_pDocument(document), m_pPrompts(prompts), m_strFolder(folder), m_File(folder)
{
    if (!m_File.IsUsable())
        std::fprintf(stderr, "zuva: no recovery copies: cannot use the folder %s\n",
                     folder.empty() ? "(none: HOME is not set)" : folder.c_str());
    m_Timer.setInterval(intervalMs);
    connect(&m_Timer, &QTimer::timeout, this, &CZUVARecovery::Update);
    // The state is told after every save, open and new design: a design
    // without unsaved changes needs no copy, and waiting for the timer would
    // leave a saved design offered again after a crash.
    connect(m_pDocument, &CZUVADocument::StateChanged, this, [this] {
        if (m_pDocument->Data().IsModified() == 0)
            RemoveCopy();
    });
}

const char *CZUVARecovery::RestoreQuestion()
{
    return kRestoreQuestion;
}

void CZUVARecovery::OfferLeftCopies()
{
    for (const ZUVALeftCopy &left : ZUVAFindLeftCopies(m_strFolder)) {
        std::string content;
        if (left.damaged || !ZUVAReadRecoveryCopy(left.copyPath, content)) {
            const std::string aside = ZUVASetDamagedCopyAside(left.copyPath);
            if (m_pPrompts != nullptr)
                m_pPrompts->ShowError(QCoreApplication::translate("ZUVADesign", kDamagedCopy).toStdString() +
                                      (aside.empty() ? left.copyPath : aside));
            continue;
        }
        if (m_pPrompts == nullptr || !m_pPrompts->AskYesNo(kRestoreQuestion)) {
            ZUVARemoveRecoveryCopy(left.copyPath);
            continue;
        }
        m_pDocument->RestoreDesign(content, left.originalPath);
        // The copy becomes this editor's own before the old one goes.
        Update();
        if (m_File.HasCopy())
            ZUVARemoveRecoveryCopy(left.copyPath);
        return;
    }
}

void CZUVARecovery::Start()
{
    m_Timer.start();
}

void CZUVARecovery::Finish()
{
    m_Timer.stop();
    Update();
    m_File.GiveUpLock();
}

void CZUVARecovery::Update()
{
    const CZUVAData &data = m_pDocument->Data();
    if (data.IsModified() == 0) {
        RemoveCopy();
        return;
    }
    std::string content = data.FormatCsv();
    if (m_File.HasCopy() && content == m_strWrittenContent && data.GetPath() == m_strWrittenPath)
        return;
    try {
        m_File.Write(content, data.GetPath());
        m_strWrittenContent = std::move(content);
        m_strWrittenPath = data.GetPath();
    } catch (const CZUVAFileException &failure) {
        // Said once: the person is busy editing, and the next try may work.
        if (!m_bWarned)
            std::fprintf(stderr, "zuva: cannot write the recovery copy: %s\n", failure.what());
        m_bWarned = true;
    }
}

void CZUVARecovery::RemoveCopy()
{
    if (!m_File.HasCopy())
        return;
    m_File.Remove();
    m_strWrittenContent.clear();
    m_strWrittenPath.clear();
}

#include "moc_ZUVARecovery.cpp"
