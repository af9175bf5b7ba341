// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A random pupil against a reference model of the window: after every action the window
// must show exactly what the model says.
#include "exercise/seededrandom.h"
#include "tests/support/formdriver.h"

#include <QApplication>
#include <QTest>
#include <chrono>
#include <optional>
#include <random>

namespace {

constexpr int fullRun = 20'000;

const QString answerPlaceholder = QStringLiteral("ОТВЕТ");
const QStringList allTabs { "Главная", "Настройки", "О программе" };
const QStringList modeSigns { "+", "-", "+-", "+", "-", "+-", "*", ":", "*:" };

// What the pupil should see, kept independently of the program's own code.
struct Model {
    enum class Example { Design, Shown, Finished };

    bool running = false;
    // Answers wait for the first start.
    bool started = false;
    Example example = Example::Design;
    QString exampleText;
    int answer = 0;
    QString entry = answerPlaceholder;
    bool countersShown = false;
    int total = 0;
    int right = 0;
    int wrong = 0;
    std::uint32_t startMark = 0;
    QString timeLine = QStringLiteral("Время");
    int mode = 0;
    int page = 0;
    // What the field has held since a handler last changed it, that value first: all that
    // an undo may bring back.
    QStringList entriesSinceSet { answerPlaceholder };
    // Where the keyboard focus must be after the last action, when it says.
    std::optional<QString> focus;

    QString elapsedLine(std::uint32_t now) const
    {
        return QStringLiteral("потрачено времени %1 сек").arg((now - startMark) / 1000);
    }
    QStringList visibleTabs() const { return running ? QStringList { allTabs[0] } : allTabs; }
};

template <class T> QString Differ(const char* what, const T& shown, const T& expected)
{
    if (shown == expected)
        return {};
    QString text;
    QDebug(&text) << what << "shows" << shown << "but the model expects" << expected;
    return text;
}

QString FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("nothing");
}

// The first place where the window and the model part, or nothing.
QString Difference(const FormDriver& pupil, const Model& model)
{
    const auto counter = [&](const char* design, const char* prefix, int value) {
        return model.countersShown ? QString::fromUtf8(prefix) + QString::number(value)
                                   : QString::fromUtf8(design);
    };
    QString exampleCaption = model.exampleText;
    if (model.example == Model::Example::Design)
        exampleCaption = QStringLiteral("Пример");
    if (model.example == Model::Example::Finished)
        exampleCaption = QStringLiteral("пример");

    for (const QString& difference :
        {
            Differ("Edit1", pupil.edit()->text(), model.entry),
            Differ("Button1 enabled", pupil.button("Button1")->isEnabled(), !model.entry.isEmpty()),
            Differ("Button2 enabled", pupil.button("Button2")->isEnabled(), !model.running),
            Differ("Button3 enabled", pupil.button("Button3")->isEnabled(), true),
            Differ("tabs", pupil.visibleTabs(), model.visibleTabs()),
            Differ("page", pupil.pages()->currentIndex(), model.page),
            Differ("Label1", pupil.caption("Label1"), exampleCaption),
            Differ("Label3", pupil.caption("Label3"),
                counter("Всего", "всего примеров ", model.total)),
            Differ(
                "Label4", pupil.caption("Label4"), counter("Верно", "решено верно  ", model.right)),
            Differ("Label5", pupil.caption("Label5"),
                counter("Ошибок", "решено с ошибкой ", model.wrong)),
            Differ("Label6", pupil.caption("Label6"), model.timeLine),
            Differ("mode", pupil.modeItems().at(model.mode)->isChecked(), true),
            Differ("shown page's tab visible",
                pupil.pages()->isTabVisible(pupil.pages()->currentIndex()), true),
            model.focus ? Differ("focus", FocusName(), *model.focus) : QString(),
        }) {
        if (!difference.isEmpty())
            return difference;
    }
    return {};
}

// One random pupil: picks what a person could do next on the page in front of them.
class RandomPupil {
public:
    // Over the whole run; the model's counters start again with every drill.
    int answered = 0;
    int answeredRight = 0;

