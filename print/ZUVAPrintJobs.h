#pragma once
// The jobs a print leaves at the print system (the CUPS server that Qt's
// print support sends to). Qt submits the pages drawn so far when the
// painter ends, even when the print was cancelled, and cannot abort a CUPS
// print; the job is withdrawn from the server instead. Each query is made on
// a thread of its own and waited for at most about the bound: a server that
// stalls would otherwise hold the window for minutes.
#include <QString>
#include <chrono>
#include <optional>

// The newest job id the print system has for printer, 0 when it has none;
// nothing when it did not answer in time.
std::optional<int> ZUVANewestPrintJob(const QString &printer, std::chrono::milliseconds bound = std::chrono::seconds(4));

// Cancels this user's newest unfinished job on printer named title whose id
// is above afterId: the one just submitted. False when there was none or the
// print system did not answer in time.
bool ZUVACancelPrintJob(const QString &printer, const QString &title, int afterId,
                        std::chrono::milliseconds bound = std::chrono::seconds(4));
