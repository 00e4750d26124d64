#!/usr/bin/env bash
# Pictures of every screen for a person to look at: the menu's screens and
# popups (--tour) and the battle's (--hud-screen, the survival result in a
# survival run), in English and Persian, at
# 1280x720 and the 19.5:9 1560x720. Needs a display: run it under
# xvfb-run -a -s "-screen 0 1560x720x24" tools/screen_tour.sh DIR
# (the game from build/, a fresh data folder each run).
set -euo pipefail
out=${1:?usage: tools/screen_tour.sh DIR}
game=${GAME:-build/app/game}
mkdir -p "$out"
for size in 1280x720 1560x720; do
  data=$(mktemp -d)
  "$game" --tour "$out" --size "$size" --data-dir "$data" > "$out/tour-$size.log" 2>&1
  rm -rf "$data"
  for lang in English Persian; do
    short=en; [ "$lang" = Persian ] && short=fa
    for screen in booster hud pause saveme win lose survival-result; do
      mode=campaign; [ "$screen" = survival-result ] && mode=survival
      data=$(mktemp -d)
      "$game" --scene GamePlay --mode "$mode" --hud-screen "$screen" --language "$lang" --size "$size" \
        --data-dir "$data" --frames 240 --screenshot "$out/$short-$size-$screen.png" > /dev/null 2>&1
      rm -rf "$data"
    done
  done
done
ls "$out"/*.png | wc -l
