// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/pagefocus.h"

#include "startup/web/pageelements.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTimer>
#include <string>

namespace {

using emscripten::val;

bool IsField(QAccessibleInterface* control)
{
    return control && control->isValid() && control->role() == QAccessible::EditableText;
}

void Set(const val& element, const char* attribute, const QString& value)
{
    if (!element.isNull())
        element.call<void>("setAttribute", std::string(attribute), value.toStdString());
}

// Out of the tree, and out of the browser's Tab order: nothing a listener could land on.
void SetHidden(const val& element, bool hidden)
{
    Set(element, "aria-hidden", hidden ? QStringLiteral("true") : QStringLiteral("false"));
    Set(element, "tabindex", QStringLiteral("-1"));
}

// Named and described as the field, and holding its text: Qt empties the field after an answer
// but never its own input, where a screen reader would read every answer given so far.
void StandForField(QAccessibleInterface* field)
{
    val input = TypingInput();
    Set(input, "aria-label", field->text(QAccessible::Name));
    Set(input, "aria-description", field->text(QAccessible::Description));
    const std::string text = field->text(QAccessible::Value).toStdString();
    if (!input.isNull() && input["value"].as<std::string>() != text)
        input.set("value", text);
}

// The field's own element, hidden while the typing input stands for it, so that a screen
// reader finds one answer field.
val& FieldsMirror()
{
    static val mirror = val::null();
    return mirror;
}

void FocusInPage(QAccessibleInterface* control)
{
    if (!control || !control->isValid())
        return;
    // The tab row's focus is on its current tab, which has an element of its own.
    if (QAccessibleInterface* current = control->focusChild())
        control = current;
    const bool field = IsField(control);
    SetHidden(TypingInput(), !field);
    SetHidden(FieldsMirror(), false);
    if (field) {
        StandForField(control);
        FieldsMirror() = MirrorOf(control);
        SetHidden(FieldsMirror(), true);
        return;
    }
    FieldsMirror() = val::null();
    const val element = MirrorOf(control);
    if (element.isNull())
        return;
    val options = val::object();
    options.set("preventScroll", true);
    element.call<void>("focus", options);
}

// A status that the browser speaks politely, after what the focus brings; it has no place on
// the screen.
val LiveRegion()
{
    static val region = [] {
        const val document = val::global("document");
        val made = document.call<val>("createElement", std::string("div"));
        made.call<void>("setAttribute", std::string("role"), std::string("status"));
        made.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
        made.call<void>("setAttribute", std::string("style"),
            std::string("position:absolute;width:1px;height:1px;overflow:hidden;"
                        "clip-path:inset(50%);white-space:nowrap"));
        document["body"].call<void>("appendChild", made);
        return made;
    }();
    return region;
}

} // namespace

void FollowInPage(QAccessibleEvent* event)
{
    QAccessibleInterface* control = event->accessibleInterface();
    switch (event->type()) {
    case QAccessible::Focus:
        return FocusInPage(control);
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        if (IsField(control) && control->state().focused)
            StandForField(control);
        return;
    // The field's text is read once the change is through: these come while it is under way.
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        if (IsField(control))
            QTimer::singleShot(0, control->object(), [field = control->object()] {
                QAccessibleInterface* now = QAccessible::queryAccessibleInterface(field);
                if (IsField(now) && now->state().focused)
                    StandForField(now);
            });
        return;
    case QAccessible::Announcement:
        LiveRegion().set("textContent",
            static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
        return;
    default:
        return;
    }
}

void FollowFocusInPage()
{
    if (QObject* focus = QGuiApplication::focusObject())
        FocusInPage(QAccessible::queryAccessibleInterface(focus));
}
