# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack -G DEB` in a build tree makes the package that a teacher installs with apt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tsifryanka)
set(CPACK_PACKAGE_VENDOR "Tsifryanka developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic drill for primary-school pupils")
# Lines of the long description stay within 80 columns, as dpkg and apt show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Цифрянка is a desktop arithmetic drill with a Russian interface. The pupil\n"
    "picks one of nine modes (whole tens, carrying and borrowing within 100, the\n"
    "times table and division, each alone or mixed) and answers one example after\n"
    "another; the window counts the answers given, the right and the wrong ones,\n"
    "and the seconds spent.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Stripped as Debian strips its own programs: the compilers' notes go too.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(
            COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tsifryanka\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tsifryanka developers <tsifryanka@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/tsifryanka/tsifryanka")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time, where dpkg-shlibdeps cannot see them.
# Liberation Sans has the widths the window's captions were laid out for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
# Qt's own texts in Russian (the answer field's context menu), and a native Wayland window.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")

include(CPack)
