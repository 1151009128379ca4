#!/usr/bin/env bash
# quillane and quillane-share started as GNOME Shell starts them, with DESKTOP_STARTUP_ID alone, on a Wayland
# compositor of the test's own (sway, headless): the window's first activation hands that token to the
# compositor (xdg_activation_v1.activate), as libwayland's own trace of the requests shows.
#   wayland_activation.sh QUILLANE QUILLANE_SHARE PLUGIN_FOLDER
set -euo pipefail
programs=("$1" "$2")
plugins=$3

work=$(mktemp -d)
runtime=
compositor=
cleanup() {
  [ -z "$compositor" ] || kill "$compositor" 2>/dev/null || true
  rm -rf "$work" ${runtime:+"$runtime"}
}
trap cleanup EXIT
trap 'exit 1' TERM INT HUP
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# sway refuses to run as root: there it runs as nobody, in a runtime folder of its own where nobody can
# reach it (the temporary folder of the tests' environment is root's alone).
as=()
if [ "$(id -u)" -eq 0 ]; then
  runtime=$(mktemp -d /tmp/quillane-wayland-XXXXXX)
  chown 65534:65534 "$runtime"
  as=(--reuid=65534 --regid=65534 --clear-groups)
else
  runtime=$(mktemp -d)
fi
env XDG_RUNTIME_DIR="$runtime" HOME="$runtime" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
  WLR_RENDERER=pixman setpriv --pdeathsig KILL "${as[@]}" sway -c /dev/null >"$work/sway.log" 2>&1 &
compositor=$!
for _ in $(seq 100); do
  socket=$(find "$runtime" -maxdepth 1 -name 'wayland-*' -type s 2>/dev/null | head -n 1)
  [ -n "$socket" ] && break
  kill -0 "$compositor" 2>/dev/null || break
  sleep 0.1
done
[ -n "${socket:-}" ] || { cat "$work/sway.log" >&2; fail "sway did not start"; }

# The requests the program made once its window was on screen ("ready" from the test driver, which ends the
# program when its standard input closes).
requests() {
  local token=$1 program=$2
  local log=$work/requests
  coproc app {
    env -u XDG_ACTIVATION_TOKEN -u DESKTOP_STARTUP_ID ${token:+DESKTOP_STARTUP_ID="$token"} \
      WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client QT_PLUGIN_PATH="$plugins" \
      QT_QPA_GENERIC_PLUGINS=quillanetestdriver "$program" 2>"$log"
  }
  local pid=$app_PID line=
  read -r -t 30 line <&"${app[0]}" || true
  exec {app[1]}>&-
  wait "$pid" || true
  [ "$line" = ready ] || { cat "$log" >&2; fail "$program: no window (\"$line\")"; }
  # libwayland writes "interface@id" before 1.23 and "interface#id" since.
  grep -E 'xdg_activation_v1[@#][0-9]+\.(activate|get_activation_token)\(' "$log" || true
}

for program in "${programs[@]}"; do
  name=$(basename "$program")
  seen=$(requests launcher-token-1 "$program")
  grep -qE '\.activate\("launcher-token-1", wl_surface[@#]' <<<"$seen" ||
    fail "$name started with DESKTOP_STARTUP_ID: the compositor was not given its token: ${seen:-no request}"
  echo "ok $name"
done
