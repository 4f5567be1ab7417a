#pragma once
// A scripted person for printing: each dialog takes its answer from a queue
// (an empty queue cancels), and every dialog and message goes to a log.
#include <QPrinter>
#include <QStringList>
#include <deque>
#include <functional>

#include "print/ZUVADesignPrinter.h"

class CScriptedPrintPrompts : public CZUVAPrintPrompts {
public:
    // What the person does in a dialog before pressing OK; absent: Cancel.
    using Answer = std::function<void(QPrinter &)>;
    std::deque<Answer> pageSetups;
    std::deque<Answer> printDialogs;
    QStringList log;

    bool RunPageSetup(QPrinter &printer) override
    {
        log << QStringLiteral("page setup");
        return Take(pageSetups, printer);
    }
    bool RunPrintDialog(QPrinter &printer, int maxPage) override
    {
        log << QStringLiteral("print dialog 1-%1").arg(maxPage);
        return Take(printDialogs, printer);
    }
    void ShowPrintError(const QString &message) override { log << QStringLiteral("error ") + message; }

    static Answer Ok() { return [](QPrinter &) {}; }

private:
    static bool Take(std::deque<Answer> &queue, QPrinter &printer)
    {
        if (queue.empty())
            return false;
        Answer answer = queue.front();
        queue.pop_front();
        if (!answer)
            return false;
        answer(printer);
        return true;
    }
};
