// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <cstring>
#include <utility>

// One item of a sorted list control: its text and its 32-bit item data.
// A text of up to InlineLength UTF-16 units, as every word of a list is (the record's word field
// is 11 bytes), is kept in the item itself; only a longer one gets a string of its own. A full list
// has 32,767 items, and a heap string each was most of the memory the game's list took.
class ListItem {
public:
    static constexpr int InlineLength = 11;

private:
    // The text's units, or for a longer text the bytes of a pointer to its string: kept as bytes,
    // the pointer asks no 8-byte alignment, and the item takes 28 bytes.
    char16_t Short[InlineLength] = {};
    quint8 Length = 0;

public:
    qint32 Data = 0;

    ListItem() = default;
    ListItem(QStringView text, qint32 data = 0) : Data(data) { SetText(text); }
    ListItem(const QString& text, qint32 data = 0) : ListItem(QStringView(text), data) {}
    ListItem(const ListItem& other) : Data(other.Data) { SetText(other.Text()); }
    ListItem(ListItem&& other) noexcept : Data(other.Data) { Take(other); }
    ListItem& operator=(const ListItem& other)
    {
        if (this != &other) {
            ListItem copy(other);
            *this = std::move(copy);
        }
        return *this;
    }
    ListItem& operator=(ListItem&& other) noexcept
    {
        if (this != &other) {
            Release();
            Data = other.Data;
            Take(other);
        }
        return *this;
    }
    ~ListItem() { Release(); }

    QStringView Text() const { return Length == OnHeap ? QStringView(*Long()) : QStringView(Short, Length); }

private:
    static constexpr quint8 OnHeap = 0xff;

    void SetText(QStringView text)
    {
        if (text.size() <= InlineLength) {
            if (!text.isEmpty())
                std::memcpy(Short, text.utf16(), size_t(text.size()) * sizeof(char16_t));
            Length = quint8(text.size());
        } else {
            const QString* held = new QString(text.toString());
            std::memcpy(Short, &held, PointerSize);
            Length = OnHeap;
        }
    }
    void Take(ListItem& other)
    {
        // The text's units or the pointer to its string, whichever the item holds.
        std::memcpy(Short, other.Short, sizeof Short);
        Length = std::exchange(other.Length, 0);
    }
    void Release()
    {
        if (Length == OnHeap)
            delete Long();
        Length = 0;
    }
    QString* Long() const
    {
        QString* held = nullptr;
        std::memcpy(&held, Short, PointerSize);
        return held;
    }
    static constexpr size_t PointerSize = sizeof(void*);
    static_assert(sizeof(Short) >= PointerSize);
};
