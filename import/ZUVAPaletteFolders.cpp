/*
 * Lists the folder found relative to the executable before the one compiled in.
 */
#include "import/ZUVAPaletteFolders.h"

#include <QCoreApplication>
#include <QDir>

std::vector<std::string> ZUVABundledPaletteFolders()
{
    return {QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/zuva/palettes").toStdString(),
            ZUVA_PALETTE_DIR};
}
