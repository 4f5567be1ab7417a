#pragma once
// The real main window with its view, started as the program starts it, with
// a settings file in a temporary folder and a scripted person answering.
#include <QAbstractScrollArea>
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ScriptedPerson.h"
#include "app/ZUVAMainFrame.h"
#include "document/ZUVADocument.h"
#include "palette/ZUVADlgColor.h"
#include "view/ZUVAView.h"

struct EditorFixture {
    QTemporaryDir dir;
    CScriptedPerson person;
    std::unique_ptr<CMainFrame> frame;
    CZUVAView *view = nullptr;

    // settings: the settings file's content ("" for no file).
    explicit EditorFixture(const QByteArray &settings = "[ZUVA]\nPINX=16\nPINY=16\nPINWIDTH=12\n")
    {
        if (!settings.isEmpty()) {
            QFile file(SettingsPath());
            file.open(QIODevice::WriteOnly);
            file.write(settings);
        }
        person.documents = dir.path().toStdString();
        frame = std::make_unique<CMainFrame>(SettingsPath().toStdString(), &person);
        view = frame->GetView();
        // As the program starts: the window is placed before the palette
        // window is put beside it.
        frame->show();
        view->OnInitialUpdate();
        QCoreApplication::processEvents();
    }
    ~EditorFixture()
    {
        frame.reset();
    }

    QString SettingsPath() const { return dir.filePath(QStringLiteral("zuva.ini")); }
    std::string Path(const char *name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    // Setting a test's board up without steps: the program itself has no such
    // way in (the document hands out the design read-only).
    CZUVAData &Data() const { return const_cast<CZUVAData &>(view->GetDocument().Data()); }
    QWidget *Viewport() const { return view->viewport(); }

    // The middle of cell (x, y) in the view's client coordinates.
    QPoint CellPoint(int x, int y) const
    {
        const int p = Data().GetPinSize(), s = p + Data().GetGridWidth();
        return QPoint(x * s + p / 2, y * s + p / 2);
    }
    void Click(Qt::MouseButton button, int x, int y)
    {
        QTest::mouseClick(Viewport(), button, {}, CellPoint(x, y));
        QCoreApplication::processEvents();
    }
    void Run(int id)
    {
        frame->OnCommand(id);
        QCoreApplication::processEvents();
    }
    QString Title() const { return frame->windowTitle(); }
    bool Enabled(int id) const { return frame->GetAction(id)->isEnabled(); }
};
