// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent)
    , buttons(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    connect(buttons, &QButtonGroup::idToggled, this, [this](int index, bool checked) {
        if (checked)
            emit itemIndexChanged(index);
    });
}

void RadioGroup::addItems(const QStringList& items)
{
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, this);
        // A name of its own, by which a screen reader's view of the page tells the items apart.
        button->setObjectName(QStringLiteral("item%1").arg(buttons->buttons().size()));
        buttons->addButton(button, int(buttons->buttons().size()));
        layout()->addWidget(button);
    }
}

int RadioGroup::itemIndex() const { return buttons->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton* button = buttons->button(index))
        button->setChecked(true);
}

QString RadioGroup::itemText(int index) const
{
    const QAbstractButton* button = buttons->button(index);
    return button ? button->text() : QString();
}
