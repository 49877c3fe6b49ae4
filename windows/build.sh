#!/usr/bin/env bash
# Builds the Windows game on Debian 12 and packs it as one portable zip:
#   windows/build.sh            -> build-windows/morvane-quillet-windows.zip
# Qt is cross-built once from Debian's own qt6-base source and kept in a cache folder
# outside the work tree; it is rebuilt only when the Qt version or its configure line
# changes. Then the game is cross-built, laid out with its DLLs and their notices
# (notices.sh: every shipped file must have its row in shipped-files.txt), zipped, and
# the zip is smoke-tested under Wine.
#
# Environment:
#   MQ_QT_CACHE   where cross-built Qt trees live (default /var/cache/morvane-quillet)
#   MQ_DEBIAN_MIRROR  the root of a Debian archive to fetch the sources of Qt and
#                 libjpeg-turbo from (ROOT/debian and ROOT/debian-security). Unset, they
#                 come from the archive the machine's own apt sources name, through
#                 whatever mirror or proxy apt is set up to use (debian-sources.sh).
#   MQ_JOBS       parallel compile jobs (default: number of cores)
#   MQ_BUILD_DIR  the game's build folder (default <repo>/build-windows)
#   MQ_SKIP_SMOKE=1  build and pack only
# Options:
#   --qt-only     stop after Qt is in the cache
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/.." && pwd)"
toolchain="$here/mingw-w64-x86_64.cmake"
cache_root="${MQ_QT_CACHE:-/var/cache/morvane-quillet}"
jobs="${MQ_JOBS:-$(nproc)}"
build_dir="${MQ_BUILD_DIR:-$repo/build-windows}"
mode="${1:-all}"

log() { printf '== %s  %s\n' "$(date -u +%H:%M:%S)" "$*"; }

