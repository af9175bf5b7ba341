// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/touchstyle.h"

#include <QStyleOptionButton>

QSize TouchStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const
{
    const QSize styled = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type != CT_TabBarTab)
        return styled;
    return styled.expandedTo({ Finger, Finger });
}

// A radio item takes a press only within this rectangle; the styles keep it to the round mark
// and the caption, a thin strip of a row a finger tall.
QRect TouchStyle::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_RadioButtonClickRect)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

void TouchStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
    const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element != CE_RadioButtonLabel || !button) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    drawItemText(painter, button->rect,
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->palette,
        button->state & State_Enabled, button->text, QPalette::WindowText);
}
