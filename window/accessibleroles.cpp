// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessibleroles.h"

#include <QAccessibleWidget>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Qt asks this factory by class name; null leaves the object to Qt's other factories and their
// usual roles.
QAccessibleInterface* Roles(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("TForm1") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    // Only a tab widget's own stack qualifies; a stack elsewhere keeps its role.
    if (className == QLatin1String("QStackedWidget")
        && qobject_cast<QTabWidget*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Client);
    return nullptr;
}

} // namespace

void CorrectAccessibleRoles()
{
    // A local static is initialised once, so later calls install nothing.
    static const bool installed = (QAccessible::installFactory(Roles), true);
    (void)installed;
}
