/*
 * Returns the documents folder if it exists on disk, otherwise the home folder.
 */
#include "view/ZUVADocumentsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ZUVADocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}
