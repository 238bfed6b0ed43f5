# Shared by the project's scripts, which source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages [PACKAGE...]: those of packages.txt and the ones named, where they are missing.
install_packages() {
    local package missing=() sudo=()
    while read -r package; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -Ev '^(#|$)' "$root/packages.txt"; [[ $# -eq 0 ]] || printf '%s\n' "$@")
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/build/$preset" ${1:+--target "$@"}
}

# start_demo_server BIN_DIR: sets $server to its address. It ends with the calling script.
start_demo_server() {
    local output
    exec {output}< <(exec "$1/quillmere-demo-server" </dev/null)
    trap "kill $! 2>/dev/null || true" EXIT
    read -r server <&"$output"
}

# tour_commands DEVICE PICTURE_DIR [SCALE]: prints the console commands of the tour; tour/walk explains them.
# The stops give points at 160 dpi; SCALE, the density's scale factor, moves them to the window's pixels.
tour_commands() {
    local device=$1 pictures=$2 scale=${3:-1} kind=tablet other=phone shot
    [[ $device == *phone ]] && kind=phone other=tablet
    shot="shot $pictures/$device/\1.png"
    [[ $kind == phone ]] && shot+="\nrotate\nshot $pictures/$device/\1-sideways.png\nrotate"
    printf '%s\n' "$root"/tools/tour/stops/{00*,${TOUR_STOPS:-*}}.txt | sort -u | xargs -d '\n' cat |
        sed -E "/^(#|$|$other:)/d; s/^$kind: *//; s/LOCALE/${TOUR_LOCALE:-en_US}/; s|^shot (.*)|$shot|" |
        awk -v scale="$scale" '/^(tap|drag|pinch|wait) / {
            for (i = 2; i <= NF; i++)
                if ($i ~ /^[0-9]+,[0-9]+$/) {
                    split($i, xy, ",")
                    $i = int(xy[1] * scale) "," int(xy[2] * scale)
                }
        } { print }'
}

# density_scale DPI: the scale factor of the density class that a screen of DPI dots per inch falls in.
density_scale() {
    local dpi=${1:-160}
    if ((dpi >= 560)); then echo 4
    elif ((dpi >= 400)); then echo 3
    elif ((dpi >= 280)); then echo 2
    elif ((dpi >= 200)); then echo 1.5
    else echo 1
    fi
}
