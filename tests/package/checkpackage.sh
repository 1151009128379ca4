#!/usr/bin/env bash
# The Debian package checks: checkpackage.sh build BUILD_DIR OUT_DIR, then checkpackage.sh CHECK for
# each of lintian, metadata, contents, apt, start, identity. The settings come from the environment of the
# CTest entry (tests/package/CMakeLists.txt).
set -euo pipefail

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Rows that concern quillane-send are left out while the project has no such program.
without_send() {
  if [ "$WITH_SEND" = 1 ]; then cat; else grep -v 'quillane-send'; fi
}

check=$1
case $check in
build)
  build=$2 out=$3
  rm -rf "$out"
  cpack --config "$build/CPackConfig.cmake" -B "$out"
  [ -f "$PACKAGE" ] || fail "cpack made no $PACKAGE"
  dpkg-deb -x "$PACKAGE" "$PACKAGE_ROOT"
  ;;

lintian)
  # Warnings and notes are printed for a reader; only errors fail.
  lintian --info --display-info --fail-on error "$PACKAGE"
  ;;

metadata)
  desktop-file-validate "$PACKAGE_ROOT/usr/share/applications/$DESKTOP_ID.desktop"
  # "Send with Quillane": the program's own entry, Dolphin's service menu and Thunar's Send To entry are desktop
  # entries too (PCManFM's action is of a type of its own, checked by the file managers' tests).
  desktop-file-validate "$PACKAGE_ROOT/usr/share/applications/$DESKTOP_ID.Share.desktop"
  desktop-file-validate "$PACKAGE_ROOT/usr/share/kio/servicemenus/$DESKTOP_ID.Share.desktop"
  desktop-file-validate "$PACKAGE_ROOT/usr/share/Thunar/sendto/$DESKTOP_ID.Share.desktop"
  appstreamcli validate --no-net --explain "$PACKAGE_ROOT/usr/share/metainfo/$DESKTOP_ID.metainfo.xml"
  # The installed tree as a whole: the launchable names a desktop file that is there.
  appstreamcli validate-tree --no-net --explain "$PACKAGE_ROOT"
  appstreamcli validate --no-net --explain "$SCREENSHOT_METAINFO"
  # Each language the programs speak, in each entry the desktop and the software centres show.
  share=$PACKAGE_ROOT/usr/share
  for language in $LANGUAGES; do
    for entry in "applications/$DESKTOP_ID.desktop GenericName Comment Keywords" \
      "applications/$DESKTOP_ID.Share.desktop Name GenericName Comment" \
      "kio/servicemenus/$DESKTOP_ID.Share.desktop Name" \
      "nemo/actions/$DESKTOP_ID.Share.nemo_action Name Comment" \
      "Thunar/sendto/$DESKTOP_ID.Share.desktop Name Comment" \
      "file-manager/actions/$DESKTOP_ID.Share.desktop Name Tooltip"; do
      read -r file keys <<<"$entry"
      for key in $keys; do
        grep -q "^$key\[$language\]=" "$share/$file" || fail "$file has no $key[$language]"
      done
    done
    for element in summary p; do
      grep -q "<$element xml:lang=\"$language\">" "$share/metainfo/$DESKTOP_ID.metainfo.xml" ||
        fail "the metainfo has no <$element> in $language"
    done
  done
  # The release notes must name the version that is packaged, or the entry for it was forgotten.
  changelogVersion=$(zcat "$PACKAGE_ROOT/usr/share/doc/quillane/changelog.gz" | dpkg-parsechangelog -l - -S Version)
  [ "$changelogVersion" = "$PACKAGE_VERSION" ] ||
    fail "the newest changelog entry is $changelogVersion, the package is $PACKAGE_VERSION"
  releaseVersion=$(grep -o -m1 '<release version="[^"]*"' "$PACKAGE_ROOT/usr/share/metainfo/$DESKTOP_ID.metainfo.xml" |
    cut -d'"' -f2)
  [ "$releaseVersion" = "$PACKAGE_VERSION" ] ||
    fail "the newest metainfo release is $releaseVersion, the package is $PACKAGE_VERSION"
  ;;

