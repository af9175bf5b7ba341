// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/fingerlayout.h"

#include "startup/web/touchstyle.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>

namespace {

// Places the controls of three tab pages by hand for a given area, in rows one finger tall. The
// controls are found by object name, measured through their fonts and size hints, and then given
// fixed geometry, so the work has to be repeated whenever the area changes. The drill page wraps
// groups of controls into rows, the modes are dealt into columns, and the credits take the full
// width.
constexpr int finger = TouchStyle::Finger;
constexpr int margin = 8;
constexpr int gap = 8;

template <typename Control = QWidget> Control& Named(const QTabWidget& pages, const char* name)
{
    // The name must belong to a descendant of that type, since the result is dereferenced at once.
    return *pages.findChild<Control*>(QString::fromLatin1(name));
}

// Controls that stay side by side, each centred in a row a finger tall: a label keeps its own
// size, as it grows with its text.
struct Run {
    QList<QWidget*> controls;
    QList<int> widths;

    // Expects at least one control: an empty run would measure minus one gap.
    int Width() const
    {
        int width = gap * int(widths.size() - 1);
        for (const int each : widths)
            width += each;
        return width;
    }

    void PlaceAt(int left, int top) const
    {
        for (qsizetype i = 0; i < controls.size(); ++i) {
            QWidget& control = *controls[i];
            if (qobject_cast<QLabel*>(&control))
                control.move(left, top + (finger - control.height()) / 2);
            else
                control.setGeometry(left, top, widths[i], finger);
            // Steps by the reserved width, not the control's own, so a short label does not pull
            // its neighbours left.
            left += widths[i] + gap;
        }
    }
};

int ButtonWidth(const QWidget& button) { return std::max(button.sizeHint().width() + 16, finger); }

void LayOutDrillPage(const QTabWidget& pages, QSize area)
{
    auto& example = Named<QLabel>(pages, "Label1");
    auto& field = Named(pages, "Edit1");
    // Room for the widest example and for the placeholders, so that the field need not move
    // as the examples change.
    const QFontMetrics metrics = example.fontMetrics();
    int exampleWidth = 0;
    for (const char* text : { "Пример", "пример", "88+88", "88:8" })
        exampleWidth = std::max(exampleWidth, metrics.horizontalAdvance(QString::fromUtf8(text)));
    // The field's present width is kept if it is over two fingers, so laying out again does not
    // shrink it.
    const QList<Run> runs {
        { { &example, &field, &Named(pages, "Button1") },
            { exampleWidth, std::max(field.width(), 2 * finger),
                ButtonWidth(Named(pages, "Button1")) } },
        { { &Named(pages, "Button2") }, { ButtonWidth(Named(pages, "Button2")) } },
        { { &Named(pages, "Button3") }, { ButtonWidth(Named(pages, "Button3")) } },
    };
    const QList<QWidget*> counts { &Named(pages, "Label3"), &Named(pages, "Label4"),
        &Named(pages, "Label5"), &Named(pages, "Label6") };

    // The runs fill rows as wide as the page allows, the whole block centred across it.
    QList<QList<const Run*>> rows { {} };
    QList<int> rowWidths { 0 };
    for (const Run& run : runs) {
        const int width = rowWidths.last() + (rows.last().isEmpty() ? 0 : gap) + run.Width();
        // A run is never split, and one wider than the page still gets a row to itself. On a page
        // 320 wide the limit is 304: runs of 200 and 100 need 200 + 8 + 100 = 308, so the second
        // starts a new row.
        if (!rows.last().isEmpty() && width > area.width() - 2 * margin) {
            rows.append(QList<const Run*>());
            rowWidths.append(0);
        }
        rowWidths.last() += (rows.last().isEmpty() ? 0 : gap) + run.Width();
        rows.last().append(&run);
    }
    int blockWidth = *std::max_element(rowWidths.cbegin(), rowWidths.cend());
    for (const QWidget* count : counts)
        blockWidth = std::max(blockWidth, count->width());
    // A block too wide for the page keeps its left margin and overruns on the right.
    const int left = std::max(margin, (area.width() - blockWidth) / 2);
    int top = margin;
    for (const auto& row : rows) {
        int x = left;
        for (const Run* run : row) {
            run->PlaceAt(x, top);
            x += run->Width() + gap;
        }
        top += finger + gap;
    }
    top += gap;
    for (QWidget* count : counts) {
        count->move(left, top);
        top += count->height() + gap;
    }
}

// The modes fill columns a finger's row at a time, as many columns as the page's height needs,
// in their order down each column; a caption wider than its column wraps within its row.
void LayOutModes(const QTabWidget& pages, QSize area)
{
    auto& group = Named<QGroupBox>(pages, "RadioGroup1");
    // An active layout would move the buttons back when the group is resized below.
    group.layout()->setEnabled(false);
    const QList<QRadioButton*> items = group.findChildren<QRadioButton*>();
    const QMargins inner = group.layout()->contentsMargins();
    const QRect contents = group.contentsRect();
    // What the group's border, title and layout margins take on each side; QRect's right and
    // bottom are the last pixel inside, hence the extra 1.
    const QMargins frame(contents.left() + inner.left(), contents.top() + inner.top(),
        group.width() - contents.right() - 1 + inner.right(),
        group.height() - contents.bottom() - 1 + inner.bottom());

    const int itemRows = (area.height() - 2 * margin - frame.top() - frame.bottom()) / finger;
    // Both divisions round up, and a page too short for one row counts as having one, which avoids
    // dividing by zero. Nine items with room for four rows give (9 + 3) / 4 = 3 columns, and then
    // (9 + 2) / 3 = 3 rows, so the columns come out even.
    const int columns
        = std::max(1, int((items.size() + std::max(itemRows, 1) - 1) / std::max(itemRows, 1)));
    const int rows = int((items.size() + columns - 1) / columns);
    int widest = 0;
    for (const QRadioButton* item : items)
        widest = std::max(widest, item->sizeHint().width());
    const int room
        = (area.width() - 2 * margin - frame.left() - frame.right() - (columns - 1) * gap)
        / columns;
    // No wider than the longest caption needs, so on a wide page the columns stay together and the
    // group is centred.
    const int columnWidth = std::min(widest, room);

    for (qsizetype i = 0; i < items.size(); ++i) {
        // With five rows, item 7 goes to column 1, row 2.
        const int column = int(i) / rows;
        items[i]->setGeometry(frame.left() + column * (columnWidth + gap),
            frame.top() + int(i) % rows * finger, columnWidth, finger);
    }
    const QSize size(frame.left() + columns * columnWidth + (columns - 1) * gap + frame.right(),
        frame.top() + rows * finger + frame.bottom());
    group.setGeometry(
        std::max(margin, (area.width() - size.width()) / 2), margin, size.width(), size.height());
}

void LayOutCredits(const QTabWidget& pages, QSize area)
{
    auto& credits = Named<QLabel>(pages, "Label2");
    // The height is asked for at the very width being set, as wrapped text grows taller when
    // narrowed.
    credits.setGeometry(0, 0, area.width(), credits.heightForWidth(area.width()));
}

} // namespace

void LayOutForFingers(QTabWidget& pages, QSize area)
{
    LayOutDrillPage(pages, area);
    LayOutModes(pages, area);
    LayOutCredits(pages, area);
}
