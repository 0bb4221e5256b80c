#!/usr/bin/env bash
# Sets up, builds and runs the main job: the device simulator draws the
# app's charging panel and the add-on's lock-screen overlay while the phone
# charges, and runs SpringBoard with the add-on loaded as a charger is
# plugged in, taking a screenshot of the lock screen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release -j "$(nproc)"

out=${1:-demo}
mkdir -p "$out"
sim=build/release/tools/sim/quorvane-sim

"$sim" render charging --build app --battery charging:0.95 --at 2.5 --out "$out/panel-charging.png"
"$sim" render charging --build addon --battery charging:0.85 --at 2.0 --out "$out/overlay-charging.png"
# A charger goes in at 1 s; SpringBoard's add-on brings the app forward
# (printed as "activate ...") and lays the charging display over the lock screen.
"$sim" springboard --battery unplugged:0.5 --battery-at 1=charging:0.95 --until 4 \
  --screenshot-at "2=$out/lock-screen-charging.png" --no-launch

echo "Pictures written to $(cd "$out" && pwd):"
ls -1 "$out"/*.png
