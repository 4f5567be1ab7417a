/*
 * Makes a bead design from a picture, with a preview that follows the options. A change that
 * affects the beads goes to ScheduleRefresh, which gathers the controls into a Request; Start runs
 * Work on it in the pool, and the Outcome comes back to the dialog's thread, where Show draws it.
 * m_Import is used by both threads without a lock: code outside the job waits for the pool before
 * touching it, and m_bBusy keeps a second job from starting beside the first. MakeDesign works
 * everything out once more and fills the design from that.
 */
#include "app/ZUVADlgFromPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <set>

#include "app/ZUVABeadPreview.h"
#include "app/ZUVABrandPalettes.h"
#include "app/ZUVAPicturePane.h"
#include "app/ZUVAMaterialChoice.h"
#include "design/ZUVAData.h"
#include "import/ZUVABeadSelection.h"
#include "import/ZUVABeadStock.h"
#include "import/ZUVADesignSize.h"
#include "import/ZUVAImportDesign.h"

namespace {

// A new design starts this many pins across, or fewer for a small picture.
constexpr int kStartAcross = 64;

// The other side for a given one, as the picture's shape has it, 1..256.
int Follow(int given, int givenSide, int otherSide)
{
    // Without a picture side there is no shape to follow, and dividing by it would fail.
    if (givenSide <= 0)
        return given;
    // For a 640 x 480 picture, 64 across gives 48 down. In a very flat picture the result can
    // round to 0, which the clamp lifts to 1.
    return std::clamp(int(std::lround(double(given) * otherSide / givenSide)), 1, kZUVAImportMaxSide);
}

}  // namespace

