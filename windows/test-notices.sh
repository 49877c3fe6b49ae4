#!/usr/bin/env bash
# Tests windows/notices.sh on a portable folder of stand-in files: the complete folder
# gets every notice, licence text and the Qt facts; a folder a file is added to or
# missing from, or a table that names the wrong package, fails the packing.
# Needs the packages windows/build.sh installs (the mingw-w64 runtime, qt6-base-dev).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../tests/support/checks.sh"
work=$(mktemp -d /tmp/mq-notices.XXXXXX)
trap 'rm -rf "$work"' EXIT

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt="$work/qt"
mkdir -p "$qt/bin" "$qt/plugins/platforms" "$qt/plugins/imageformats" "$qt/plugins/styles"
printf '%s\n' "$qt_version" -release -shared -no-opengl > "$qt/morvane-configure.txt"

# A folder holding every file of the table, as the packing lays it out.
make_folder() {
  rm -rf "$work/folder"
  local f
  grep -v '^#' "$here/shipped-files.txt" | while read -r f _; do
    [ -n "$f" ] || continue
    mkdir -p "$work/folder/$(dirname "$f")"
    echo stand-in > "$work/folder/$f"
    case "$f" in   # Qt's own files are in its install tree too
      *.exe|lib*) ;;
      */*) touch "$qt/plugins/$f" ;;
      *) touch "$qt/bin/$f" ;;
    esac
  done
}
notices() { "$here/notices.sh" "$work/folder" "$qt" "${1:-$here/shipped-files.txt}" >"$work/out.log" 2>&1; }
out="$work/folder/notices"

make_folder
notices_of_complete_folder() { notices || { cat "$work/out.log"; return 1; }; }
check "a complete folder gets its notices" notices_of_complete_folder
same_as_debian() { cmp -s "$out/$1.txt" "/usr/share/doc/$1/copyright"; }
for p in qt6-base-dev gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev; do
  check "$p's copyright, as Debian ships it" same_as_debian "$p"
done
for l in LGPL-3 GPL-3; do
  check "the full text of $l" cmp -s "$out/licences/$l.txt" "/usr/share/common-licenses/$l"
done
check "the GCC Runtime Library Exception, in the runtime's notice" \
  grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$out/gcc-mingw-w64-x86-64-posix-runtime.txt"
for f in Qt6Core.dll platforms/qwindows.dll libstdc++-6.dll libwinpthread-1.dll; do
  check "README.txt names the notice of $f" awk -v f="$f" '$1 == f && $2 ~ /\.txt$/ { found = 1 } END { exit !found }' "$out/README.txt"
done
check "libjpeg-turbo's copyright, built into the game's exe" same_as_debian libjpeg62-turbo
check "README.txt names the notice of what the exe holds" \
  awk '$1 == "morvane-quillet.exe" && /libjpeg62-turbo\.txt/ { found = 1 } END { exit !found }' "$out/README.txt"
check "README.txt gives the Qt source package and version" \
  grep -qF "apt-get source qt6-base=$qt_version" "$out/README.txt"
# Every source is named as a package, its version and the line that fetches it, never
# as an address: where the archive is reached from is the reader's own apt's business.
for p in qt6-base-dev gcc-mingw-w64-x86-64-posix-runtime mingw-w64-x86-64-dev libjpeg62-turbo; do
  read -r src src_version <<<"$(dpkg-query -W -f='${source:Package} ${source:Version}' "$p")"
  check "README.txt gives the line that fetches the source of $p" grep -qF "apt-get source $src=$src_version" "$out/README.txt"
done
check "README.txt names no web address" bash -c 'test -s "$1" && ! grep -Eq "[a-z]+://|www\\.|\\.(org|com|net)\\b" "$1"' _ "$out/README.txt"
check "README.txt gives the configure line" grep -qF -- "-release -shared -no-opengl -qt-host-path" "$out/README.txt"
check "the toolchain file of the Qt build is there" test -s "$out/qt-build/mingw-w64-x86_64.cmake"

# Each row: what is wrong | how to make it so | what the failure must name.
while IFS='|' read -r what change named; do
  make_folder
  table="$work/table.txt"; cp "$here/shipped-files.txt" "$table"
  eval "$change"
  if notices "$table"; then
    fail "$what: the packing fails"
  else
    check "$what: the packing fails, naming $named" grep -qF "$named" "$work/out.log"
  fi
done <<'CASES'
a DLL without a notice|echo x > "$work/folder/libjpeg-8.dll"|libjpeg-8.dll is shipped but has no notice
a plugin without a notice|mkdir -p "$work/folder/iconengines"; echo x > "$work/folder/iconengines/qsvgicon.dll"|iconengines/qsvgicon.dll
a listed file not shipped|rm "$work/folder/libwinpthread-1.dll"|lists libwinpthread-1.dll, which the folder does not hold
a file under a package it is not from|sed -i 's/^\(libwinpthread-1.dll *\).*/\1gcc-mingw-w64-x86-64-posix-runtime/' "$table"|libwinpthread-1.dll is listed under gcc-mingw-w64-x86-64-posix-runtime
a Qt row Qt does not hold|echo x > "$work/folder/Qt6Svg.dll"; echo "Qt6Svg.dll qt6-base-dev" >> "$table"|Qt6Svg.dll is listed as Qt's
CASES

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
