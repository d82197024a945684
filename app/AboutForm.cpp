// SPDX-License-Identifier: MIT
#include "app/AboutForm.h"

#include "platform/FormLook.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Builds a fixed-size About box from absolutely placed labels and an OK button, and composes the
// version text it shows. The constructor creates the children first and calls FormLoad last,
// because FormLoad writes through label pointers that must be set by then. Positions are written
// in twips and converted as each child is placed. The platform and word size in the version line
// are settled when the program is compiled, not asked of the running system.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, QRect geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// Left and Top are in twips. A line has no size here, since its label is sized after the text is
// set.
struct MakerLine {
    const char* Text;
    int Left;
    int Top;
};

// Our makers, at their fictitious address.
constexpr std::array<MakerLine, 5> Makers{{
    {"Lumo Softworks", 360, 1800},
    {"7 Lantern Lane", 360, 2040},
    {"Brightwater BW1 2LH", 360, 2280},
    {"https://lumo-hangman.example", 330, 2610},
    {"support@lumo-hangman.example", 345, 2940},
}};

} // namespace

// Each arg() fills the lowest-numbered marker still left, so the calls must keep the order %1 to
// %5; a translation may move the markers freely. The platform text must hold no such marker
// itself.
QString VersionText(int major, int minor, int revision, const QString& platform, int bits)
{
    return AboutForm::tr("Version %1.%2.%3 for %4 %5-bit")
        .arg(major)
        .arg(minor)
        .arg(revision)
        .arg(platform)
        .arg(bits);
}

QString BuildPlatform()
{
#if defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#elif defined(Q_OS_FREEBSD)
    return QStringLiteral("FreeBSD");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#else
    return QStringLiteral("Unix");
#endif
}

// QT_POINTER_SIZE counts bytes, so 8 gives 64. A 32-bit build says 32 even on a 64-bit system.
int BuildWordSize() { return QT_POINTER_SIZE * 8; }

AboutForm::AboutForm()
{
    setObjectName(QStringLiteral("AboutForm"));
    // No caption text. A blank keeps the window system from putting the program's name there.
    setWindowTitle(QStringLiteral(" "));
    // CustomizeWindowHint drops the default title bar controls, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(FormLook::ProgramIcon());
    setFont(FormLook::FormFont(QStringLiteral("MS Sans Serif"), 8.25));
    FormLook::SetBackColour(this, FormLook::Grey);
    setFixedSize(Twips(3990), Twips(3360));
    move(Twips(2655), Twips(2145));

    Image1 = AddLabel(this, "Image1", QString(), TwipsRect(360, 180, 480, 480));
    Image1->setPixmap(FormLook::ProgramIcon().pixmap(Twips(480), Twips(480)));
    ProductName = AddLabel(this, "ProductName", QStringLiteral("Lumo Hangman"),
                           TwipsRect(1080, 240, 2475, 315));
    // Replaces the left alignment that AddLabel gives its labels.
    ProductName->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ProductName->setFont(FormLook::FormFont(QStringLiteral("Arial"), 9.75, true));
    VersionLabel = AddLabel(this, "VersionLabel", QString(), TwipsRect(360, 840, 3495, 255));
    CopyrightLabel = AddLabel(this, "CopyrightLabel", QString(), TwipsRect(360, 1260, 3495, 315));
    // The table and MakerLabels both hold five entries, so a new line needs the array in the
    // header widened too. Object names count from 1: MakerLabel1 to MakerLabel5.
    for (size_t i = 0; i < Makers.size(); ++i) {
        const MakerLine& line = Makers[i];
        QLabel* label = AddLabel(this, "", QString::fromUtf8(line.Text),
                                 QRect(Twips(line.Left), Twips(line.Top), 0, 0));
        label->setObjectName(QStringLiteral("MakerLabel%1").arg(i + 1));
        FormLook::AutoSize(label);
        MakerLabels[i] = label;
    }
    // A way out that the keyboard and screen readers can reach: the close box is neither. It
    // stands beside the maker's short first lines.
    OKButton = new QPushButton(AboutForm::tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(TwipsRect(2760, 1800, 975, 375));
    connect(OKButton, &QPushButton::clicked, this, &QWidget::close);
    SetDefaultButton(OKButton);
    SetEscapeCloses(true);
    // The caption bar is blank; a reader names the box by what it is.
    setAccessibleName(AboutForm::tr("About Lumo Hangman"));
    FormLoad();
}

void AboutForm::FormLoad()
{
    VersionLabel->setText(VersionText(LUMO_VERSION_MAJOR, LUMO_VERSION_MINOR, LUMO_VERSION_PATCH,
                                      BuildPlatform(), BuildWordSize()));
    CopyrightLabel->setText(QStringLiteral("Copyright \u00A9 2026 Lumo Softworks"));
}
