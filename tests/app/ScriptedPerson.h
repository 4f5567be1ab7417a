#pragma once
// A scripted person for the file commands: answers come from queues, and
// every question, message and dialog is written to a log in the order asked.
// When a queue runs dry the person says "No" or cancels, and the log shows
// the surplus call.
#include <QFileInfo>
#include <QStringList>
#include <deque>
#include <string>

#include "design/ZUVAUserPrompts.h"

class CScriptedPerson : public CZUVAUserPrompts {
public:
    struct SizeAnswer {
        bool ok;
        std::uint16_t across;
        std::uint16_t down;
    };
    struct FileAnswer {
        bool ok;
        std::string path;
    };

    std::deque<bool> answers;       // to AskYesNo
    std::deque<SizeAnswer> sizes;   // to RunSizeDialog
    std::deque<FileAnswer> files;   // to RunFileDialog
    std::string documents;          // DocumentsFolder()
    QStringList log;

    bool AskYesNo(const std::string &question) override
    {
        log << "ask " + QString::fromStdString(question);
        return Take(answers, false);
    }
    void ShowError(const std::string &message) override { log << "error " + QString::fromStdString(message); }
    bool RunSizeDialog(const std::string &caption, std::uint16_t &across, std::uint16_t &down) override
    {
        log << QStringLiteral("size %1 %2x%3").arg(QString::fromStdString(caption)).arg(across).arg(down);
        const SizeAnswer a = Take(sizes, SizeAnswer{false, 0, 0});
        if (a.ok) {
            across = a.across;
            down = a.down;
        }
        return a.ok;
    }
    bool RunFileDialog(FileDialogKind kind, const std::string &initialFolder, const std::string &initialName,
                       std::string &chosenPath) override
    {
        log << QStringLiteral("%1 in %2 name %3")
                   .arg(kind == FileDialogKind::Open ? "open" : "save", QString::fromStdString(initialFolder),
                        QString::fromStdString(initialName));
        const FileAnswer a = Take(files, FileAnswer{false, {}});
        if (a.ok)
            chosenPath = a.path;
        return a.ok;
    }
    std::string DocumentsFolder() override { return documents; }
    bool FolderExists(const std::string &path) override { return !path.empty() && QFileInfo(QString::fromStdString(path)).isDir(); }

private:
    template <typename T>
    static T Take(std::deque<T> &queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T front = queue.front();
        queue.pop_front();
        return front;
    }
};
