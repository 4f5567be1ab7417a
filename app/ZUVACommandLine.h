#pragma once
// The command line, parsed without side effects: arguments in (without the
// program name), the shell command and its names out.
//
// Rules, argument by argument:
// - An argument beginning with "/" or "-" is a switch named by the rest of
//   it. "p", "pt" and "dde" are matched with case; "Register", "Regserver",
//   "Unregister", "Unregserver", "Embedding" and "Automation" without.
// - A "-" argument with any other name is ignored. A "/" argument with any
//   other name is a file name: on Linux an absolute path begins with "/", so
//   "zuva /home/me/heart.csv" opens that file. The test is on the name alone,
//   so "/P" (not "p") is a file name too, while "-P" and "-x" are ignored.
// - "--help" and "--version", exactly, set the help and version flags.
// - The first file name is the design to open or print. Once /pt has been
//   seen, the next three file names are the printer, driver and port; any
//   other file name, and any empty argument, is ignored.
// - The last command switch wins. Without one, a file name means Open.
#include <QString>
#include <QStringList>

enum class ZUVAShellCommand {
    New,         // no file: a new design from the settings
    Open,        // the file name
    Print,       // /p: print the file on the default printer
    PrintTo,     // /pt: print the file on the named printer
    Register,    // /Register, /Regserver
    Unregister,  // /Unregister, /Unregserver
    Dde,         // /dde
};

struct ZUVACommandLine {
    ZUVAShellCommand command = ZUVAShellCommand::New;
    QString fileName;
    QString printerName;  // /pt's three names
    QString driverName;
    QString portName;
    bool embedding = false;   // /Embedding
    bool automation = false;  // /Automation
    bool help = false;        // --help
    bool version = false;     // --version
};

ZUVACommandLine ZUVAParseCommandLine(const QStringList &args);

// What "zuva --help" and "zuva --version" print.
QString ZUVAUsageText();
QString ZUVAVersionText();
