#pragma once
// For a person who reads Japanese the whole interface is Japanese, Qt's own
// texts too (the buttons of message boxes, the file dialogs): Qt's Japanese
// translation. Everyone else reads English: the program's translation.
class QCoreApplication;

// Returns false when the translation is not installed (qt6-translations-l10n).
bool ZUVAInstallJapaneseTranslation(QCoreApplication &app);

// The program's language for app: Qt's Japanese texts beside the program's
// own when the person reads Japanese; otherwise the program's English
// translation (Qt's own texts are English already).
void ZUVAInstallTranslations(QCoreApplication &app);
