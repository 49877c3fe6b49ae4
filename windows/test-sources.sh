#!/usr/bin/env bash
# Tests windows/debian-sources.sh on an apt set-up of its own (APT_CONFIG): a one-line
# entry and a deb822 stanza of Debian's archive, each with its key, and a stanza of
# another archive. The written deb-src entries must be the Debian ones with their
# options, read by apt beside the machine's entries without a conflict; MQ_DEBIAN_MIRROR
# must replace them; and with no Debian entry the script must fail, naming the override.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../tests/support/checks.sh"
work=$(mktemp -d /tmp/mq-sources.XXXXXX)
trap 'rm -rf "$work"' EXIT

key=/usr/share/keyrings/debian-archive-keyring.gpg
mkdir -p "$work/parts" "$work/lists/partial" "$work/out"
cat > "$work/sources.list" <<EOF
# the archive, through this machine's mirror
deb [signed-by=$key] http://mirror.example/debian bookworm main
EOF
cat > "$work/parts/more.sources" <<EOF
# a note standing alone

Types: deb
URIs: http://other.example/apt
Suites: stable
Components: main

# the security archive
Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main
Signed-By: $key
EOF
# What apt's lists say of each archive, as apt-get update leaves them.
release() { # file-prefix origin suite
  printf 'Origin: %s\nLabel: %s\nSuite: %s\nCodename: %s\nArchitectures: amd64\nComponents: main\n' \
    "$2" "$2" "$3" "$3" > "$work/lists/$1_Release"
  : > "$work/lists/$1_main_binary-amd64_Packages"
}
release mirror.example_debian_dists_bookworm Debian bookworm
release mirror.example_debian-security_dists_bookworm-security Debian bookworm-security
release other.example_apt_dists_stable Other stable
conf() { # sourcelist sourceparts
  printf 'Dir::Etc::sourcelist "%s";\nDir::Etc::sourceparts "%s";\nDir::State::Lists "%s";\nAPT::Architectures { "amd64"; };\n' \
    "$1" "$2" "$work/lists" > "$work/apt.conf"
}
conf "$work/sources.list" "$work/parts"
export APT_CONFIG="$work/apt.conf"
list="$work/out/morvane-quillet-deb-src.list"
sources="$work/out/morvane-quillet-deb-src.sources"

written() { env -u MQ_DEBIAN_MIRROR "$here/debian-sources.sh" "$work/out" >"$work/log" 2>&1 || { cat "$work/log"; return 1; }; }
check "the machine's Debian entries are written" written
check "the one-line entry, as deb-src with its options" \
  test "$(cat "$list")" = "deb-src [signed-by=$key] http://mirror.example/debian bookworm main"
expected_stanza="Types: deb-src
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main
Signed-By: $key"
check "the deb822 stanza of Debian's, as deb-src with its key, and no other" \
  test "$(sed '/^$/d' "$sources")" = "$expected_stanza"

# apt reads them beside the entries they come from, and would fetch the sources of the
# Debian archive's suites alone.
cp "$list" "$sources" "$work/parts/"
uris=$(apt-get update --print-uris 2>&1); status=$?
check "apt reads the written entries beside the machine's (no conflicting option)" \
  test "$status" -eq 0 -a -z "$(grep '^E:' <<<"$uris")"
for suite in debian/dists/bookworm debian-security/dists/bookworm-security; do
  check "apt would fetch the sources of $suite" grep -q "'http://mirror.example/$suite/main/source/Sources" <<<"$uris"
done
check "apt would fetch no sources of the other archive" \
  test -z "$(grep 'other.example.*source/Sources' <<<"$uris")"
rm -f "$work/parts/morvane-quillet-deb-src".*

# MQ_DEBIAN_MIRROR names the archive instead of the machine's entries.
codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
check "MQ_DEBIAN_MIRROR: written" env MQ_DEBIAN_MIRROR=http://archive.example/ "$here/debian-sources.sh" "$work/out"
check "MQ_DEBIAN_MIRROR: its debian and debian-security, for this release" \
  test "$(grep -E '^(URIs|Suites):' "$sources" | tr '\n' ' ')" = \
       "URIs: http://archive.example/debian Suites: $codename $codename-updates URIs: http://archive.example/debian-security Suites: $codename-security "
check "MQ_DEBIAN_MIRROR: nothing of the machine's entries" test ! -e "$list" -a -z "$(grep mirror.example "$sources")"

# Without a Debian entry the script fails, writes nothing, and names the override.
conf /dev/null "$work/parts"
sed -i '/# the security archive/,$d' "$work/parts/more.sources"
if env -u MQ_DEBIAN_MIRROR "$here/debian-sources.sh" "$work/out" >"$work/log" 2>&1; then
  fail "no Debian entry: the script fails"
else
  check "no Debian entry: the script fails, naming MQ_DEBIAN_MIRROR" grep -q MQ_DEBIAN_MIRROR "$work/log" || cat "$work/log"
  check "no Debian entry: nothing written" test -z "$(ls "$work/out")"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
