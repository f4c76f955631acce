#!/bin/bash
# Time from launch to the main menu shown, five starts, and the idle resident memory.
# Needs Xvfb and xdotool; run after ./run.sh has built build/release.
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
  until xdotool search --onlyvisible --name "Qorvane Lottery Menu" >/dev/null 2>&1; do sleep 0.005; done
  t1=$(date +%s%N)
  echo "start $i: $(( (t1-t0)/1000000 )) ms"
  sleep 2
  [ $i -eq 5 ] && grep VmRSS /proc/$PID/status
  kill $PID; wait $PID 2>/dev/null
done
kill $XPID
