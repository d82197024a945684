// SPDX-License-Identifier: MIT
#pragma once

#include "wordlist/WordListText.h"

#include <QAbstractTableModel>

#include <vector>

// One line of an import's text as the preview shows it: the entry read from it and what the
// import does with it. A line the text reader refused has no entry (FromText false) and keeps the
// reader's reason.
struct ImportEntry {
    WordListText::Entry Entry;
    WordListText::Judgement Judged; // its record left out: the import keeps the records
    bool FromText = true;
};

// The preview's table: line, word, definition and what happens, one row an entry. A model, so
// that a text of 32,000 lines is one vector, not 32,000 widgets.
class ImportEntryModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { LineColumn, WordColumn, DefinitionColumn, OutcomeColumn, ColumnCount };

    explicit ImportEntryModel(QObject* parent = nullptr);

    void SetEntries(std::vector<ImportEntry> entries);
    const std::vector<ImportEntry>& Entries() const { return Rows; }
    // The entries, leaving the table empty until they are set again.
    std::vector<ImportEntry> TakeEntries();

    // What the import does with `entry`, as the table says it.
    static QString Outcome(const ImportEntry& entry);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<ImportEntry> Rows;
};
