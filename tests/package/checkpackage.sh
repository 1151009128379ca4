#!/usr/bin/env bash
# The Debian package checks: checkpackage.sh build BUILD_DIR OUT_DIR, then checkpackage.sh CHECK for
# each of lintian, metadata, contents, apt, start. The settings come from the environment of the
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
  desktop-file-validate "$PACKAGE_ROOT/usr/share/applications/com.quillane.desktop.desktop"
  appstreamcli validate --no-net --explain "$PACKAGE_ROOT/usr/share/metainfo/com.quillane.desktop.metainfo.xml"
  # The installed tree as a whole: the launchable names a desktop file that is there.
  appstreamcli validate-tree --no-net --explain "$PACKAGE_ROOT"
  appstreamcli validate --no-net --explain "$SCREENSHOT_METAINFO"
  # The release notes must name the version that is packaged, or the entry for it was forgotten.
  changelogVersion=$(zcat "$PACKAGE_ROOT/usr/share/doc/quillane/changelog.gz" | dpkg-parsechangelog -l - -S Version)
  [ "$changelogVersion" = "$PACKAGE_VERSION" ] ||
    fail "the newest changelog entry is $changelogVersion, the package is $PACKAGE_VERSION"
  releaseVersion=$(grep -o -m1 '<release version="[^"]*"' "$PACKAGE_ROOT/usr/share/metainfo/com.quillane.desktop.metainfo.xml" |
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
  # apt passes over a recommended package it does not know, so a misspelt name would go unseen there.
  for alternative in $(dpkg-deb -f "$PACKAGE" Recommends | tr ',|' '\n\n'); do
    apt-cache show "$alternative" >/dev/null 2>&1 || fail "no package $alternative, which the package recommends"
  done
  ;;

start)
  bin=$PACKAGE_ROOT/usr/bin
  if [ "$WITH_SEND" = 1 ]; then
    version=$("$bin/quillane-send" --version) || fail "quillane-send --version failed"
    grep -qF "$PACKAGE_VERSION" <<<"$version" || fail "quillane-send --version says: $version"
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

*)
  fail "unknown check: $check"
  ;;
esac
