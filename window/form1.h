// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drill/drillstate.h"
#include "drill/tickcount.h"
#include "exercise/randomsource.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class TForm1;
}

// The program's one window: the drill page, the choice of mode and the credits. Whether a
// drill is running is kept nowhere; it shows only in which buttons are enabled and which
// tabs are shown.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    using TickSource = std::function<std::uint32_t()>;

    // Tests pass a clock they can step and numbers they can replay; the program reads the
    // tick counter and its clock-seeded source.
    explicit TForm1(TickSource ticks = GetTickCount, RandomSource& random = ProgramRandom(),
        QWidget* parent = nullptr);
    ~TForm1() override;

private:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Edit1Change(const QString& text);

    void ShowCounters(const std::string& timeLine);
    void ShowNextExercise();
    void ShowOtherPages(bool shown);

    std::unique_ptr<Ui::TForm1> ui;
    TickSource ticks;
    RandomSource& random;
    TDrillState drill;
};
