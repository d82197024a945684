// SPDX-License-Identifier: MIT
#pragma once

#include "core/DialogService.h"

#include <functional>

// The service the program uses: Qt's boxes, made to look like the classic ones.
class RealDialogs : public DialogService {
public:
    void MessageBox(const QString& text) override;
    QString InputBox(const QString& prompt, const QString& defaultAnswer) override;
    QString OpenFile(const FileDialogRequest& request) override;
    bool Question(const QString& text) override;
    void Beep() override;
    void ShowHelp(const QString& helpFile, int command, int context) override;
    void SetBusyPointer(bool busy) override;

    // The help viewer is supplied by the application layer, which knows where help files live.
    using HelpHandler = std::function<void(const QString&, int, int)>;
    static void SetHelpHandler(HelpHandler handler);

private:
    bool Busy = false;
};
