#pragma once
// The application's title as the person reads it: "ヌラモ" in Japanese,
// "ZUVA" in English. Message boxes are captioned with it and the main
// window's title begins with it.
#include <QCoreApplication>
#include <QString>
#include <string_view>

#include "commands/ZUVAAppTitle.h"

// The translation tools read the title here; it must stay kZUVAAppTitle.
static_assert(std::string_view(QT_TRANSLATE_NOOP("ZUVAAppTitle", "ヌラモ")) == kZUVAAppTitle);

inline QString ZUVAAppTitleText()
{
    return QCoreApplication::translate("ZUVAAppTitle", kZUVAAppTitle);
}
