// SPDX-License-Identifier: MIT
#pragma once

// One scratch folder for a fuzz run, in memory (/dev/shm) when the machine has it, so no input
// waits for a disk. Files in it are rewritten in place for every input.
#include <QByteArray>
#include <QString>

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace FuzzScratch {

inline void Check(bool condition)
{
    if (!condition)
        std::abort();
}

inline const QString& Folder()
{
    static const QString folder = [] {
        std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm/lumo-fuzz-XXXXXX"
                                                            : "/tmp/lumo-fuzz-XXXXXX";
        Check(mkdtemp(pattern.data()) != nullptr);
        static const std::string made = pattern;
        std::atexit([] { std::system(("rm -rf '" + made + "'").c_str()); });
        return QString::fromStdString(pattern);
    }();
    return folder;
}

// Replaces the contents of a file in the folder.
inline QString Write(const char* name, const QByteArray& bytes)
{
    QString path = Folder() + QLatin1Char('/') + QLatin1String(name);
    const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Check(fd >= 0);
    Check(::write(fd, bytes.constData(), size_t(bytes.size())) == ssize_t(bytes.size()));
    ::close(fd);
    return path;
}

inline QByteArray Read(const QString& path)
{
    QByteArray bytes;
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return QByteArray("<missing>");
    char buffer[65536];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

} // namespace FuzzScratch
