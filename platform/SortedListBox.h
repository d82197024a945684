#pragma once

#include "platform/ListItem.h"

#include <QListView>

#include <vector>

class ListItemModel;

// A list box that keeps its items sorted in the list order of CompareListText, each item carrying
// a 32-bit data value. Setting the selected item from code runs the click handling (the Click
// signal) and scrolls it into view; emptying the list or removing an item does not.
class SortedListBox : public QListView {
    Q_OBJECT

public:
    explicit SortedListBox(QWidget* parent = nullptr);

    // Adds one item at its sorted place (after items that compare equal).
    void AddItem(const QString& text, qint32 data = 0);
    // Adds many items at once: one sort, one insertion. Equal items keep the order given.
    void AddItems(std::vector<ListItem> items);
    void RemoveItem(int index);
    void Clear();

    int ListCount() const;
    QString List(int index) const;
    qint32 ItemData(int index) const;
    // Index of the item added last, -1 when none.
    int NewIndex() const { return LastAdded; }

    // The selected item, -1 when none.
    int ListIndex() const;
    void SetListIndex(int index);
    // Where item `index` is drawn, in viewport coordinates.
    QRect ItemRect(int index) const;

signals:
    void Click();

private:
    int InsertPosition(const QString& text) const;
    void Select(int index);

    ListItemModel* Model;
    int LastAdded = -1;
    bool Quiet = false; // selection changes made by Clear/RemoveItem run no click handling
};
