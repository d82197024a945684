// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class QLabel;
class QMenuBar;
class QWidget;

// The classic look shared by the game's windows: the program's grey, fonts asked for by name,
// and the pictures embedded in the program.
namespace FormLook {

inline const QColor Grey(192, 192, 192);

// A font by family and point size; fontconfig substitutes families the system lacks.
QFont FormFont(const QString& family, qreal points, bool bold = false, bool underline = false);
// "MS Sans Serif" at 8.25 points, the text font of the word list windows.
QFont SansSerif(bool bold = false);
// A control put on `parent` at `geometry`, under the name the code knows it by, in `font`.
template <class Control>
Control* Place(Control* control, QWidget* parent, const char* name, QRect geometry, const QFont& font)
{
    control->setParent(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    control->setFont(font);
    return control;
}
// The same in the forms' sans serif text font, as the word list windows and the Welcome dialog
// have their controls.
template <class Control>
Control* PlaceSansSerif(Control* control, QWidget* parent, const char* name, QRect geometry)
{
    return Place(control, parent, name, geometry, SansSerif());
}
// Menus in the system's font, not the window's bold one.
void UseSystemMenuFont(QMenuBar* menuBar);
// Sets the colour a control fills its background with (window and button roles alike).
void SetBackColour(QWidget* widget, const QColor& colour);
void SetForeColour(QWidget* widget, const QColor& colour);
// A label that sizes itself to its text, keeping its left and top.
void AutoSize(QLabel* label);
// A transparent label with its text at the top left, as form labels draw it.
QLabel* AddLabel(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry,
                 const QFont& font);
// Sets `font` on the label, made smaller step by step where its text would not fit the box
// (down to 8 points): a long word or definition stays whole.
void FitText(QLabel* label, QFont font);
// A dialog with a fixed single border, a title and close box and no minimize or maximize, its
// client area of the given size.
void MakeFixedDialog(QWidget* window, QSize clientSize);

// One of the pictures in assets/pictures, by file name without extension ("landscape").
QPixmap Picture(const QString& name);
// The same picture as an image, for drawing into images.
QImage PictureImage(const QString& name);
// Its size, read without decoding it.
QSize PictureSize(const QString& name);
// Gives back the memory a picture built in as pixels takes once shown (the title's banner, when
// the title is gone); images of it stay valid. Other pictures take none but their images'.
void ReleasePicture(const QString& name);
// The program's icon at the small sizes window managers show, built once.
QIcon ProgramIcon();

} // namespace FormLook