contents)
  expected=$(grep -v '^#' "$EXPECTED_CONTENTS" | without_send | LC_ALL=C sort -k3)
  actual=$(dpkg-deb -c "$PACKAGE" | awk '{ sub(/^\.\//, "", $6); print $1, $2, $6 }' | LC_ALL=C sort -k3)
  if [ "$expected" != "$actual" ]; then
    diff -u <(echo "$expected") <(echo "$actual") | sed 's/^/  /' >&2 || true
    fail "the package's contents (+) differ from the expected list (-)"
  fi
  # dpkg-shlibdeps ran (the linked libraries are there) and the run-time dependency was added to them.
  depends=$(dpkg-deb -f "$PACKAGE" Depends)
  for dep in libsecret-1-0 libqt6svg6 libqt6keychain1 libqt6widgets6 libcurl4 libc6; do
    grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
  done
  ;;

apt)
  # Resolves the package and its dependencies against this system and the package lists, installing nothing.
  result=$(apt-get install --simulate "$PACKAGE" 2>&1) || {
    echo "$result" >&2
    fail "apt-get cannot install the package"
  }
  grep -q '^Inst quillane ' <<<"$result" || {
    echo "$result" >&2
    fail "apt-get would not install quillane"
  }
  # On a system with nothing installed yet (an empty dpkg status) and without Recommends, as
  # `apt-get install --no-install-recommends` on a minimal system: the Depends alone must bring a CA
  # store, or every https:// send fails.
  fresh=$(mktemp)
  trap 'rm -f "$fresh"' EXIT
  result=$(apt-get install --simulate -o Dir::State::status="$fresh" -o APT::Install-Recommends=false "$PACKAGE" 2>&1) || {
    echo "$result" >&2
    fail "apt-get cannot install the package on an empty system"
  }
  grep -q '^Inst ca-certificates ' <<<"$result" || {
    echo "$result" >&2
    fail "without Recommends, apt-get would install no ca-certificates with the package"
  }
  # apt passes over a recommended or suggested package it does not know, so a misspelt name would go
  # unseen there.
  for field in Recommends Suggests; do
    for alternative in $(dpkg-deb -f "$PACKAGE" "$field" | tr ',|' '\n\n'); do
      apt-cache show "$alternative" >/dev/null 2>&1 || fail "no package $alternative, named in $field"
    done
  done
  ;;

start)
  bin=$PACKAGE_ROOT/usr/bin
  if [ "$WITH_SEND" = 1 ]; then
    version=$("$bin/quillane-send" --version) || fail "quillane-send --version failed"
    grep -qF "$PACKAGE_VERSION" <<<"$version" || fail "quillane-send --version says: $version"
  fi
  version=$("$bin/quillane-share" --version) || fail "quillane-share --version failed"
  [ "$version" = "quillane-share $PACKAGE_VERSION" ] || fail "quillane-share --version says: $version"

  if [ "$WITH_SEND" = 1 ]; then
    # A send opens the HTTP module the package installed, found from the program's own folder: run from a
    # copy of the package's tree outside the build, it gets as far as the connection (nothing listens on
    # port 9), where a module not found would end it with "could not be started".
    moved=$(mktemp -d)
    trap 'rm -rf "$moved"' EXIT
    cp -a "$PACKAGE_ROOT/usr" "$moved/"
    echo alpha >"$moved/a.txt"
    result=$(QUILLANE_API_KEY=qk_check LD_DEBUG=files "$moved/usr/bin/quillane-send" -q -s http://127.0.0.1:9 \
      "$moved/a.txt" 2>&1) && fail "a send to a closed port succeeded"
    grep -qF "file=$moved/usr/lib/quillane/libquillane-http.so [0];  dynamically loaded by" <<<"$result" || {
      echo "$result" | grep -v '^ *[0-9]*:' >&2
      fail "quillane-send did not open the installed HTTP module"
    }
    grep -q '^quillane-send: The connection to the server failed' <<<"$result" || {
      echo "$result" | grep -v '^ *[0-9]*:' >&2
      fail "a send from the installed tree did not reach the connection"
    }
    rm -rf "$moved"
    trap - EXIT
  fi

  # The window: on the offscreen platform, raising a window that exists is answered on standard error
  # with "does not support raise()", the one sign from outside that start-up reached its window.
  log=$(mktemp)
  "$bin/quillane" 2>"$log" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; rm -f "$log"' EXIT
  for _ in $(seq 100); do
    grep -q 'does not support raise()' "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q 'does not support raise()' "$log" || {
    cat "$log" >&2
    kill -0 "$pid" 2>/dev/null || fail "quillane ended before it showed its window"
    fail "quillane showed no window within 10 s"
  }
  # Still running a moment later: the event loop, not a crash after the window came up.
  sleep 1
  kill -0 "$pid" 2>/dev/null || {
    cat "$log" >&2
    fail "quillane ended by itself"
  }
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 143 ] || {
    cat "$log" >&2
    fail "quillane ended with status $status, not by the SIGTERM sent to it"
  }
  ;;

