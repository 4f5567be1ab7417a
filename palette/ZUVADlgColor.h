#pragma once
// CZUVADlgColor: the palette window ("色指定"). One swatch with its pin count
// per color index, a swatch for index 0 that clears cells, a preview of the
// current color and the cell coordinates under the cursor. It reads the
// palette once, when it is created; a new palette means a new window. It
// follows the document: the labels that changed are set again at most once
// a frame (a sixtieth of a second), however many cells a drag or a fill
// changed; whoever asks for a label gets it up to date.
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <vector>

class CZUVAColorSel;
class CZUVAData;
class CZUVADocument;
class QLabel;
class QScrollArea;

class CZUVADlgColor : public QDialog {
    Q_OBJECT
public:
    static constexpr int kEntries = 255;  // color indices 0..254

    // Client size of the fixed-size window of up to 16 colors. A longer
    // palette is laid out in columns of 8 below kSwatchAreaTop, as many as it
    // needs; the window is as wide as they are, up to the screen's width, and
    // the columns scroll sideways beyond that. Its "外す" entry stays under
    // the first column, outside what scrolls.
    static constexpr int kClientWidth = 150;
    static constexpr int kClientHeight = 240;
    static constexpr int kSwatchAreaTop = 55;
    static constexpr int kShortPaletteCount = 17;  // index 0 and 16 colors
    static constexpr int kRowsPerColumn = 8;

    CZUVADlgColor(QWidget *parent, CZUVADocument *document);
    ~CZUVADlgColor() override;

    // Builds the hidden window and its controls from the palette, the counts
    // and the current color as they are now. Nonzero on success; a second
    // call builds nothing and returns 0.
    virtual int Create();

    // Shows the pin count of index as "%4d". Index 0 keeps its "外す" label;
    // indices at or above the color count are ignored.
    void UpdateCountLabel(std::uint8_t index);
    void UpdateAllCounts();
    // Cell coordinates under the cursor, "(%3d,%3d)".
    void ShowPosition(int x, int y);

    // What each swatch's tooltip and the status bar say while the mouse is
    // over it: texts[i] for index i from 1 (an empty text leaves the color's
    // "#rrggbb", which every swatch says until told otherwise).
    void DescribeSwatches(const std::vector<QString> &texts);
    // The bead code of each color (codes[i] for index i from 1), shown
    // beside its count in a palette of more than 16 colors; an empty list
    // takes them away. The columns widen to hold the longest code.
    void ShowBeadCodes(const std::vector<QString> &codes);

    // The controls, for the window's owner and for tests (null where the
    // palette has no such entry); the labels show what is waiting first.
    CZUVAColorSel *GetColorSel(int index) const;
    QLabel *GetCountLabel(int index) const;
    QLabel *GetPositionLabel() const;
    QLabel *GetCodeLabel(int index) const { return index >= 0 && index < kEntries ? m_Code[std::size_t(index)] : nullptr; }
    QScrollArea *GetSwatchArea() const { return m_pSwatchArea; }

    // Takes a swatch's pick before the document does (building on the
    // pegboards chooses a color to show without changing the design): a
    // filter that returns true has handled it. None: the document takes it.
    void SetPickFilter(std::function<bool(std::uint8_t)> filter) { m_PickFilter = std::move(filter); }

    // Where the preview of the current color is painted (client coordinates).
    static QRect PreviewRect() { return QRect(10, 10, 35, 35); }

signals:
    // A swatch of a color was double-clicked: its owner offers beads for it.
    void BeadWanted(std::uint8_t index);

public slots:
    // Marks labels to be set again when the event loop next comes round.
    void QueueCountLabels(const std::bitset<256> &indices);
    void QueueAllCounts();
    void QueuePosition(int x, int y);

    // Enter and Esc never close the palette window.
    void accept() override {}
    void reject() override {}

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void OnInitDialog();
    // Places the entries of a palette of more than 16 colors in columns of 8
    // and sizes the window to them (again when the codes change).
    void LayOutColumns();
    int OnColorSelect(std::uint8_t index);
    void ScheduleRefresh();
    // Sets the labels that are waiting (the labels are shown state, not the window's own).
    void FlushPending() const;

    QPointer<QWidget> m_pParent;
    CZUVADocument *m_pDocument;  // not owned
    const CZUVAData *m_pData;    // the document's, read only
    std::array<CZUVAColorSel *, kEntries> m_ColorSel{};
    std::array<QLabel *, kEntries> m_Count{};
    std::array<QLabel *, kEntries> m_Code{};
    QWidget *m_pPane = nullptr;
    bool m_bColumns = false;  // more than 16 colors
    QLabel *m_pPosition = nullptr;
    QScrollArea *m_pSwatchArea = nullptr;
    bool m_bCreated = false;
    std::function<bool(std::uint8_t)> m_PickFilter;
    QPointer<QWidget> m_pToldSwatch;  // the swatch the status bar speaks of
    // What is waiting to be shown.
    static constexpr int kFrameMs = 16;
    mutable std::bitset<256> m_PendingCounts;
    mutable bool m_bPendingPosition = false;
    int m_nPendingX = 0;
    int m_nPendingY = 0;
    QTimer m_RefreshTimer;
    mutable QElapsedTimer m_LastRefresh;
};
