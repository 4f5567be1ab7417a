/*
 * Keeps the marks of a design and their file in step with the document, driven by its signals.
 * Edits are gathered by a zero-delay timer and then carry the marks over to the new cells, a
 * replaced design leads to a save and a load, and a changed path leads to a save under the new
 * name. Changed marks set a dirty flag and start the save timer; the flag is cleared by a write
 * that succeeds or by a load. The file name follows from the path held here, not from the
 * document's current one.
 */
#include "app/ZUVABuildProgress.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "design/ZUVABuildProgressFile.h"
#include "design/ZUVAFileException.h"
#include "document/ZUVADocument.h"

CZUVABuildProgress::CZUVABuildProgress(CZUVADocument *document, const std::string &folder, QObject *parent)
    : QObject(parent), m_pDocument(document), m_strFolder(folder)
{
    m_SaveTimer.setSingleShot(true);
    m_SaveTimer.setInterval(kSaveDelayMs);
    connect(&m_SaveTimer, &QTimer::timeout, this, &CZUVABuildProgress::SaveNow);
    // However many cells an edit changed, the marks are carried over once.
    m_EditTimer.setSingleShot(true);
    // Fires once control is back at the event loop; a further start() before then only restarts
    // it.
    m_EditTimer.setInterval(0);
    connect(&m_EditTimer, &QTimer::timeout, this, &CZUVABuildProgress::DesignEdited);
    connect(m_pDocument, &CZUVADocument::CellsChanged, &m_EditTimer, qOverload<>(&QTimer::start));
    connect(m_pDocument, &CZUVADocument::BoardReshaped, &m_EditTimer, qOverload<>(&QTimer::start));
    connect(m_pDocument, &CZUVADocument::PaletteChanged, &m_EditTimer, qOverload<>(&QTimer::start));
    connect(m_pDocument, &CZUVADocument::DesignReplaced, this, [this] {
        // The old design's marks are kept before the new one's come.
        m_EditTimer.stop();
        SaveNow();
        Load();
    });
    connect(m_pDocument, &CZUVADocument::StateChanged, this, [this] {
        // Saved under another name: the marks go with the design.
        const std::string &path = m_pDocument->Data().GetPath();
        if (path == m_strPath)
            return;
        // FilePath works from m_strPath, so the old name must be taken before the path changes.
        const std::string old = FilePath();
        m_strPath = path;
        if (m_Marks.MarkedCount() > 0) {
            // Forced, since marks already written under the old name would leave the flag clear
            // and SaveNow would write nothing.
            m_bDirty = true;
            SaveNow();
            if (!old.empty() && old != FilePath())
                std::remove(old.c_str());
        }
    });
    // No file is read here; the marks on disk come in with Load.
    m_strPath = m_pDocument->Data().GetPath();
    m_Marks.Reset(CellsOf(m_pDocument->Data()));
}

// The owner writes what is left (SaveNow) while the design is still there.
CZUVABuildProgress::~CZUVABuildProgress() = default;

// Moves and reads no file; the new folder counts from the next save or load.
void CZUVABuildProgress::SetFolder(const std::string &folder)
{
    m_strFolder = folder;
}

std::string CZUVABuildProgress::FilePath() const
{
    return m_strFolder.empty() ? std::string() : ZUVAProgressFileFor(m_strFolder, m_strPath);
}

// Cells go row by row: in a design 10 wide, (3, 2) is at 2 * 10 + 3 = 23.
ZUVAMarkCells CZUVABuildProgress::CellsOf(const CZUVAData &data)
{
    ZUVAMarkCells cells;
    cells.width = data.GetWidth();
    cells.height = data.GetHeight();
    cells.index.resize(std::size_t(cells.width) * std::size_t(cells.height));
    for (int y = 0; y < cells.height; ++y)
        for (int x = 0; x < cells.width; ++x)
            cells.index[std::size_t(y) * std::size_t(cells.width) + std::size_t(x)] = data.GetPin(x, y);
    for (int i = 0; i < data.GetColorCount(); ++i)
        cells.palette.push_back(data.GetColor(std::uint8_t(i)));
    return cells;
}

