// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/floorform.h"

#include "exercise/modes.h"
#include "ui_form1.h"

void BuildFloorForm(QWidget& window)
{
    // The face the program takes where the design face is missing, as on every test machine.
    QFont face(QStringLiteral("Liberation Sans"), 8);
    face.setStyleHint(QFont::SansSerif);
    window.setFont(face);
    // The controls belong to the window; the form's record of them is needed no longer.
    Ui::TForm1 form;
    form.setupUi(&window);
    QStringList captions;
    for (const auto& mode : ExerciseModes)
        captions << QString::fromUtf8(mode.Caption.data(), qsizetype(mode.Caption.size()));
    form.RadioGroup1->addItems(captions);
    form.RadioGroup1->setItemIndex(0);
    // The labels size themselves to their captions, as the window's do before it opens.
    for (auto* label : window.findChildren<AutoSizeLabel*>())
        label->setCaption(label->text());
}
