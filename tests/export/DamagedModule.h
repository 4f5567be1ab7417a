#pragma once
// Damaged copies of the PNG module, as a user may leave one where the
// program looks for it: a copy cut short, something that is no library, or
// no file at all. Shared by the writer's tests and the exporter's.
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace exporttest {

// Makes path a damaged module of the given kind, from the sound module at good.
inline bool MakeDamagedModule(const QString &kind, const QString &good, const QString &path)
{
    if (kind == "FIFO")
        return ::mkfifo(QFile::encodeName(path).constData(), 0755) == 0;
    if (kind == "folder")
        return QDir().mkdir(path);
    if (kind == "a program")  // an ELF file, but one the loader will not take
        return QFile::copy(QCoreApplication::applicationFilePath(), path);
    QFile in(good);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = in.readAll();
    // 8 KB hold the ELF header and the program headers, but not the
    // segments the loader maps behind them: mapped beyond the end of the
    // file, they would kill the program with SIGBUS when touched.
    if (kind == "cut short" && bytes.size() > 16384)
        bytes.truncate(8192);
    else if (kind == "cut in its program headers")
        bytes.truncate(100);
    else if (kind == "junk")
        bytes = QByteArray(300, '\x5a');
    else if (kind == "empty")
        bytes.clear();
    else
        return false;
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() &&
           out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace exporttest