// Builds the controls, then the layout, and connects the options last, so the starting values set
// here queue no refresh. tell receives the message when a picture cannot be read and may be empty.
CZUVADlgFromPicture::CZUVADlgFromPicture(QWidget *parent, std::function<void(const QString &)> tell)
    : QDialog(parent), m_Tell(std::move(tell)), m_nStartAcross(kStartAcross)
{
    // One job at a time works out the preview (m_bBusy); the pool's other
    // threads help it choose colors.
    m_Import.SetThreadPool(&m_Worker);
    setWindowTitle(tr("画像から作成"));

    m_pPath = new QLineEdit(this);
    // A path typed or pasted opens as soon as it names a file.
    m_pPath->setPlaceholderText(tr("画像ファイルのパスを入力するか、画像をここにドロップ"));
    // textEdited is sent for the person's typing and not for setText, so OpenPicture can write a
    // path back without opening it twice. A half-typed path that names no file yet is passed over
    // without a message.
    connect(m_pPath, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QString path = text.trimmed();
        if (path != m_strOpenPath && QFileInfo(path).isFile())
            OpenPicture(path);
    });
    setAcceptDrops(true);
    auto *browse = new QPushButton(tr("参照(&B)..."), this);
    connect(browse, &QPushButton::clicked, this, &CZUVADlgFromPicture::Browse);
    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(m_pPath, 1);
    pathRow->addWidget(browse);

    m_pWidth = new QSpinBox(this);
    m_pHeight = new QSpinBox(this);
    for (QSpinBox *box : {m_pWidth, m_pHeight}) {
        box->setRange(1, kZUVAImportMaxSide);
        box->setValue(kStartAcross);
    }
    m_pLink = new QCheckBox(tr("縦横比を保つ(&K)"), this);
    m_pLink->setChecked(true);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->addWidget(m_pWidth);
    sizeRow->addWidget(new QLabel(QStringLiteral("x"), this));
    sizeRow->addWidget(m_pHeight);
    sizeRow->addWidget(m_pLink);
    sizeRow->addStretch(1);

    m_pBrand = new QComboBox(this);
    // The title is for show; the name stored beside it is what BrandName returns and what the
    // settings keep.
    for (const ZUVABrand &brand : ZUVAOfferedBrands())
        m_pBrand->addItem(brand.title, QString::fromStdString(brand.name));
    m_pMaterials = new CZUVAMaterialChoice(this);
    m_pMaxColors = new QSpinBox(this);
    // The special text replaces the number at the minimum, so 0 reads as no limit.
    m_pMaxColors->setRange(0, kZUVADesignMaxColors);
    m_pMaxColors->setSpecialValueText(tr("制限なし"));
    m_pDither = new QCheckBox(tr("ディザリング(&D)"), this);

    // The background: none, the corners' color, or a color picked off the preview.
    m_pBackground = new QComboBox(this);
    // CurrentRequest, PickBackground and the stored settings go by the index of these items (0, 1,
    // 2), so their order must stay.
    m_pBackground->addItem(tr("残す"));
    m_pBackground->addItem(tr("自動 (四隅の色)"));
    m_pBackground->addItem(tr("クリックした色"));
    m_pBackground->setToolTip(tr("プレビューのビーズをクリックすると、そのセルの色を背景にします"));
    m_pBackgroundSwatch = new QLabel(this);
    m_pBackgroundSwatch->setFrameShape(QFrame::Box);
    m_pBackgroundSwatch->setFixedSize(QSize(fontMetrics().height() * 2, fontMetrics().height()));
    m_pTolerance = new QSpinBox(this);
    m_pTolerance->setRange(0, int(ZUVABackground::kMaxTolerance));
    // Taken from a default ZUVABackground, so the dialog and the import start from the same
    // tolerance.
    m_pTolerance->setValue(int(ZUVABackground{}.tolerance));
    auto *backgroundRow = new QHBoxLayout;
    backgroundRow->addWidget(m_pBackground);
    backgroundRow->addWidget(m_pBackgroundSwatch);
    backgroundRow->addStretch(1);
    ShowBackgroundColor();
    m_pDespeckle = new QCheckBox(tr("孤立ビーズを整理する(&I)"), this);
    m_pMinCount = new QSpinBox(this);
    // The upper end is the number of cells in the largest design, the most that one color can
    // have.
    m_pMinCount->setRange(0, kZUVAImportMaxSide * kZUVAImportMaxSide);
    m_pMinCount->setSpecialValueText(tr("まとめない"));
    m_pMinCount->setSuffix(tr(" 個未満"));
    m_pOwnedOnly = new QCheckBox(tr("手持ちのビーズだけで作る"), this);
    m_pOwnedOnly->setToolTip(tr("「手持ちのビーズ」に入力した数より多くはどの色も使いません (ディザリングなし)"));

    auto *form = new QFormLayout;
    // Labels of a row of controls take the first of them to their key.
    auto *pathLabel = new QLabel(tr("画像(&P):"), this);
    pathLabel->setBuddy(browse);
    auto *sizeLabel = new QLabel(tr("ピン数 (横 x 縦)(&S):"), this);
    sizeLabel->setBuddy(m_pWidth);
    form->addRow(pathLabel, pathRow);
    form->addRow(sizeLabel, sizeRow);
    form->addRow(tr("ブランド(&R):"), m_pBrand);
    form->addRow(tr("素材:"), m_pMaterials);
    form->addRow(tr("最大色数(&C):"), m_pMaxColors);
    form->addRow(QString(), m_pDither);
    auto *backgroundLabel = new QLabel(tr("背景(&G):"), this);
    backgroundLabel->setBuddy(m_pBackground);
    form->addRow(backgroundLabel, backgroundRow);
    form->addRow(tr("背景の許容差(&T):"), m_pTolerance);
    form->addRow(QString(), m_pDespeckle);
    form->addRow(tr("少ない色をまとめる(&M):"), m_pMinCount);
    form->addRow(QString(), m_pOwnedOnly);

    m_pPreview = new CZUVABeadPreview(this);
    m_pPicture = new CZUVAPicturePane(this);
    m_pPictureUnder = new QCheckBox(tr("画像をプレビューの下に表示(&U)"), this);
    m_pSummary = new QLabel(this);
    m_pSummary->setWordWrap(true);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The options on the left, scrolled when the screen is too small for
    // them; the picture and its beads on the right, taking what is left.
    auto *options = new QWidget;
    auto *optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->addLayout(form);
    optionsLayout->addWidget(m_pPictureUnder);
    optionsLayout->addStretch(1);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(options);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Its full width when the dialog has room for it beside the views'
    // least, else what is left, scrolled across (set once the dialog's
    // size is known, below).
    const int optionsWidth = options->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
    scroll->setMaximumWidth(optionsWidth + 2 * scroll->frameWidth());
    scroll->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    m_pViews = new QBoxLayout(QBoxLayout::LeftToRight);
    m_pViews->addWidget(m_pPicture, 1);
    m_pViews->addWidget(m_pPreview, 1);
    auto *top = new QHBoxLayout;
    top->addWidget(scroll);
    top->addLayout(m_pViews, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(m_pSummary);
    layout->addWidget(m_pButtons);
    connect(m_pPictureUnder, &QCheckBox::toggled, this, [this](bool under) {
        // The picture was added first, so BottomToTop puts it under the beads and LeftToRight puts
        // it on their left.
        m_pViews->setDirection(under ? QBoxLayout::BottomToTop : QBoxLayout::LeftToRight);
    });
    // As large as suits a picture beside its beads, but never larger than
    // the screen it opens on: the views and then the options shrink.
    const QScreen *screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    QSize wanted(960, 640);
    if (screen != nullptr)
        wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // A control cut off at the edge is a trap; a small preview is not.
    const int viewsLeast = 2 * fontMetrics().averageCharWidth() * 16;
    const int spare = wanted.width() - viewsLeast - layout->contentsMargins().left() -
                      layout->contentsMargins().right() - 2 * std::max(0, top->spacing());
    // With characters 8 wide and options 400 wide, the lower limit is 192. A spare width of 290 is
    // then used as it is, and a negative one becomes 192. Taking the smaller of the two for the
    // lower limit keeps it from passing the upper one, which std::clamp requires.
    scroll->setMinimumWidth(std::clamp(spare, std::min(optionsWidth, fontMetrics().averageCharWidth() * 24),
                                       optionsWidth + 2 * scroll->frameWidth()));
    resize(wanted);

    connect(m_pWidth, &QSpinBox::valueChanged, this, &CZUVADlgFromPicture::OnWidthChanged);
    connect(m_pHeight, &QSpinBox::valueChanged, this, &CZUVADlgFromPicture::OnHeightChanged);
    // Turning the link on keeps the width and fits the height to it; turning it off changes
    // neither.
    connect(m_pLink, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            OnWidthChanged(m_pWidth->value());
    });
    connect(m_pBrand, &QComboBox::currentIndexChanged, this, &CZUVADlgFromPicture::ScheduleRefresh);
    connect(m_pMaterials, &CZUVAMaterialChoice::Changed, this, &CZUVADlgFromPicture::ScheduleRefresh);
    connect(m_pMaxColors, &QSpinBox::valueChanged, this, &CZUVADlgFromPicture::ScheduleRefresh);
    connect(m_pDither, &QCheckBox::toggled, this, &CZUVADlgFromPicture::ScheduleRefresh);
    connect(m_pBackground, &QComboBox::currentIndexChanged, this, &CZUVADlgFromPicture::ScheduleRefresh);
    connect(m_pTolerance, &QSpinBox::valueChanged, this, &CZUVADlgFromPicture::ScheduleRefresh);
    connect(m_pDespeckle, &QCheckBox::toggled, this, &CZUVADlgFromPicture::ScheduleRefresh);
    connect(m_pMinCount, &QSpinBox::valueChanged, this, &CZUVADlgFromPicture::ScheduleRefresh);
    // Within counts, error spread onto neighbours has no bead to go to.
    connect(m_pOwnedOnly, &QCheckBox::toggled, this, [this](bool owned) {
        // The check mark is kept for when the box is enabled again; until then CurrentRequest
        // overrides it.
        m_pDither->setEnabled(!owned);
        ScheduleRefresh();
    });
    connect(m_pPreview, &CZUVABeadPreview::CellClicked, this, &CZUVADlgFromPicture::PickBackground);
    UpdateOkButton();
}

