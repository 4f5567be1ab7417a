#pragma once
// The marks of placed beads for the open design, kept on disk: read back
// when a design is opened (and after a restart), carried over an edit (the
// marks of changed cells go, and how many is told), and written at most once
// per interval after a change, and at once when asked (an ending signal,
// the editor closing, another design coming).
#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

#include "design/ZUVABuildMarks.h"

class CZUVADocument;
class CZUVAData;

class CZUVABuildProgress : public QObject {
    Q_OBJECT
public:
    static constexpr int kSaveDelayMs = 3000;

    // folder: where the progress files live (ZUVAProgressFolder()); empty:
    // the marks are kept for this run only.
    CZUVABuildProgress(CZUVADocument *document, const std::string &folder, QObject *parent = nullptr);
    ~CZUVABuildProgress() override;

    CZUVABuildMarks &Marks() { return m_Marks; }
    void SetFolder(const std::string &folder);
    const std::string &Folder() const { return m_strFolder; }
    // The file of the open design.
    std::string FilePath() const;

    // Marks were made or taken off: written within the interval.
    void MarksEdited();
    // Writes now when anything was not written yet.
    void SaveNow();
    // Reads the open design's marks (as when it was opened).
    void Load();

    // The cells of a design as the marks see them.
    static ZUVAMarkCells CellsOf(const CZUVAData &data);

signals:
    // The marks changed as a whole (another design, marks read back, an edit).
    void MarksReplaced();
    // Something the person should read in the status bar.
    void Told(const QString &message);
    // A damaged progress file was set aside under this name.
    void DamagedFileSetAside(const QString &aside);

private:
    void DesignEdited();

    CZUVADocument *m_pDocument;
    std::string m_strFolder;
    CZUVABuildMarks m_Marks;
    QTimer m_SaveTimer;
    QTimer m_EditTimer;
    bool m_bDirty = false;
    // The design path the marks belong to.
    std::string m_strPath;
};
