#!/usr/bin/env bash
# Builds the Debian package from a build tree, has Debian's own checker
# (lintian) look it over, unpacks it into a scratch folder, checks that it
# holds what a desktop and Debian need, and runs the unpacked program through
# the end-to-end check.
#   check-deb.sh BUILD-DIR APPLICATION-ID GUIDE.md
set -euo pipefail
build=${1:?usage: check-deb.sh BUILD-DIR APPLICATION-ID GUIDE.md}
app=${2:?usage: check-deb.sh BUILD-DIR APPLICATION-ID GUIDE.md}
guide_source=${3:?usage: check-deb.sh BUILD-DIR APPLICATION-ID GUIDE.md}
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >/dev/null
deb=$(echo "$work"/out/*.deb)
dpkg-deb -x "$deb" "$work/root"

failures=0
expect() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}
root=$work/root/usr
expect "holds the program" test -x "$root/bin/infix2postfix"
expect "holds the desktop entry" test -f "$root/share/applications/$app.desktop"
expect "holds the 48x48 icon" test -f "$root/share/icons/hicolor/48x48/apps/$app.png"
expect "holds the metainfo" test -f "$root/share/metainfo/$app.metainfo.xml"
expect "the entry names the installed icon" grep -qx "Icon=$app" "$root/share/applications/$app.desktop"
expect "the entry starts the installed program" grep -qx "Exec=infix2postfix" "$root/share/applications/$app.desktop"
depends=$(dpkg-deb -f "$deb" Depends)
expect "depends on a Chinese font" grep -qF "fonts-arphic-uming | fonts-noto-cjk" <<<"$depends"
expect "depends on the Qt libraries it links" grep -qF "libqt6widgets6" <<<"$depends"
expect "depends on Qt's Chinese words" grep -qF "qt6-translations-l10n" <<<"$depends"
expect "has a section" test -n "$(dpkg-deb -f "$deb" Section)"
doc=$root/share/doc/infix2postfix
expect "holds the copyright file" grep -qx "License: Expat" "$doc/copyright"
expect "holds the changelog of this version" \
    test "$(dpkg-parsechangelog -l "$doc/changelog.gz" -S Version)" = "$(dpkg-deb -f "$deb" Version)"
# The learners' guide, opened from the documentation's folder as a page
# with its pictures.
guide=$doc/$(basename "$guide_source" .md).html
echo "the learners' guide, ${guide#"$root"/}:"
if "$here/check-guide" "$guide" "$guide_source"; then
    echo "ok: holds the learners' guide, whole"
else
    echo "FAILED: the learners' guide"
    failures=$((failures + 1))
fi
for page in "$root/share/man/man1/infix2postfix.1.gz" "$root/share/man/zh_CN/man1/infix2postfix.1.gz"; do
    expect "${page#"$root"/} renders without warnings" \
        test -z "$(man --warnings -l "$page" 2>&1 >/dev/null)"
done

# Lintian's whole report is shown; an error or a warning fails the check.
# Three info tags stay: the .comment section, which CPack's plain strip
# keeps; lazy binding, which Debian's default build flags do not change
# either; and no doc-base entry for the guide, whose check in lintian finds
# no file by a Chinese name (a registration makes it an error).
report=$(lintian --fail-on error,warning --display-info "$deb" 2>&1) && status=0 || status=$?
grep -v 'running with root privileges' <<<"$report" || true
if [[ $status -eq 0 ]]; then
    echo "ok: lintian reports no error and no warning"
else
    echo "FAILED: lintian"
    failures=$((failures + 1))
fi

echo "running the unpacked program:"
if xvfb-run -a -s '-screen 0 1024x768x24' "$here/../e2e/drive-window.sh" "$work/shot.png" infix2postfix 48x48 "$root/bin/infix2postfix"; then
    echo "ok: the unpacked program opens its window and converts"
else
    echo "FAILED: the unpacked program"
    failures=$((failures + 1))
fi
[[ $failures -eq 0 ]]
