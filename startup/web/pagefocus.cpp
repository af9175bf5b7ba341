// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/pagefocus.h"

#include "startup/web/pageelements.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTimer>
#include <string>
#include <utility>

namespace {

using emscripten::val;

bool IsField(QAccessibleInterface* control)
{
    return control && control->isValid() && control->role() == QAccessible::EditableText;
}

void Set(const val& element, const char* attribute, const std::string& value)
{
    if (!element.isNull())
        element.call<void>("setAttribute", std::string(attribute), value);
}

// Out of the tree, and out of the browser's Tab order: nothing a listener could land on.
void SetHidden(const val& element, bool hidden)
{
    Set(element, "aria-hidden", hidden ? "true" : "false");
    Set(element, "tabindex", "-1");
}

// The keyboard a phone brings up for the input: digits for the field, with no suggestions,
// corrections or capitals, which would offer earlier answers back; none for a button, which
// Qt gives the input the browser's focus for as well until it moves to the button's element.
void AskForKeyboard(const val& input, bool field)
{
    Set(input, "inputmode", field ? "numeric" : "none");
    for (const char* attribute : { "autocomplete", "autocorrect", "autocapitalize" })
        Set(input, attribute, "off");
    Set(input, "spellcheck", "false");
}

// Qt empties the field after an answer but never its own input, where a screen reader would
// read every answer given so far and a phone's keyboard take them for the start of a word.
void HoldFieldsText(QAccessibleInterface* field)
{
    val input = TypingInput();
    const std::string text = field->text(QAccessible::Value).toStdString();
    if (!input.isNull() && input["value"].as<std::string>() != text)
        input.set("value", text);
}

// Named and described as the field.
void StandForField(QAccessibleInterface* field)
{
    val input = TypingInput();
    Set(input, "aria-label", field->text(QAccessible::Name).toStdString());
    Set(input, "aria-description", field->text(QAccessible::Description).toStdString());
    HoldFieldsText(field);
}

// The field's own element, hidden while the typing input stands for it, so that a screen
// reader finds one answer field.
val& FieldsMirror()
{
    static val mirror = val::null();
    return mirror;
}

// The input's place and size, taken from its custom properties, outweigh those Qt gives it
// whenever it brings a keyboard up: the caret's place. The page needs that style once.
void StyleInputsOverTheField()
{
    static bool styled = false;
    if (styled)
        return;
    styled = true;
    const val document = val::global("document");
    val style = document.call<val>("createElement", std::string("style"));
    style.set("textContent",
        std::string("input[data-over-field] { box-sizing: border-box;"
                    " left: var(--left) !important; top: var(--top) !important;"
                    " width: var(--width) !important; height: var(--height) !important; }"));
    document["head"].call<void>("appendChild", style);
}

// Where the field's element is, the input is too while it stands for the field, so that a
// finger exploring the screen finds the field where it is drawn.
void PlaceOver(const val& input, const val& mirror)
{
    if (input.isNull() || mirror.isNull())
        return;
    StyleInputsOverTheField();
    const val page = val::global("window");
    const val box = mirror.call<val>("getBoundingClientRect");
    const std::pair<const char*, double> place[] {
        { "--left", box["left"].as<double>() + page["scrollX"].as<double>() },
        { "--top", box["top"].as<double>() + page["scrollY"].as<double>() },
        { "--width", box["width"].as<double>() },
        { "--height", box["height"].as<double>() },
    };
    for (const auto& [property, pixels] : place)
        input["style"].call<void>(
            "setProperty", std::string(property), std::to_string(pixels) + "px");
    Set(input, "data-over-field", "");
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
    AskForKeyboard(TypingInput(), field);
    SetHidden(FieldsMirror(), false);
    if (field) {
        StandForField(control);
        FieldsMirror() = MirrorOf(control);
        SetHidden(FieldsMirror(), true);
        PlaceOver(TypingInput(), FieldsMirror());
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
                if (IsField(now))
                    HoldFieldsText(now);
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
