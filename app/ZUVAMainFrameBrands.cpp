// The Beads menu's brand commands: a new design from a picture in a bead
// brand's colors, and the design's colors matched to a brand.
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>

#include "app/ZUVABeadChooser.h"
#include "app/ZUVABrandPalettes.h"
#include "app/ZUVADlgFromPicture.h"
#include "app/ZUVADlgMatchBrand.h"
#include "app/ZUVADlgNewFromBeads.h"
#include "app/ZUVADlgStock.h"
#include "app/ZUVAMainFrame.h"
#include "design/ZUVAUserPrompts.h"
#include "document/ZUVADocument.h"
#include "import/ZUVAImportDesign.h"
#include "import/ZUVAMatchToBrand.h"

namespace {

// The design's colors from entry 1 on.
std::vector<COLORREF> PaletteColors(const CZUVAData &data)
{
    std::vector<COLORREF> colors;
    for (int i = 1; i < data.GetColorCount(); ++i)
        colors.push_back(data.GetColor(std::uint8_t(i)));
    return colors;
}

}  // namespace

void CMainFrame::OnMakeFromPicture(const QString &picture)
{
    CZUVADlgFromPicture dialog(this, [this](const QString &message) {
        if (m_pPrompts != nullptr)
            m_pPrompts->ShowError(message.toStdString());
    });
    if (!m_strProfilePath.isEmpty())
        dialog.RestoreOptions(m_strProfilePath);
    if (!picture.isEmpty())
        dialog.OpenPicture(picture);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!m_strProfilePath.isEmpty())
        dialog.StoreOptions(m_strProfilePath);
    CZUVAData design;  // no settings file: nothing is read from or written to one
    if (!dialog.MakeDesign(design))
        return;
    // As New: the question about unsaved changes, then the design.
    m_pDocument->NewDesignFrom(design, dialog.BrandName());
}

void CMainFrame::OnMatchBrand()
{
    const std::vector<COLORREF> colors = PaletteColors(m_pDocument->Data());
    if (colors.empty()) {
        if (m_pPrompts != nullptr)
            m_pPrompts->ShowError(tr("デザインのパレットに、ブランドの色に合わせる色がありません。").toStdString());
        return;
    }
    CZUVADlgMatchBrand dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ZUVABeadPalette beads = dialog.Beads();
    if (beads.empty())
        return;
    const ZUVABrandMapping mapping = ZUVAMatchToBrand(colors, beads);
    std::vector<COLORREF> matched;
    for (const int bead : mapping.beads)
        matched.push_back(ZUVARgb(beads[std::size_t(bead)].r, beads[std::size_t(bead)].g, beads[std::size_t(bead)].b));
    // Known before the palette window is made anew for the new colors.
    m_strDesignBrand = dialog.BrandName();
    m_pDocument->ReplacePalette(matched, mapping.indexMap);
    // Colors that were already the brand's change nothing, yet are now named by it.
    DescribePaletteSwatches();
}

void CMainFrame::OnBeadStock()
{
    // The design's beads, when every color of it is a bead of one series.
    std::vector<const ZUVABead *> beads;
    const CZUVAData &data = m_pDocument->Data();
    const ZUVABrand *brand = ZUVARecognizeBrand(PaletteColors(data), m_strDesignBrand, beads);
    ZUVABeadStock need;
    if (brand != nullptr)
        for (std::size_t i = 0; i < beads.size(); ++i)
            if (const std::int32_t count = data.GetPinCount(std::uint8_t(i + 1)); count > 0)
                need[beads[i]->code] += count;
    const std::string series = brand != nullptr ? brand->name : m_strDesignBrand;
    CZUVADlgStock dialog(this, series, [this](const QString &message) {
        if (m_pPrompts != nullptr)
            m_pPrompts->ShowError(message.toStdString());
    });
    dialog.SetDesignBeads(series, need);
    dialog.exec();
}

