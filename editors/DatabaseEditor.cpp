#include "editors/DatabaseEditor.h"

#include "game/FormLook.h"
#include "platform/RecordFile.h"
#include "platform/SimpleCombo.h"
#include "platform/Steps.h"
#include "platform/Twips.h"
#include "wordlist/Hangman1.h"
#include "wordlist/WordRecord.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace FormLook;

namespace {

QFont SansSerif(bool bold = false) { return FormFont(QStringLiteral("MS Sans Serif"), 8.25, bold); }

// Light grey behind labels and, while browsing, inside the text boxes.
void SetBackground(QWidget* widget, const QColor& colour)
{
    SetBackColour(widget, colour);
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, colour);
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

template <class Control> Control* Place(Control* control, QWidget* parent, const char* name, QRect geometry)
{
    control->setParent(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    control->setFont(SansSerif());
    return control;
}

} // namespace

DatabaseEditor::DatabaseEditor()
{
    setObjectName(QStringLiteral("DatabaseEditor"));
    setWindowTitle(QStringLiteral("Word List Editor"));
    setWindowIcon(ProgramIcon());
    setFont(SansSerif(true));
    SetBackground(this, Grey);

    MenuBar = new QMenuBar(this);
    QMenu* fileMenu = MenuBar->addMenu(QStringLiteral("File"));
    OpenMenu = fileMenu->addAction(QStringLiteral("Open"));
    ExitMenu = fileMenu->addAction(QStringLiteral("Exit"));
    HelpMenu = MenuBar->addAction(QStringLiteral("Help"));

    auto* client = new QWidget(this);
    client->setFixedSize(Twips(6495), Twips(3825));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setMenuBar(MenuBar);
    layout->addWidget(client);

    DatabaseBox = Place(new SimpleCombo, client, "DatabaseBox", TwipsRect(240, 120, 1815, 3495));
    Label3 = Place(new QLabel(QStringLiteral("Word List")), client, "Label3", TwipsRect(2340, 60, 975, 255));
    Label4 = Place(new QLabel(QStringLiteral(" ")), client, "Label4", TwipsRect(3360, 60, 2895, 795));
    Label4->setWordWrap(true);
    Label4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1 = Place(new QLabel(QStringLiteral("Word")), client, "Label1", TwipsRect(2400, 960, 1455, 255));
    WordBox = Place(new QLineEdit, client, "WordBox", TwipsRect(2400, 1200, 1455, 375));
    WordBox->setMaxLength(11);
    Label2 = Place(new QLabel(QStringLiteral("Definition")), client, "Label2", TwipsRect(2400, 1800, 1575, 255));
    DefinitionBox = Place(new QPlainTextEdit, client, "DefinitionBox", TwipsRect(2400, 2040, 3855, 855));
    AddButton = Place(new QPushButton(QStringLiteral("Add")), client, "AddButton", TwipsRect(2400, 3120, 1095, 375));
    EditButton = Place(new QPushButton(QStringLiteral("Edit")), client, "EditButton", TwipsRect(3840, 3120, 1095, 375));
    DeleteButton = Place(new QPushButton(QStringLiteral("Delete")), client, "DeleteButton", TwipsRect(5160, 3120, 1095, 375));
    OKButton = Place(new QPushButton(QStringLiteral("OK")), client, "OKButton", TwipsRect(2400, 3120, 1095, 375));
    CancelButton = Place(new QPushButton(QStringLiteral("Cancel")), client, "CancelButton", TwipsRect(3840, 3120, 1095, 375));
    OKButton->hide();
    CancelButton->hide();
    for (QWidget* label : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label4),
                           static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2),
                           static_cast<QWidget*>(WordBox), static_cast<QWidget*>(DefinitionBox)})
        SetBackground(label, Grey);

    connect(DatabaseBox, &SimpleCombo::Click, this, &DatabaseEditor::DatabaseBox_Click);
}

void DatabaseEditor::DatabaseBox_Click()
{
    WordRecord buffer;
    buffer.SetWord(QString());
    TryStep([&] {
        const int record = DatabaseBox->Items()->ItemData(DatabaseBox->Items()->ListIndex());
        buffer = WordRecord::FromBytes(RecordFile::GetRecord(Hangman1::WordListFile, record));
    });
    if (OKButton->isVisible())
        return;
    RecordToBoxes(buffer);
}

void DatabaseEditor::RecordToBoxes(const WordRecord& record)
{
    WordBox->setText(record.TrimmedWord());
    DefinitionBox->setPlainText(record.TrimmedDefinition());
}
