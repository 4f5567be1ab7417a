#include "res/ZUVAResources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE names a global function, so it must not be called from
// inside a namespace.
void ZUVAInitResources()
{
    Q_INIT_RESOURCE(zuva);
}
