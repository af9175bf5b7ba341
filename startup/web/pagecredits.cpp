// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/pagecredits.h"

#include <QLabel>

// The credits name the licence's file as Debian installs it; a page can offer only what is served
// beside it, where licenses/ lists the texts of the program, of Qt linked into it and of the
// embedded faces, and the program's source.
void LinkCreditsToPageBeside(QWidget& window)
{
    auto* credits = window.findChild<QLabel*>(QStringLiteral("Label2"));
    QString text = credits->text().toHtmlEscaped();
    text.replace(QStringLiteral("текст лицензии — в /usr/share/common-licenses/GPL-3"),
        QStringLiteral("текст лицензии и исходный код — на странице "
                       "<a href=\"licenses/\">«Лицензии»</a>"));
    text.replace(u'\n', QStringLiteral("<br>"));
    credits->setTextFormat(Qt::RichText);
    credits->setText(text);
    credits->setOpenExternalLinks(true);
}
