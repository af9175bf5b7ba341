# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What every target of ours is compiled with, and nothing it links from outside: the warnings,
# and with TSIFRYANKA_SANITIZE AddressSanitizer and UndefinedBehaviorSanitizer, whose runtime
# then comes in at every link that uses it.
option(TSIFRYANKA_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(compiler_checks INTERFACE)
target_compile_options(compiler_checks INTERFACE -Wall -Wextra -Wpedantic)
if(TSIFRYANKA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all)
    target_compile_options(compiler_checks INTERFACE ${sanitizers} -fno-omit-frame-pointer)
    target_link_options(compiler_checks INTERFACE ${sanitizers})
endif()
