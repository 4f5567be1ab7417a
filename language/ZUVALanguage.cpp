/*
 * Decides from the locale variables and the system's interface languages whether texts stay
 * Japanese, and otherwise loads zuva_en from the first folder where that succeeds. Installing into
 * a Qt application and looking up single texts as std::string share one translator, loaded on
 * first request, so a later change of environment does not replace it.
 */
#include "language/ZUVALanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool IsPlainCLocale(const QString &name)
{
    // "C", "POSIX" and their encodings ("C.UTF-8", "C.utf8", "POSIX.UTF-8").
    const QString base = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    // An empty name means that no locale variable was set, and counts as the C locale.
    return name.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX");
}

QTranslator *LoadProgramTranslator()
{
    if (ZUVASpeaksJapanese())
        return nullptr;
    // Kept for the whole run: an application holds only a pointer to it.
    static QTranslator translator;
    for (const QString &folder : ZUVATranslationFolders())
        if (translator.load(QStringLiteral("zuva_en"), folder))
            return &translator;
    return nullptr;
}

}  // namespace

QString ZUVAMessagesLocale()
{
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

bool ZUVAChoosesJapanese(const QString &messagesLocale, const QStringList &uiLanguages)
{
    if (IsPlainCLocale(messagesLocale) || uiLanguages.isEmpty())
        return true;
    const QString first = uiLanguages.first();
    if (IsPlainCLocale(first))
        return true;
    // Only the first preference decides: "en" before "ja" gives English.
    return QLocale(first).language() == QLocale::Japanese;
}

bool ZUVASpeaksJapanese()
{
    return ZUVAChoosesJapanese(ZUVAMessagesLocale(), QLocale::system().uiLanguages());
}

QStringList ZUVATranslationFolders()
{
    QStringList folders;
    // The running program wherever it is, with or without an application object.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    // The path is empty when the link cannot be resolved; otherwise /opt/x/bin/tool gives
    // /opt/x/share/zuva/translations, searched before the installed folder.
    if (!program.isEmpty())
        folders << QDir::cleanPath(QFileInfo(program).absolutePath() + QStringLiteral("/../share/zuva/translations"));
    const QString installed = QStringLiteral(ZUVA_INSTALLED_TRANSLATIONS);
    if (!folders.contains(installed))
        folders << installed;
    return folders;
}

QTranslator *ZUVAProgramTranslator()
{
    // A null result is kept too, so a failed load is not tried again.
    static QTranslator *const translator = LoadProgramTranslator();
    return translator;
}

bool ZUVAInstallProgramTranslation(QCoreApplication &app)
{
    if (ZUVASpeaksJapanese())
        return true;  // the texts are Japanese already
    QTranslator *translator = ZUVAProgramTranslator();
    return translator != nullptr && app.installTranslator(translator);
}

std::string ZUVATranslated(const char *context, const char *source)
{
    const QTranslator *translator = ZUVAProgramTranslator();
    const QString text = translator != nullptr ? translator->translate(context, source) : QString();
    // An entry missing from the translation comes back empty, so the caller gets the source text
    // instead.
    return text.isEmpty() ? std::string(source) : text.toStdString();
}
