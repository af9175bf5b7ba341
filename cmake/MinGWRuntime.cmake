# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# mingw_runtime_dlls(VAR): the paths of the compiler's runtime DLLs, which every program it builds
# loads from beside itself: the C++ library, GCC's own and the POSIX threads under them.
function(mingw_runtime_dlls dlls_var)
    set(dlls)
    foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
            OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        # A compiler without it prints the bare name back.
        if(NOT IS_ABSOLUTE ${runtime_path})
            message(FATAL_ERROR "The compiler has no ${runtime}")
        endif()
        list(APPEND dlls ${runtime_path})
    endforeach()
    set(${dlls_var} ${dlls} PARENT_SCOPE)
endfunction()

# mingw_runtime_notices(DLLS VAR): the licences and notices those DLLs come with, the copyright
# file of each Debian package they are from (GCC's runtime library exception, winpthreads'
# notice), copied into licences/ of the build tree as PACKAGE.txt; VAR names the copies.
function(mingw_runtime_notices dlls notices_var)
    set(notices)
    foreach(dll IN LISTS dlls)
        file(REAL_PATH ${dll} dll)
        execute_process(COMMAND dpkg-query --search ${dll}
            OUTPUT_VARIABLE owner OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX REPLACE ":.*" "" package "${owner}")
        set(notice ${PROJECT_BINARY_DIR}/licences/${package}.txt)
        configure_file(/usr/share/doc/${package}/copyright ${notice} COPYONLY)
        list(APPEND notices ${notice})
    endforeach()
    list(REMOVE_DUPLICATES notices)
    set(${notices_var} ${notices} PARENT_SCOPE)
endfunction()
