// SPDX-License-Identifier: MIT
#include "core/RunError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>

// Turns failures into RunError values with a classic number, a translated text and, where known,
// the path. A system error enters at FromErrno, Classic picks its number, FromNumber adds the
// text, and the path is set last. Errors found without a system call start at FromNumber and carry
// no path.
QString ErrorDescription(int number)
{
    switch (number) {
    case 52: return QCoreApplication::translate("RunError", "Bad file name or number");
    case 53: return QCoreApplication::translate("RunError", "File not found");
    case 54: return QCoreApplication::translate("RunError", "Bad file mode");
    case 55: return QCoreApplication::translate("RunError", "File already open");
    case 57: return QCoreApplication::translate("RunError", "Device I/O error");
    case 58: return QCoreApplication::translate("RunError", "File already exists");
    case 59: return QCoreApplication::translate("RunError", "Bad record length");
    case 61: return QCoreApplication::translate("RunError", "Disk full");
    case 62: return QCoreApplication::translate("RunError", "Input past end of file");
    case 63: return QCoreApplication::translate("RunError", "Bad record number");
    case 67: return QCoreApplication::translate("RunError", "Too many files");
    case 70: return QCoreApplication::translate("RunError", "Permission denied");
    case 74: return QCoreApplication::translate("RunError", "Can't rename with different drive");
    case 75: return QCoreApplication::translate("RunError", "Path/File access error");
    case 76: return QCoreApplication::translate("RunError", "Path not found");
    case 32755: return QCoreApplication::translate("RunError", "Cancel was selected.");
    // An unlisted number still gets a text and keeps its value: FromNumber(60) has Number 60 with
    // this description.
    default: return QCoreApplication::translate("RunError", "Application-defined or object-defined error");
    }
}

RunError RunError::FromNumber(int number) { return RunError{number, ErrorDescription(number), {}}; }

namespace {
// Several system errors share one number, so the errno cannot be recovered from the result.
RunError Classic(int err, const QString& path)
{
    switch (err) {
    case ENOENT:
        // A missing folder is "path not found"; a missing file in an existing folder is 53.
        if (!path.isEmpty() && !QFileInfo(path).absoluteDir().exists())
            return RunError::FromNumber(ErrorNumber::PathNotFound);
        // Also the answer when no path was given, as there is then no folder to check.
        return RunError::FromNumber(ErrorNumber::FileNotFound);
    case ENOTDIR: return RunError::FromNumber(ErrorNumber::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS: return RunError::FromNumber(ErrorNumber::PermissionDenied);
    case EXDEV: return RunError::FromNumber(ErrorNumber::RenameAcrossDrives);
    // A used-up quota and a file grown past its size limit count as a full disk. RecordFile passes
    // ENOSPC for a write that makes no progress, so that ends as 61 too.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return RunError::FromNumber(ErrorNumber::DiskFull);
    case EMFILE:
    case ENFILE: return RunError::FromNumber(ErrorNumber::TooManyFiles);
    case EEXIST: return RunError::FromNumber(ErrorNumber::FileAlreadyExists);
    case EIO: return RunError::FromNumber(ErrorNumber::DeviceIO);
    case ENAMETOOLONG:
    case EBADF: return RunError::FromNumber(ErrorNumber::BadFileNameOrNumber);
    // Whatever is not listed ends as 75, such as ELOOP from a circle of links.
    default: return RunError::FromNumber(ErrorNumber::PathFileAccess);
    }
}
} // namespace

RunError RunError::FromErrno(int err, const QString& path)
{
    // The error code comes in by value, so the folder check in Classic may change errno without
    // harm.
    RunError error = Classic(err, path);
    error.Path = path;
    return error;
}