// The running job uses this dialog and m_Import, so it must end before the members are destroyed.
// A result it has posted by then is dropped by Qt along with its receiver.
CZUVADlgFromPicture::~CZUVADlgFromPicture()
{
    m_Worker.waitForDone();
}

namespace {

const QString kOptionsGroup = QStringLiteral("Make from Picture");

}  // namespace

// Loads the options into the controls; a missing or unusable entry falls back to a default or
// leaves the control as it was. The changes send the usual signals, which ScheduleRefresh merges
// into one refresh.
void CZUVADlgFromPicture::RestoreOptions(const QString &profilePath)
{
    QSettings profile(profilePath, QSettings::IniFormat);
    profile.beginGroup(kOptionsGroup);
    m_strFolder = profile.value(QStringLiteral("Folder")).toString();
    // Kept for OpenPicture, which sets the width when a picture arrives. Text that is not a number
    // reads as 0 and is clamped to 1.
    m_nStartAcross = std::clamp(profile.value(QStringLiteral("Width"), kStartAcross).toInt(), 1, kZUVAImportMaxSide);
    // A name that is not among the offered brands gives -1, and the present choice stays.
    const int brand = m_pBrand->findData(profile.value(QStringLiteral("Brand")).toString());
    if (brand >= 0)
        m_pBrand->setCurrentIndex(brand);
    std::set<ZUVABeadMaterial> materials;
    // The parser returns an empty string on success; after anything else the materials are left
    // alone.
    if (ZUVAParseMaterialList(profile.value(QStringLiteral("Materials")).toString().toStdString(), materials).empty())
        m_pMaterials->SetMaterials(materials);
    m_pMaxColors->setValue(profile.value(QStringLiteral("MaxColors"), 0).toInt());
    m_pDither->setChecked(profile.value(QStringLiteral("Dither"), false).toBool());
    m_pBackground->setCurrentIndex(std::clamp(profile.value(QStringLiteral("Background"), 0).toInt(), 0, 2));
    // A color that cannot be read is invalid and does not replace the present one.
    const QColor color(profile.value(QStringLiteral("BackgroundColor")).toString());
    if (color.isValid())
        m_BackgroundColor = color.rgb();
    // The swatch does not follow m_BackgroundColor by itself, so it is redrawn after the
    // assignment.
    ShowBackgroundColor();
    m_pTolerance->setValue(profile.value(QStringLiteral("Tolerance"), m_pTolerance->value()).toInt());
    m_pDespeckle->setChecked(profile.value(QStringLiteral("Despeckle"), false).toBool());
    m_pMinCount->setValue(profile.value(QStringLiteral("MinCount"), 0).toInt());
    m_pPictureUnder->setChecked(profile.value(QStringLiteral("PictureUnder"), false).toBool());
    m_pOwnedOnly->setChecked(profile.value(QStringLiteral("OwnedOnly"), false).toBool());
}

