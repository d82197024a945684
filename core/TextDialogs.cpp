// SPDX-License-Identifier: MIT
#include "core/TextDialogs.h"

#include "core/RunError.h"

#include <QStringList>

TextDialogs::TextDialogs(std::function<void(const QString& line)> sink) : Sink(std::move(sink)) {}

void TextDialogs::MessageBox(const QString& text)
{
    ++Reports;
    // The error report's lines end in a lone carriage return and hold one blank line.
    for (const QString& line : text.split(QChar(13), Qt::SkipEmptyParts))
        Sink(line);
}

QString TextDialogs::OpenFile(const FileDialogRequest& request)
{
    if (request.CancelError)
        throw RunError::FromNumber(ErrorNumber::CancelSelected);
    return {};
}
