#!/usr/bin/env bash
# One-off: moves src/ into layer folders (git mv) and rewrites every
# #include "old/Unit.h" under src/, tests/, bench/, fuzz/ and tools/.
# Nothing but paths changes; run it from a clean tree, build, commit alone.
# Stops before touching anything when a source under src/ is not in the map
# (a file added since the map was written): add it to MAP and run again.
#
#   scripts/restructure-move.sh          # do it
#   scripts/restructure-move.sh --check  # only report unmapped files
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# old unit (without extension) -> new unit
MAP=(
  shell/Codec           core/shell/Codec
  shell/DataFiles       core/shell/DataFiles
  shell/ClickRules      core/shell/ClickRules
  shell/Twips           core/shell/Twips
  shell/GameConstants   core/shell/GameConstants
  shell/Assets          core/shell/Assets
  levels/BoardData      core/levels/BoardData
  levels/Countdown      core/levels/Countdown
  speed/SpeedFile       core/speed/SpeedFile
  speed/RecordLink      core/speed/RecordLink
  platform/Platform     platform/Platform
  platform/RecordingPlatform platform/RecordingPlatform
  shell/Controls        ui/Controls
  shell/PictureWindow   ui/PictureWindow
  shell/FrmERR          ui/FrmERR
  levels/Board          windows/levels/Board
  levels/LevelBoard     windows/levels/LevelBoard
  speed/SpeedBoard      windows/speed/SpeedBoard
  speed/FrmStartSpeed   windows/speed/FrmStartSpeed
  shell/FrmSetting      windows/shell/FrmSetting
  shell/FrmMain         windows/shell/FrmMain
)

declare -A NEW
for ((i = 0; i < ${#MAP[@]}; i += 2)); do NEW[${MAP[i]}]=${MAP[i+1]}; done

unmapped=()
while IFS= read -r f; do
  unit=${f#src/}; unit=${unit%.*}
  [ "$unit" = main ] && continue
  case "$unit" in core/*|ui/*|windows/*) continue ;; esac
  [ -n "${NEW[$unit]+x}" ] || unmapped+=("$f")
done < <(find src -name '*.h' -o -name '*.cpp' | sort)
if [ ${#unmapped[@]} -gt 0 ]; then
  printf 'not in the map: %s\n' "${unmapped[@]}" >&2
  exit 1
fi
[ "${1:-}" = --check ] && { echo "every source is mapped"; exit 0; }

for old in "${!NEW[@]}"; do
  new=${NEW[$old]}
  [ "$old" = "$new" ] && continue
  mkdir -p "src/$(dirname "$new")"
  for ext in h cpp; do
    [ -e "src/$old.$ext" ] && git mv "src/$old.$ext" "src/$new.$ext"
  done
done

# Longest names first, so that shell/FrmMain never rewrites part of another.
sed_args=()
while IFS= read -r old; do
  new=${NEW[$old]}
  [ "$old" = "$new" ] && continue
  sed_args+=(-e "s|#include \"$old\\.h\"|#include \"$new.h\"|")
done < <(printf '%s\n' "${!NEW[@]}" | awk '{print length, $0}' | sort -rn | cut -d' ' -f2-)
find src tests bench fuzz tools \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 sed -i "${sed_args[@]}"
rmdir src/shell src/levels src/speed 2>/dev/null || true
echo "moved; now build, run ctest, and commit this alone"
