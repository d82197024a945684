// SPDX-License-Identifier: MIT
#include "platform/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AnnouncerInterface : public QAccessibleWidget {
public:
    explicit AnnouncerInterface(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("Announcer") && object->isWidgetType())
        return new AnnouncerInterface(static_cast<Announcer*>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QLabel(parent)
{
    static const bool installed = (QAccessible::installFactory(AnnouncerFactory), true);
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("Announcer"));
    // One pixel in the corner: a control of no size may count as off screen.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::Say(const QString& text)
{
    // Shown anew each time: the showing is what is spoken.
    hide();
    setText(text);
    show();
}

void Announcer::paintEvent(QPaintEvent*) {}
