// SPDX-License-Identifier: MIT
#include "platform/FormLook.h"

#include <QApplication>
#include <QMenuBar>

#include <QFontMetrics>
#include <QImageReader>
#include <QLabel>
#include <QWidget>

// The resources live in the static library, where nothing else pulls them into the program.
// Q_INIT_RESOURCE declares its function, so it must stand outside any namespace.
static void LoadResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(assets);
        return true;
    }();
    Q_UNUSED(loaded);
}

namespace {

// Every picture of the program is a PNG: read as one, without probing the other image formats,
// whose plugins (and libjpeg) would otherwise all be loaded at the first picture.
void ReadAsPng(QImageReader& reader)
{
    LoadResources();
    reader.setFormat("png");
    reader.setAutoDetectImageFormat(false);
}

QImage ReadPng(const QString& path)
{
    QImageReader reader(path);
    ReadAsPng(reader);
    return reader.read();
}

QString PicturePath(const QString& name) { return QStringLiteral(":/pictures/%1.png").arg(name); }

} // namespace

namespace FormLook {

QFont SansSerif(bool bold) { return FormFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

void UseSystemMenuFont(QMenuBar* menuBar)
{
    QFont font = QApplication::font(menuBar);
    // Resolved in full, so the window's font does not fill in what the menu's leaves open.
    font.setFamilies(font.families());
    font.setPointSizeF(font.pointSizeF());
    font.setBold(false);
    menuBar->setFont(font);
}

QFont FormFont(const QString& family, qreal points, bool bold, bool underline)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

void SetBackColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Button, colour);
    widget->setPalette(p);
}

void SetForeColour(QWidget* widget, const QColor& colour)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, colour);
    p.setColor(QPalette::Inactive, QPalette::WindowText, colour);
    widget->setPalette(p);
}

void AutoSize(QLabel* label) { label->resize(label->sizeHint()); }

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                 const QFont& font)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void FitText(QLabel* label, QFont font)
{
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const int designAscent = QFontMetrics(font).ascent();
    while (font.pointSizeF() > 8) {
        const QRect needed = QFontMetrics(font).boundingRect(label->rect(), flags, label->text());
        if (needed.width() <= label->width() && needed.height() <= label->height())
            break;
        font.setPointSizeF(font.pointSizeF() - 0.75);
    }
    label->setFont(font);
    // A single line made smaller keeps its baseline, level with the caption beside it.
    const int drop = label->wordWrap() ? 0 : designAscent - QFontMetrics(font).ascent();
    label->setContentsMargins(0, drop, 0, 0);
}

void MakeFixedDialog(QWidget* window, QSize clientSize)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    window->setFixedSize(clientSize);
    window->setWindowIcon(ProgramIcon());
}

QPixmap Picture(const QString& name) { return QPixmap::fromImage(ReadPng(PicturePath(name))); }

QImage PictureImage(const QString& name) { return ReadPng(PicturePath(name)); }

QSize PictureSize(const QString& name)
{
    QImageReader reader(PicturePath(name));
    ReadAsPng(reader);
    return reader.size();
}

QIcon ProgramIcon()
{
    // Built once and shared by every window: each new icon would be decoded again, and the window
    // system is sent every size a window's icon has. The sizes title bars and task bars use are
    // enough; menus and software centres take the large ones from the installed theme icon.
    // Never freed: an icon must not outlive the application's window system connection.
    static const QIcon* const icon = [] {
        auto* built = new QIcon;
        for (int size : {16, 24, 32, 48})
            built->addPixmap(
                QPixmap::fromImage(ReadPng(QStringLiteral(":/icons/%1/lumo-hangman.png").arg(size))));
        return built;
    }();
    return *icon;
}

} // namespace FormLook
