// SPDX-License-Identifier: MIT
#include "core/RunError.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

QString ErrorDescription(int number)
{
    switch (number) {
    case 52: return QStringLiteral("Bad file name or number");
    case 53: return QStringLiteral("File not found");
    case 54: return QStringLiteral("Bad file mode");
    case 55: return QStringLiteral("File already open");
    case 57: return QStringLiteral("Device I/O error");
    case 58: return QStringLiteral("File already exists");
    case 59: return QStringLiteral("Bad record length");
    case 61: return QStringLiteral("Disk full");
    case 62: return QStringLiteral("Input past end of file");
    case 63: return QStringLiteral("Bad record number");
    case 67: return QStringLiteral("Too many files");
    case 70: return QStringLiteral("Permission denied");
    case 74: return QStringLiteral("Can't rename with different drive");
    case 75: return QStringLiteral("Path/File access error");
    case 76: return QStringLiteral("Path not found");
    case 32755: return QStringLiteral("Cancel was selected.");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

RunError RunError::FromNumber(int number) { return RunError{number, ErrorDescription(number), {}}; }

namespace {
RunError Classic(int err, const QString& path)
{
    switch (err) {
    case ENOENT:
        // A missing folder is "path not found"; a missing file in an existing folder is 53.
        if (!path.isEmpty() && !QFileInfo(path).absoluteDir().exists())
            return RunError::FromNumber(ErrorNumber::PathNotFound);
        return RunError::FromNumber(ErrorNumber::FileNotFound);
    case ENOTDIR: return RunError::FromNumber(ErrorNumber::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS: return RunError::FromNumber(ErrorNumber::PermissionDenied);
    case EXDEV: return RunError::FromNumber(ErrorNumber::RenameAcrossDrives);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return RunError::FromNumber(ErrorNumber::DiskFull);
    case EMFILE:
    case ENFILE: return RunError::FromNumber(ErrorNumber::TooManyFiles);
    case EEXIST: return RunError::FromNumber(ErrorNumber::FileAlreadyExists);
    case EIO: return RunError::FromNumber(ErrorNumber::DeviceIO);
    case ENAMETOOLONG:
    case EBADF: return RunError::FromNumber(ErrorNumber::BadFileNameOrNumber);
    default: return RunError::FromNumber(ErrorNumber::PathFileAccess);
    }
}
} // namespace

RunError RunError::FromErrno(int err, const QString& path)
{
    RunError error = Classic(err, path);
    error.Path = path;
    return error;
}
