# Shell helpers shared by the scripts that play the real game on an X display
# (the end-to-end tests and the Windows smoke test). Source this file; the
# caller sets `shots` (the folder for screenshots) and `save` (the progress
# file) before using the helpers that need them.

passed=0
failed=0
ok()   { echo "ok - $*"; passed=$((passed + 1)); }
fail() { echo "FAIL - $*"; failed=$((failed + 1)); }
check() { local what=$1; shift; if "$@"; then ok "$what"; else fail "$what"; fi; }

shot() { import -window root "$shots/$1.png" 2>/dev/null; }
# Pixel colour at x,y of screenshot $1 as "r,g,b".
pixel() { convert "$shots/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:; }
near() { # near "r,g,b" r g b tolerance
  local IFS=,; set -- $1 "$2" "$3" "$4" "$5"
  local d=$(( ($1-$4)*($1-$4) + ($2-$5)*($2-$5) + ($3-$6)*($3-$6) ))
  [ $d -le $(( $7 * $7 )) ]
}
# Line $1 of the progress file, without its CR.
field_line() { sed -n "$1p" "$save" | tr -d '\r'; }
