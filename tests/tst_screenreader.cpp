// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A pupil who cannot see the screen does two drills with the keyboard alone, listening to
// the screen reader Orca: what Orca says is all the pupil knows of the examples and counts.
#include "tests/harness/keyboard.h"
#include "tests/harness/pointer.h"
#include "tests/harness/privatehome.h"
#include "tests/harness/program.h"
#include "tests/harness/screenreader.h"
#include "tests/harness/sessionbus.h"
#include "tests/harness/speechserver.h"
#include "tests/harness/windowmanager.h"
#include "tests/harness/xclient.h"
#include "tests/harness/xserver.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <X11/keysym.h>
#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;

// An example as Orca should say it: digits, and the sign as a Russian word.
const QRegularExpression spokenExample(
    QStringLiteral("(\\d+) (плюс|минус|умножить на|разделить на) (\\d+)"));

QString Answer(const QRegularExpressionMatch& example)
{
    const int first = example.captured(1).toInt();
    const int second = example.captured(3).toInt();
    const QString sign = example.captured(2);
    if (sign == QStringLiteral("плюс"))
        return QString::number(first + second);
    if (sign == QStringLiteral("минус"))
        return QString::number(first - second);
    if (sign == QStringLiteral("умножить на"))
        return QString::number(first * second);
    return QString::number(first / second);
}

QString TotalLine(int answers) { return QStringLiteral("всего примеров %1").arg(answers); }

// What the credits say first, heard whichever way the pupil comes to their page.
const QString credits = QStringLiteral("Программу написал ученик");

QString KeyName(std::uint32_t key, unsigned modifiers)
{
    QString name;
    if (modifiers & Keyboard::Control)
        name += QStringLiteral("Ctrl+");
    if (modifiers & Keyboard::Shift)
        name += QStringLiteral("Shift+");
    if (modifiers & Keyboard::Alt)
        name += QStringLiteral("Alt+");
    switch (key) {
    case XK_Tab:
        return name + QStringLiteral("Tab");
    case XK_space:
        return name + QStringLiteral("Space");
    case XK_Return:
        return name + QStringLiteral("Return");
    case XK_KP_Enter:
        return name + QStringLiteral("KP_Enter");
    case XK_Down:
        return name + QStringLiteral("Down");
    case XK_F4:
        return name + QStringLiteral("F4");
    default:
        return name + QStringLiteral("0x%1").arg(key, 0, 16);
    }
}

// The pupil's hands on the keyboard and ears on the screen reader. What is heard after a
// key counts for that key: each press starts listening afresh.
class BlindPupil {
public:
    BlindPupil(Keyboard& keys, ScreenReader& orca)
        : keys(keys)
        , orca(orca)
    { }

    // Listens to the end of what Orca has to say, as a pupil does, then presses the key.
    // Orca takes events in turn, so a key pressed while it still works through the last
    // ones can make it misjudge them.
    void press(std::uint32_t key, unsigned modifiers = 0)
    {
        waitForQuiet();
        steps.emplace_back(KeyName(key, modifiers), heardBefore);
        keys.press(key, modifiers);
    }

    void type(const QString& digits)
    {
        steps.emplace_back(QStringLiteral("types ") + digits, orca.said().size());
        keys.type(digits.toStdString());
    }

    // A pupil looks over the typed answer before sending it. Orca 48 keeps a control's
    // description as it last spoke of it, typing into the field included, until its cache is
    // next emptied, once every two seconds: an answer sent quicker than that is followed by
    // the tally before it.
    void lookOver() { QTest::qWait(2500); }

    // The first thing said since the last key that matches, waiting for it to be said.
    QRegularExpressionMatch hear(
        const QRegularExpression& words, std::chrono::milliseconds wait = 20s)
    {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        do {
            for (const QString& utterance : sinceLastKey()) {
                const QRegularExpressionMatch match = words.match(utterance);
                if (match.hasMatch())
                    return match;
            }
            QTest::qWait(20);
        } while (std::chrono::steady_clock::now() < deadline);
        return {};
    }

