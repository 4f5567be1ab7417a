#pragma once
// Keeps a recovery copy of the design while it has unsaved changes, and
// offers at start-up the copies that an editor which ended without saving
// left behind. The copy is written on the event loop, at most once per
// interval and only when the design changed since the last copy.
#include <QObject>
#include <QTimer>
#include <string>

#include "design/ZUVARecoveryFile.h"

class CZUVAUserPrompts;
class CZUVADocument;

class CZUVARecovery : public QObject {
    Q_OBJECT
public:
    static constexpr int kDefaultIntervalMs = 30000;

    // folder: where the copies live (ZUVARecoveryFolder()); prompts: how the
    // restore question and the damage report reach the person.
    CZUVARecovery(CZUVADocument *document, CZUVAUserPrompts *prompts, const std::string &folder,
                  int intervalMs = kDefaultIntervalMs);

    // Asks about each copy left behind, newest first, until one is taken
    // back; a copy declined is deleted, a damaged one reported and set aside.
    void OfferLeftCopies();
    // Starts writing copies every interval.
    void Start();
    // Brings the copy up to date now: written when the design has unsaved
    // changes it does not hold yet, removed when there are none.
    void Update();
    // The editor ends: a design with unsaved changes keeps its copy (a
    // session that ended without asking), any other copy goes, and so does
    // the lock. Nothing is written after it.
    void Finish();

    const CZUVARecoveryFile &File() const { return m_File; }

    static const char *RestoreQuestion();

private:
    void RemoveCopy();

    CZUVADocument *m_pDocument;
    CZUVAUserPrompts *m_pPrompts;
    std::string m_strFolder;
    CZUVARecoveryFile m_File;
    QTimer m_Timer;
    // What the copy on disk holds.
    std::string m_strWrittenContent;
    std::string m_strWrittenPath;
    bool m_bWarned = false;
};
