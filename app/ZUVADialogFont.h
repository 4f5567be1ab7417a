#pragma once
// The font of the program's dialogs: 9-point "ＭＳ Ｐゴシック" where it is
// installed, else IPAPGothic (Debian's fonts-ipafont-gothic), else whichever
// font the system has for Japanese.
#include <QFont>

QFont ZUVADialogFont();
