# SPDX-FileCopyrightText: 2026 Цифрянка developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by windows-qt.sh, web-qt.sh and debian13.sh: Qt for Windows and Qt for WebAssembly are built alike,
# from one copy of Debian's own qt6-base source, the same version as the host's Qt, whose moc,
# uic and rcc the cross builds then use, with the same parts of Qt left out, into one cache
# that outlives every throwaway tree. Both are built on Debian 13 or later (debian13.sh).

qt_cache=${TSIFRYANKA_QT_CACHE:-/var/cache/tsifryanka-qt}

# What building Qt takes besides the target's compiler: the host's Qt, for its tools and CMake
# files, dpkg-dev to unpack the source, and python3 for the notices of what Windows ships.
qt_build_packages=(cmake ninja-build qt6-base-dev dpkg-dev python3)

# What the program and its tests leave unused, in both builds: Qt's other modules, the image
# formats beside the PNG and XPM built into QtGui, the text formats, and the widgets the window
# has none of, most dialogs (nothing the program reaches shows one) included. The item views,
# the combo box, the command link button, the graphics view, the text edit, the main window's
# tool bars, the message box and the input dialog stay: the Windows style plugin, which holds
# the window's look on Windows, uses them whether Qt has them or not.
qt_left_out=(
    sql network xml dbus printsupport concurrent
    gif jpeg ico movie
    textodfwriter textmarkdownreader textmarkdownwriter textbrowser syntaxhighlighter
    dockwidget mdiarea toolbox splitter splashscreen
    calendarwidget datetimeedit keysequenceedit lcdnumber dial fontcombobox undoview
    listwidget treewidget tablewidget columnview datawidgetmapper
    colordialog filedialog fontdialog progressdialog
    errormessage wizard
)
# How both are configured: with the host Qt's tools; as a unity build, each library's sources
# compiled in batches of up to 64 files rather than Qt's 32, which parse the same headers half as
# often, QtGui's and HarfBuzz's too, HarfBuzz without the subsetter nothing calls
# (qt-shorter-build.cmake); with the host Qt's CMake files, which Debian keeps in its multiarch
# folder, where Qt does not look for them by itself.
qt_options=(-qt-host-path /usr -release -nomake examples -nomake tests -unity-build
    -unity-build-batch-size 64)
for feature in "${qt_left_out[@]}"; do
    qt_options+=("-no-feature-$feature")
done
qt_cmake_options=(-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DCMAKE_PROJECT_INCLUDE="$PWD/tools/lib/qt-shorter-build.cmake")

# The configure line of a build: TARGET_qt_options and TARGET_qt_cmake_options are its own.
qt_configure_line() {
    local -n own=${1}_qt_options own_cmake=${1}_qt_cmake_options
    echo "${qt_options[@]}" "${own[@]}" -- "${qt_cmake_options[@]}" "${own_cmake[@]}"
}

# The source as apt-get source unpacks it, with Debian's patches applied, fetched once per
# machine into the cache for both builds, each of which builds in a folder of its own beside it.
qt_source() {
    local version folder
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    folder=$qt_cache/source-$(echo "$version" | tr '~:+' '___')
    mkdir -p "$qt_cache"
    (
        flock 9
        [ -e "$folder/.fetched" ] && exit 0
        rm -rf --one-file-system "$folder"
        mkdir -p "$folder"
        fetch_qt_source "$folder" "$version" >&2
        touch "$folder/.fetched"
    ) 9>"$folder.lock" || return 1
    echo "$folder"/qt6-base-*/
}

# Fetches the qt6-base source of that version with an apt configuration of its own: the host's
# Debian archives as deb-src entries, its own lists, and the system's sources untouched.
fetch_qt_source() {
    local into=$1 version=$2 apt_dir
    apt_dir=$into/apt
    mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] && sed 's/^Types:.*/Types: deb-src/' "$file" >"$apt_dir/parts/$(basename "$file")"
    done
    sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        2>/dev/null >"$apt_dir/sources.list" || true
    local private=(-o Dir::Etc::SourceList="$apt_dir/sources.list"
        -o Dir::Etc::SourceParts="$apt_dir/parts" -o Dir::State::Lists="$apt_dir/lists"
        -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User=root)
    apt-get "${private[@]}" update -qq
    (cd "$into" && apt-get "${private[@]}" source -qq "qt6-base=$version" >/dev/null)
    rm -rf "$apt_dir" "$into"/*.tar.* "$into"/*.dsc
}

# qt_key TARGET COMPILER [EXTRA]: the cache's key of a build: the source's version, the
# compiler's, the configure line, with the paths into the program's tree made relative, the file
# it has Qt include, and EXTRA, so that a change to any of them builds anew beside the old one.
qt_key() {
    local target=$1 compiler=$2 extra=${3:-} source version line
    source=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    version=$(dpkg-query -W -f='${Version}' "$compiler")
    line=$({ qt_configure_line "$target" | sed "s#$PWD/##g" && echo "$extra" \
        && cat tools/lib/qt-shorter-build.cmake; } \
        | sha256sum | cut -c 1-12)
    echo "qtbase-${source}_${target}_${compiler}-${version}_${line}" | tr '~:+' '___'
}

# cached_qt TARGET KEY: prints the prefix of Qt for TARGET in the cache, building it first if
# the cache lacks it. Runs beside each other wait for one build.
cached_qt() {
    local target=$1 prefix=$qt_cache/$2
    if [ ! -e "$prefix/.built" ]; then
        if [ ! -w "$(dirname "$qt_cache")" ] && [ ! -w "$qt_cache" ]; then
            sudo install -d -o "$(id -u)" "$qt_cache"
        fi
        mkdir -p "$qt_cache"
        (
            flock 9
            [ -e "$prefix/.built" ] || build_qt "$target" "$prefix"
        ) 9>"$prefix.lock" || return 1
    fi
    echo "$prefix"
}

# build_qt TARGET PREFIX: configures, builds and installs Qt for TARGET into PREFIX; then, if
# there is one, runs TARGET_qt_installed SOURCE BUILD PREFIX, for what the prefix keeps beside.
build_qt() {
    local target=$1 prefix=$2 source work started=$SECONDS configured line
    source=$(qt_source)
    work=$(mktemp -d "$prefix.build.XXXXXX")
    rm -rf --one-file-system "$prefix"
    read -r -a line <<<"$(qt_configure_line "$target")"
    echo "Building Qt for $target into $prefix (once per machine; minutes)" >&2
    (cd "$work" && "$source/configure" -prefix "$prefix" "${line[@]}") >"$work/configure.log" 2>&1 \
        || { tail -40 "$work/configure.log" >&2; return 1; }
    configured=$SECONDS
    cmake --build "$work" --parallel "$(nproc)" >"$work/build.log" 2>&1 \
        || { grep -B 5 -A 20 -m 3 'FAILED\|error:' "$work/build.log" >&2; return 1; }
    cmake --install "$work" >/dev/null
    if declare -F "${target}_qt_installed" >/dev/null; then
        "${target}_qt_installed" "${source%/}" "$work" "$prefix" || return 1
    fi
    # Marked only once whole, so that an interrupted build is made again by the next run.
    touch "$prefix/.built"
    echo "Qt for $target configured in $((configured - started)) s, built and installed in" \
        "$((SECONDS - configured)) s, $(grep -c '^\[' "$work/build.log") build steps" >&2
    rm -rf --one-file-system "$work"
}
