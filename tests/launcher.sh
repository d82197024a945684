#!/bin/sh
# The launcher on the PATH: from the desktop menu (--from-menu) the program works in
# $XDG_DATA_HOME/lumo-hangman, made when missing; from a terminal it keeps the terminal's folder.
# A stand-in program prints the folder it was started in and its arguments.
# Usage: tests/launcher.sh path/to/configured/launcher
set -eu
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
failures=0
passes=0

mkdir -p "$work/prefix/bin" "$work/home" "$work/terminal"
cp "$launcher" "$work/prefix/bin/lumo-hangman"
chmod +x "$work/prefix/bin/lumo-hangman"
program_dir=$(sed -n 's|^exec "$here/\(.*\)/lumo-hangman" "$@"$|\1|p' "$launcher")
[ -n "$program_dir" ] || { echo "FAIL: no exec line in $launcher"; exit 1; }
mkdir -p "$work/prefix/bin/$program_dir"
cat >"$work/prefix/bin/$program_dir/lumo-hangman" <<'PROGRAM'
#!/bin/sh
printf '%s|%s\n' "$(pwd -P)" "$*"
PROGRAM
chmod +x "$work/prefix/bin/$program_dir/lumo-hangman"
ln -s "$work/prefix/bin/lumo-hangman" "$work/link"

# check NAME EXPECTED COMMAND...: runs COMMAND in the terminal's folder with HOME set.
check() {
    name=$1 expected=$2
    shift 2
    got=$(cd "$work/terminal" && env HOME="$work/home" "$@" 2>&1) || got="exit $?: $got"
    if [ "$got" = "$expected" ]; then
        passes=$((passes + 1))
    else
        echo "FAIL: $name: expected '$expected', got '$got'"
        failures=$((failures + 1))
    fi
}

run="$work/prefix/bin/lumo-hangman"
check "a terminal start keeps its folder" "$work/terminal|-style fusion" \
    "$run" -style fusion
check "from the menu: XDG_DATA_HOME, made" "$work/data/lumo-hangman|" \
    XDG_DATA_HOME="$work/data" "$run" --from-menu
[ -d "$work/data/lumo-hangman" ] || { echo "FAIL: the folder was not made"; failures=$((failures + 1)); }
check "from the menu: arguments after the flag pass" "$work/data/lumo-hangman|--from-menu x" \
    XDG_DATA_HOME="$work/data" "$run" --from-menu --from-menu x
check "from the menu: unset means ~/.local/share" "$work/home/.local/share/lumo-hangman|" \
    env -u XDG_DATA_HOME "$run" --from-menu
check "from the menu: empty means ~/.local/share" "$work/home/.local/share/lumo-hangman|" \
    XDG_DATA_HOME= "$run" --from-menu
check "from the menu: a relative path is ignored" "$work/home/.local/share/lumo-hangman|" \
    XDG_DATA_HOME=relative "$run" --from-menu
: >"$work/not-a-folder"
check "from the menu: a folder that cannot be made still starts" "$work/terminal|" \
    XDG_DATA_HOME="$work/not-a-folder" "$run" --from-menu
check "through a symbolic link" "$work/terminal|" "$work/link"
check "the flag counts only first" "$work/terminal|x --from-menu" "$run" x --from-menu

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
