#pragma once
// CZUVAApp: starts the program: the per-user profile, the command line, the
// main window with its view, and the message loop; at the end it writes the
// profile.
#include <QStringList>

class CZUVAApp {
public:
    // The whole run; returns the program's exit status.
    int Run(int argc, char **argv);

    // The settings file for the program at executablePath: beside it when
    // that can be written, else in the user's configuration folder.
    static std::string SettingsPath(const QString &executablePath);
};
