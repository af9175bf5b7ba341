// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program settles with the toolkit on each desktop, from the session's environment and
// the command line alone.
#include "startup/linux/toolkitchoice.h"

#include <QTest>
#include <map>
#include <string>

using Variables = std::map<std::string, std::string>;
// Lets QTest hold the alias in a data column and QFETCH read it back; it must stand at file scope,
// ahead of the first addColumn that uses it.
Q_DECLARE_METATYPE(Variables)

class TestToolkitChoice : public QObject {
    Q_OBJECT

private slots:
    void choice_data();
    void choice();
};

void TestToolkitChoice::choice_data()
{
    // Rows stream their values in this column order, three inputs and then three expected results,
    // so a new column needs a value in every row.
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("xAnswers");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("withoutGl");
    QTest::addColumn<bool>("withoutDesktopTheme");

    const Variables gnome { { "XDG_CURRENT_DESKTOP", "GNOME" }, { "XDG_SESSION_TYPE", "wayland" } };
    // Takes the map by value, so each row alters a copy and the shared GNOME session stays as it
    // is.
    const auto with = [](Variables variables, const std::string& name, const std::string& value) {
        variables[name] = value;
        return variables;
    };
    QTest::newRow("GNOME on Wayland with Xwayland")
        << gnome << QStringList() << true << "xcb" << true << true;
    // An empty platform means the choice names none. X does not answer here, so xcb is not picked,
    // while the other two results stay.
    QTest::newRow("GNOME on Wayland without Xwayland")
        << gnome << QStringList() << false << "" << true << true;
    QTest::newRow("Ubuntu's GNOME") << with(gnome, "XDG_CURRENT_DESKTOP", "ubuntu:GNOME")
                                    << QStringList() << true << "xcb" << true << true;
    QTest::newRow("GNOME on X11") << with(gnome, "XDG_SESSION_TYPE", "x11") << QStringList() << true
                                  << "" << true << true;
    QTest::newRow("platform in the environment")
        << with(gnome, "QT_QPA_PLATFORM", "wayland") << QStringList() << true << "" << true << true;
    // Set but empty counts as unset: the lookup gives a pointer to "" and not null, yet xcb is
    // still chosen, unlike in the row above.
    QTest::newRow("platform set empty")
        << with(gnome, "QT_QPA_PLATFORM", "") << QStringList() << true << "xcb" << true << true;
    QTest::newRow("-platform") << gnome << QStringList { "tsifryanka", "-platform", "wayland" }
                               << true << "" << true << true;
    QTest::newRow("--platform") << gnome << QStringList { "tsifryanka", "--platform", "wayland" }
                                << true << "" << true << true;
    QTest::newRow("a word that only starts like the option")
        << gnome << QStringList { "tsifryanka", "-platforms" } << true << "xcb" << true << true;
    QTest::newRow("GL integration chosen") << with(gnome, "QT_XCB_GL_INTEGRATION", "xcb_egl")
                                           << QStringList() << true << "xcb" << false << true;
    QTest::newRow("theme in the environment") << with(gnome, "QT_QPA_PLATFORMTHEME", "gtk3")
                                              << QStringList() << true << "xcb" << true << false;
    // This option also begins with -platform but must not be taken for it, so xcb stays and only
    // the theme result changes.
    QTest::newRow("-platformtheme")
        << gnome << QStringList { "tsifryanka", "-platformtheme", "gtk3" } << true << "xcb" << true
        << false;
    QTest::newRow("KDE on Wayland")
        << Variables { { "XDG_CURRENT_DESKTOP", "KDE" }, { "XDG_SESSION_TYPE", "wayland" } }
        << QStringList() << true << "" << true << false;
    // Not GNOME, yet the desktop theme is dropped here, while the KDE and sway rows keep it.
    QTest::newRow("Xfce on X11") << Variables { { "XDG_CURRENT_DESKTOP", "XFCE" },
        { "XDG_SESSION_TYPE", "x11" } }
                                 << QStringList() << true << "" << true << true;
    QTest::newRow("sway") << Variables { { "XDG_CURRENT_DESKTOP", "sway" },
        { "XDG_SESSION_TYPE", "wayland" } }
                          << QStringList() << true << "" << true << false;
    QTest::newRow("no desktop named")
        << Variables() << QStringList() << true << "" << true << false;
}

void TestToolkitChoice::choice()
{
    QFETCH(Variables, variables);
    QFETCH(QStringList, arguments);
    QFETCH(bool, xAnswers);

    // Owns the bytes the string views point into, so it must outlive the call. The views are made
    // after the loop because a growing vector can move its strings.
    std::vector<std::string> kept;
    for (const QString& argument : arguments)
        kept.push_back(argument.toStdString());
    const ToolkitChoice choice = ChooseToolkit(
        [&variables](const char* name) {
            const auto found = variables.find(name);
            // Answers as getenv does, with null for a missing name; the pointer stays good because
            // the map is not changed during the call.
            return found == variables.end() ? nullptr : found->second.c_str();
        },
        std::vector<std::string_view>(kept.begin(), kept.end()), [xAnswers] { return xAnswers; });

    QTEST(QString::fromStdString(choice.platform), "platform");
    QTEST(choice.withoutGl, "withoutGl");
    QTEST(choice.withoutDesktopTheme, "withoutDesktopTheme");
}

QTEST_APPLESS_MAIN(TestToolkitChoice)
#include "tst_toolkitchoice.moc"
