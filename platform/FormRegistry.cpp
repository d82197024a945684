// SPDX-License-Identifier: MIT
#include "platform/FormRegistry.h"

#include <vector>

namespace {
std::vector<QPointer<QWidget>>& Forms()
{
    static std::vector<QPointer<QWidget>> forms;
    return forms;
}
} // namespace

void FormRegistry::Register(QWidget* form)
{
    std::erase_if(Forms(), [](const QPointer<QWidget>& f) { return f.isNull(); });
    Forms().emplace_back(form);
}

void FormRegistry::DestroyAll()
{
    std::vector<QPointer<QWidget>> forms;
    // Emptied before the loop, so a form registered by a destructor cannot disturb the vector
    // being walked.
    forms.swap(Forms());
    // Newest first; a form already gone reads as null, which delete ignores.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        delete it->data();
}
