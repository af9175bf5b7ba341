// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTabWidget;

// When the pupil turns the page while a control on it holds the focus, Qt hides that page
// before it shows the next, and the focus, with no other control left in sight, stops on the
// tab row on its way to the new page's control. A screen reader can take that stop for the
// end of the move and stay silent about the control, the credits among them. So the tab row
// takes no focus while a page goes; the focus passes straight from page to page.
//
// A page turned to while no control holds the focus, as after a click on a tab, which takes
// none, leaves a screen reader nothing to say of the page. So the focus goes to the page's
// first control, where Tab would bring it: the field, the chosen mode or the credits.
void TurnPagesWithoutStoppingOnTheTabs(QTabWidget& pages);
