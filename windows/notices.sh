#!/usr/bin/env bash
# Writes the notices of the portable folder's third-party files into its notices/:
#   windows/notices.sh FOLDER QT_PREFIX [TABLE]
# TABLE (default windows/shipped-files.txt) names every shipped file and the Debian
# package whose copyright file is its notice. Each such copyright file is copied as
# Debian ships it, with the full texts of the licences from /usr/share/common-licenses
# that it names, and notices/README.txt tells which notice covers which file, the exact
# Qt version and configure line, and which Debian source package, at which version,
# each comes from, with the apt-get source line that fetches it.
# Fails, writing nothing, when a file of FOLDER is not in TABLE, a row names a file
# FOLDER lacks, or a row's package cannot be its origin or has no copyright file.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
folder=${1:?usage: notices.sh FOLDER QT_PREFIX [TABLE]}
qt_prefix=${2:?usage: notices.sh FOLDER QT_PREFIX [TABLE]}
table=${3:-$here/shipped-files.txt}
# The Qt files are cross-built from the source of this package's version.
qt_package=qt6-base-dev
licences=/usr/share/common-licenses
out="$folder/notices"

problems=()
declare -A notice_of=()
while read -r file package rest; do
  [[ -z "$file" || "$file" == \#* ]] && continue
  if [[ -z "$package" || -n "$rest" ]]; then problems+=("$table: a row is not 'file package': $file $package $rest"); continue; fi
  [[ -v "notice_of[$file]" ]] && problems+=("$table lists $file twice")
  notice_of[$file]=$package
done < "$table"

# Every shipped file is listed, and every listed file is shipped.
declare -A shipped=()
while IFS= read -r -d '' f; do
  f=${f#"$folder"/}
  shipped[$f]=1
  [[ -v "notice_of[$f]" ]] || problems+=("$f is shipped but has no notice: add it to $table")
done < <(find "$folder" -path "$out" -prune -o -type f -print0)
for f in "${!notice_of[@]}"; do
  [[ -v "shipped[$f]" ]] || problems+=("$table lists $f, which the folder does not hold")
done

# Each package must be where its file comes from, and have a copyright file.
declare -A packages=()
for f in "${!notice_of[@]}"; do
  p=${notice_of[$f]}
  [[ "$p" == - ]] && continue
  packages[$p]=1
  if [[ "$p" == "$qt_package" ]]; then
    [[ -n "$(find "$qt_prefix" -name "$(basename "$f")" -print -quit 2>/dev/null)" ]] \
      || problems+=("$f is listed as Qt's, but $qt_prefix has no such file")
  # (grep reads the whole list: with -q, dpkg could fail on the closed pipe)
  elif ! dpkg -L "$p" 2>/dev/null | grep "/$(basename "$f")\$" >/dev/null; then
    problems+=("$f is listed under $p, which holds no such file")
  fi
done
# Libraries linked into the game's exe itself (windows/build.sh cross-builds them from
# the source of the Debian package named here): their notices ship as well.
built_in=(libjpeg62-turbo)
for p in "${built_in[@]}"; do packages[$p]=1; done
for p in "${!packages[@]}"; do
  [[ -r "/usr/share/doc/$p/copyright" ]] || problems+=("$p has no /usr/share/doc/$p/copyright")
done
[[ -r "$qt_prefix/morvane-configure.txt" ]] || problems+=("$qt_prefix/morvane-configure.txt is missing")

if ((${#problems[@]})); then
  echo "FAILED: the notices of the portable folder are incomplete:" >&2
  printf '  %s\n' "${problems[@]}" >&2
  exit 1
fi

# The licence texts a copyright file names: by path into common-licenses, and, in
# machine-readable ones, by short name on a License: line ("LGPL-3 or GPL-2", "GPL-2+").
named_licences() {
  {
    grep -oE "$licences/[A-Za-z0-9+_-]+(\.[0-9]+)*" "$1" | sed "s|^$licences/||"
    sed -n 's/^License: *//p' "$1" | tr ' ,()' '\n\n\n\n' | sed 's/+$//'
  } | sort -u | while read -r name; do
    if [[ -n "$name" && -f "$licences/$name" ]]; then basename "$(readlink -f "$licences/$name")"; fi
  done | sort -u
}

rm -rf "$out"
mkdir -p "$out/licences" "$out/qt-build"
declare -A licences_of=()
for p in "${!packages[@]}"; do
  cp -L "/usr/share/doc/$p/copyright" "$out/$p.txt"
  licences_of[$p]=$(named_licences "/usr/share/doc/$p/copyright" | tr '\n' ' ')
  for l in ${licences_of[$p]}; do cp -L "$licences/$l" "$out/licences/$l.txt"; done
done
cp "$here/mingw-w64-x86_64.cmake" "$out/qt-build/"

mapfile -t qt_config < "$qt_prefix/morvane-configure.txt"
qt_version=${qt_config[0]}
source_of() { dpkg-query -W -f='${source:Package} ${source:Version}' "$1"; }

{
  cat <<EOF
Morvane Quillet for Windows: the parts made by others
=====================================================

Besides the game itself (morvane-quillet.exe), this folder holds libraries that others
wrote, each under its own licence. The table names the notice of every file: the
copyright file of the Debian package it comes from, as Debian ships it. The folder
licences/ holds the full texts of the licences those notices name; texts that Debian
keeps inside the copyright file itself (the GCC Runtime Library Exception, the BSD,
MIT and zlib style licences, the FreeType licence...) are there, in the notice.

File                                Notice
EOF
  for f in $(printf '%s\n' "${!notice_of[@]}" | sort); do
    p=${notice_of[$f]}
    [[ "$p" == - ]] && n="(the game itself; it holds ${built_in[*]/%/.txt})" || n="$p.txt (licences: ${licences_of[$p]% })"
    printf '%-35s %s\n' "$f" "$n"
  done
  read -r qt_src qt_src_version <<<"$(source_of "$qt_package")"
  cat <<EOF

Qt
--
Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the DLLs in platforms/, imageformats/ and
styles/ are Qt ${qt_version%%+*}, used under the GNU Lesser General Public License
version 3 (licences/LGPL-3.txt, which builds on licences/GPL-3.txt). The image
libraries, fonts and text shaping inside them (libpng, libjpeg, zlib, PCRE2,
FreeType, HarfBuzz) are Qt's own copies; $qt_package.txt lists them with their licences.
The game loads these DLLs from this folder, so you may replace them with your own
build of Qt ${qt_version%%+*}.

Source: Debian's source package $qt_src, version $qt_src_version, as Debian publishes it
(we change nothing in it). On Debian 12, with a deb-src entry in apt's sources, this
line fetches it:
    apt-get source $qt_src=$qt_src_version

Built on Debian 12 for 64-bit Windows with Debian's mingw-w64 cross compiler
(g++-mingw-w64-x86-64-posix), using Qt's host tools from Debian's qt6-base-dev
$qt_version, with this configure line:
    configure -prefix <install folder> ${qt_config[*]:1} -qt-host-path /usr -- -G Ninja -DCMAKE_TOOLCHAIN_FILE=mingw-w64-x86_64.cmake -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
then "cmake --build ." and "cmake --install .". The toolchain file is in qt-build/.

The other libraries
-------------------
EOF
  for p in $(printf '%s\n' "${!packages[@]}" | sort); do
    [[ "$p" == "$qt_package" ]] && continue
    read -r src src_version <<<"$(source_of "$p")"
    files=$(for f in "${!notice_of[@]}"; do if [[ "${notice_of[$f]}" == "$p" ]]; then echo "$f"; fi; done | sort | tr '\n' ' ')
    [[ -n "$files" ]] || files="(built into morvane-quillet.exe) "
    printf '%s\n    from Debian package %s %s; source: Debian source package %s %s,\n    fetched by: apt-get source %s=%s\n' \
      "${files% }" "$p" "$(dpkg-query -W -f='${Version}' "$p")" "$src" "$src_version" "$src" "$src_version"
  done
} > "$out/README.txt"
echo "notices for ${#packages[@]} packages in $out"
