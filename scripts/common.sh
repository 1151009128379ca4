# What the scripts share; sourced by each, not run. Every build is one of the presets in CMakePresets.json.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Installs the Debian packages the build needs when any is missing (scripts/setup returns at once otherwise);
# once a run.
packages_checked=0
ensure_packages() {
  [ "$packages_checked" -eq 1 ] || scripts/setup
  packages_checked=1
}

# build_preset PRESET [TARGET...]: configures the preset's build folder (or $QUILLANE_BENCH_BUILD_DIR for the
# bench preset) and builds the targets, or everything.
build_preset() {
  local preset=$1
  shift
  local folder=()
  [ "$preset" != bench ] || [ -z "${QUILLANE_BENCH_BUILD_DIR:-}" ] || folder=(-B "$QUILLANE_BENCH_BUILD_DIR")
  ensure_packages
  cmake --preset "$preset" "${folder[@]}" >/dev/null
  local targets=()
  [ $# -eq 0 ] || targets=(--target "$@")
  cmake --build "$(build_folder "$preset")" "${targets[@]}"
}

# The build folder of a preset, as CMakePresets.json names it.
build_folder() {
  case $1 in
    dev) echo build ;;
    bench) echo "${QUILLANE_BENCH_BUILD_DIR:-build-bench}" ;;
    *) echo "build-$1" ;;
  esac
}
