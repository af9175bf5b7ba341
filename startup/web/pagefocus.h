// SPDX-FileCopyrightText: 2026 Цифрянка developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleEvent;

// A screen reader in the browser speaks what has the browser's focus, which Qt's web platform
// keeps on its own unnamed text input whatever control has Qt's; and it says nothing Qt
// announces. So the browser's focus follows Qt's from control to control, the input stands
// for the answer field while that has the focus and is out of the tree otherwise, and what
// the window announces is said by a live region. Tab and the other keys still reach the
// window from every control's element, so the browser's Tab order is the window's. The same
// input is what a phone's keyboard types into: it asks for digits while it stands for the
// field, and holds the field's text alone.
// Called with each of the window's events, after Qt's own handling of it.
void FollowInPage(QAccessibleEvent* event);

// Brings the browser's focus to the control that has Qt's, once the page's tree is built and
// whenever its elements have been shown again.
void FollowFocusInPage();
