// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for start-up: a bare Qt window with the same controls, texts and fonts as the
// program, built in code, with no logic, no icon and no drill behind it.
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

template <class Widget> Widget* Place(Widget* widget, QRect geometry, int pointSize)
{
    QFont font = widget->font();
    font.setPointSize(pointSize);
    widget->setFont(font);
    widget->setGeometry(geometry);
    return widget;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The toolkit's own texts in Russian, as the program has them.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(
            QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitTexts);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Цифрянка"));
    QFont face(QStringLiteral("Liberation Sans"), 8);
    face.setStyleHint(QFont::SansSerif);
    window.setFont(face);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(166, 202, 240));
    window.setPalette(palette);
    window.setGeometry(321, 162, 737, 500);

    auto* pages = Place(new QTabWidget(&window), { 0, 0, 737, 500 }, 8);
    auto* drill = new QWidget;
    Place(new QLabel(QStringLiteral("Пример"), drill), { 104, 56, 102, 32 }, 20);
    Place(new QLabel(QStringLiteral("Всего"), drill), { 344, 224, 67, 29 }, 18);
    Place(new QLabel(QStringLiteral("Верно"), drill), { 344, 272, 73, 29 }, 18);
    Place(new QLabel(QStringLiteral("Ошибок"), drill), { 344, 320, 94, 29 }, 18);
    Place(new QLabel(QStringLiteral("Время"), drill), { 344, 392, 76, 29 }, 18);
    Place(new QLineEdit(QStringLiteral("ОТВЕТ"), drill), { 256, 48, 81, 32 }, 14);
    Place(new QPushButton(QStringLiteral("Ответить"), drill), { 368, 48, 121, 41 }, 14);
    Place(new QPushButton(QStringLiteral("Начать"), drill), { 240, 112, 113, 41 }, 14);
    Place(new QPushButton(QStringLiteral("Закончить"), drill), { 568, 48, 145, 41 }, 14);
    pages->addTab(drill, QStringLiteral("Главная"));

    auto* settings = new QWidget;
    auto* modes
        = Place(new QGroupBox(QStringLiteral("Настройки"), settings), { 48, 32, 513, 361 }, 14);
    auto* column = new QVBoxLayout(modes);
    for (const char* caption : { "сложение круглых десятков", "вычитание круглых десятков",
             "сложение и вычитание круглых десятков", "сложение с переходом через разряд",
             "вычитание с переходом через разряд", "сложение и вычитание с переходом через разряд",
             "таблица умножения", "таблица умножения (деление)",
             "таблица умножения (умножение и деление)" })
        column->addWidget(new QRadioButton(QString::fromUtf8(caption)));
    pages->addTab(settings, QStringLiteral("Настройки"));

    auto* about = new QWidget;
    auto* credits = Place(new QLabel(QStringLiteral("Цифрянка — тренажёр устного счёта."), about),
        { 0, 0, 633, 193 }, 14);
    credits->setWordWrap(true);
    pages->addTab(about, QStringLiteral("О программе"));

    window.show();
    return application.exec();
}
