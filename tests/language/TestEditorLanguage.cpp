// The editor in the language it was started in (ZUVA_EXPECTED_LANGUAGE, set
// by the test beside the locale): its menus, keys, prompts and tooltips, its
// window titles and status text, the palette window and one dialog of each
// kind. In English no Japanese character is left anywhere.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>

#include "EditorFixture.h"
#include "EditorTexts.h"
#include "ModalDriver.h"
#include "app/ZUVAAboutDlg.h"
#include "app/ZUVADlgResize.h"
#include "app/ZUVAPatternDialog.h"
#include "commands/ZUVACommandIds.h"
#include "app/ZUVAQtPrompts.h"
#include "design/ZUVAData.h"
#include "palette/ZUVADlgReplaceColor.h"
#include "print/ZUVADesignPrinter.h"
#include "tests/ZUVATestMain.h"
#include "view/ZUVADlgImageFile.h"

namespace {

using OpenDialog = std::function<void()>;

// Covers U+3000 to U+30FF (the ideographic space, CJK punctuation, hiragana and katakana), the
// common kanji from U+4E00 to U+9FFF, and the full-width and half-width forms from U+FF00. A text
// with a single such character, even just a full-width colon, counts as Japanese.
const QRegularExpression kJapanese(QStringLiteral("[\\x{3000}-\\x{30ff}\\x{4e00}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));

// Says which language the test expects, not which one the editor chose; comparing the two is the
// point of the test.
bool English()
{
    // Only the exact value "en" means English. Unset or set to anything else, the Japanese texts
    // are expected.
    return qEnvironmentVariable("ZUVA_EXPECTED_LANGUAGE") == QLatin1String("en");
}

// Both texts are given as UTF-8 literals and just the one chosen is decoded, so a check can name
// the two languages side by side.
QString Pick(const char *japanese, const char *english)
{
    return QString::fromUtf8(English() ? english : japanese);
}

// Every text a dialog shows: its title, labels, buttons, list entries and a
// message box's message.
QStringList TextsOf(QWidget *dialog)
{
    // The title goes in even when empty. The searches below go through all levels of child
    // widgets, so labels inside nested panes and group boxes are found too.
    QStringList texts{dialog->windowTitle()};
    // A message box may also hold its message in a label and so list it twice; that does no harm,
    // as callers only search the list.
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        texts << box->text();
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts << label->text();
    // Button texts keep their & marks, which is why the table in dialogs_data() expects "&Yes" and
    // not "Yes".
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        if (!button->text().isEmpty())
            texts << button->text();
    // Takes all entries and not just the current one, so an untranslated entry is noticed without
    // opening the list.
    for (QComboBox *list : dialog->findChildren<QComboBox *>())
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    return texts;
}

// The texts of the dialog that open() shows; the dialog is then closed.
QStringList ShownTexts(const OpenDialog &open)
{
    QStringList texts;
    // Has to be arranged before open(), which runs a modal dialog and returns only once that is
    // closed. The texts are copied first and the dialog ended after, since the dialogs opened here
    // may be gone when open() returns.
    WhenShown<QDialog>([&texts](QDialog *dialog) {
        texts = TextsOf(dialog);
        dialog->done(QDialog::Rejected);
    });
    open();
    // Still empty if the handler never ran, so a caller looking for an expected text fails instead
    // of passing unnoticed.
    return texts;
}

// Returns the offending texts rather than a yes or no, so that a failed check can print them.
QStringList JapaneseIn(const QStringList &texts)
{
    QStringList found;
    for (const QString &text : texts)
        if (text.contains(kJapanese))
            found << text;
    return found;
}

}  // namespace

// Lets a test table hold a function as a column. The macro must stand at global scope, outside the
// unnamed namespace above.
Q_DECLARE_METATYPE(OpenDialog)

class TestEditorLanguage : public QObject {
    Q_OBJECT

private slots:
    // Checks from the outside in: first the menu titles, then which items there are and in what
    // order, then the texts of each item.
    void menusKeysPromptsAndTooltips()
    {
        EditorFixture f;
        QStringList titles;
        for (QAction *menu : f.frame->menuBar()->actions())
            titles << menu->text();
        QStringList expectedTitles;
        for (const char *title : English() ? kEnglishMenus : kJapaneseMenus)
            expectedTitles << QString::fromUtf8(title);
        // Comparing whole lists catches a missing, an extra and a misplaced menu alike.
        QCOMPARE(titles, expectedTitles);

        QStringList shownItems;
        // Each entry of the menu bar is taken to open a menu. Separators are skipped because
        // kItems has no rows for them.
        for (QAction *menu : f.frame->menuBar()->actions())
            for (QAction *item : menu->menu()->actions())
                if (!item->isSeparator())
                    shownItems << item->objectName();
        QStringList expectedItems;
        for (const ItemTexts &item : kItems)
            expectedItems << QString::fromLatin1(item.name);
        // Comes before the texts are compared, so an item added to the program but not to kItems
        // fails here; the loop below visits only the rows of kItems and would not notice it.
        QCOMPARE(shownItems, expectedItems);

        for (const ItemTexts &item : kItems) {
            auto *action = f.frame->findChild<QAction *>(QString::fromLatin1(item.name));
            // On failure QVERIFY2 leaves the test function, so the lines below never use a null
            // action.
            QVERIFY2(action != nullptr, item.name);
            QCOMPARE(action->text(), Pick(item.jaText, item.enText));
            QCOMPARE(action->shortcut(), QKeySequence(QString::fromLatin1(item.key)));
            QCOMPARE(action->statusTip(), Pick(item.jaPrompt, item.enPrompt));
            if (*item.jaTooltip != '\0')
                QCOMPARE(action->toolTip(), Pick(item.jaTooltip, item.enTooltip));
        }
    }

    void windowsAndStatusBar()
    {
        EditorFixture f;
        QCOMPARE(f.frame->windowTitle(), Pick("ヌラモ - (no title)", "ZUVA - Untitled"));
        // The Japanese message is a single ideographic space, so it looks blank without being an
        // empty string. That character counts as Japanese in kJapanese.
        QCOMPARE(f.frame->statusBar()->currentMessage(), Pick("\u3000", "Ready"));
        QCOMPARE(f.frame->findChild<QToolBar *>()->windowTitle(), Pick("ツール バー", "Toolbar"));

        QWidget *palette = f.frame->GetPaletteWindow();
        QCOMPARE(palette->windowTitle(), Pick("色指定", "Colors"));
        QStringList labels;
        for (QLabel *label : palette->findChildren<QLabel *>())
            labels << label->text();
        // On failure the labels found are printed, joined by bars.
        QVERIFY2(labels.contains(Pick("外す", "Clear")), qPrintable(labels.join(u'|')));
        if (English())
            QVERIFY2(JapaneseIn(labels).isEmpty(), qPrintable(JapaneseIn(labels).join(u'|')));
    }

    // The pattern commands' warnings are titled as every other box.
    void patternWarningIsTitledInTheLanguage()
    {
        EditorFixture f;
        f.Data().SetPin(0, 0, 1, 0);
        // Two dialogs come up during the one Run() below, so both handlers are set beforehand:
        // this one accepts impossible settings, the next one answers the warning they lead to.
        WhenShown<CZUVAPatternDialog>([](CZUVAPatternDialog *dialog) {
            // Looked up by the entry's data, not its visible text, so the same line works in both
            // languages.
            dialog->BoardBox()->setCurrentIndex(dialog->BoardBox()->findData(QStringLiteral("custom")));
            // A board larger than the paper: the pattern cannot be laid out.
            dialog->CustomColumnsBox()->setValue(200);
            // 200 columns at a pitch of 20 make a board 4000 wide in the pitch's unit.
            dialog->CustomPitchBox()->setValue(20.0);
            dialog->accept();
        });
        // Stays empty if no warning appears, and then the comparison at the end fails.
        QString title;
        WhenShown<QMessageBox>([&title](QMessageBox *box) {
            title = box->windowTitle();
            box->accept();
        });
        f.Run(ID_BEADS_EXPORT_PATTERN);
        QCOMPARE(title, Pick("ヌラモ", "ZUVA"));
    }

    // The size dialog's form is laid out for its Japanese words; longer
    // words ("Across") must not be cut.
    void sizeDialogShowsWholeWords()
    {
        CZUVADlgResize dialog(32, 32, QStringLiteral("caption"));
        // Compares the width each label was given with the width its text takes in the label's own
        // font, so the result follows the fonts of the machine running the test.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), qPrintable(label->text()));
    }

    // One dialog of each kind: its texts hold those listed (a table of
    // Japanese and English), and in English nothing Japanese.
    void dialogs_data()
    {
        // The rows hold functions that are called later by dialogs(); building the table opens
        // nothing.
        QTest::addColumn<OpenDialog>("open");
        QTest::addColumn<QStringList>("japanese");
        QTest::addColumn<QStringList>("english");
        // Static, because the functions in the rows run after dialogs_data() has returned and
        // would otherwise refer to destroyed objects.
        static CZUVAQtPrompts prompts(nullptr);
        static CZUVAData data;
        // The caller passes the Japanese text in either language and the prompt translates it:
        // "新規作成" goes in and "New" is expected on the English dialog. The question and file error
        // rows work the same way.
        QTest::newRow("size dialog") << OpenDialog([] {
            std::uint16_t across = 32, down = 32;
            prompts.RunSizeDialog("新規作成", across, down);
        }) << QStringList{"新規作成", "ピン数", "横", "縦", "OK", "キャンセル"}
                                     << QStringList{"New", "Pins", "Across", "Down", "OK", "Cancel"};
        QTest::newRow("question") << OpenDialog([] {
            prompts.AskYesNo("デザインが変更されています。保存しますか？");
        }) << QStringList{"ヌラモ", "デザインが変更されています。保存しますか？"}
                                  << QStringList{"ZUVA", "The design has changed. Do you want to save it?", "&Yes", "&No"};
        QTest::newRow("file error") << OpenDialog([] {
            prompts.ShowError("ファイルの読み込みに失敗しました。");
        }) << QStringList{"ヌラモ", "ファイルの読み込みに失敗しました。"}
                                    << QStringList{"ZUVA", "The file could not be read."};
        QTest::newRow("print error") << OpenDialog([] {
            CZUVAQtPrintPrompts(nullptr).ShowPrintError(zuvaprint::ZUVAPrintText(zuvaprint::kNoPrinter));
        }) << QStringList{"ヌラモ", "プリンターがありません。プリンターを設定してから印刷してください。"}
                                     << QStringList{"ZUVA", "There is no printer. Set up a printer, then print again."};
        QTest::newRow("about box") << OpenDialog([] {
            CAboutDlg dialog;
            dialog.exec();
        }) << QStringList{"バージョン情報", "ヌラモ", "Version 1.0 alpha", "GPL-3.0-or-later", "OK"}
                                   << QStringList{"About ZUVA", "ZUVA", "Version 1.0 alpha", "GPL-3.0-or-later", "OK"};
        QTest::newRow("export dialog") << OpenDialog([] {
            CZUVADlgImageFile dialog(QDir::tempPath(), QStringLiteral("design1.bmp"), true);
            dialog.exec();
        }) << QStringList{"画像ファイル出力", "ピン数情報を付加する"}
                                       << QStringList{"Export Image", "Add the pin counts"};
        // The access keys differ between the languages, F and T against R and N, and are compared
        // along with the words.
        QTest::newRow("replace color") << OpenDialog([] {
            CZUVADlgReplaceColor dialog(data);
            dialog.exec();
        }) << QStringList{"色の置き換え", "置き換える色(&F):", "新しい色(&T):", "外す"}
                                       << QStringList{"Replace Color", "Color to &replace:", "&New color:", "Clear"};
    }
    void dialogs()
    {
        QFETCH(OpenDialog, open);
        QFETCH(QStringList, japanese);
        QFETCH(QStringList, english);
        const QStringList texts = ShownTexts(open);
        // The listed texts must be among those shown; others may be there too. In English the
        // check below covers the unlisted ones as well, by refusing Japanese characters in any of
        // them.
        for (const QString &expected : English() ? english : japanese)
            QVERIFY2(texts.contains(expected), qPrintable(expected + " not in: " + texts.join(u'|')));
        if (English())
            QVERIFY2(JapaneseIn(texts).isEmpty(), qPrintable(JapaneseIn(texts).join(u'|')));
    }
};

ZUVA_REGISTER_TEST(TestEditorLanguage)
#include "TestEditorLanguage.moc"
