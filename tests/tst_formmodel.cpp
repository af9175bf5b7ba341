// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A random pupil against a reference model of the window: after every action the window
// must show exactly what the model says.
#include "formdriver.h"
#include "seededrandom.h"

#include <QTest>
#include <chrono>
#include <random>

namespace {

constexpr int actionsPerRun = 20'000;

const QString answerPlaceholder = QStringLiteral("ОТВЕТ");
const QStringList allTabs { "Главная", "Настройки", "О программе" };
const QStringList modeSigns { "+", "-", "+-", "+", "-", "+-", "*", ":", "*:" };

// What the pupil should see, kept independently of the program's own code.
struct Model {
    enum class Example { Design, Shown, Finished };

    bool running = false;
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
        if (model.page != 0)
            return pick(4) == 0 || model.page == 2 ? switchTab() : changeMode();
        switch (pick(16)) {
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

    QString type(const QString& text)
    {
        pupil.type(text);
        model.entry += text;
        return QStringLiteral("type «%1»").arg(text);
    }

    QString clear()
    {
        pupil.clearAnswerField();
        model.entry.clear();
        return QStringLiteral("clear");
    }

    QString backspace()
    {
        QTest::keyClick(pupil.edit(), Qt::Key_Backspace);
        model.entry.chop(1);
        return QStringLiteral("backspace");
    }

    QString pressEnter()
    {
        QTest::keyClick(pupil.edit(), Qt::Key_Return);
        return QStringLiteral("enter");
    }

    QString clickAnswer()
    {
        pupil.answer();
        if (model.entry.isEmpty())
            return QStringLiteral("answer (disabled)");
        ++model.total;
        ++answered;
        if (model.entry == QString::number(model.answer)) {
            ++model.right;
            ++answeredRight;
        } else {
            ++model.wrong;
        }
        model.countersShown = true;
        model.entry.clear();
        model.timeLine = model.elapsedLine(pupil.now);
        return QStringLiteral("answer at %1").arg(pupil.now) + takeExample();
    }

    QString clickStart()
    {
        pupil.start();
        if (model.running)
            return QStringLiteral("start (disabled)");
        model.running = true;
        model.startMark = pupil.now;
        model.total = model.right = model.wrong = 0;
        model.countersShown = true;
        model.timeLine = QStringLiteral("потрачено времени 0");
        model.entry.clear();
        return QStringLiteral("start at %1").arg(pupil.now) + takeExample();
    }

    QString clickFinish()
    {
        pupil.finish();
        model.countersShown = true;
        model.timeLine = model.elapsedLine(pupil.now);
        model.entry = answerPlaceholder;
        model.example = Model::Example::Finished;
        model.running = false;
        return QStringLiteral("finish at %1").arg(pupil.now);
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
    const auto clock = std::chrono::steady_clock::now().time_since_epoch().count();
    for (const uint seed : { 1u, 2u, 3u, uint(clock) })
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

void TestFormModel::windowFollowsTheModel()
{
    QFETCH(uint, seed);

    SeededRandom numbers(seed);
    FormDriver pupil(numbers);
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
        QFAIL(qPrintable(QStringLiteral("seed %1, after action %2 (%3): %4; replay with "
                                        "FORMMODEL_SEED=%1")
                             .arg(seed)
                             .arg(actions.size())
                             .arg(actions.constLast(), difference)));
    }
    QCOMPARE(model.total, model.right + model.wrong);
    qInfo("seed %u: %lld actions, %d answers (%d right)", seed, qlonglong(actions.size()),
        random.answered, random.answeredRight);
    QVERIFY2(random.answeredRight > 100, "the random pupil should also give right answers");
}

QTEST_MAIN(TestFormModel)
#include "tst_formmodel.moc"
