// SPDX-License-Identifier: MIT
#pragma once

#include "editors/ImportEntryModel.h"
#include "platform/ProgramWindow.h"

#include <QByteArray>
#include <QString>

#include <memory>

class Announcer;
class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;

namespace Hangman1 {
class ListImport;
}

// The word list editor's Import: words from a text, TSV or CSV file or from the clipboard, shown
// before anything is written with what will become of each (added, a duplicate, too long, a
// character a list cannot store, a line refused), then added to the list at `listPath` in one
// rewrite under its lock. Shown modally; Cancel, Escape and the close box write nothing.
class ImportPreview : public ProgramWindow {
    Q_OBJECT

public:
    explicit ImportPreview(QString listPath);
    ~ImportPreview() override;

    QPushButton* FileButton = nullptr;
    QPushButton* ClipboardButton = nullptr;
    QLabel* SourceLabel = nullptr;
    QTableView* EntryTable = nullptr;
    QLabel* CountsLabel = nullptr;
    QCheckBox* CutBox = nullptr;
    QPushButton* ImportButton = nullptr;
    QPushButton* CancelButton = nullptr;

    ImportEntryModel& Entries() { return *Model; }
    // The records the import would add now, in the text's order.
    const QByteArray& RecordsToAdd() const;
    // Whether Import wrote the words (the editor then reads the list again).
    bool Imported() const { return Written; }

    // Reads the words of `path` (its first bytes only past the size a preview takes: refused,
    // and said) or of `text` from `source`, and shows what would become of them.
    void ReadFile(const QString& path);
    void ReadText(const QByteArray& text, const QString& source);

    void FileButton_Click();
    void ClipboardButton_Click();
    void CutBox_Click();
    void ImportButton_Click();
    void CancelButton_Click();

    // The largest text a preview reads: room for the 32,767 words of a full list many times over.
    static constexpr qint64 MaxSourceBytes = 16 * 1024 * 1024;

protected:
    void FormHelp() override;

private:
    void NameControls();
    // Judges the entries read against the list as it is now, with the Cut option.
    void Judge();
    void ShowCounts();

    QString ListPath;
    ImportEntryModel* Model = nullptr;
    Announcer* Speech = nullptr;
    std::unique_ptr<Hangman1::ListImport> Plan;
    bool Written = false;
};
