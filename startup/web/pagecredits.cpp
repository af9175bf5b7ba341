// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/web/pagecredits.h"

#include <QLabel>

// In the browser the licence's place in the credits is a link to licenses/ beside the page, which
// lists the texts of the program, of Qt linked into it and of the embedded faces, and offers the
// program's source. The credits are shown as rich text for it: all but the link as the plain text
// it is, the lines kept.
void LinkCreditsToPageBeside(QWidget& window)
{
    auto* credits = window.findChild<QLabel*>(QStringLiteral("Label2"));
    const QString link = QStringLiteral(TSIFRYANKA_LICENCE_PLACE);
    QString text = credits->text().toHtmlEscaped();
    text.replace(link.toHtmlEscaped(), link);
    text.replace(u'\n', QStringLiteral("<br>"));
    credits->setTextFormat(Qt::RichText);
    credits->setText(text);
    credits->setOpenExternalLinks(true);
}
