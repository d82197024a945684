// SPDX-License-Identifier: MIT
#include "game/BoardAccessibility.h"

#include "game/LetterKey.h"
#include "game/WordSlot.h"

#include <QAccessibleWidget>

namespace {

// Gives Qt's accessibility layer an interface for each of the board's two custom controls, so that
// a screen reader meets a letter key as a button and the word panel as static text. Qt passes the
// installed factory a class name and an object, and the factory picks the interface. The
// interfaces keep no state: each answer is read from the widget when it is asked for.
class LetterKeyInterface : public QAccessibleWidget {
public:
    explicit LetterKeyInterface(LetterKey* key) : QAccessibleWidget(key, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: return Key()->text();
        case QAccessible::Description: return Key()->GuessText();
        default: return QAccessibleWidget::text(kind);
        }
    }

    QStringList actionNames() const override
    {
        // PlayGuess disables a key once it is guessed, so a spent key offers no press.
        return Key()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            Key()->Press();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The constructor takes nothing but a LetterKey, which is what makes this cast hold.
    LetterKey* Key() const { return static_cast<LetterKey*>(widget()); }
};

// The slots are the panel's text, not children of their own.
class WordPanelInterface : public QAccessibleWidget {
public:
    explicit WordPanelInterface(WordPanel* panel) : QAccessibleWidget(panel, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<WordPanel*>(widget())->SpokenWord();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

QAccessibleInterface* BoardInterface(const QString& className, QObject* object)
{
    // The cast rests on this text alone, so it must change together with the class name.
    if (className == QLatin1String("LetterKey"))
        return new LetterKeyInterface(static_cast<LetterKey*>(object));
    if (className == QLatin1String("WordPanel"))
        return new WordPanelInterface(static_cast<WordPanel*>(object));
    // Null leaves the object to Qt's other factories and its built-in interfaces.
    return nullptr;
}

} // namespace

void InstallBoardAccessibility()
{
    // The initialiser of a static runs once, so a second game window does not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(BoardInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
