# Shared by ./run, ./test and .ci/run: installs what is missing and configures the build.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

fail() {
    echo "$*" >&2
    exit 1
}

# install_packages GROUP...: installs the missing packages of these groups of packages.txt.
install_packages() {
    local wanted missing
    wanted=$(awk -v groups=" $* " 'NF && index(groups, " " $1 " ") { for (i = 2; i <= NF; i++) print $i }' \
        "$root/packages.txt" | sort -u)

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt, so nothing can be installed for you."
        echo "Lumquist needs its counterparts of these Debian 12 packages: $(xargs <<<"$wanted")"
        command -v cmake >/dev/null && command -v ninja >/dev/null || fail "Install them, then try again."
        return
    fi

    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }' | sort -u) |
        xargs)
    [[ -n $missing ]] || return 0

    echo "Missing packages, installing now: $missing"
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "That needs root or sudo. As root, run: apt-get install $missing"
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update
    # shellcheck disable=SC2086 # one word per package
    "${as_root[@]}" apt-get install --yes --no-install-recommends $missing
}

# configure PRESET [CMAKE OPTION...]
configure() {
    cmake -S "$root" --log-level=WARNING --preset "$@"
}
