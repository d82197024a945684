// SPDX-License-Identifier: MIT
#include "platform/SortedListBox.h"

#include "core/ListCollation.h"

#include <QAbstractListModel>
#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

// The items themselves: a plain vector, so tens of thousands go in with one insertion.
class ListItemModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(Items.size());
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= int(Items.size()))
            return {};
        if (role == Qt::DisplayRole)
            return Items[index.row()].Text().toString();
        // Words are stored filled with spaces; readers speak them without.
        if (role == Qt::AccessibleTextRole)
            return Items[index.row()].Text().trimmed().toString();
        if (role == Qt::UserRole)
            return Items[index.row()].Data;
        return {};
    }

    void Insert(int row, ListItem item)
    {
        beginInsertRows({}, row, row);
        Items.insert(Items.begin() + row, std::move(item));
        endInsertRows();
    }

    void Append(std::vector<ListItem> items)
    {
        if (items.empty())
            return;
        beginInsertRows({}, int(Items.size()), int(Items.size() + items.size()) - 1);
        if (Items.empty()) {
            Items = std::move(items); // a first fill takes the vector whole, without growing one
        } else {
            for (ListItem& item : items)
                Items.push_back(std::move(item));
        }
        endInsertRows();
    }

    void Remove(int row)
    {
        beginRemoveRows({}, row, row);
        Items.erase(Items.begin() + row);
        endRemoveRows();
    }

    std::vector<ListItem> Take()
    {
        beginResetModel();
        std::vector<ListItem> taken = std::move(Items);
        Items.clear();
        endResetModel();
        return taken;
    }

    std::vector<ListItem> Items;
};

SortedListBox::SortedListBox(QWidget* parent) : QListView(parent), Model(new ListItemModel(this))
{
    setModel(Model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                TypedRow = -1;
                if (!Quiet && current.isValid())
                    emit Click();
            });
    // Clicking the item that typing selected changes no row, yet it is the user's choice.
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() != TypedRow)
            return;
        TypedRow = -1;
        emit Click();
    });
}

int SortedListBox::InsertPosition(const QString& text) const
{
    const auto& items = Model->Items;
    const auto at = std::upper_bound(items.begin(), items.end(), text,
                                     [](const QString& t, const ListItem& item) {
                                         return CompareListText(t, item.Text()) < 0;
                                     });
    return int(at - items.begin());
}

int SortedListBox::FirstNotBefore(const QString& text) const
{
    const auto& items = Model->Items;
    const auto at = std::lower_bound(items.begin(), items.end(), text,
                                     [](const ListItem& item, const QString& t) {
                                         return CompareListText(item.Text(), t) < 0;
                                     });
    return int(at - items.begin());
}

void SortedListBox::AddItem(const QString& text, qint32 itemData)
{
    TypedRow = -1;
    ++Changes;
    const int row = InsertPosition(text);
    Quiet = true;
    Model->Insert(row, {text, itemData});
    Quiet = false;
    LastAdded = row;
}