as_root() {
  if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# --- 0. which Qt ---------------------------------------------------------------------
# The host tools of qt6-base-dev must be the same Qt version as the cross-built libraries,
# so the source comes from the same Debian version.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null || true)"

# Only what the game and its tests link: Core, Gui, Widgets, Test and the Windows
# platform plugin, with the image formats bundled.
qt_configure=(
  -release -shared -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-openssl -no-zstd -no-fontconfig -no-vulkan
  -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-xml
  -no-feature-concurrent
  -qt-zlib -qt-pcre -qt-libpng -qt-libjpeg -qt-harfbuzz -qt-freetype
  # Debian's source leaves out wintab; qwindows links without Direct2D only when
  # DirectWrite 3 is off as well.
  -no-feature-tabletevent -no-feature-direct2d -no-feature-directwrite3
)
config_hash="$( (printf '%s\n' "${qt_configure[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)"
qt_prefix="$cache_root/qt6-win-${qt_version//[^A-Za-z0-9.+-]/_}-$config_hash"

# --- 1. packages -------------------------------------------------------------------
packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools   # cross compiler, windres
  qt6-base-dev qt6-base-dev-tools              # Qt's host tools (moc, rcc, uic, ...)
  cmake ninja-build dpkg-dev zip unzip             # dpkg-dev unpacks the Debian source
  wine64 xvfb xdotool imagemagick fonts-dejavu-core fonts-wine   # the smoke test
  pulseaudio pulseaudio-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  log "installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
  qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
  qt_prefix="$cache_root/qt6-win-${qt_version//[^A-Za-z0-9.+-]/_}-$config_hash"
fi

# --- 2. Qt for Windows -------------------------------------------------------------
# Where the sources come from, for the log and the failure messages.
source_archive() {
  if [[ -n "${MQ_DEBIAN_MIRROR:-}" ]]; then echo "$MQ_DEBIAN_MIRROR (MQ_DEBIAN_MIRROR)"; else echo "Debian's archive as apt's own sources name it"; fi
}

# Unpacks a Debian source package (NAME=VERSION) into DIR, which must not exist yet,
# through deb-src entries that live only for the download (debian-sources.sh): the
# machine's apt sources are left as they were. Fails when the download does.
fetch_debian_source() {
  local dir=$1 package=$2
  local apt_parts=/etc/apt/sources.list.d
  local entries download
  entries="$(mktemp -d)"
  # Run as root, apt downloads as its own user (_apt), which must reach the folder
  # through every folder above it and create the files in it: a fresh one directly
  # under /tmp, given to that user. Run as another user, apt downloads as that user.
  download="$(mktemp -d /tmp/mq-debian-source.XXXXXX)"
  chmod 755 "$download"
  if [[ $(id -u) -eq 0 ]] && id -u _apt >/dev/null 2>&1; then chown _apt "$download"; fi
  restore_sources() {
    as_root rm -f "$apt_parts"/morvane-quillet-deb-src.{list,sources}
    as_root apt-get update -qq || true
    rm -rf "$download" "$entries"
  }
  trap restore_sources EXIT
  # Which entries are Debian's is read from apt's lists: they must be there.
  if [[ -z "$(apt-get indextargets --format '$(SOURCESENTRY)' 'Target-Of: deb')" ]]; then
    as_root apt-get update -qq || true
  fi
  local ok=0
  if "$here/debian-sources.sh" "$entries"; then
    as_root install -m 644 "$entries"/* "$apt_parts/"
    # apt-get update reports an unreachable archive only as a warning; the download
    # after it is what fails then.
    as_root apt-get update -qq || true
    (cd "$download" && apt-get source -qq --download-only "$package") \
      && dpkg-source --no-copy -x "$download"/*.dsc "$dir" >/dev/null && ok=1
  fi
  restore_sources
  trap - EXIT
  ((ok))
}

[[ -n "$qt_version" ]] || { echo "FAILED: qt6-base-dev is not installed; its version names the Qt to build" >&2; exit 1; }
build_qt() {
  local work="$cache_root/work-$config_hash"
  as_root mkdir -p "$cache_root"
  as_root rm -rf "$work"
  as_root mkdir -p "$work"
  as_root chown "$(id -u):$(id -g)" "$work" 2>/dev/null || true

  log "fetching the source of qt6-base $qt_version from $(source_archive)"
  local srcdir="$work/src"
  if ! fetch_debian_source "$srcdir" "qt6-base=$qt_version"; then
    echo "FAILED: cannot fetch the source of qt6-base $qt_version from $(source_archive)." >&2
    echo "The Windows game needs Qt for Windows built from that source, and it is not in" >&2
    echo "$cache_root yet. Check the connection to the archive (MQ_DEBIAN_MIRROR names" >&2
    echo "another one), or that this version of qt6-base is still published there." >&2
    exit 1
  fi

  log "configuring Qt for Windows (cache key $config_hash)"
  mkdir -p "$work/build"
  (cd "$work/build" && "$srcdir/configure" -prefix "$qt_prefix" "${qt_configure[@]}" \
      -qt-host-path /usr -- \
      -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) > "$work/configure.log" 2>&1 \
    || { tail -n 60 "$work/configure.log" >&2; exit 1; }

  log "building Qt with $jobs jobs (6 to 8 minutes on 8 cores, about 30 on 2)"
  cmake --build "$work/build" --parallel "$jobs" > "$work/build.log" 2>&1 \
    || { grep -m20 -B2 -A8 'error' "$work/build.log" >&2; tail -n 30 "$work/build.log" >&2; exit 1; }
  # The marker file is written last: a tree without it is an interrupted install.
  as_root rm -rf "$qt_prefix"
  as_root cmake --install "$work/build" > "$work/install.log" 2>&1
  printf '%s\n' "$qt_version" "${qt_configure[@]}" | as_root tee "$qt_prefix/morvane-configure.txt" >/dev/null
  as_root rm -rf "$work"
  log "Qt is in $qt_prefix"
}

if [[ -f "$qt_prefix/morvane-configure.txt" ]]; then
  log "reusing Qt from $qt_prefix"
else
  start=$(date +%s)
  build_qt
  took=$(( $(date +%s) - start ))
  log "Qt for Windows built and cached in $((took / 60)) min $((took % 60)) s"
fi

# --- 2b. libjpeg for Windows ---------------------------------------------------------
# The game decodes the player's JPEG background with libjpeg itself. Debian ships no
# mingw libjpeg: its own libjpeg-turbo source (the version this machine runs) is
# cross-built once, as a static library, into the cache beside Qt.
jpeg_version="$(dpkg-query -W -f='${source:Version}' libjpeg62-turbo 2>/dev/null || true)"
jpeg_flags=(-DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF
            -DCMAKE_BUILD_TYPE=Release)
jpeg_prefix="$cache_root/libjpeg-win-${jpeg_version//[^A-Za-z0-9.+-]/_}-$(
  (printf '%s\n' "${jpeg_flags[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)"

build_libjpeg() {
  [[ -n "$jpeg_version" ]] || { echo "libjpeg62-turbo is not installed" >&2; exit 1; }
  local work
  work="$(mktemp -d)"
  log "fetching the source of libjpeg-turbo $jpeg_version from $(source_archive)"
  fetch_debian_source "$work/src" "libjpeg-turbo=$jpeg_version" \
    || { echo "FAILED: cannot fetch the source of libjpeg-turbo $jpeg_version from $(source_archive)." >&2; exit 1; }
  log "cross-building libjpeg-turbo for Windows"
  cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_INSTALL_PREFIX="$jpeg_prefix" "${jpeg_flags[@]}" > "$work/configure.log" 2>&1 \
    || { tail -n 30 "$work/configure.log" >&2; exit 1; }
  cmake --build "$work/build" --parallel "$jobs" > "$work/build.log" 2>&1 \
    || { tail -n 30 "$work/build.log" >&2; exit 1; }
  as_root rm -rf "$jpeg_prefix"
  as_root cmake --install "$work/build" > /dev/null
  printf '%s\n' "$jpeg_version" "${jpeg_flags[@]}" | as_root tee "$jpeg_prefix/morvane-configure.txt" >/dev/null
  rm -rf "$work"
}
[[ -f "$jpeg_prefix/morvane-configure.txt" ]] || build_libjpeg

[[ "$mode" == "--qt-only" ]] && exit 0

# --- 3. the game -------------------------------------------------------------------
log "cross-building the game (Release) in $build_dir"
# Qt's own toolchain file puts the cross-built Qt on the find path and chains to ours.
cmake -S "$repo" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DJPEG_INCLUDE_DIR="$jpeg_prefix/include" -DJPEG_LIBRARY="$jpeg_prefix/lib/libjpeg.a" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v wine64 || echo /usr/lib/wine/wine64)" \
  -DBUILD_TESTING=ON >/dev/null
cmake --build "$build_dir" --parallel "$jobs"

# --- 4. the portable folder --------------------------------------------------------
pkg_name=morvane-quillet
stage="$build_dir/package/$pkg_name"
zip_file="$build_dir/morvane-quillet-windows.zip"
log "laying out $stage"
rm -rf "$build_dir/package" "$zip_file"
mkdir -p "$stage/platforms" "$stage/imageformats" "$stage/styles"
cp "$build_dir/morvane-quillet.exe" "$stage/"
cp "$qt_prefix"/bin/Qt6{Core,Gui,Widgets}.dll "$stage/"
cp "$qt_prefix/plugins/platforms/qwindows.dll" "$stage/platforms/"
# The picture formats the game loads besides the built-in BMP and PNG.
for f in qjpeg qgif qico; do cp "$qt_prefix/plugins/imageformats/$f.dll" "$stage/imageformats/"; done
# The native look of the system's dialogs and message boxes.
cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
# The compiler's runtime, which the exe and Qt link dynamically.
gcc_dir="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")"
cp "$gcc_dir/libgcc_s_seh-1.dll" "$gcc_dir/libstdc++-6.dll" /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"

# Debian's mingw runtime and Qt's install keep their symbols; the player needs none.
find "$stage" \( -name '*.dll' -o -name '*.exe' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +

# Every DLL any shipped file imports must be shipped, or be part of Windows itself.
missing_dlls=()
while read -r dll; do
  [[ -e "$stage/$dll" ]] && continue
  case "${dll,,}" in
    kernel32.dll|user32.dll|gdi32.dll|advapi32.dll|shell32.dll|ole32.dll|oleaut32.dll|\
    comdlg32.dll|winmm.dll|ws2_32.dll|uxtheme.dll|dwmapi.dll|imm32.dll|version.dll|\
    netapi32.dll|userenv.dll|msvcrt.dll|mpr.dll|shlwapi.dll|setupapi.dll|wtsapi32.dll|\
    d3d9.dll|d3d11.dll|dxgi.dll|dwrite.dll|authz.dll|api-ms-win-*.dll|comctl32.dll|uuid.dll|secur32.dll|\
    crypt32.dll|bcrypt.dll|rpcrt4.dll|shcore.dll|ntdll.dll) ;;
    *) missing_dlls+=("$dll") ;;
  esac
done < <(find "$stage" -name '*.dll' -o -name '*.exe' | xargs -d '\n' -n1 x86_64-w64-mingw32-objdump -p \
           | sed -n 's/^\s*DLL Name: //p' | sort -u)
if ((${#missing_dlls[@]})); then
  echo "the package lacks: ${missing_dlls[*]}" >&2
  exit 1
fi

# The exe carries the icon, the manifest (common controls 6, asInvoker) and the
# version block: resource types GROUP_ICON (14), VERSION (16) and MANIFEST (24).
rsrc_types="$(x86_64-w64-mingw32-objdump -p "$stage/morvane-quillet.exe" \
  | sed -nE 's/^[0-9a-f]{3}   Entry: ID: 0x0*([0-9a-f]+),.*/\1/p' | tr '\n' ' ')"
for t in e 10 18; do
  [[ " $rsrc_types" == *" $t "* ]] || { echo "the exe lacks resource type 0x$t (has: $rsrc_types)" >&2; exit 1; }
done

# The notices of what others made: every file of the folder must have a row in
# shipped-files.txt, or packing stops here.
"$here/notices.sh" "$stage" "$qt_prefix"

(cd "$build_dir/package" && zip -q -r -9 "$zip_file" "$pkg_name")
log "built $zip_file ($(du -h "$zip_file" | cut -f1))"

# --- 5. smoke test under Wine ------------------------------------------------------
if [[ "${MQ_SKIP_SMOKE:-0}" != 1 ]]; then
  log "smoke test under Wine"
  "$here/smoke-test.sh" "$zip_file" "$build_dir"
fi
