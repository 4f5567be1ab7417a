#pragma once
// "画像から作成": a picture, the design's size in pins (linked by the
// picture's shape unless unlinked), a bead brand, its materials, the most
// colors and dithering, the background left empty, isolated beads and rare
// colors cleaned, with the design shown as beads as the options
// change. The picture is decoded once; each change redoes only what it
// touches (CZUVAImportPreview), on a worker thread, so the dialog keeps
// answering while a large design is worked out; changes made meanwhile are
// worked out together, as the last of them left the options.
#include <QDialog>
#include <QSize>
#include <QThreadPool>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "import/ZUVAImportPreview.h"

class CZUVAData;
class CZUVABeadPreview;
class CZUVAPicturePane;
class QBoxLayout;
class QMimeData;
class CZUVAMaterialChoice;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class CZUVADlgFromPicture : public QDialog {
    Q_OBJECT
public:
    // tell: shows the person a message (a picture that cannot be read).
    CZUVADlgFromPicture(QWidget *parent, std::function<void(const QString &)> tell);
    ~CZUVADlgFromPicture() override;

    // The options and picture folder of the dialog last accepted, kept in
    // the per-user profile at path (an INI file; other groups stay).
    void RestoreOptions(const QString &profilePath);
    void StoreOptions(const QString &profilePath) const;

    // Reads the picture; on failure tells why and keeps what was there.
    bool OpenPicture(const QString &path);
    // The first local file among dropped URLs, or empty.
    static QString DroppedPicture(const QMimeData *data);

    // The controls, for the person's scripted stand-in in tests.
    QSpinBox *WidthBox() const { return m_pWidth; }
    QSpinBox *HeightBox() const { return m_pHeight; }
    QCheckBox *LinkBox() const { return m_pLink; }
    QComboBox *BrandBox() const { return m_pBrand; }
    CZUVAMaterialChoice *Materials() const { return m_pMaterials; }
    QSpinBox *MaxColorsBox() const { return m_pMaxColors; }
    QCheckBox *DitherBox() const { return m_pDither; }
    QComboBox *BackgroundBox() const { return m_pBackground; }
    QSpinBox *ToleranceBox() const { return m_pTolerance; }
    QCheckBox *DespeckleBox() const { return m_pDespeckle; }
    QSpinBox *MinCountBox() const { return m_pMinCount; }
    QCheckBox *OwnedOnlyBox() const { return m_pOwnedOnly; }
    QLabel *Summary() const { return m_pSummary; }
    // The background color picked off the preview (a cell's average color).
    QRgb BackgroundColor() const { return m_BackgroundColor; }
    // As a click on the preview's cell (x, y) does: that cell's color
    // becomes the background.
    void PickBackground(int x, int y);
    CZUVABeadPreview *Preview() const { return m_pPreview; }
    CZUVAPicturePane *PicturePane() const { return m_pPicture; }
    QCheckBox *PictureUnderBox() const { return m_pPictureUnder; }
    QLineEdit *PathBox() const { return m_pPath; }
    QDialogButtonBox *Buttons() const { return m_pButtons; }

    // Brings the preview up to date now (it otherwise waits for the event
    // loop, so a run of changes is drawn once).
    void RefreshNow();
    // The chosen brand's name ("hama").
    std::string BrandName() const;
    // The design as previewed, into design (which the caller made without
    // a settings file); false without one.
    bool MakeDesign(CZUVAData &design);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // The options as the controls show them.
    struct Request {
        ZUVABeadPalette palette;
        QSize size;
        int maxColors = 0;
        ZUVADither dither = ZUVADither::None;
        ZUVACleanupOptions cleanup;
        std::vector<std::int64_t> stock;  // of every palette bead, when made of the beads owned
    };
    // What the preview worked out for a request.
    struct Outcome {
        std::vector<int> pins;
        ZUVADesignQuality quality;
        bool backgroundFound = false;
        std::int64_t stockNeeded = 0, stockAvailable = 0;  // with a stock too short: no pins
    };
    Request CurrentRequest() const;
    // Hands the options to the preview and works out its pins (on whichever
    // thread owns the preview at the time).
    Outcome Work(const Request &request);
    void Start(const Request &request);
    void Show(const Request &request, const Outcome &outcome);
    void ShowBackgroundColor();
    void Browse();
    void OnWidthChanged(int width);
    void OnHeightChanged(int height);
    void ScheduleRefresh();
    void UpdateOkButton();

    std::function<void(const QString &)> m_Tell;
    CZUVAImportPreview m_Import;  // the worker's while m_bBusy
    QThreadPool m_Worker;  // the preview's job, and help for it from the other threads
    bool m_bBusy = false;
    std::optional<Request> m_Pending;  // asked for while the worker was busy
    int m_nGeneration = 0;             // of the latest work started or shown
    bool m_bHavePicture = false;
    bool m_bHaveBeads = false;
    QSize m_PictureSize;  // as shown
    bool m_bRefreshQueued = false;
    bool m_bLinking = false;  // one size box is following the other

    QLineEdit *m_pPath = nullptr;
    QSpinBox *m_pWidth = nullptr;
    QSpinBox *m_pHeight = nullptr;
    QCheckBox *m_pLink = nullptr;
    QComboBox *m_pBrand = nullptr;
    CZUVAMaterialChoice *m_pMaterials = nullptr;
    QSpinBox *m_pMaxColors = nullptr;
    QCheckBox *m_pDither = nullptr;
    QComboBox *m_pBackground = nullptr;
    QLabel *m_pBackgroundSwatch = nullptr;
    QSpinBox *m_pTolerance = nullptr;
    QCheckBox *m_pDespeckle = nullptr;
    QSpinBox *m_pMinCount = nullptr;
    QCheckBox *m_pOwnedOnly = nullptr;
    QRgb m_BackgroundColor = 0xffffffff;
    QLabel *m_pSummary = nullptr;
    CZUVABeadPreview *m_pPreview = nullptr;
    CZUVAPicturePane *m_pPicture = nullptr;
    QCheckBox *m_pPictureUnder = nullptr;
    QBoxLayout *m_pViews = nullptr;
    QString m_strOpenPath;  // the picture shown
    QString m_strFolder;    // where the file dialog starts
    int m_nStartAcross;     // a new picture's design width, unless the picture is smaller
    QDialogButtonBox *m_pButtons = nullptr;
};
