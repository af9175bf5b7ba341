# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# `cpack -G DEB` in a build tree makes the package that a teacher installs with apt.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tsifryanka)
set(CPACK_PACKAGE_VENDOR "Tsifryanka developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic drill for primary-school pupils")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Цифрянка is a desktop arithmetic drill with a Russian interface. The pupil picks one of\n"
    "nine modes (whole tens, carrying and borrowing within 100, the times table and\n"
    "division, each alone or mixed) and answers one example after another; the window\n"
    "counts the answers given, the right and the wrong ones, and the seconds spent.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Tsifryanka developers <tsifryanka@users.noreply.github.com>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/tsifryanka/tsifryanka")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its window-system plugins at run time, where dpkg-shlibdeps cannot see them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

include(CPack)
