// SPDX-License-Identifier: MIT
#include "app/TwoPlayerCommands.h"

#include "core/DialogService.h"
#include "core/ListCollation.h"
#include "core/RecordFile.h"
#include "core/Steps.h"
#include "game/TwoPlayerWord.h"
#include "platform/FormRegistry.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <optional>
#include <utility>

using namespace Hangman1;

namespace {

const QString AddWhere = QStringLiteral("TwoPlayerWord - AddToList");

struct TypedWord {
    QString Word;
    QString Hint;
};

// The word typed for the next activation to start.
std::optional<TypedWord>& PendingWord()
{
    static std::optional<TypedWord> pending;
    return pending;
}

// Whether the open list is one to offer `word` to: open, this program may write it, and it has no
// live word the list's search takes for it. Read afresh: another program may have changed it.
bool ListLacksWord(const QString& word)
{
    ListSession& lists = Lists();
    // Replaced by another program since it was opened: the list the path names now is the one.
    if (!lists.WordListPath.isEmpty() && !RecordFile::NamesFileOf(lists.WordListPath, lists.WordListFile))
        OpenWordList();
    if (lists.WordListPath.isEmpty() || !RecordFile::IsOpen(lists.WordListFile))
        return false;
    bool lacks = false;
    TryStep([&] {
        const WordList list = lists.Current();
        if (list.IsReadOnly() || list.MayOnlyBeRead())
            return;
        const int count = RecordCountForLength(RecordFile::LengthOf(lists.WordListFile));
        const std::vector<ListItem> items = ReadLiveItems(lists.WordListFile, count, ItemText::Trimmed);
        lacks = std::none_of(items.begin(), items.end(), [&word](const ListItem& item) {
            return CompareListText(item.Text(), word) == 0;
        });
    });
    return lacks;
}

bool OfferWord(const QString& word, const QString& hint)
{
    const QString list = QFileInfo(Lists().WordListPath).fileName();
    const QString question = hint.isEmpty()
                                 ? QCoreApplication::translate("TwoPlayerCommands",
                                                               "Add \"%1\" to the word list %2?")
                                 : QCoreApplication::translate(
                                       "TwoPlayerCommands", "Add \"%1\" and its hint to the word list %2?");
    return Dialogs().Question(question.arg(word, list));
}

// Appends the word as the editor adds one; a full list or a failed write is reported. The list is
// then opened afresh, so that the next game and every window have it as it is on disk.
void AddToList(const QString& word, const QString& hint)
{
    const WordRecord record = WordRecord::Entered(word, hint);
    if (Lists().Current().Append(AddWhere, record.ToBytes(), [] { OpenWordList(); }) != 0)
        OpenWordList();
}

} // namespace

void PlayTwoPlayers(Hangman&)
{
    TwoPlayerWord& window = Form<TwoPlayerWord>();
    if (window.AskWord(CurrentRound().AccentsByPlainLetter()))
        PendingWord() = TypedWord{window.Word(), window.Hint()};
}

bool StartTypedGame(Hangman& game)
{
    const std::optional<TypedWord> typed = std::exchange(PendingWord(), std::nullopt);
    if (!typed)
        return false;
    game.StartGivenGame(typed->Word, typed->Hint);
    return true;
}

void TwoPlayerResultClosed(Hangman&)
{
    const GameRound& round = CurrentRound();
    if (!round.WordWasGiven())
        return;
    const QString word = round.Word();
    const QString hint = round.Definition();
    if (ListLacksWord(word) && OfferWord(word, hint))
        AddToList(word, hint);
}
