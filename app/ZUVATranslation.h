#pragma once
// The whole interface is Japanese, Qt's own texts too (the buttons of message
// boxes, the file dialogs): this loads Qt's Japanese translation.
class QCoreApplication;

// Returns false when the translation is not installed (qt6-translations-l10n).
bool ZUVAInstallJapaneseTranslation(QCoreApplication &app);
