// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form1.h"

#include "drill/statuslines.h"
#include "exercise/modes.h"
#include "ui_form1.h"
#include "window/accessibleroles.h"
#include "window/fittotext.h"
#include "window/look.h"
#include "window/pageturn.h"
#include "window/placement.h"
#include "window/spokenexample.h"

// The icon is compiled in as the XPM array it is: read from a file, it would make Qt scan
// and load its image-format plugins before the window could open.
#include "window/tsifryanka.xpm"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

const QString answerPlaceholder = QStringLiteral("ОТВЕТ");
const QString examplePlaceholder = QStringLiteral("пример");

constexpr int settingsPage = 1;
constexpr int creditsPage = 2;

// A disabled button gives the keyboard focus up to no control at all. Qt would hand it on to
// the next control, and a second Space on «Начать» would then press «Закончить».
void SetEnabled(QPushButton& button, bool enabled)
{
    if (!enabled && button.hasFocus())
        button.clearFocus();
    button.setEnabled(enabled);
}

// The handlers' way of setting the answer field: a text equal to the present one changes
// nothing, not even the cursor or the selection; any other leaves no undo step behind, so
// Ctrl+Z cannot bring back an answer that was already judged.
void SetText(QLineEdit& edit, const QString& text)
{
    if (edit.text() != text)
        edit.setText(text);
}

} // namespace

TForm1::TForm1(TickSource ticks, RandomSource& random, QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
    , ticks(std::move(ticks))
    , random(random)
{
    setObjectName(QStringLiteral("Form1"));
    CorrectAccessibleRoles();
    // Before the controls are made, so each takes the face up once as it is created.
    UseDesignFace(*this);
    ui->setupUi(this);
    KeepTabsOnSkyBlue(*ui->PageControl1);
    ui->Label2->setText(ui->Label2->text().arg(
        QStringLiteral(TSIFRYANKA_VERSION), QStringLiteral(TSIFRYANKA_LICENCE_PLACE)));
    setWindowIcon(QPixmap(tsifryanka));

    QStringList captions;
    for (const auto& mode : ExerciseModes)
        captions << QString::fromUtf8(mode.Caption.data(), qsizetype(mode.Caption.size()));
    ui->RadioGroup1->addItems(captions);
    ui->RadioGroup1->setItemIndex(0);
    KeepCaptionsBlackOnSkyBlue(*ui->PageControl1);
    PrepareForScreenReader(*ui);
    TurnPagesWithoutStoppingOnTheTabs(*ui->PageControl1);
    connect(ui->RadioGroup1, &RadioGroup::itemIndexChanged, this,
        [this] { DescribeForScreenReader(*ui); });

    // The other pages are fitted as they come to the front: laying out their texts before
    // the window opens would only keep the pupil waiting.
    FitToText(*ui->iii);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this,
        [this](int page) { FitToText(*ui->PageControl1->widget(page)); });
    OpenAtDesignedPlace(*this);

    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Edit1, &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    DescribeForScreenReader(*ui);
}

TForm1::~TForm1() = default;

void TForm1::Button1Click()
{
    // «ОТВЕТ» stands in the field from start-up, so the button is enabled before any drill;
    // a press then must neither count nor time anything, nor move the focus.
    if (!drill.Started)
        return;
    drill.Judge(ui->Edit1->text().toStdString());
    ShowCounters(TimeLine(drill.ElapsedSeconds(ticks())));
    ShowNextExercise();
    DescribeForScreenReader(*ui);
    // The field takes the focus before it is emptied, which disables the focused button:
    // so the focus goes from «Ответить» straight to the field, already named anew, with no
    // stop on the way that a screen reader could take for the end of the move and then
    // stay silent about the field. Nothing is painted in between, so the pupil sees the
    // same as with the field emptied first.
    ui->Edit1->setFocus();
    SetText(*ui->Edit1, QString());
}

void TForm1::Button2Click()
{
    SetEnabled(*ui->Button2, false);
    ShowOtherPages(false);
    drill.Start(ticks());
    ShowCounters(TimeAtStartLine());
    SetText(*ui->Edit1, QString());
    ShowNextExercise();
    DescribeForScreenReader(*ui);
}

void TForm1::Button3Click()
{
    ShowCounters(TimeLine(drill.ElapsedSeconds(ticks())));
    SetText(*ui->Edit1, answerPlaceholder);
    ui->Label1->setCaption(examplePlaceholder);
    SetEnabled(*ui->Button2, true);
    ShowOtherPages(true);
    DescribeForScreenReader(*ui);
    AnnounceTally(*ui);
}

void TForm1::Edit1Change(const QString& text) { SetEnabled(*ui->Button1, !text.isEmpty()); }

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

// A hidden tab must be out of reach too: Ctrl+Tab, the arrow keys and the wheel pass over
// disabled tabs, but not over hidden ones.
void TForm1::ShowOtherPages(bool shown)
{
    for (const int page : { settingsPage, creditsPage }) {
        ui->PageControl1->setTabVisible(page, shown);
        ui->PageControl1->setTabEnabled(page, shown);
    }
}
