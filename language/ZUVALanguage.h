#pragma once
// Which language the program speaks, and its English translation.
//
// The interface is written in Japanese. It stays Japanese when the person's
// interface language is Japanese and under the C and POSIX locales (a bare
// machine, a service, a test run); every other language gets English.
#include <QString>
#include <QStringList>
#include <string>

class QCoreApplication;
class QTranslator;

// The locale that chooses message texts, as the environment names it: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty.
QString ZUVAMessagesLocale();

// The rule on its own: messagesLocale as from ZUVAMessagesLocale(),
// uiLanguages as from QLocale::uiLanguages() (which also reads LANGUAGE).
// Under C or POSIX, LANGUAGE is ignored, as gettext does.
bool ZUVAChoosesJapanese(const QString &messagesLocale, const QStringList &uiLanguages);

// The rule for this process's environment.
bool ZUVASpeaksJapanese();

// The folders searched for the program's translations: <bin>/../share/zuva/
// translations beside the running program (the build tree and any installed
// tree), then the installed prefix's.
QStringList ZUVATranslationFolders();

// The English translation when the rule says English and its file is found,
// else nullptr (the texts stay Japanese). Loaded once; needs no application.
QTranslator *ZUVAProgramTranslator();

// Installs the program's translation into app when there is one; false when
// English is wanted and its file cannot be found or read.
bool ZUVAInstallProgramTranslation(QCoreApplication &app);

// For the command-line tools, which speak std::string: source translated in
// context, as UTF-8 (source itself when there is no translation).
std::string ZUVATranslated(const char *context, const char *source);
