// Started as the editor starts: the translations the locale asks for.
#include <QApplication>

#include "app/ZUVATranslation.h"
#include "tests/ZUVATestMain.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    ZUVAInstallTranslations(app);
    return zuvatest::RunAll(argc, argv);
}
