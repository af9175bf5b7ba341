# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Read right after project(): this build calls itself one step newer than its sources, as the
# next release would, for the test that a newer page replaces the one a browser kept.
foreach(name PROJECT_VERSION CMAKE_PROJECT_VERSION ${PROJECT_NAME}_VERSION)
    set(${name} ${${name}}.1)
endforeach()
