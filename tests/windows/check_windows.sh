#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The acronym authors
# SPDX-License-Identifier: MIT
#
# The Windows release under wine, on a virtual X server, held against the Linux program:
#   tests/windows/check_windows.sh build/windows build/default/app/acronym
# The same outputs for the shipped puzzle and a windows-1251 one (bytes, the SCORM package entry by
# entry, a PDF's text), the window's colours, and the installer run silently, then the uninstaller.
set -euo pipefail
release=$(realpath "$1")
linux=$(realpath "$2")
cd "$(dirname "$0")/../.."
folder=$release/acronym
setup=$(ls "$release"/acronym-*-setup.exe)
work=$(mktemp -d)
export WINEPREFIX=$work/wine WINEDEBUG=-all LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
wine=/usr/lib/wine/wine64
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap '/usr/lib/wine/wineserver -k 2>/dev/null || true; kill $server; rm -rf "$work"' EXIT
export DISPLAY=$display
"$wine" wineboot --init >/dev/null 2>&1
# Windows has Times New Roman, and wine has not: Liberation Serif, of the same metrics, stands in.
/usr/bin/python3 tests/windows/times_new_roman.py "$WINEPREFIX/drive_c/windows/Fonts"

failures=0
check() { # what, then a command that succeeds when it holds
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
windows() { env -u QT_QPA_PLATFORM "$wine" "$folder/acronym.exe" "$@"; }

check "--version prints the version" [ "$(windows --version)" = "$("$linux" --version)" ]
# A puzzle with a WebP picture to each explanation, which Qt reads with a plugin of its own.
"$(dirname "$linux")/../bench/pictured_puzzle" "$work/webp" --format webp >/dev/null
for puzzle in "$PWD/puzzles/khan.acronym" "$PWD/tests/app/windows_1251.txt" "$work/webp/pictured.acronym"; do
    name=$(basename "$puzzle")
    for side in linux windows; do
        mkdir -p "$work/$side"
        run=("$linux")
        [ $side = linux ] || run=(windows)
        (
            cd "$work/$side"
            "${run[@]}" --check "$puzzle" >check.txt
            "${run[@]}" "$puzzle" --link >link.txt 2>/dev/null
            "${run[@]}" "$puzzle" --html page.html --scorm scorm.zip \
                --worksheet worksheet.pdf --crossword crossword.pdf 2>/dev/null
        )
        for pdf in worksheet crossword; do pdftotext "$work/$side/$pdf.pdf" "$work/$side/$pdf.txt"; done
    done
    for file in check.txt link.txt page.html worksheet.txt crossword.txt; do
        check "$name: $file as on Linux" cmp "$work/linux/$file" "$work/windows/$file"
    done
    check "$name: the SCORM package's entries as on Linux" zipcmp "$work/linux/scorm.zip" "$work/windows/scorm.zip"
    rm -rf "$work/linux" "$work/windows"
done

"$linux" --screenshot "$work/linux.png" 2>/dev/null
windows --screenshot "$work/windows.png"
check "the window's colours as on Linux" python3 tests/windows/same_colours.py "$work/linux.png" "$work/windows.png"

"$wine" "$setup" /S
/usr/lib/wine/wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/acronym"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Education"
check "the installer puts the program in Program Files" [ -f "$installed/acronym.exe" ]
check "the installer puts the editor's page beside it" [ -f "$installed/editor.html" ]
check "the installer puts the player's page beside it" [ -f "$installed/player.html" ]
check "the installer adds a Start-menu entry" ls "$menu"/*.lnk
check "the installer registers .acronym" "$wine" reg query 'HKCR\.acronym'
check "the installed program runs" [ "$("$wine" "$installed/acronym.exe" --version)" = "$("$linux" --version)" ]
"$wine" "$installed/uninstall.exe" /S
/usr/lib/wine/wineserver -w
check "the uninstaller removes the program" [ ! -e "$installed" ]
check "the uninstaller removes the Start-menu entry" [ ! -e "$menu" ]
check "the uninstaller removes the file type" bash -c "! '$wine' reg query 'HKCR\\.acronym'"

[ "$failures" -eq 0 ]