// Writes the entries RestoreOptions reads, under the same keys. The height is not among them,
// because OpenPicture works it out from the width and the shape of the next picture.
void CZUVADlgFromPicture::StoreOptions(const QString &profilePath) const
{
    QSettings profile(profilePath, QSettings::IniFormat);
    profile.beginGroup(kOptionsGroup);
    // With no picture opened the folder stored earlier stays.
    if (!m_strOpenPath.isEmpty())
        profile.setValue(QStringLiteral("Folder"), QFileInfo(m_strOpenPath).absolutePath());
    profile.setValue(QStringLiteral("Width"), m_pWidth->value());
    profile.setValue(QStringLiteral("Brand"), QString::fromStdString(BrandName()));
    QStringList materials;
    for (const ZUVABeadMaterial material : m_pMaterials->Materials())
        materials << QString::fromLatin1(ZUVABeadMaterialWord(material));
    profile.setValue(QStringLiteral("Materials"), materials.join(u','));
    profile.setValue(QStringLiteral("MaxColors"), m_pMaxColors->value());
    profile.setValue(QStringLiteral("Dither"), m_pDither->isChecked());
    profile.setValue(QStringLiteral("Background"), m_pBackground->currentIndex());
    profile.setValue(QStringLiteral("BackgroundColor"), QColor(m_BackgroundColor).name());
    profile.setValue(QStringLiteral("Tolerance"), m_pTolerance->value());
    profile.setValue(QStringLiteral("Despeckle"), m_pDespeckle->isChecked());
    profile.setValue(QStringLiteral("MinCount"), m_pMinCount->value());
    profile.setValue(QStringLiteral("PictureUnder"), m_pPictureUnder->isChecked());
    profile.setValue(QStringLiteral("OwnedOnly"), m_pOwnedOnly->isChecked());
}

