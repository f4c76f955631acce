#!/bin/bash
# Time from launch to the main menu shown, five starts, and the idle resident memory.
# Needs Xvfb and xdotool (tools/install-deps.sh installs both); run after ./run.sh has built build/release.
set -u
bin=${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release/bin}
export DISPLAY=:98
Xvfb :98 -screen 0 1280x800x24 >/dev/null 2>&1 &
XPID=$!; sleep 1
cd "$bin"
for i in 1 2 3 4 5; do
  t0=$(date +%s%N)
  ./qorvane 2>/dev/null &
  PID=$!
  # A program that never shows its menu must not hang the measurement.
  deadline=$(( t0 + 20000000000 ))
  until xdotool search --onlyvisible --name "Qorvane Lottery Menu" >/dev/null 2>&1; do
    if [ "$(date +%s%N)" -gt "$deadline" ]; then
      echo "start $i: the menu did not appear within 20 s" >&2
      kill $PID 2>/dev/null; wait $PID 2>/dev/null
      kill $XPID; exit 1
    fi
    sleep 0.005
  done
  t1=$(date +%s%N)
  echo "start $i: $(( (t1-t0)/1000000 )) ms"
  sleep 2
  [ $i -eq 5 ] && grep VmRSS /proc/$PID/status
  kill $PID; wait $PID 2>/dev/null
done
kill $XPID
