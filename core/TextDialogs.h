// SPDX-License-Identifier: MIT
#pragma once

#include "core/DialogService.h"

#include <functional>

// The dialog service of programs without windows: each message box becomes its lines of text,
// handed one by one to `sink`; there is nobody to answer a question, so the input box answers
// nothing, a question is answered No and the file dialog is cancelled.
class TextDialogs : public DialogService {
public:
    explicit TextDialogs(std::function<void(const QString& line)> sink);

    void MessageBox(const QString& text) override;
    QString InputBox(const QString&, const QString&) override { return {}; }
    QString OpenFile(const FileDialogRequest& request) override;
    bool Question(const QString&) override { return false; }
    void Beep() override {}
    void ShowHelp(const QString&, int, int) override {}
    void SetBusyPointer(bool) override {}

    // How many message boxes were shown.
    int Reports = 0;

private:
    std::function<void(const QString&)> Sink;
};
