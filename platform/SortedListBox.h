// SPDX-License-Identifier: MIT
#pragma once

#include "core/ListItem.h"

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
    void AddItem(const QString& text, qint32 itemData = 0);
    // Adds many items at once: one sort, one insertion. Equal items keep the order given.
    void AddItems(std::vector<ListItem> items);
    void RemoveItem(int index);
    void Clear();
    // Empties the list, handing its items over in their order.
    std::vector<ListItem> TakeItems();
    // Counts the changes to the items: equal while the items stay as they were.
    quint64 Revision() const { return Changes; }

    int ListCount() const;
    QString List(int index) const;
    // The first item whose text is exactly `text`, or -1.
    int FindExact(const QString& text) const;
    qint32 ItemData(int index) const;
    // Index of the item added last, -1 when none.
    int NewIndex() const { return LastAdded; }

    // The selected item, -1 when none.
    int ListIndex() const;
    // Selects item `index` and scrolls it into view, running the click handling; an index out of
    // range leaves no item selected, without it.
    void SetListIndex(int index);

    // The typing rule of a search field above this list, for every window that has one: the
    // first item equal to `text` (ignoring case and spaces at both ends, as the list sorts)
    // becomes the selected item and is scrolled into view; any other text leaves no item
    // selected and scrolls the nearest item (the first that sorts after the text, else the last)
    // into view. The click handling never runs, so the window shows the typed text undisturbed;
    // a later click on the item so selected does run it. Returns the selected index or -1.
    int FollowTypedText(const QString& text);
    // Where item `index` is drawn, in viewport coordinates.
    QRect ItemRect(int index) const;

signals:
    void Click();

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    int InsertPosition(const QString& text) const;
    int FirstNotBefore(const QString& text) const;
    void Select(int index);

    ListItemModel* Model;
    int LastAdded = -1;
    quint64 Changes = 0;
    bool Quiet = false; // selection changes made by Clear/RemoveItem run no click handling
    int TypedRow = -1;  // selected by typing, so a click on it still owes the click handling
};
