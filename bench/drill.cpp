// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In-process measurements of the real window and generators: the road of one answer, the
// speed of each generator, and a long drill's memory and pace.
#include "exercise/modes.h"
#include "window/form1.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(fraction * double(values.size())))];
}

double Mean(const std::vector<double>& values, std::size_t from, std::size_t to)
{
    return std::accumulate(values.begin() + long(from), values.begin() + long(to), 0.0)
        / double(to - from);
}

// A pupil at the real window: types an answer, half of them right, and clicks «Ответить».
// The time runs from the click until the next example is shown and the window repainted.
class Pupil {
public:
    Pupil()
    {
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
        field = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        answerButton = form.findChild<QPushButton*>(QStringLiteral("Button1"));
        example = form.findChild<QLabel*>(QStringLiteral("Label1"));
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("Button2")), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    double answerOnce(bool right)
    {
        const QString text = example->text();
        const int sum = text.section('+', 0, 0).toInt() + text.section('+', 1, 1).toInt();
        field->setText(QString::number(right ? sum : sum + 1));
        const auto start = Clock::now();
        QTest::mouseClick(answerButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }

private:
    TForm1 form;
    QLineEdit* field = nullptr;
    QPushButton* answerButton = nullptr;
    QLabel* example = nullptr;
};

void AnswerLatency()
{
    Pupil pupil;
    std::vector<double> times;
    for (int i = 0; i < 10'000; ++i)
        times.push_back(pupil.answerOnce(i % 2 == 0));
    const double median = Percentile(times, 0.5);
    const double p99 = Percentile(times, 0.99);
    std::printf("| answer, median of 10,000 | %.3f ms | | | < 0.5 ms | %s |\n", median,
        median < 0.5 ? "met" : "MISSED");
    std::printf("| answer, 99th percentile | %.3f ms | | | < 2 ms | %s |\n", p99,
        p99 < 2 ? "met" : "MISSED");
    std::printf(
        "| answer, slowest | %.3f ms | | | | |\n", *std::max_element(times.begin(), times.end()));
}

void Generation()
{
    for (std::size_t mode = 0; mode < ExerciseModes.size(); ++mode) {
        long made = 0;
        const auto start = Clock::now();
        const auto until = start + std::chrono::milliseconds(300);
        while (Clock::now() < until) {
            for (int i = 0; i < 100; ++i)
                made += GenerateExercise(int(mode)).has_value();
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        std::printf("| generation, mode %zu (%s) | %.0f per s | | | | |\n", mode,
            std::string(ExerciseModes[mode].Caption).c_str(), double(made) / seconds);
    }
}

void LongDrill()
{
    constexpr int answers = 100'000;
    constexpr int window = 10'000;
    Pupil pupil;
    // Filled in up front, so that the timings' own pages are resident before the baseline.
    std::vector<double> times(answers, 0.0);
    double baseline = 0;
    for (int i = 0; i < answers; ++i) {
        times[std::size_t(i)] = pupil.answerOnce(i % 2 == 0);
        // After the first thousand the glyph and layout caches hold every digit.
        if (i == 999)
            baseline = ResidentMiB();
    }
    const double growth = ResidentMiB() - baseline;
    const double ratio = Mean(times, answers - window, answers) / Mean(times, 0, window);
    std::printf("| long drill, memory growth from answer 1,000 to 100,000 | %.2f MiB | | | < 1 MiB "
                "| %s |\n",
        growth, growth < 1 ? "met" : "MISSED");
    std::printf(
        "| long drill, mean answer time, last 10,000 / first 10,000 | %.3f | | | ≤ 1.10 | %s |\n",
        ratio, ratio <= 1.10 ? "met" : "MISSED");
    // The typical answer, without the rare pauses that the machine adds to the mean.
    const std::vector<double> early(times.begin(), times.begin() + window);
    const std::vector<double> late(times.end() - window, times.end());
    std::printf("| long drill, median answer time, last 10,000 / first 10,000 | %.3f | | | | |\n",
        Percentile(late, 0.5) / Percentile(early, 0.5));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    AnswerLatency();
    Generation();
    LongDrill();
    return 0;
}