identity)
  # The id the running app announces (its Wayland app id, what a dock matches the window by) names the
  # installed desktop file, and that file, its icon and the software-centre entry all carry the same id.
  # exec: the coprocess is the program itself, so killing it ends the program, not a shell around it.
  coproc app { QT_PLUGIN_PATH=$TEST_PLUGINS QT_QPA_GENERIC_PLUGINS=quillanetestdriver exec "$PACKAGE_ROOT/usr/bin/quillane" 2>/dev/null; }
  appPid=$app_PID
  trap 'kill "$appPid" ${sharePid:-} 2>/dev/null || true' EXIT
  read -r -t 30 ready <&"${app[0]}" || fail "quillane did not show its window"
  [ "$ready" = ready ] || fail "quillane said: $ready"
  echo desktopentry >&"${app[1]}"
  read -r -t 30 id <&"${app[0]}" || fail "quillane did not answer"
  [ -n "$id" ] || fail "quillane announces no desktop entry"
  [[ $id != *.desktop ]] || fail "the announced id $id ends in .desktop: the desktop would look for $id.desktop"
  share=$PACKAGE_ROOT/usr/share
  [ -f "$share/applications/$id.desktop" ] || fail "quillane announces $id, but the package has no $id.desktop"
  icon=$(sed -n 's/^Icon=//p' "$share/applications/$id.desktop")
  [ "$icon" = "$id" ] || fail "the desktop entry's icon is $icon, not $id"
  [ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no icon named $id"
  metainfo=$share/metainfo/$id.metainfo.xml
  [ -f "$metainfo" ] || fail "no software-centre entry named $id"
  grep -qF "<id>$id</id>" "$metainfo" || fail "the software-centre entry's id is not $id"
  grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the software-centre entry does not launch $id.desktop"
  # "Send with Quillane" shows the same icon in every menu.
  for file in applications/$id.Share.desktop kio/servicemenus/$id.Share.desktop Thunar/sendto/$id.Share.desktop \
    file-manager/actions/$id.Share.desktop; do
    icons=$(grep '^Icon=' "$share/$file" | sort -u)
    [ "$icons" = "Icon=$id" ] || fail "$file names the icons $icons, not $id"
  done
  grep -qx "Icon-Name=$id" "$share/nemo/actions/$id.Share.nemo_action" || fail "the Nemo action's icon is not $id"
  grep -qF "icon=\"$id\"" "$share/nautilus-python/extensions/quillane_share.py" || fail "the GNOME Files item's icon is not $id"
  kill "$appPid" 2>/dev/null || true
  wait "$appPid" 2>/dev/null || true

  # The window quillane-share opens is the app's: the same id, so the dock shows it as Quillane.
  coproc share { QT_PLUGIN_PATH=$TEST_PLUGINS QT_QPA_GENERIC_PLUGINS=quillanetestdriver exec "$PACKAGE_ROOT/usr/bin/quillane-share" "$share/applications/$id.desktop" 2>/dev/null; }
  sharePid=$share_PID
  read -r -t 30 ready <&"${share[0]}" || fail "quillane-share did not show its window"
  [ "$ready" = ready ] || fail "quillane-share said: $ready"
  echo desktopentry >&"${share[1]}"
  read -r -t 30 shared <&"${share[0]}" || fail "quillane-share did not answer"
  [ "$shared" = "$id" ] || fail "quillane-share's window announces $shared, quillane's $id"
  ;;

*)
  fail "unknown check: $check"
  ;;
esac
