#include "platform/SortedListBox.h"

#include "platform/ListCollation.h"

#include <QCollatorSortKey>

#include <algorithm>
#include <numeric>

SortedListBox::SortedListBox(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!Quiet && row >= 0)
            emit Click();
    });
}

int SortedListBox::InsertPosition(const QString& text) const
{
    int low = 0;
    int high = count();
    while (low < high) {
        const int mid = (low + high) / 2;
        if (CompareListText(item(mid)->text(), text) <= 0)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

void SortedListBox::AddItem(const QString& text, qint32 data)
{
    const int row = InsertPosition(text);
    Quiet = true;
    insertItem(row, text);
    Quiet = false;
    Data.insert(Data.begin() + row, data);
    LastAdded = row;
}

void SortedListBox::AddItems(std::vector<ListItem> items)
{
    if (items.empty())
        return;
    if (count() > 0) { // merging into existing items: one at a time keeps it simple
        for (ListItem& item : items)
            AddItem(item.Text, item.Data);
        return;
    }
    std::vector<QCollatorSortKey> keys;
    keys.reserve(items.size());
    for (const ListItem& item : items)
        keys.push_back(ListSortKey(item.Text));
    std::vector<int> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    QStringList texts;
    texts.reserve(qsizetype(items.size()));
    Data.clear();
    Data.reserve(items.size());
    for (int index : order) {
        texts << items[index].Text;
        Data.push_back(items[index].Data);
    }
    Quiet = true;
    addItems(texts);
    Quiet = false;
    LastAdded = int(std::find(order.begin(), order.end(), int(items.size()) - 1) - order.begin());
}

void SortedListBox::RemoveItem(int index)
{
    if (index < 0 || index >= count())
        return;
    Quiet = true;
    delete takeItem(index);
    Quiet = false;
    Data.erase(Data.begin() + index);
}

void SortedListBox::Clear()
{
    Quiet = true;
    clear();
    Quiet = false;
    Data.clear();
    LastAdded = -1;
}

QString SortedListBox::List(int index) const
{
    const QListWidgetItem* it = item(index);
    return it ? it->text() : QString();
}

qint32 SortedListBox::ItemData(int index) const
{
    return index >= 0 && index < int(Data.size()) ? Data[index] : 0;
}

void SortedListBox::SetItemData(int index, qint32 data)
{
    if (index >= 0 && index < int(Data.size()))
        Data[index] = data;
}

void SortedListBox::SetListIndex(int index)
{
    Quiet = true;
    setCurrentRow(index);
    Quiet = false;
    if (index < 0 || index >= count())
        return;
    scrollToItem(item(index));
    emit Click();
}
