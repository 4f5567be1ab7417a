#pragma once
// Where the file dialogs start: the user's documents folder, or the home
// folder where there is none. Shared by the design file dialogs and the
// image export.
#include <QString>

QString ZUVADocumentsFolder();