void CZUVABuildProgress::MarksEdited()
{
    m_bDirty = true;
    // A running timer is left alone, so steady marking cannot put off the write: marks at 0, 1000
    // and 2500 ms go out together at about 3000 ms.
    if (!m_SaveTimer.isActive())
        m_SaveTimer.start();
}

void CZUVABuildProgress::SaveNow()
{
    m_SaveTimer.stop();
    // Without a folder the flag stays set, so the marks are still due if a folder is given later.
    if (!m_bDirty || m_strFolder.empty())
        return;
    const CZUVAData &data = m_pDocument->Data();
    // A change of size may still be waiting for the edit timer; the marks are fitted now, so that
    // the record's cells have the size of the data its key is made from.
    if (m_Marks.Width() != data.GetWidth() || m_Marks.Height() != data.GetHeight())
        DesignEdited();
    const ZUVAProgressRecord record{m_strPath, ZUVAContentKey(data.FormatCsv()), m_Marks.Cells(), m_Marks.MarkBytes()};
    try {
        ZUVAWriteProgressFile(FilePath(), record);
        // Not reached when the write throws, so the next SaveNow tries again.
        m_bDirty = false;
    } catch (const CZUVAFileException &failure) {
        std::fprintf(stderr, "zuva: cannot keep the building progress: %s\n", failure.what());
    }
}

void CZUVABuildProgress::Load()
{
    const CZUVAData &data = m_pDocument->Data();
    m_strPath = data.GetPath();
    m_bDirty = false;
    m_Marks.Reset(CellsOf(data));
    const std::string file = FilePath();
    ZUVAProgressRecord record;
    const ZUVAProgressRead read = file.empty() ? ZUVAProgressRead::Missing : ZUVAReadProgressFile(file, record);
    if (read == ZUVAProgressRead::Damaged) {
        const std::string aside = ZUVASetProgressAside(file);
        // An empty name back from setting aside means the file is reported under its own name.
        emit DamagedFileSetAside(QString::fromStdString(aside.empty() ? file : aside));
    } else if (read == ZUVAProgressRead::Read && record.designPath == m_strPath &&
               // A design without a file takes back only the marks of the same
               // design (its recovery copy); a new one starts without marks.
               (!m_strPath.empty() || record.contentKey == ZUVAContentKey(data.FormatCsv()))) {
        CZUVABuildMarks kept;
        kept.Reset(record.cells);
        // The stored marks are laid over the stored cells first, so that Rebase can compare those
        // with the present design. If they are refused, the fresh marks from Reset stay.
        if (kept.SetMarkBytes(record.marks)) {
            // The design may have been changed since: only the marks of cells
            // that look the same come back.
            const int dropped = kept.Rebase(CellsOf(data));
            m_Marks = std::move(kept);
            if (dropped > 0) {
                m_bDirty = true;
                emit Told(tr("デザインが変わったため、%n 個のビーズの印を外しました。", nullptr, dropped));
            }
        }
    }
    // Sent even when no file was read, because Reset has already replaced the marks.
    emit MarksReplaced();
}

void CZUVABuildProgress::DesignEdited()
{
    const int before = m_Marks.MarkedCount();
    const int dropped = m_Marks.Rebase(CellsOf(m_pDocument->Data()));
    // Dirty even when no mark is lost, since the cells and the content key in the file may no
    // longer match the design.
    if (before > 0)
        m_bDirty = true;
    emit MarksReplaced();
    if (dropped > 0) {
        emit Told(tr("デザインが変わったため、%n 個のビーズの印を外しました。", nullptr, dropped));
        MarksEdited();
    }
}

#include "moc_ZUVABuildProgress.cpp"
