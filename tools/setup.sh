# Shared by ./play, ./check and .ci/run, which source it from the project's root folder.

# Installs those of tools/packages.txt that the machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: the equivalents of tools/packages.txt must be installed by hand." >&2
        return
    fi
    local installed missing as_root=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(grep -vxF "$installed" tools/packages.txt | grep .)
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    # Leaves out dpkg's progress, which without a terminal runs on as one endless line.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -o Dpkg::Use-Pty=0 --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]. A folder that is already configured keeps its settings.
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build "$2" --target "${3:-all}"
}
