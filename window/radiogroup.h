// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

class QButtonGroup;

// A framed list of mutually exclusive choices in one column, addressed by item index.
class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    explicit RadioGroup(QWidget* parent = nullptr);

    void addItems(const QStringList& items);
    // -1 while no item is chosen.
    int itemIndex() const;
    void setItemIndex(int index);
    // Empty for an index with no item.
    QString itemText(int index) const;

signals:
    // Whenever another item is chosen, by the pupil or by setItemIndex.
    void itemIndexChanged(int index);

private:
    QButtonGroup* buttons;
};