    RandomPupil(std::uint32_t seed, FormDriver& pupil, Model& model)
        : choice(seed)
        , pupil(pupil)
        , model(model)
    { }

    // Does one thing and returns how it would be told in a replay.
    QString act()
    {
        advanceClock();
        model.focus.reset();
        if (model.page != 0) {
            if (pick(5) == 0)
                return pageKey();
            return pick(4) == 0 || model.page == 2 ? switchTab() : changeMode();
        }
        switch (pick(21)) {
        case 0:
        case 1:
        case 2:
            return type(answerWanted() ? QString::number(model.answer) : randomText());
        case 3:
            return clear();
        case 4:
            return backspace();
        case 5:
        case 6:
        case 7:
        case 8:
            return clickAnswer();
        case 9:
        case 10:
            return clickStart();
        case 11:
            return clickFinish();
        case 12:
            return pressEnter();
        case 13:
        case 14:
            return pressOnFocus();
        case 15:
            return tabKey();
        case 16:
        case 17:
            return pageKey();
        case 18:
            return undo();
        default:
            return switchTab();
        }
    }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choice); }

    void advanceClock()
    {
        // Mostly seconds, now and then a long pause, so that the 32-bit count wraps too.
        pupil.now += pick(100) == 0 ? std::uint32_t(pick(1 << 30)) : std::uint32_t(pick(4000));
    }

    // Half the time a pupil with an empty field types the right answer.
    bool answerWanted()
    {
        return model.example == Model::Example::Shown && model.entry.isEmpty() && pick(2);
    }

    QString randomText()
    {
        static const QString pieces[]
            = { "0", "7", "12", "100", " ", "07", "+5", "abc", "семь", "Ё", "ОТВЕТ", "-3", "9 " };
        QString text;
        for (int i = 1 + pick(2); i > 0; --i)
            text += pieces[pick(int(std::size(pieces)))];
        return text;
    }

    void edited(const QString& entry)
    {
        model.entry = entry;
        model.entriesSinceSet << entry;
    }

    // A handler that sets the field to the text it holds already changes nothing at all, so
    // the pupil's own typing before it stays undoable.
    void setByHandler(const QString& entry)
    {
        if (model.entry == entry)
            return;
        model.entry = entry;
        model.entriesSinceSet = QStringList { entry };
    }

    // Typing replaces the selection, or goes in at the cursor. Where the cursor stands and
    // what is selected is read from the field: an undo leaves either where it pleases.
    QString replaceAtCursor(const QString& text, bool eraseBack)
    {
        const QLineEdit* field = pupil.edit();
        qsizetype from = field->cursorPosition();
        qsizetype length = 0;
        if (field->hasSelectedText()) {
            from = field->selectionStart();
            length = field->selectedText().size();
        } else if (eraseBack && from > 0) {
            --from;
            length = 1;
        }
        return model.entry.left(from) + text + model.entry.mid(from + length);
    }

    QString type(const QString& text)
    {
        const QString entry = replaceAtCursor(text, false);
        pupil.type(text);
        edited(entry);
        return QStringLiteral("type «%1»").arg(text);
    }

    QString clear()
    {
        pupil.clearAnswerField();
        edited(QString());
        return QStringLiteral("clear");
    }

    QString backspace()
    {
        const QString entry = replaceAtCursor(QString(), true);
        QTest::keyClick(pupil.edit(), Qt::Key_Backspace);
        edited(entry);
        return QStringLiteral("backspace");
    }

    // Ctrl+Z may take the pupil's own typing back, never what a handler replaced.
    QString undo()
    {
        QTest::keyClick(pupil.edit(), Qt::Key_Z, Qt::ControlModifier);
        const QString now = pupil.edit()->text();
        if (model.entriesSinceSet.contains(now))
            model.entry = now;
        return QStringLiteral("Ctrl+Z");
    }

    // Return, keypad Enter or Space on whatever holds the focus: a focused button is pressed,
    // Space in the field is a blank typed, anything else does nothing.
    QString pressOnFocus()
    {
        static const std::pair<int, const char*> keys[] = { { Qt::Key_Return, "Return" },
            { Qt::Key_Enter, "Enter" }, { Qt::Key_Space, "Space" } };
        const auto& [key, name] = keys[pick(3)];
        const QString on = FocusName();
        const QString spaced = replaceAtCursor(QStringLiteral(" "), false);
        pupil.press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        const QString done = QStringLiteral("%1 on %2").arg(name, on);
        if (on == "Button1")
            return done + answerGiven();
        if (on == "Button2")
            return done + started();
        if (on == "Button3")
            return done + finished();
        if (on == "Edit1" && key == Qt::Key_Space)
            edited(spaced);
        return done;
    }

    QString tabKey()
    {
        const bool forwards = pick(2);
        if (forwards)
            pupil.press(Qt::Key_Tab);
        else
            pupil.press(Qt::Key_Backtab, Qt::ShiftModifier);
        return QStringLiteral("%1 to %2").arg(forwards ? "Tab" : "Shift+Tab", FocusName());
    }

    // The ways from one page to another besides a click on its tab. During a drill none may
    // lead off the drill page; otherwise any may lead to any page whose tab is shown.
    QString pageKey()
    {
        static const char* const names[]
            = { "Ctrl+Tab", "Ctrl+Shift+Tab", "Ctrl+PageDown", "Right on the tabs", "wheel" };
        const int way = pick(int(std::size(names)));
        switch (way) {
        case 0:
            pupil.press(Qt::Key_Tab, Qt::ControlModifier);
            break;
        case 1:
            pupil.press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case 2:
            pupil.press(Qt::Key_PageDown, Qt::ControlModifier);
            break;
        case 3:
            pupil.pages()->tabBar()->setFocus(Qt::TabFocusReason);
            pupil.press(Qt::Key_Right);
            break;
        default:
            pupil.wheelOverTabs(pick(2) ? 1 : -1);
        }
        if (!model.running)
            model.page = pupil.pages()->currentIndex();
        return QStringLiteral("%1 to page %2").arg(names[way]).arg(pupil.pages()->currentIndex());
    }

    QString pressEnter()
    {
        QTest::keyClick(pupil.edit(), Qt::Key_Return);
        return QStringLiteral("enter");
    }

    QString clickAnswer()
    {
        pupil.answer();
        return QStringLiteral("click") + answerGiven();
    }

    QString answerGiven()
    {
        if (model.entry.isEmpty())
            return QStringLiteral(" answer (disabled)");
        // Nothing changes, and the focus stays on the button that the click or key pressed.
        if (!model.started) {
            model.focus = QStringLiteral("Button1");
            return QStringLiteral(" answer before the first start");
        }
        ++model.total;
        ++answered;
        if (model.entry == QString::number(model.answer)) {
            ++model.right;
            ++answeredRight;
        } else {
            ++model.wrong;
        }
        model.countersShown = true;
        setByHandler(QString());
        model.timeLine = model.elapsedLine(pupil.now);
        model.focus = QStringLiteral("Edit1");
        return QStringLiteral(" answer at %1").arg(pupil.now) + takeExample();
    }

    QString clickStart()
    {
        pupil.start();
        return QStringLiteral("click") + started();
    }

    QString started()
    {
        if (model.running)
            return QStringLiteral(" start (disabled)");
        model.running = true;
        model.started = true;
        model.startMark = pupil.now;
        model.total = model.right = model.wrong = 0;
        model.countersShown = true;
        model.timeLine = QStringLiteral("потрачено времени 0");
        setByHandler(QString());
        model.focus = QStringLiteral("nothing");
        return QStringLiteral(" start at %1").arg(pupil.now) + takeExample();
    }

    QString clickFinish()
    {
        pupil.finish();
        return QStringLiteral("click") + finished();
    }

    QString finished()
    {
        model.countersShown = true;
        model.timeLine = model.elapsedLine(pupil.now);
        setByHandler(answerPlaceholder);
        model.example = Model::Example::Finished;
        model.running = false;
        return QStringLiteral(" finish at %1").arg(pupil.now);
    }

    QString switchTab()
    {
        const int page = model.running ? 0 : pick(3);
        pupil.showPage(page);
        model.page = page;
        return QStringLiteral("tab %1").arg(page);
    }

    QString changeMode()
    {
        const int mode = pick(9);
        pupil.chooseMode(mode);
        model.mode = mode;
        model.page = 0;
        return QStringLiteral("mode %1").arg(mode);
    }

    // A new example is the program's own draw: the model takes its text from the window,
    // after checking that it belongs to the mode and that its answer can be worked out.
    QString takeExample()
    {
        model.example = Model::Example::Shown;
        model.exampleText = pupil.caption("Label1");
        const auto shown = pupil.shownExample();
        model.answer = shown ? shown->answer() : -1;
        if (model.answer < 0 || !modeSigns[model.mode].contains(shown->sign))
            model.exampleText = QStringLiteral("an example of mode %1").arg(model.mode);
        return QStringLiteral(", shows %1").arg(pupil.caption("Label1"));
    }

    std::mt19937 choice;
    FormDriver& pupil;
    Model& model;
};

} // namespace

