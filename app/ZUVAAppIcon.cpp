/*
 * Builds one icon from two pixmap resources, initializing the resources before the paths are used.
 */
#include "app/ZUVAAppIcon.h"

#include "res/ZUVAResources.h"

QIcon ZUVAAppIcon()
{
    ZUVAInitResources();
    QIcon icon;
    icon.addFile(QStringLiteral(":/icon/zuva16.xpm"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/icon/zuva32.xpm"), QSize(32, 32));
    return icon;
}
