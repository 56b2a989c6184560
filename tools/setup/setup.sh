# What ./play, ./test and CI do before their own work. Sourced from the project's root; each step is quick and silent
# when there is nothing to do.

say() { printf '\033[1m==> %s\033[0m\n' "$*" >&2; }

fail() {
    echo "$*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" = 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "This needs root, and there is no sudo. Run as root: $*"
    fi
}

install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "This set-up is for Debian 12. Elsewhere, install what tools/setup/packages.txt lists and use the CMake presets."
    local wanted installed missing
    wanted=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' tools/setup/packages.txt)
    command -v npm >/dev/null || wanted+=$'\nnpm'
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' || true)
    missing=$(comm -23 <(sort -u <<<"$wanted") <(sort -u <<<"$installed") | xargs)
    [ -n "$missing" ] || return 0
    say "Installing Debian packages: $missing"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

install_art() {
    local stamp=node_modules/.installed-from
    ! cmp -s package-lock.json $stamp || return 0
    say "Installing the illustrations and fonts"
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json $stamp
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    if [ ! -f "build/$preset/build.ninja" ]; then
        say "Configuring the $preset build"
        cmake --preset "$preset" --log-level=WARNING
    fi
    say "Building ($preset)"
    ninja -C "build/$preset" -j "$(nproc)" "$@"
}

# bake OPTIONS...
bake() {
    say "Baking the art and sound"
    build/release/korvana-bake "$@"
}

set_up() {
    install_packages
    install_art
}
