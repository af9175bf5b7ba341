// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"

#include "modes.h"
#include "statuslines.h"
#include "ui_form1.h"

// The icon is compiled in as the XPM array it is: read from a file, it would make Qt scan
// and load its image-format plugins before the window could open.
#include "tsifryanka.xpm"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const QString answerPlaceholder = QStringLiteral("ОТВЕТ");
const QString examplePlaceholder = QStringLiteral("пример");

constexpr int settingsPage = 1;
constexpr int creditsPage = 2;

} // namespace

TForm1::TForm1(TickSource ticks, RandomSource& random, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , ticks(std::move(ticks))
    , random(random)
{
    setObjectName(QStringLiteral("Form1"));
    ui->setupUi(this);
    // The form description keeps only the size of a top-level window, not where it opens.
    move(321, 162);
    setWindowIcon(QPixmap(tsifryanka));

    QStringList captions;
    for (const auto& mode : ExerciseModes)
        captions << QString::fromUtf8(mode.Caption.data(), qsizetype(mode.Caption.size()));
    ui->RadioGroup1->addItems(captions);
    ui->RadioGroup1->setItemIndex(0);

    // The form's sizes were measured for another font; fit the labels to this one.
    for (AutoSizeLabel* label : findChildren<AutoSizeLabel*>())
        label->adjustSize();

    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
}

TForm1::~TForm1() = default;

void TForm1::Button1Click()
{
    drill.Judge(ui->Edit1->text().toStdString());
    ui->Label3->setCaption(Q(TotalLine(drill)));
    ui->Label5->setCaption(Q(WrongLine(drill)));
    ui->Edit1->clear();
    ui->Label6->setCaption(Q(TimeLine(drill.ElapsedSeconds(ticks()))));
    ui->Label4->setCaption(Q(RightLine(drill)));
    ShowNextExercise();
    ui->Edit1->setFocus();
}

void TForm1::Button2Click()
{
    ui->Button2->setEnabled(false);
    ui->PageControl1->setTabVisible(settingsPage, false);
    ui->PageControl1->setTabVisible(creditsPage, false);
    drill.Start(ticks());
    ShowCounters(TimeAtStartLine());
    ui->Edit1->clear();
    ShowNextExercise();
}

void TForm1::Button3Click()
{
    ShowCounters(TimeLine(drill.ElapsedSeconds(ticks())));
    ui->Edit1->setText(answerPlaceholder);
    ui->Label1->setCaption(examplePlaceholder);
    ui->Button2->setEnabled(true);
    ui->PageControl1->setTabVisible(settingsPage, true);
    ui->PageControl1->setTabVisible(creditsPage, true);
}

void TForm1::Edit1Change(const QString& text) { ui->Button1->setEnabled(!text.isEmpty()); }

void TForm1::ShowCounters(const std::string& timeLine)
{
    ui->Label3->setCaption(Q(TotalLine(drill)));
    ui->Label5->setCaption(Q(WrongLine(drill)));
    ui->Label6->setCaption(Q(timeLine));
    ui->Label4->setCaption(Q(RightLine(drill)));
}

// The mode is read afresh each time, so a mode chosen after a finish takes effect at once.
void TForm1::ShowNextExercise()
{
    if (auto exercise = GenerateExercise(ui->RadioGroup1->itemIndex(), random)) {
        drill.Current = std::move(*exercise);
        ui->Label1->setCaption(Q(drill.Current.Text));
    }
}
