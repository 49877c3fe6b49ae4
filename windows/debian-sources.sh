#!/usr/bin/env bash
# Writes the deb-src entries that let `apt-get source` fetch Debian's sources into DIR:
#   windows/debian-sources.sh DIR
# DIR gets morvane-quillet-deb-src.list (one-line entries) and/or
# morvane-quillet-deb-src.sources (deb822 stanzas), ready for /etc/apt/sources.list.d/.
#
# Unless MQ_DEBIAN_MIRROR is set, they are the machine's own deb entries of Debian's
# archive (those whose Release file says Origin: Debian), each copied with every option
# it carries and turned into deb-src: a mirror or a proxy the machine's apt is set up to
# use is then used for the sources too. The options must be the same, or apt refuses
# both entries (a Signed-By on one and not on the other, for one). apt names each entry
# FILE:LINE in the one-line format and FILE:STANZA in deb822, counting the stanzas that
# hold a field. MQ_DEBIAN_MIRROR=ROOT writes ROOT/debian and ROOT/debian-security for
# this machine's release instead.
# Fails, naming MQ_DEBIAN_MIRROR, when apt knows no deb entry of Debian's archive (its
# lists must have been fetched once: the origin is read from them).
set -euo pipefail

dir=${1:?usage: debian-sources.sh DIR}
list="$dir/morvane-quillet-deb-src.list"
sources="$dir/morvane-quillet-deb-src.sources"
rm -f "$list" "$sources"

if [[ -n "${MQ_DEBIAN_MIRROR:-}" ]]; then
  root=${MQ_DEBIAN_MIRROR%/}
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  cat > "$sources" <<SRC
Types: deb-src
URIs: $root/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: $root/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  exit 0
fi

entries="$(apt-get indextargets --format '$(SOURCESENTRY)' 'Target-Of: deb' 'Origin: Debian' | sort -u)"
if [[ -z "$entries" ]]; then
  echo "FAILED: apt's sources name no archive of Debian's (no deb entry whose Release file says" >&2
  echo "Origin: Debian; run apt-get update once), or set MQ_DEBIAN_MIRROR to the root of one." >&2
  exit 1
fi

while IFS= read -r entry; do
  file=${entry%:*} n=${entry##*:}
  if [[ "$file" == *.sources ]]; then
    awk -v n="$n" '
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { open = 0; next }
      !open { open = 1; count++ }
      count == n { if (tolower($0) ~ /^types:/) print "Types: deb-src"; else print }
      END { print "" }
    ' "$file" >> "$sources"
  else
    sed -n "${n}p" "$file" | sed -E 's/^[[:space:]]*deb([[:space:]])/deb-src\1/' >> "$list"
  fi
done <<<"$entries"