namespace {

// Sorts `items` in list order, equal items in the order given; returns where the last item given
// went.
int SortInListOrder(std::vector<ListItem>& items)
{
    // The collator's order, with a collator key only for the words that need one: words of plain
    // letters sort by their letters, the others by their keys, and the two runs are merged
    // through the collator. Equal items keep the order given. Keys for a whole full list would
    // take more memory than the list itself.
    // One vector of item numbers: the plain words first, then the others, each part sorted, then
    // the two merged in place.
    std::vector<int> order;
    order.reserve(items.size());
    for (int i = 0; i < int(items.size()); ++i)
        if (PlainLetters(items[i].Text()))
            order.push_back(i);
    const size_t plainCount = order.size();
    for (int i = 0; i < int(items.size()); ++i)
        if (!PlainLetters(items[i].Text()))
            order.push_back(i);
    const auto middle = order.begin() + qsizetype(plainCount);
    std::stable_sort(order.begin(), middle, [&items](int a, int b) {
        return ComparePlainLetters(items[a].Text(), items[b].Text()) < 0;
    });
    {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(size_t(order.end() - middle));
        for (auto at = middle; at != order.end(); ++at)
            keys.push_back(ListSortKey(items[*at].Text()));
        std::vector<int> byKey(keys.size());
        std::iota(byKey.begin(), byKey.end(), 0);
        std::stable_sort(byKey.begin(), byKey.end(),
                         [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
        for (int& at : byKey)
            at = middle[at];
        std::copy(byKey.begin(), byKey.end(), middle);
    }
    std::inplace_merge(order.begin(), middle, order.end(), [&items](int a, int b) {
        const int c = CompareListText(items[a].Text(), items[b].Text());
        return c < 0 || (c == 0 && a < b);
    });
    const int last = int(std::find(order.begin(), order.end(), int(items.size()) - 1) - order.begin());
    // Each item moved to its place within the vector itself, so the list is never held twice:
    // place `at` takes the item from order[at], following each cycle round.
    for (size_t start = 0; start < order.size(); ++start) {
        if (order[start] < 0)
            continue;
        ListItem held = std::move(items[start]);
        size_t at = start;
        while (size_t(order[at]) != start) {
            const size_t from = size_t(order[at]);
            items[at] = std::move(items[from]);
            order[at] = -1;
            at = from;
        }
        items[at] = std::move(held);
        order[at] = -1;
    }
    return last;
}

} // namespace

void SortedListBox::AddItems(std::vector<ListItem> items)
{
    if (items.empty())
        return;
    ++Changes;
    if (ListCount() > 0) { // merging into existing items: one at a time keeps it simple
        for (ListItem& item : items)
            AddItem(item.Text().toString(), item.Data);
        return;
    }
    // Items given in order (one list read once for two windows) are taken as they are: equal
    // items keep the order given, so sorting would change nothing.
    const bool inOrder = std::is_sorted(items.begin(), items.end(), [](const ListItem& a, const ListItem& b) {
        return CompareListText(a.Text(), b.Text()) < 0;
    });
    const int last = inOrder ? int(items.size()) - 1 : SortInListOrder(items);
    TypedRow = -1;
    Quiet = true;
    Model->Append(std::move(items));
    Quiet = false;
    LastAdded = last;
}

void SortedListBox::RemoveItem(int index)
{
    TypedRow = -1;
    if (index < 0 || index >= ListCount())
        return;
    ++Changes;
    Quiet = true;
    Model->Remove(index);
    Quiet = false;
}

void SortedListBox::Clear() { TakeItems(); }

std::vector<ListItem> SortedListBox::TakeItems()
{
    TypedRow = -1;
    ++Changes;
    Quiet = true;
    std::vector<ListItem> items = Model->Take();
    Quiet = false;
    LastAdded = -1;
    return items;
}

int SortedListBox::ListCount() const { return int(Model->Items.size()); }

QString SortedListBox::List(int index) const
{
    return index >= 0 && index < ListCount() ? Model->Items[index].Text().toString() : QString();
}

int SortedListBox::FindExact(const QString& text) const
{
    const auto& items = Model->Items;
    const auto found = std::find_if(items.cbegin(), items.cend(),
                                    [&text](const auto& item) { return item.Text() == text; });
    return found == items.cend() ? -1 : int(found - items.cbegin());
}

qint32 SortedListBox::ItemData(int index) const
{
    return index >= 0 && index < ListCount() ? Model->Items[index].Data : 0;
}

int SortedListBox::ListIndex() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

void SortedListBox::Select(int index)
{
    const QModelIndex at = Model->index(index);
    selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect);
}

void SortedListBox::SetListIndex(int index)
{
    TypedRow = -1;
    Quiet = true;
    if (index < 0 || index >= ListCount()) {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
        Quiet = false;
        return;
    }
    Select(index);
    Quiet = false;
    scrollTo(Model->index(index));
    emit Click();
}

int SortedListBox::FollowTypedText(const QString& text)
{
    const int nearest = FirstNotBefore(text);
    const bool equal = nearest < ListCount() && CompareListText(List(nearest), text) == 0;
    Quiet = true;
    if (equal) {
        Select(nearest);
    } else {
        selectionModel()->clearCurrentIndex();
        selectionModel()->clearSelection();
    }
    Quiet = false;
    TypedRow = equal ? nearest : -1;
    if (ListCount() > 0)
        scrollTo(Model->index(std::min(nearest, ListCount() - 1)));
    return equal ? nearest : -1;
}

QRect SortedListBox::ItemRect(int index) const { return visualRect(Model->index(index)); }

void SortedListBox::focusInEvent(QFocusEvent* event)
{
    // Tabbing into a list chooses nothing (Qt would make its first item current, and the window
    // would take that for the user's choice); the arrow keys, Space or a click choose.
    const bool hadCurrent = currentIndex().isValid();
    Quiet = true;
    QListView::focusInEvent(event);
    if (!hadCurrent && currentIndex().isValid())
        selectionModel()->clearCurrentIndex();
    Quiet = false;
}
