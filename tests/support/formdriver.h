// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/shownexample.h"
#include "window/form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <cstdint>
#include <memory>

// Drives one real window as a pupil does, through its controls found by object name, with
// a clock the test steps by hand.
class FormDriver {
public:
    std::uint32_t now = 0;

    explicit FormDriver(RandomSource& random = ProgramRandom())
        : form(std::make_unique<TForm1>([this] { return now; }, random))
    {
        form->show();
        form->activateWindow();
    }

    TForm1& window() { return *form; }

    template <class Widget> Widget* child(const char* name) const
    {
        auto* widget = form->findChild<Widget*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("the window has no %s", name);
        return widget;
    }

    QLabel* label(const char* name) const { return child<QLabel>(name); }
    QString caption(const char* name) const { return label(name)->text(); }
    QLineEdit* edit() const { return child<QLineEdit>("Edit1"); }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    QTabWidget* pages() const { return child<QTabWidget>("PageControl1"); }

    // The titles of the tabs in the tab row, in their order.
    QStringList visibleTabs() const
    {
        QStringList titles;
        for (int i = 0; i < pages()->count(); ++i)
            if (pages()->isTabVisible(i))
                titles << pages()->tabText(i);
        return titles;
    }

    QList<QRadioButton*> modeItems() const
    {
        return child<QWidget>("RadioGroup1")->findChildren<QRadioButton*>();
    }

    void click(const char* buttonName) { QTest::mouseClick(button(buttonName), Qt::LeftButton); }
    void answer() { click("Button1"); }
    void start() { click("Button2"); }
    void finish() { click("Button3"); }

    // Types into the answer field as the keyboard would. QTest::keyClicks cannot produce
    // Cyrillic in every Qt version, so each character goes as its own key event.
    void type(const QString& text)
    {
        for (const QChar ch : text) {
            QTest::sendKeyEvent(QTest::Press, edit(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
            QTest::sendKeyEvent(
                QTest::Release, edit(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }

    // A key as the keyboard sends it: to the control that holds the focus, or to the window
    // when none does.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target ? target : form.get(), Qt::Key(key), modifiers);
    }

    // Notches of the mouse wheel over the tab row; positive turns it down, towards the later
    // tabs.
    void wheelOverTabs(int notches)
    {
        QTabBar* tabs = pages()->tabBar();
        const QPointF at = tabs->rect().center();
        QWheelEvent wheel(at, tabs->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs, &wheel);
    }

    void clearAnswerField()
    {
        edit()->selectAll();
        QTest::keyClick(edit(), Qt::Key_Backspace);
    }

    void showPage(int index)
    {
        QTabBar* tabs = pages()->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }

    // Picks a mode on the settings page and comes back to the drill page.
    void chooseMode(int mode)
    {
        showPage(1);
        // A radio button answers only on its circle and caption, not across its whole row.
        QRadioButton* item = modeItems().at(mode);
        QTest::mouseClick(item, Qt::LeftButton, {}, QPoint(8, item->height() / 2));
        showPage(0);
    }

    // The example on display, read from its text alone.
    std::optional<ShownExample> shownExample() const { return ReadExample(caption("Label1")); }
    int shownAnswer() const { return shownExample() ? shownExample()->answer() : -1; }

private:
    std::unique_ptr<TForm1> form;
};
