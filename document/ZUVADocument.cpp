// The document: every change to the design goes through it and is told once.
#include "document/ZUVADocument.h"

#include <QFile>

#include "language/ZUVAAppTitleText.h"

CZUVADocument::CZUVADocument(QObject *parent) : CZUVADocument(std::make_unique<CZUVAData>(), parent) {}

// Takes ownership of the design. The other methods use m_pData without a null check, so data must
// not be null.
CZUVADocument::CZUVADocument(std::unique_ptr<CZUVAData> data, QObject *parent)
    : QObject(parent), m_pData(std::move(data))
{
}

// The design's destructor writes the settings file.
CZUVADocument::~CZUVADocument() = default;

// The edit methods pass their result here, so the design has already changed when the first signal
// goes out. One change can raise several signals, with the state compared last. A change with
// nothing set raises none of the specific ones.
void CZUVADocument::Announce(const ZUVAChange &change)
{
    if (change.HasCells())
        emit CellsChanged(change);
    if (change.counts.any())
        emit CountsChanged(change.counts);
    if (change.currentColor)
        emit CurrentColorChanged();
    if (change.palette)
        emit PaletteChanged();
    if (change.reshaped)
        emit BoardReshaped();
    AnnounceState();
}

void CZUVADocument::AnnounceState()
{
    const int modified = m_pData->IsModified(), undo = m_pData->CanUndo(), redo = m_pData->CanRedo();
    // m_bToldAny lets the first call through whatever the values are. After that, if an edit takes
    // modified and undo from 0 to 1 it is told, and a next edit that leaves both at 1 and the path
    // alone is silent.
    if (m_bToldAny && modified == m_nToldModified && undo == m_nToldUndo && redo == m_nToldRedo &&
        m_pData->GetPath() == m_strToldPath)
        return;
    // The told values are stored before the signal, so a slot that calls back into the document
    // compares against the new state and does not tell the same change again.
    m_bToldAny = true;
    m_strToldPath = m_pData->GetPath();
    m_nToldModified = modified;
    m_nToldUndo = undo;
    m_nToldRedo = redo;
    emit StateChanged();
}

void CZUVADocument::PaintCell(int x, int y, std::uint8_t index)
{
    Announce(m_pData->PaintCell(x, y, index));
}

void CZUVADocument::PickColor(std::uint8_t index)
{
    Announce(m_pData->PickColor(index));
}

void CZUVADocument::ApplyEdit(const std::vector<ZUVACellChange> &cells)
{
    Announce(m_pData->ApplyEdit(cells));
}

void CZUVADocument::ReplacePalette(const std::vector<COLORREF> &colors, const std::vector<std::uint8_t> &indexMap)
{
    Announce(m_pData->ReplacePalette(colors, indexMap));
}

void CZUVADocument::ApplyEditWithColors(const std::vector<ZUVACellChange> &cells, const std::vector<COLORREF> &added)
{
    Announce(m_pData->ApplyEditWithColors(cells, added));
}

void CZUVADocument::ResizeCanvas(int width, int height, int anchorX, int anchorY)
{
    Announce(m_pData->ResizeCanvas(width, height, anchorX, anchorY));
}

void CZUVADocument::Undo()
{
    Announce(m_pData->Undo());
}

void CZUVADocument::Redo()
{
    Announce(m_pData->Redo());
}

void CZUVADocument::StartDesign()
{
    // The result is not looked at: the 1 passed on below makes DesignReplaced go out in any case,
    // with the brand cleared.
    m_pData->NewDesign(0);
    AfterDesignCommand(1);
}

int CZUVADocument::NewDesign()
{
    return AfterDesignCommand(m_pData->NewDesign(1));
}

int CZUVADocument::NewDesignFrom(const CZUVAData &made, const std::string &brand)
{
    // A refusal leaves before TakeDesign, so the old design and its brand both stay.
    if (m_pData->ConfirmDiscard() == 0)
        return AfterDesignCommand(0);
    m_pData->TakeDesign(made);
    return AfterDesignCommand(1, brand);
}

int CZUVADocument::OpenDesign()
{
    return AfterDesignCommand(m_pData->OpenDesign());
}

int CZUVADocument::OpenDesignFile(const std::string &path)
{
    return AfterDesignCommand(m_pData->OpenDesignFile(path));
}

int CZUVADocument::AfterDesignCommand(int done, const std::string &brand)
{
    if (done != 0) {
        // Set before the signal so that listeners calling GetBrand get the new design's brand.
        // Callers that pass none clear the old one, while a command that returned 0 leaves it
        // alone.
        m_strBrand = brand;
        emit DesignReplaced();
    }
    // Also when nothing new came: a save before it may have changed the title.
    AnnounceState();
    return done;
}

int CZUVADocument::SaveDesign()
{
    const int done = m_pData->SaveDesign();
    AnnounceState();
    return done;
}

int CZUVADocument::SaveDesignAs()
{
    const int done = m_pData->SaveDesignAs();
    AnnounceState();
    return done;
}

int CZUVADocument::ChangeSize()
{
    const int done = m_pData->ChangeSize();
    // ChangeSize returns only a number, not a ZUVAChange for Announce, so the signal is raised
    // here.
    if (done != 0)
        emit BoardReshaped();
    AnnounceState();
    return done;
}

void CZUVADocument::RestoreDesign(const std::string &content, const std::string &originalPath)
{
    m_pData->RestoreDesign(content, originalPath);
    AfterDesignCommand(1);
}

int CZUVADocument::ZoomIn()
{
    const int done = m_pData->ZoomIn();
    if (done != 0)
        emit ZoomChanged();
    AnnounceState();
    return done;
}

int CZUVADocument::ZoomOut()
{
    const int done = m_pData->ZoomOut();
    if (done != 0)
        emit ZoomChanged();
    AnnounceState();
    return done;
}

int CZUVADocument::ZoomTo(int pinSize)
{
    const int done = m_pData->SetViewPinSize(pinSize);
    if (done != 0)
        emit ZoomChanged();
    AnnounceState();
    return done;
}

int CZUVADocument::CanClose()
{
    const int agreed = m_pData->CanClose();
    // Compared whatever the answer was, because a save made during the question can change the
    // path and the modified flag.
    AnnounceState();
    return agreed;
}

// Works only from its arguments: path "/tmp/a.csv" with modified 1 gives the application title
// followed by " - /tmp/a.csv *". decodeName turns the path's bytes into text the way Qt does for
// file names.
QString CZUVADocument::TitleFor(const std::string &path, int modified)
{
    const QString app = ZUVAAppTitleText();
    QString title = path.empty() ? tr("%1 - (no title)").arg(app)
                                 : app + QStringLiteral(" - ") + QFile::decodeName(QByteArray::fromStdString(path));
    if (modified != 0)
        title += QStringLiteral(" *");
    return title;
}

#include "moc_ZUVADocument.cpp"
