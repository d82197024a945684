// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// A failed platform call: the classic error number and its description.
// Platform routines throw it; callers catch it per step and skip or report.
struct RunError {
    int Number = 0;
    QString Description;
    // The file it concerns, when the call knew it.
    QString Path;

    static RunError FromNumber(int number);
    static RunError FromErrno(int err, const QString& path = {});
};

namespace ErrorNumber {
constexpr int BadFileNameOrNumber = 52;
constexpr int FileNotFound = 53;
constexpr int BadFileMode = 54;
constexpr int DeviceIO = 57;
constexpr int FileAlreadyExists = 58;
constexpr int DiskFull = 61;
constexpr int InputPastEnd = 62;
constexpr int BadRecordNumber = 63;
constexpr int TooManyFiles = 67;
constexpr int PermissionDenied = 70;
constexpr int RenameAcrossDrives = 74;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
constexpr int CancelSelected = 32755;
} // namespace ErrorNumber

QString ErrorDescription(int number);
