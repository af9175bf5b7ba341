# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The three engines the page is tested in, by the name a test is given on its command line:
Chromium over DevTools, Firefox ESR and WebKitGTK's MiniBrowser over W3C WebDriver."""

import devtools
import webdriver

ENGINES = {"chromium": devtools.Browser, "firefox": webdriver.Firefox, "webkit": webdriver.WebKit}
ERRORS = (devtools.DevToolsError, webdriver.WebDriverError)


def open_browser(engine):
    """ENGINE started headless with a profile of its own, to be used in a with statement."""
    return ENGINES[engine]()