    // Clicks, after listening to the end as before a key.
    void click(Pointer& pointer, xcb_window_t window, int left, int top)
    {
        waitForQuiet();
        steps.emplace_back(QStringLiteral("click at %1, %2").arg(left).arg(top), heardBefore);
        pointer.click(window, left, top);
    }

    bool heard(const QString& words, std::chrono::milliseconds wait = 20s)
    {
        return hear(QRegularExpression(QRegularExpression::escape(words)), wait).hasMatch();
    }

    // Presses the key once and listens for the words.
    bool pressAndHear(std::uint32_t key, const QString& words, unsigned modifiers = 0)
    {
        press(key, modifiers);
        return heard(words);
    }

    // All Orca said, for the message of a failed check.
    QByteArray transcript() const
    {
        QStringList lines;
        for (const std::string& utterance : orca.said())
            lines << QString::fromStdString(utterance);
        return lines.join(QStringLiteral("\n  "))
            .prepend(QStringLiteral("Orca said:\n  "))
            .toUtf8();
    }

    // What Orca said after each key or click, each utterance cut short: the log's record of a
    // session.
    QByteArray atEachStep() const
    {
        const std::vector<std::string> all = orca.said();
        QStringList lines;
        for (std::size_t step = 0; step < steps.size(); ++step) {
            const std::size_t end = step + 1 < steps.size() ? steps[step + 1].second : all.size();
            QStringList heard;
            for (std::size_t i = steps[step].second; i < end; ++i) {
                const QString utterance = QString::fromStdString(all[i]);
                heard << (utterance.size() <= 100 ? utterance : utterance.left(100) + u'…');
            }
            lines << steps[step].first + QStringLiteral(": ") + heard.join(QStringLiteral(" | "));
        }
        return lines.join(QStringLiteral("\n  "))
            .prepend(QStringLiteral("At each step:\n  "))
            .toUtf8();
    }

private:
    void waitForQuiet()
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!orca.quietFor(quiet) && std::chrono::steady_clock::now() < deadline)
            QTest::qWait(20);
        heardBefore = orca.said().size();
    }

    QStringList sinceLastKey() const
    {
        QStringList utterances;
        const std::vector<std::string> all = orca.said();
        for (std::size_t i = heardBefore; i < all.size(); ++i)
            utterances << QString::fromStdString(all[i]);
        return utterances;
    }

    Keyboard& keys;
    ScreenReader& orca;
    std::size_t heardBefore = 0;
    std::vector<std::pair<QString, std::size_t>> steps;
    static constexpr auto quiet = 400ms;
};

} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    void drillsAreHeardFromStartToFinish();

private:
    // From the focused «Начать»: start, answer three examples, finish.
    void drill(BlindPupil& pupil, const QString& sign);
};

void TestScreenReader::drill(BlindPupil& pupil, const QString& sign)
{
    pupil.press(XK_space);
    // «Начать» is disabled by its own press and leaves the focus with no control, so the
    // pupil goes looking for the answer field: the tab row comes first, then the field.
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Главная")), pupil.transcript());
    pupil.press(XK_Tab);
    QRegularExpressionMatch example = pupil.hear(spokenExample);
    QVERIFY2(example.hasMatch(), "no example when the field took the focus\n" + pupil.transcript());
    QVERIFY2(pupil.heard(TotalLine(0)), pupil.transcript());

    for (int answers = 1; answers <= 3; ++answers) {
        QCOMPARE(example.captured(2), sign);
        pupil.type(Answer(example));
        pupil.lookOver();
        pupil.press(XK_Tab);
        QVERIFY2(pupil.heard(QStringLiteral("Ответить")), pupil.transcript());
        pupil.press(XK_space);
        example = pupil.hear(spokenExample);
        QVERIFY2(example.hasMatch(),
            qPrintable(QStringLiteral("no new example after answer %1\n").arg(answers)
                + pupil.transcript()));
        QVERIFY2(pupil.heard(TotalLine(answers)), pupil.transcript());
    }

    // The empty field leaves «Ответить» disabled, so one step on is «Закончить».
    pupil.press(XK_Tab);
    QVERIFY2(pupil.heard(QStringLiteral("Закончить")), pupil.transcript());
    pupil.press(XK_space);
    QVERIFY2(pupil.heard(TotalLine(3)), "no tally on finish\n" + pupil.transcript());
    // Orca's "where am I" on the focused «Закончить» reads the tally, on every Qt.
    pupil.press(XK_KP_Enter);
    QVERIFY2(pupil.heard(TotalLine(3)), "no tally on where-am-I\n" + pupil.transcript());
}

