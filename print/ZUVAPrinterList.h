#pragma once
// The printers the print system (the CUPS server that Qt's print support
// asks) offers, found out within a bound. A server that accepts a
// connection and never answers, or answers once and then falls silent,
// would otherwise hold every CUPS query, and the window waiting on it, for
// minutes.
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

struct ZUVAPrinterList {
    QStringList names;    // as QPrinterInfo names them
    QString defaultName;  // empty when there is no default printer
};

// Asks the print system for its printers and its default one on a thread of
// its own and waits at most about bound for the answers, keeping the windows
// painted and the end signals served meanwhile (input to the windows waits
// until the answer is in). Nothing when the print system did not answer in
// time; an empty list when nothing listens there. The thread asking is left
// to end on its own when it is late.
std::optional<ZUVAPrinterList> ZUVAListPrinters(std::chrono::milliseconds bound = std::chrono::seconds(4));
