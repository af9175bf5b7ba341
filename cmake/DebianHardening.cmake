# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The distribution's hardening, exactly as Debian's own packages are built: the flags come
# from dpkg-buildflags with every hardening feature on.
option(TSIFRYANKA_DEBIAN_HARDENING "Compile and link with dpkg-buildflags' hardening" OFF)
if(NOT TSIFRYANKA_DEBIAN_HARDENING)
    return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(debian_build_flags variable kind)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    set(${variable} ${flags} PARENT_SCOPE)
endfunction()

debian_build_flags(cppflags CPPFLAGS)
debian_build_flags(cxxflags CXXFLAGS)
debian_build_flags(ldflags LDFLAGS)
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