void CZUVADlgFromPicture::keyPressEvent(QKeyEvent *event)
{
    // Enter in a number or the picture's path takes what was typed; it does
    // not end the dialog, which a person typing a size does not expect.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    QWidget *focus = focusWidget();
    if (enter && focus != nullptr) {
        if (auto *box = qobject_cast<QAbstractSpinBox *>(focus)) {
            // Commits the typed number, which sends valueChanged and so refreshes the preview if
            // it differs. Returning here keeps Enter from QDialog, which would press the default
            // button.
            box->interpretText();
            return;
        }
        if (focus == m_pPath) {
            // Unlike typing, Enter also tries a path that names no file, so the person is told why
            // it does not open.
            const QString path = m_pPath->text().trimmed();
            if (path != m_strOpenPath)
                OpenPicture(path);
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// Qt delivers the drop only if the drag was accepted on entry, so anything without a usable file
// is turned away here.
void CZUVADlgFromPicture::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedPicture(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void CZUVADlgFromPicture::dropEvent(QDropEvent *event)
{
    const QString path = DroppedPicture(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    OpenPicture(path);
}

// Returns the first local file among the dropped URLs, or an empty string. Folders and web
// addresses are skipped, and further files are not looked at.
QString CZUVADlgFromPicture::DroppedPicture(const QMimeData *data)
{
    if (data == nullptr || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && QFileInfo(url.toLocalFile()).isFile())
            return url.toLocalFile();
    return {};
}

void CZUVADlgFromPicture::Browse()
{
    // Opens at the present picture, or at the folder from the settings if there is none yet.
    // Cancel returns an empty path and changes nothing.
    const QString path = QFileDialog::getOpenFileName(
        this, tr("画像を開く"), m_strOpenPath.isEmpty() ? m_strFolder : m_strOpenPath,
        tr("画像 (*.png *.jpg *.jpeg *.bmp *.gif *.webp *.tif *.tiff);;すべてのファイル (*)"));
    if (!path.isEmpty())
        OpenPicture(path);
}

// Reads the picture and sets a starting size for it. Returns false after telling the person if it
// cannot be read; the path, the shown picture and the size boxes then stay as they were.
bool CZUVADlgFromPicture::OpenPicture(const QString &path)
{
    m_Worker.waitForDone();  // the preview is this thread's again
    m_bBusy = false;
    // encodeName gives the bytes the file system uses for the name, which matters for names
    // outside ASCII. An empty string in return means the picture was read.
    const std::string error = m_Import.ReadPicture(QFile::encodeName(path).toStdString());
    if (!error.empty()) {
        if (m_Tell)
            m_Tell(tr("画像を読み込めませんでした。\n%1\n%2").arg(path, QString::fromStdString(error)));
        return false;
    }
    // Rewritten only if it differs, as setText would move the cursor of someone still typing.
    if (m_pPath->text().trimmed() != path)
        m_pPath->setText(path);
    m_strOpenPath = path;
    m_pPicture->SetPicture(m_Import.GetPicture());
    m_bHavePicture = true;
    // The picture as decoded has the shape of the picture as shown.
    m_PictureSize = m_Import.GetPictureSize();
    QSize own;
    ZUVADesignSize(m_PictureSize, 0, 0, own);
    // A picture whose own size is 40 pins across starts at 40, a larger one at the remembered
    // width.
    const int across = std::min(own.width(), m_nStartAcross);
    // Both boxes are set here, so the flag stops the two slots from adjusting one from the other
    // in between.
    m_bLinking = true;
    m_pWidth->setValue(across);
    m_pHeight->setValue(Follow(across, m_PictureSize.width(), m_PictureSize.height()));
    m_bLinking = false;
    // Needed even though the boxes have slots: if the new picture leads to the same size, setValue
    // sends no signal.
    ScheduleRefresh();
    return true;
}

void CZUVADlgFromPicture::OnWidthChanged(int width)
{
    if (!m_bLinking && m_pLink->isChecked() && m_PictureSize.isValid()) {
        // setValue calls OnHeightChanged at once, and the flag stops it from answering. Without it
        // a 1000 x 300 picture set to 64 across would get 19 down, and 19 would pull the width
        // back to 63.
        m_bLinking = true;
        m_pHeight->setValue(Follow(width, m_PictureSize.width(), m_PictureSize.height()));
        m_bLinking = false;
    }
    ScheduleRefresh();
}

void CZUVADlgFromPicture::OnHeightChanged(int height)
{
    if (!m_bLinking && m_pLink->isChecked() && m_PictureSize.isValid()) {
        m_bLinking = true;
        // The sides are swapped here: for a 640 x 480 picture a height of 48 gives a width of 64.
        m_pWidth->setValue(Follow(height, m_PictureSize.height(), m_PictureSize.width()));
        m_bLinking = false;
    }
    ScheduleRefresh();
}

// Asks for a new preview and returns at once; the controls are read later, when the event loop
// runs again.
void CZUVADlgFromPicture::ScheduleRefresh()
{
    // Several changes in one turn of the event loop (a linked size) draw once.
    if (m_bRefreshQueued)
        return;
    m_bRefreshQueued = true;
    QTimer::singleShot(0, this, [this] {
        // RefreshNow clears the flag when it has done the work itself, and this late call then has
        // nothing to do.
        if (!m_bRefreshQueued)
            return;
        m_bRefreshQueued = false;
        // Read here on the dialog's thread, so the job works from a copy and does not touch the
        // controls.
        const Request request = CurrentRequest();
        // OK follows the beads left at once, not when the preview comes back.
        m_bHaveBeads = !request.palette.empty();
        UpdateOkButton();
        // Only the newest request waits. Three changes during one job lead to one more job, with
        // the last options.
        if (m_bBusy)
            m_Pending = request;
        else
            Start(request);
    });
}

std::string CZUVADlgFromPicture::BrandName() const
{
    return m_pBrand->currentData().toString().toStdString();
}

// Collects the options into one value. The palette is left empty if the brand is not found or the
// materials leave no beads, and Show and the OK button go by that.
CZUVADlgFromPicture::Request CZUVADlgFromPicture::CurrentRequest() const
{
    Request request;
    if (const ZUVABrand *brand = ZUVAFindBrand(BrandName())) {
        request.palette = brand->beads;
        ZUVABeadSelection selection;
        selection.materials = m_pMaterials->Materials();
        // A non-empty return means the selection failed, and the palette is cleared rather than
        // used in part.
        if (!ZUVASelectBeads(request.palette, selection).empty())
            request.palette.clear();
    }
    request.size = QSize(m_pWidth->value(), m_pHeight->value());
    request.maxColors = m_pMaxColors->value();
    request.dither = m_pDither->isChecked() ? ZUVADither::FloydSteinberg : ZUVADither::None;
    // The palette must not be empty here, because front() is called on it below.
    if (m_pOwnedOnly->isChecked() && !request.palette.empty()) {
        // No stock file yet, or one that cannot be read: no beads owned.
        ZUVABeadStock owned;
        ZUVAReadStockFile(ZUVAStockPath(BrandName()), owned);
        ZUVABeadPalette palette = request.palette;
        ZUVAKeepOwnedBeads(palette, owned);
        // An empty palette would be reported as no beads of the chosen materials. One bead is put
        // back so that the import can compare the beads needed with those owned.
        if (palette.empty())
            palette.push_back(request.palette.front());  // counted 0: the cells are still counted
        request.palette = std::move(palette);
        // Counted after the palette has been replaced, so the counts belong to the beads that
        // remain.
        request.stock = ZUVAStockCounts(owned, request.palette);
        // Overrides the check box, which may still be checked while it is disabled.
        request.dither = ZUVADither::None;
    }
    ZUVABackground &background = request.cleanup.background;
    // The indexes are those of the items added in the constructor; anything but 1 and 2 keeps the
    // background.
    background.mode = m_pBackground->currentIndex() == 1   ? ZUVABackground::Mode::Auto
                      : m_pBackground->currentIndex() == 2 ? ZUVABackground::Mode::Color
                                                           : ZUVABackground::Mode::None;
    background.color = ZUVALinearOf(std::uint8_t(qRed(m_BackgroundColor)), std::uint8_t(qGreen(m_BackgroundColor)),
                                     std::uint8_t(qBlue(m_BackgroundColor)));
    background.tolerance = m_pTolerance->value();
    request.cleanup.despeckle = m_pDespeckle->isChecked();
    request.cleanup.minCount = m_pMinCount->value();
    return request;
}

// Runs in the pool when called from Start and on the dialog's thread when called from RefreshNow,
// which waits for the pool first, so two calls do not overlap. It must use only m_Import and the
// request, not the controls.
CZUVADlgFromPicture::Outcome CZUVADlgFromPicture::Work(const Request &request)
{
    m_Import.SetPalette(request.palette);
    m_Import.SetSize(request.size);
    m_Import.SetMaxColors(request.maxColors);
    m_Import.SetDither(request.dither);
    m_Import.SetCleanup(request.cleanup);
    m_Import.SetStock(request.stock);
    Outcome outcome;
    outcome.pins = m_Import.Pins();
    // The two counts are filled in only if the stock falls short; Show takes needed above
    // available as the sign of that.
    if (const ZUVAStockLimit *stock = m_Import.GetStock(); stock != nullptr && !stock->Enough()) {
        outcome.stockNeeded = stock->needed;
        outcome.stockAvailable = stock->available;
    }
    outcome.quality = m_Import.GetQuality();
    outcome.backgroundFound = m_Import.GetBackgroundResult().found;
    return outcome;
}

// Takes the color of the clicked cell as the background and switches to that mode. A click where
// the import has no color to give changes nothing.
void CZUVADlgFromPicture::PickBackground(int x, int y)
{
    m_Worker.waitForDone();  // the preview's cells are this thread's to read
    QRgb color;
    if (!m_Import.CellColor(x, y, color))
        return;
    m_BackgroundColor = color;
    ShowBackgroundColor();
    // Choosing the item refreshes through its signal, but no signal is sent if it is already
    // chosen, so that case asks for the refresh itself.
    if (m_pBackground->currentIndex() == 2)
        ScheduleRefresh();
    else
        m_pBackground->setCurrentIndex(2);
}

void CZUVADlgFromPicture::ShowBackgroundColor()
{
    m_pBackgroundSwatch->setStyleSheet(QStringLiteral("background-color: %1").arg(QColor(m_BackgroundColor).name()));
    m_pBackgroundSwatch->setToolTip(QColor(m_BackgroundColor).name());
}

// Runs one request in the pool. Call it only with no job running: Work would otherwise use
// m_Import from two threads.
void CZUVADlgFromPicture::Start(const Request &request)
{
    m_bBusy = true;
    const int generation = ++m_nGeneration;
    m_Worker.start([this, request, generation] {
        Outcome outcome = Work(request);
        // The inner function is queued to the dialog's thread, as Show changes widgets, which only
        // that thread may do.
        QMetaObject::invokeMethod(
            this,
            [this, request, generation, outcome = std::move(outcome)] {
                if (generation != m_nGeneration)
                    return;  // RefreshNow has shown newer options since
                // Cleared before the waiting request is started, because Start sets it again.
                m_bBusy = false;
                Show(request, outcome);
                if (m_Pending) {
                    // Copied out first, since reset destroys the stored request and Start may lead
                    // to a new one being stored.
                    const Request next = *m_Pending;
                    m_Pending.reset();
                    Start(next);
                }
            },
            Qt::QueuedConnection);
    });
}

// Does the whole refresh before it returns, blocking the dialog while it works. Anything queued or
// waiting is dropped first, as the controls read below already hold the newest options.
void CZUVADlgFromPicture::RefreshNow()
{
    m_bRefreshQueued = false;
    m_Pending.reset();
    m_Worker.waitForDone();
    // If job 5 has finished but its result is still queued, the number becomes 6, and the result
    // finds 5 and leaves without drawing.
    ++m_nGeneration;  // what the worker finished is not shown after this
    m_bBusy = false;
    const Request request = CurrentRequest();
    Show(request, Work(request));
}

// Shows one result in the preview and the summary. request must be the one the outcome came from,
// because the pins are drawn with its palette and size.
void CZUVADlgFromPicture::Show(const Request &request, const Outcome &outcome)
{
    const std::vector<int> &pins = outcome.pins;
    // Stricter than the first guess in ScheduleRefresh, which looks at the palette alone: too few
    // owned beads also disable OK.
    m_bHaveBeads = !request.palette.empty() && !(outcome.stockNeeded > outcome.stockAvailable);
    if (pins.empty()) {
        m_pPreview->Clear();
        // The reasons are tried in this order because without a picture the other two messages
        // would mislead.
        if (!m_bHavePicture)
            m_pSummary->setText(tr("画像を選んでください。"));
        else if (outcome.stockNeeded > outcome.stockAvailable)
            m_pSummary->setText(tr("手持ちのビーズが足りません: %1 個要りますが、使える手持ちは %2 個です。")
                                    .arg(qlonglong(outcome.stockNeeded))
                                    .arg(qlonglong(outcome.stockAvailable)));
        else
            m_pSummary->setText(tr("選んだ素材のビーズがありません。"));
    } else {
        m_pPreview->SetDesign(pins, request.size.width(), request.size.height(), request.palette);
        // The set counts each color once, and -1 stands for no bead: pins -1, 0, 0, 3 give 2
        // colors.
        std::set<int> used(pins.begin(), pins.end());
        used.erase(-1);
        QString summary =
            tr("%1 x %2 ピン、%3 色").arg(request.size.width()).arg(request.size.height()).arg(int(used.size()));
        summary += tr("、孤立ビーズ %1 個、平均の色の差 %2")
                       .arg(qulonglong(outcome.quality.isolated))
                       .arg(QLocale().toString(outcome.quality.meanDifference, 'f', 1));
        if (!request.stock.empty())
            summary += tr("、手持ちのビーズだけ");
        // Said only for the automatic mode, the one that depends on the corners agreeing.
        if (request.cleanup.background.mode == ZUVABackground::Mode::Auto && !outcome.backgroundFound)
            summary += tr("\n四隅の色がそろっていないので、背景は残します。");
        m_pSummary->setText(summary);
    }
    UpdateOkButton();
}

void CZUVADlgFromPicture::UpdateOkButton()
{
    // OK needs both a picture and beads to make it with; whoever changes either flag calls this
    // afterwards.
    m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(m_bHavePicture && m_bHaveBeads);
}

// Fills design from the options as they stand. Returns false and leaves design alone if there are
// no pins.
bool CZUVADlgFromPicture::MakeDesign(CZUVAData &design)
{
    RefreshNow();  // the options as they are now, whatever the worker was at
    const std::vector<int> &pins = m_Import.Pins();
    if (pins.empty())
        return false;
    // Size and palette are taken from the import and not from the controls, so they match the pins
    // just made.
    const QSize size = m_Import.GetSize();
    ZUVAFillDesign(design, size.width(), size.height(), pins, m_Import.GetPalette());
    return true;
}

#include "moc_ZUVADlgFromPicture.cpp"
