# Sourced by the scripts: strict mode, the project's folder, and the two things they all do.
# shellcheck shell=bash

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# need PACKAGE...: installs the Debian packages that are missing, the build tools among them.
need() {
    command -v dpkg-query >/dev/null || return 0 # elsewhere, CMake will say what it lacks
    local package missing=() sudo=()
    for package in g++ cmake ninja-build "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    quietly "${sudo[@]}" apt-get update
    quietly "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET: builds into build/PRESET.
build() {
    [[ -f $root/build/$1/build.ninja ]] || echo "Building in build/$1" >&2
    quietly cmake -S "$root" --preset "$1"
    quietly cmake --build "$root/build/$1"
}

# quietly COMMAND...: shows the command's output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}
