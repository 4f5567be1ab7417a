/*
 * Hands out the version and desktop id that the build supplies as macros.
 */
#include "language/ZUVAIdentity.h"

const char *ZUVAVersion()
{
    return ZUVA_VERSION;
}

std::string ZUVAVersionLine(const char *program)
{
    return std::string(program) + " (ZUVA) " + ZUVAVersion();
}

const char *ZUVADesktopId()
{
    return ZUVA_APP_ID;
}
