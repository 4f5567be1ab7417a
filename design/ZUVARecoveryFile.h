#pragma once
// Recovery copies: while a design has unsaved changes, the editor keeps a
// copy of it in the design file format in the recovery folder, so that a
// session that ends without asking (a signal, a crash, a power cut) loses
// little. Each running editor owns one copy, named <stem>.csv, with the
// design's own path in <stem>.path and a lock, <stem>.lock, held for as long
// as the editor runs and removed with it: a copy whose lock nobody holds was
// left behind.
#include <string>
#include <vector>

// $XDG_STATE_HOME/zuva/recovery, or ~/.local/state/zuva/recovery; empty when
// neither variable names a folder.
std::string ZUVARecoveryFolder();

// A copy left behind by an editor that no longer runs.
struct ZUVALeftCopy {
    std::string copyPath;      // <stem>.csv
    std::string originalPath;  // the design's own file; empty for a design without one
    bool damaged = false;      // its path file is longer than any path can be
};

// The copies in folder whose editor is gone, the newest first. Locks nobody
// holds (an editor ended by a crash or a signal leaves them) and side files
// whose copy is gone are removed on the way.
std::vector<ZUVALeftCopy> ZUVAFindLeftCopies(const std::string &folder);

// Reads a copy and checks that it is one the editor wrote, whole: the design
// it holds must give back exactly these bytes. Returns false for a copy that
// cannot be read or is damaged, one larger than any design's file included
// (read no further than that).
bool ZUVAReadRecoveryCopy(const std::string &copyPath, std::string &content);

// Removes a copy and its path file.
void ZUVARemoveRecoveryCopy(const std::string &copyPath);

// Renames a damaged copy (and its path file) so that it is kept but never
// offered again. Returns the new name of the copy, or "" when the rename
// failed (the copy then stays where it was).
std::string ZUVASetDamagedCopyAside(const std::string &copyPath);

// This editor's own copy.
class CZUVARecoveryFile {
public:
    // Creates the folder (for this user only) when missing and takes the lock.
    explicit CZUVARecoveryFile(std::string folder);
    ~CZUVARecoveryFile();  // gives the lock up; a copy on disk stays
    CZUVARecoveryFile(const CZUVARecoveryFile &) = delete;
    CZUVARecoveryFile &operator=(const CZUVARecoveryFile &) = delete;

    // Whether the folder and the lock could be made (else nothing is written).
    bool IsUsable() const { return m_nLock >= 0; }
    const std::string &CopyPath() const { return m_strCopy; }

    // Writes content as the copy and originalPath beside it, each through the
    // safe writer. Throws CZUVAFileException on failure.
    void Write(const std::string &content, const std::string &originalPath);
    // Removes the copy, if there is one.
    void Remove();
    // The editor ends: the lock goes, and a copy on disk is left behind.
    void GiveUpLock();
    bool HasCopy() const { return m_bWritten; }

private:
    std::string m_strFolder;
    std::string m_strCopy, m_strPathFile, m_strLockFile;
    int m_nLock = -1;
    bool m_bWritten = false;
};