void TestScreenReader::drillsAreHeardFromStartToFinish()
{
    QElapsedTimer took;
    took.start();
    PrivateHome home;
    QVERIFY(!home.path().empty());
    XServer server;
    QVERIFY2(!server.display().empty(), "Xvfb did not start");
    WindowManager windowManager(server.display());
    QVERIFY2(windowManager.ready(), "openbox did not take the screen");
    SessionBus bus(server.display(), home.path());
    QVERIFY2(!bus.address().empty(), "the session bus did not come up");
    SpeechServer speech(home.path());
    QVERIFY2(!speech.address().empty(), "speech-dispatcher did not come up");
    ScreenReader orca(server.display(), bus.address(), speech.address(), home.path());
    QVERIFY2(orca.ready(), "Orca did not start");
    Keyboard keys(server.display());
    QVERIFY(keys.connected());
    Pointer pointer(server.display());
    QVERIFY(pointer.connected());
    BlindPupil pupil(keys, orca);
    // A failure message is cut short; the whole of what was heard goes to the log.
    const auto transcriptOnFailure = qScopeGuard([&] {
        if (QTest::currentTestFailed())
            qInfo().noquote() << pupil.transcript() << "\n" << pupil.atEachStep();
    });

    Program program(PROGRAM_PATH,
        { { "DISPLAY", server.display() }, { "DBUS_SESSION_BUS_ADDRESS", bus.address() } });
    QVERIFY(program.process().started());
    XClient x(server.display());
    QVERIFY(x.connected());
    const xcb_window_t window = x.waitForManagedWindow("Цифрянка", 60s);
    QVERIFY2(window != XCB_WINDOW_NONE, "openbox never managed a window «Цифрянка»");

    // The window opens with the focus on its tab row; the drill page's controls follow in
    // their tab order: the answer field, «Ответить», «Начать».
    QVERIFY2(pupil.heard(QStringLiteral("Главная"), 60s), pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Пример")), pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Ответить")), pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Начать")), pupil.transcript());
    QVERIFY2(pupil.heard(QStringLiteral("сложение круглых десятков")),
        "«Начать» does not say the mode\n" + pupil.transcript());
    // The page before the first is the last, the credits, which are read out as it opens;
    // coming back, the focus is on «Начать» again.
    QVERIFY2(pupil.pressAndHear(XK_Tab, credits, Keyboard::Control | Keyboard::Shift),
        "no credits with Ctrl+Shift+Tab from «Главная»\n" + pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Начать"), Keyboard::Control),
        pupil.transcript());
    // The other way round, through the modes: the credits follow them.
    QVERIFY2(
        pupil.pressAndHear(XK_Tab, QStringLiteral("сложение круглых десятков"), Keyboard::Control),
        pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, credits, Keyboard::Control),
        "no credits with Ctrl+Tab from a mode before a drill\n" + pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Начать"), Keyboard::Control),
        pupil.transcript());
    // Orca handles focus changes before other events it has waiting. When it is slow to get to
    // them, it takes the page's selection after the focus on «Начать» and names the tab
    // «Главная» last; believing itself there already, it would then say nothing when the drill's
    // first Tab does lead there. A step back and forth puts its attention on «Начать» again.
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Ответить"), Keyboard::Shift),
        pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Начать")), pupil.transcript());
    drill(pupil, QStringLiteral("плюс"));
    if (QTest::currentTestFailed())
        return;

    // The modes in their order, one step down each, to the times table; then on to the credits
    // and round to the drill page, where the focus is where it was left, on «Закончить».
    // «Начать» is the control before it.
    QVERIFY2(
        pupil.pressAndHear(XK_Tab, QStringLiteral("сложение круглых десятков"), Keyboard::Control),
        pupil.transcript());
    for (const char* mode : { "вычитание круглых десятков", "сложение и вычитание круглых десятков",
             "сложение с переходом через разряд", "вычитание с переходом через разряд",
             "сложение и вычитание с переходом через разряд", "таблица умножения" })
        QVERIFY2(pupil.pressAndHear(XK_Down, QString::fromUtf8(mode)), pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, credits, Keyboard::Control),
        "no credits with Ctrl+Tab from a mode after a drill\n" + pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Закончить"), Keyboard::Control),
        pupil.transcript());
    QVERIFY2(
        pupil.pressAndHear(XK_Tab, QStringLiteral("Начать"), Keyboard::Shift), pupil.transcript());
    QVERIFY2(pupil.heard(QStringLiteral("таблица умножения")),
        "«Начать» does not say the new mode\n" + pupil.transcript());
    drill(pupil, QStringLiteral("умножить на"));
    if (QTest::currentTestFailed())
        return;

    // A sighted helper clicks the tab «О программе», the third in the row: it spans 144 to 236
    // pixels of the window's width in the design's face.
    pupil.click(pointer, window, 190, 12);
    QVERIFY2(pupil.heard(credits), "no credits on a click on their tab\n" + pupil.transcript());

    // Every page is heard on every way to it after a finish by Return and by a click too: each
    // finish leaves the focus on «Закончить», from where the page keys and the tabs lead on.
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Закончить"), Keyboard::Control),
        pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Return, TotalLine(3)),
        "no tally on finish by Return\n" + pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, credits, Keyboard::Control | Keyboard::Shift),
        "no credits with Ctrl+Shift+Tab after a finish by Return\n" + pupil.transcript());
    QVERIFY2(pupil.pressAndHear(
                 XK_Tab, QStringLiteral("таблица умножения"), Keyboard::Control | Keyboard::Shift),
        pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, credits, Keyboard::Control),
        "no credits with Ctrl+Tab from the modes\n" + pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("Закончить"), Keyboard::Control),
        pupil.transcript());
    // «Закончить» spans 568 to 713 pixels of the page's width and 48 to 89 of its height, below
    // the tab row, whose height depends on the face: the lower half of the button is aimed at.
    pupil.click(pointer, window, 640, 89);
    QVERIFY2(pupil.heard(TotalLine(3)), "no tally on finish by a click\n" + pupil.transcript());
    QVERIFY2(pupil.pressAndHear(XK_Tab, QStringLiteral("таблица умножения"), Keyboard::Control),
        "no mode with Ctrl+Tab after a finish by a click\n" + pupil.transcript());
    // The tabs «Главная» and «Настройки» lie before the credits' one, from 0 to 144 pixels.
    pupil.click(pointer, window, 30, 12);
    QVERIFY2(pupil.heard(QStringLiteral("Закончить")),
        "nothing of the drill page on a click on its tab\n" + pupil.transcript());
    pupil.click(pointer, window, 105, 12);
    QVERIFY2(pupil.heard(QStringLiteral("таблица умножения")),
        "no mode on a click on its tab\n" + pupil.transcript());
    pupil.click(pointer, window, 190, 12);
    QVERIFY2(pupil.heard(credits),
        "no credits on a click on their tab from the modes\n" + pupil.transcript());

    pupil.press(XK_F4, Keyboard::Alt);
    const auto exit = program.process().waitForExit(20s);
    QVERIFY2(exit, "the program did not end on Alt+F4");
    QVERIFY2(exit->normal, program.printed().c_str());
    QCOMPARE(exit->code, 0);
    // The page stack is only the pages' frame, never a thing to be heard.
    for (const std::string& utterance : orca.said())
        for (const char* stack : { "layered pane", "панель с уровнями" })
            QVERIFY2(utterance.find(stack) == std::string::npos, pupil.transcript());
    qInfo().noquote() << pupil.transcript();
    qInfo().noquote() << pupil.atEachStep();
    qInfo("the whole session, starters included, took %lld ms", qint64(took.elapsed()));
}

QTEST_GUILESS_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