class TestFormModel : public QObject {
    Q_OBJECT

private slots:
    void windowFollowsTheModel_data();
    void windowFollowsTheModel();
};

void TestFormModel::windowFollowsTheModel_data()
{
    QTest::addColumn<uint>("seed");
    // FORMMODEL_SEED=n replays one run; otherwise fixed seeds, and one new seed each time.
    bool given = false;
    const uint replay = qEnvironmentVariableIntValue("FORMMODEL_SEED", &given);
    if (given) {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(replay))) << replay;
        return;
    }
    for (const uint seed : { 1u, 2u, 3u })
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    // Named alike in every run, so that a run can be given this row alone; the seed is in its
    // output.
    const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
    QTest::newRow("a new seed") << uint(clock);
}

void TestFormModel::windowFollowsTheModel()
{
    QFETCH(uint, seed);
    // FORMMODEL_ACTIONS=n shortens every run to n actions, for a quick look while working; the
    // whole suite, as CI runs it, walks the full length.
    const bool shortened = qEnvironmentVariableIsSet("FORMMODEL_ACTIONS");
    QVERIFY2(!shortened || qEnvironmentVariable("CI") != QLatin1String("true"),
        "CI runs the full length: FORMMODEL_ACTIONS must not be set there");
    const int actionsPerRun
        = shortened ? qEnvironmentVariableIntValue("FORMMODEL_ACTIONS") : fullRun;
    QVERIFY2(actionsPerRun > 0, "FORMMODEL_ACTIONS must be a number of actions");

    SeededRandom numbers(seed);
    FormDriver pupil(numbers);
    QVERIFY(QTest::qWaitForWindowActive(&pupil.window()));
    pupil.now = 0xFFFFFFFFu - 20'000;
    Model model;
    RandomPupil random(seed, pupil, model);

    QStringList actions;
    QString difference = Difference(pupil, model);
    for (int i = 0; i < actionsPerRun && difference.isEmpty(); ++i) {
        actions << random.act();
        difference = Difference(pupil, model);
    }
    if (!difference.isEmpty()) {
        qWarning().noquote() << "Actions of seed" << seed << "up to the divergence:\n  "
                             << actions.join(QStringLiteral("\n  "));
        const QString replay = QStringLiteral("seed %1, after action %2 (%3): %4; replay with "
                                              "FORMMODEL_SEED=%1");
        QFAIL(
            qPrintable(replay.arg(seed).arg(actions.size()).arg(actions.constLast(), difference)));
    }
    QCOMPARE(model.total, model.right + model.wrong);
    qInfo("seed %u: %lld actions, %d answers (%d right)", seed, qlonglong(actions.size()),
        random.answered, random.answeredRight);
    // Over the full length the pupil answers right a hundred times; a short run may end before
    // the first.
    if (!shortened)
        QVERIFY2(random.answeredRight > 100, "the random pupil should also give right answers");
}

QTEST_MAIN(TestFormModel)
#include "tst_formmodel.moc"
