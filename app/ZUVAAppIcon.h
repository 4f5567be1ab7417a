#pragma once
// The program's icon, a red pin, in the sizes drawn for it.
#include <QIcon>

QIcon ZUVAAppIcon();