void CMainFrame::DescribePaletteSwatches()
{
    if (m_pPaletteWindow == nullptr)
        return;
    std::vector<const ZUVABead *> beads;
    const ZUVABrand *brand = ZUVARecognizeBrand(PaletteColors(m_pDocument->Data()), m_strDesignBrand, beads);
    if (brand == nullptr)
        return;  // every swatch keeps its color's "#rrggbb"
    std::vector<QString> texts(beads.size() + 1), codes(beads.size() + 1);
    for (std::size_t i = 0; i < beads.size(); ++i) {
        texts[i + 1] = ZUVADescribeBead(*brand, *beads[i]);
        codes[i + 1] = QString::fromStdString(beads[i]->code);
    }
    m_pPaletteWindow->DescribeSwatches(texts);
    m_pPaletteWindow->ShowBeadCodes(codes);
}

void CMainFrame::OnChooseBead(int index)
{
    const CZUVAData &data = m_pDocument->Data();
    if (index <= 0 || index >= data.GetColorCount())
        index = data.GetCurrentColor();
    // The series the palette is, else the one last chosen for the design,
    // else the first.
    std::vector<COLORREF> colors = PaletteColors(data);
    std::vector<const ZUVABead *> known;
    std::string brand = m_strDesignBrand;
    if (const ZUVABrand *recognized = ZUVARecognizeBrand(colors, m_strDesignBrand, known))
        brand = recognized->name;
    else if (!ZUVAFindBrand(brand))
        brand = ZUVABeadSeriesCatalog().front().name;
    const bool canAdd = data.GetColorCount() < CZUVAData::kMaxPaletteCount;
    CZUVABeadChooser chooser(brand, canAdd, this);
    if (chooser.exec() != QDialog::Accepted || chooser.Chosen() == nullptr || chooser.Brand() == nullptr)
        return;
    const ZUVABead &bead = *chooser.Chosen();
    const COLORREF color = ZUVARgb(bead.r, bead.g, bead.b);
    // One edit through the document, undone whole: the palette with the
    // color put in place (or added), every cell keeping its index.
    if (chooser.Adds())
        colors.push_back(color);
    else if (index >= 1 && std::size_t(index) <= colors.size())
        colors[std::size_t(index - 1)] = color;
    else
        return;
    std::vector<std::uint8_t> identity(std::size_t(data.GetColorCount()));
    for (std::size_t i = 0; i < identity.size(); ++i)
        identity[i] = std::uint8_t(i);
    m_strDesignBrand = chooser.Brand()->name;
    m_pDocument->ReplacePalette(colors, identity);
    DescribePaletteSwatches();
}

void CMainFrame::OnNewFromBeads()
{
    std::vector<const ZUVABead *> known;
    const ZUVABrand *recognized = ZUVARecognizeBrand(PaletteColors(m_pDocument->Data()), m_strDesignBrand, known);
    CZUVADlgNewFromBeads dialog(recognized != nullptr ? recognized->name : m_strDesignBrand, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const ZUVABrand *brand = ZUVAFindBrand(dialog.BrandName());
    if (brand == nullptr || brand->beads.empty())
        return;
    CZUVAData design;  // no settings file: nothing is read from or written to one
    ZUVAEmptyBeadDesign(design, dialog.Across(), dialog.Down(), brand->beads);
    // As New: the question about unsaved changes, then the design.
    m_pDocument->NewDesignFrom(design, brand->name);
}

std::vector<QString> CMainFrame::PaletteBeadNames() const
{
    std::vector<const ZUVABead *> beads;
    if (ZUVARecognizeBrand(PaletteColors(m_pDocument->Data()), m_strDesignBrand, beads) == nullptr)
        return {};
    std::vector<QString> names(beads.size() + 1);
    for (std::size_t i = 0; i < beads.size(); ++i)
        names[i + 1] = QString::fromStdString(beads[i]->code + ' ' + beads[i]->name).trimmed();
    return names;
}

// A picture dropped on the window opens in "画像から作成"; nothing else is
// taken (a design file opens through the File menu).
void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    if (!CZUVADlgFromPicture::DroppedPicture(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent *event)
{
    const QString picture = CZUVADlgFromPicture::DroppedPicture(event->mimeData());
    if (picture.isEmpty())
        return;
    event->acceptProposedAction();
    // After the drop ends: the dialog's own loop does not run inside the drag's.
    QTimer::singleShot(0, this, [this, picture] { OnMakeFromPicture(picture); });
}
