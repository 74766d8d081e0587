#!/usr/bin/env bash
# Runs a command on a desktop of its own, as a user's session has one: a
# virtual display (Xvfb) with a window manager that reparents its windows
# (openbox), a session bus, and the accessibility bus a screen reader listens
# to. Qt programs started by the command draw on that display (xcb) and speak
# on that bus.
#
#     tests/support/escritorio.sh COMMAND [ARG...]
#
# The command's exit status is this script's. Everything started here ends
# with it.
set -euo pipefail

if [ -z "${ESCRITORIO_BUS:-}" ]; then
  # A session bus of our own, gone when the command ends.
  export ESCRITORIO_BUS=1
  exec dbus-run-session -- "$0" "$@"
fi

pids=()
fin() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap fin EXIT

# A free display: the server picks it and tells it on a pipe.
pantalla=$(mktemp)
Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$pantalla" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$pantalla" ] && break
  sleep 0.1
done
numero=$(head -n 1 "$pantalla")
rm -f "$pantalla"
[ -n "$numero" ] || { echo "escritorio: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$numero"

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
# The window manager has taken the screen when it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

# The accessibility bus and its registry, as a desktop session starts them.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root AT_SPI_BUS 2>/dev/null | grep -q 'unix:' && break
  sleep 0.1
done

export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
unset QT_QPA_PLATFORMTHEME

"$@"
