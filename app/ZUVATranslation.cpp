/*
 * Installs the translator that suits the person's language, chosen by ZUVASpeaksJapanese.
 */
#include "app/ZUVATranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "language/ZUVALanguage.h"

bool ZUVAInstallJapaneseTranslation(QCoreApplication &app)
{
    // installTranslator does not take ownership, so app as parent keeps the translator alive and
    // deletes it at the end.
    auto *translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

void ZUVAInstallTranslations(QCoreApplication &app)
{
    if (ZUVASpeaksJapanese())
        ZUVAInstallJapaneseTranslation(app);
    else
        ZUVAInstallProgramTranslation(app);
}
