// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/fittotext.h"

#include "window/autosizelabel.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

void GrowTo(QWidget& control, const QSize& needed)
{
    control.resize(control.size().expandedTo(needed));
}

// Room for the field's present text, as the style frames a line edit.
QSize RoomForText(const QLineEdit& edit)
{
    // The line edit keeps this margin on each side of its text, beyond the text margins.
    constexpr int innerMargin = 2;
    const QMargins margins = edit.textMargins();
    const QSize text(edit.fontMetrics().horizontalAdvance(edit.text()) + 2 * innerMargin
            + margins.left() + margins.right(),
        edit.fontMetrics().height() + margins.top() + margins.bottom());
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, &edit);
}

} // namespace

void FitToText(QWidget& page)
{
    for (auto* button : page.findChildren<QPushButton*>())
        GrowTo(*button, button->sizeHint());
    // A group's size hint covers its items, laid out in its one column; its minimum, the title.
    for (auto* group : page.findChildren<QGroupBox*>())
        GrowTo(*group, group->sizeHint().expandedTo(group->minimumSizeHint()));
    for (auto* edit : page.findChildren<QLineEdit*>())
        GrowTo(*edit, RoomForText(*edit));
    for (auto* label : page.findChildren<QLabel*>()) {
        if (qobject_cast<AutoSizeLabel*>(label))
            label->adjustSize();
        else if (label->wordWrap())
            GrowTo(*label, { label->width(), label->heightForWidth(label->width()) });
    }
}
