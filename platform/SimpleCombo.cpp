#include "platform/SimpleCombo.h"

SimpleCombo::SimpleCombo(QWidget* parent)
    : QWidget(parent), Field(new QLineEdit(this)), ListBox(new SortedListBox(this))
{
    connect(ListBox, &SortedListBox::Click, this, [this] {
        Field->setText(ListBox->List(ListBox->ListIndex()));
        emit Click();
    });
}

void SimpleCombo::Clear()
{
    ListBox->Clear();
    Field->clear();
}

void SimpleCombo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int editHeight = Field->sizeHint().height();
    Field->setGeometry(0, 0, width(), editHeight);
    ListBox->setGeometry(0, editHeight, width(), height() - editHeight);
}
