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
