#pragma once
// CZUVADocument: the one open design, its path and its modified flag, and
// the news of every change to it. Everything that changes the design goes
// through here, so whatever shows it (the board, the palette window, the
// window title, the command states) only listens; nobody repeats another's
// bookkeeping.
#include <QObject>
#include <QString>
#include <bitset>
#include <memory>
#include <string>
#include <vector>

#include "design/ZUVAData.h"

class CZUVADocument : public QObject {
    Q_OBJECT
public:
    explicit CZUVADocument(QObject *parent = nullptr);
    // Adopts a design made elsewhere (a test's, or one read beforehand).
    explicit CZUVADocument(std::unique_ptr<CZUVAData> data, QObject *parent = nullptr);
    ~CZUVADocument() override;

    // Everyone reads the design; only the document's calls change it.
    const CZUVAData &Data() const { return *m_pData; }

    // --- Wiring, set once by whoever owns the document ---
    void SetPrompts(CZUVAUserPrompts *prompts) { m_pData->SetPrompts(prompts); }
    void SetSettingsPath(const std::string &path) { m_pData->SetSettingsPath(path); }
    // Writes the zoom and board size to the settings file now.
    void WriteSettings() { m_pData->WriteSettings(); }

    // --- Edits: each is one undo step ---
    void PaintCell(int x, int y, std::uint8_t index);
    void PickColor(std::uint8_t index);
    void ApplyEdit(const std::vector<ZUVACellChange> &cells);
    // A new palette with the cells moved to it (CZUVAData::ReplacePalette).
    void ReplacePalette(const std::vector<COLORREF> &colors, const std::vector<std::uint8_t> &indexMap);
    // Cells set in the same step as colors added to the palette (a paste).
    void ApplyEditWithColors(const std::vector<ZUVACellChange> &cells, const std::vector<COLORREF> &added);
    // A new board size with the design kept at an anchor (CZUVAData::ResizeCanvas).
    void ResizeCanvas(int width, int height, int anchorX, int anchorY);
    void Undo();
    void Redo();

    // --- Whole-design commands (they ask the person through the prompts) ---
    // The first design of a run, sized from the settings file.
    void StartDesign();
    int NewDesign();
    // A design made elsewhere becomes the open one as New makes one: the
    // question about unsaved changes first, then the design without a file,
    // modified, in the bead brand it was made in ("" none). 0 when the
    // person kept the old one.
    int NewDesignFrom(const CZUVAData &made, const std::string &brand);
    // The bead brand the open design was made in; "" for any other design.
    const std::string &GetBrand() const { return m_strBrand; }
    int OpenDesign();
    int OpenDesignFile(const std::string &path);
    int SaveDesign();
    int SaveDesignAs();
    int ChangeSize();
    // A design kept from an editor that ended without saving: opened as
    // unsaved and modified, under the path it had.
    void RestoreDesign(const std::string &content, const std::string &originalPath);
    int ZoomIn();
    int ZoomOut();
    // Any pin size the window shows (CZUVAData::SetViewPinSize); nonzero when it changed.
    int ZoomTo(int pinSize);
    // Nonzero when the design may be discarded (asks about unsaved changes).
    int CanClose();

    // The main window's title for a design path and modified flag.
    static QString TitleFor(const std::string &path, int modified);
    QString Title() const { return TitleFor(m_pData->GetPath(), m_pData->IsModified()); }

signals:
    // Cells changed (their list and the rectangle around them).
    void CellsChanged(const ZUVAChange &change);
    // The pin counts of these indices changed.
    void CountsChanged(const std::bitset<256> &indices);
    void CurrentColorChanged();
    // A new design (New, Open): a new palette, size and contents.
    void DesignReplaced();
    // Every cell and count may have changed, the palette has not (Change Edit Size).
    void BoardReshaped();
    // The palette's colors or their number changed (cells may have too).
    void PaletteChanged();
    void ZoomChanged();
    // The title, the modified flag or what can be undone and redone changed.
    void StateChanged();

private:
    void Announce(const ZUVAChange &change);
    // Tells StateChanged when the path, the modified flag, undo or redo
    // differ from what was last told.
    void AnnounceState();
    // After a command that may have made a new design (done nonzero): tells it, then the state.
    // brand: of the design that came, when one did.
    int AfterDesignCommand(int done, const std::string &brand = {});

    std::unique_ptr<CZUVAData> m_pData;
    std::string m_strBrand;
    bool m_bToldAny = false;
    std::string m_strToldPath;
    int m_nToldModified = -1;
    int m_nToldUndo = -1;
    int m_nToldRedo = -1;
};
