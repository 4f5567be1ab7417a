/*
 * Asks the print server about this user's jobs and withdraws one of them. Both public functions
 * convert their texts to bytes, then hand ZUVAAskBounded a question that opens its own connection,
 * reads the job list through WithJobs and closes the connection again. An id taken from
 * ZUVANewestPrintJob before a print can serve as the afterId of ZUVACancelPrintJob, which keeps
 * older jobs with the same title from being chosen.
 */
#include "print/ZUVAPrintJobs.h"

#include <cups/cups.h>

#include <algorithm>

#include "print/ZUVAAskBounded.h"

namespace {

// One connection to the server printing uses (cupsServer() reads
// CUPS_SERVER and client.conf as Qt's print support does), each step
// bounded; nothing when it cannot be had.
http_t *Connect(std::chrono::milliseconds bound)
{
    const int msec = int(bound.count());
    // Nobody is asked for a password (libcups would prompt on the terminal).
    cupsSetPasswordCB2([](const char *, http_t *, const char *, const char *, void *) -> const char * { return nullptr; },
                       nullptr);
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, msec, nullptr);
    if (http != nullptr)
        httpSetTimeout(http, msec / 1000.0, nullptr, nullptr);
    return http;
}

// This user's jobs on printer, the unfinished ones only if active.
template <typename Use>
auto WithJobs(http_t *http, const QByteArray &printer, bool active, Use use)
{
    // The list is freed before the result is returned, so use must hand back a value of its own
    // and no pointer into jobs.
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs2(http, &jobs, printer.constData(), 1, active ? CUPS_WHICHJOBS_ACTIVE : CUPS_WHICHJOBS_ALL);
    auto result = use(jobs, count);
    cupsFreeJobs(count, jobs);
    return result;
}

}  // namespace

std::optional<int> ZUVANewestPrintJob(const QString &printer, std::chrono::milliseconds bound)
{
    const QByteArray name = printer.toLocal8Bit();
    // The captures are copies because the thread may still be running after this function has
    // returned and its parameters are gone.
    return ZUVAAskBounded<int>(
        [name, bound]() -> std::optional<int> {
            http_t *http = Connect(bound);
            if (http == nullptr)
                return std::nullopt;
            const std::optional<int> newest = WithJobs(http, name, false, [](cups_job_t *jobs, int count) {
                // A negative count stands for a failed request unless the last status is one of
                // the successful ones, which then counts as no jobs. An empty list gives 0 as
                // well, through the loop below.
                if (count < 0)
                    return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE ? std::optional<int>(0) : std::nullopt;
                int id = 0;
                for (int i = 0; i < count; ++i)
                    id = std::max(id, jobs[i].id);
                return std::optional<int>(id);
            });
            httpClose(http);
            return newest;
        },
        bound);
}

bool ZUVACancelPrintJob(const QString &printer, const QString &title, int afterId, std::chrono::milliseconds bound)
{
    const QByteArray name = printer.toLocal8Bit();
    const QByteArray wanted = title.toUtf8();
    return ZUVAAskBounded<bool>(
               [name, wanted, afterId, bound]() -> std::optional<bool> {
                   http_t *http = Connect(bound);
                   if (http == nullptr)
                       return false;
                   // With afterId 41 and matching titles on jobs 40, 42 and 43, the answer is 43;
                   // 0 means that no job matched.
                   const int id = WithJobs(http, name, true, [&wanted, afterId](cups_job_t *jobs, int count) {
                       int newest = 0;
                       for (int i = 0; i < count; ++i)
                           if (jobs[i].id > afterId && jobs[i].id > newest && jobs[i].title != nullptr &&
                               wanted == jobs[i].title)
                               newest = jobs[i].id;
                       return newest;
                   });
                   // The test for id > 0 must come first, since CUPS takes job id 0 as the
                   // printer's current job and would cancel that one. The last argument 0 cancels
                   // without purging the job.
                   const bool cancelled = id > 0 && cupsCancelJob2(http, name.constData(), id, 0) == IPP_STATUS_OK;
                   httpClose(http);
                   return cancelled;
               },
               bound)
        .value_or(false);
}
