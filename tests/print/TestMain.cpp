#include <QApplication>

#include "PrintTestSupport.h"
#include "tests/ZUVATestMain.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Before any test touches a printer: libcups reads CUPS_SERVER once.
    printtest::PrivateCups cups;
    printtest::Cups() = &cups;
    if (!cups.IsRunning())
        std::fprintf(stderr, "print tests: no private CUPS server: %s\n", qPrintable(cups.Reason()));
    const int status = zuvatest::RunAll(argc, argv);
    printtest::Cups() = nullptr;
    return status;
}
