#!/usr/bin/env bash
# The Debian package: scripts/package builds it, lintian finds no error in it,
# a second build of the same sources in another folder gives the same bytes,
# and the program unpacked from it works in the user's own program folder:
# the command line, run with an empty home, brings the shipped files into
# ~/Kestrava and saves a reading there, writes nothing into the unpacked
# root, follows $KESTRAVA_HOME and --home, and after a simulated upgrade
# updates the shipped spread the user left alone and keeps the one the user
# changed, and removes a file the release no longer ships. Help and the
# version need neither a display nor a writable home.
# Usage: tests/package/packageTest.sh (KESTRAVA_PACKAGE_BUILD as for scripts/package)
root="$(cd "$(dirname "$0")/../.." && pwd)"
source "$root/tests/desktop/checks.sh"
need dpkg-deb lintian sha256sum

deb="$("$root/scripts/package" | tail -n 1)"
expect_file "$deb"
version="$(sed -n 's/^project(Kestrava VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")"
arch="$(dpkg --print-architecture)"
expect_equal "$(basename "$deb")" "kestrava_${version}_${arch}.deb" "the package's file name"

# lintian: no error; what it finds otherwise is printed for the reader.
lintian --fail-on error --display-info "$deb" >"$scratch/lintian.txt" 2>&1 ||
    { cat "$scratch/lintian.txt" >&2; fail "lintian found errors"; }
! grep -q '^E: ' "$scratch/lintian.txt" || fail "lintian found errors: $(cat "$scratch/lintian.txt")"
sed 's/^/lintian: /' "$scratch/lintian.txt"

# The control fields: Depends computed from the linked libraries.
expect_equal "$(dpkg-deb -f "$deb" Package)" kestrava "Package"
expect_equal "$(dpkg-deb -f "$deb" Version)" "$version" "Version"
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libc6 libstdc++6 libjpeg62-turbo libarchive13 libqt6core6 libqt6widgets6 \
    libqt6webenginecore6; do
    [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
        fail "Depends does not name $library: $depends"
done
expect_equal "$(dpkg-deb -f "$deb" Recommends)" "qt6-translations-l10n, xdg-utils" "Recommends"

# The same sources built again in another folder, later: the same bytes.
# (The second build folder is kept beside the first, so the next run of this
# test builds only what changed.)
build="${KESTRAVA_PACKAGE_BUILD:-$root/build-package}"
again="$(KESTRAVA_PACKAGE_BUILD="$build-again" "$root/scripts/package" | tail -n 1)"
cmp "$deb" "$again" >&2 || fail "two builds of the same sources differ: $deb and $again"

# The layout of the unpacked package.
unpacked="$scratch/root"
dpkg-deb -x "$deb" "$unpacked"

# Every entry owned by root, every time the same one; no folder of the build
# named in what is installed; Installed-Size counts the files.
dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time >"$scratch/entries.txt"
! grep -v ' root/root ' "$scratch/entries.txt" || fail "entries not owned by root"
expect_equal "$(awk '{ print $4, $5 }' "$scratch/entries.txt" | sort -u | wc -l)" 1 \
    "the number of distinct file times"
! grep -rlF -e "$build" -e "$root" "$unpacked" || fail "the package names a folder of the build"
files_kib="$(find "$unpacked" -type f -printf '%s\n' | awk '{ s += $1 } END { print int((s + 1023) / 1024) }')"
installed_kib="$(dpkg-deb -f "$deb" Installed-Size)"
[ "$installed_kib" -ge "$files_kib" ] && [ "$installed_kib" -le $((files_kib * 21 / 20 + 64)) ] ||
    fail "Installed-Size is $installed_kib KiB for $files_kib KiB of files"

# --version and --help answer without a display and end; a command's help
# writes nothing, even where the home cannot be written to.
nodisplay() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u KESTRAVA_HOME "$@"; }
version_line="$(nodisplay HOME="$scratch/none" timeout 60 "$unpacked/usr/bin/kestrava" --version)" ||
    fail "kestrava --version without a display"
expect_equal "$version_line" "Assembly Version $version" "kestrava --version"
nodisplay HOME="$scratch/none" timeout 60 "$unpacked/usr/bin/kestrava" --help >"$scratch/help.txt" ||
    fail "kestrava --help without a display"
grep -q -- '--journal' "$scratch/help.txt" || fail "kestrava --help: $(cat "$scratch/help.txt")"
grep -q -- 'KESTRAVA_HOME' "$scratch/help.txt" || fail "kestrava --help names no KESTRAVA_HOME"
printf 'a file' >"$scratch/a-file"
mkdir "$scratch/fresh"
for home_for_help in "$scratch/fresh" "$scratch/a-file/home"; do
    for command in deal list render stats backup; do
        nodisplay HOME="$home_for_help" "$unpacked/usr/bin/kestrava-cli" "$command" --help \
            >"$scratch/help.txt" || fail "kestrava-cli $command --help with HOME=$home_for_help"
        grep -q "^usage: kestrava-cli .* $command" "$scratch/help.txt" ||
            fail "kestrava-cli $command --help: $(cat "$scratch/help.txt")"
    done
done
expect_absent "$scratch/fresh/Kestrava"
[ -z "$(ls -A "$scratch/fresh")" ] || fail "help wrote into the home: $(ls -A "$scratch/fresh")"
# A home that cannot be written to: the way out is named.
if nodisplay HOME="$scratch/a-file/home" "$unpacked/usr/bin/kestrava-cli" list \
    2>"$scratch/blocked.txt"; then
    fail "a home that cannot be written to was taken"
fi
grep -q KESTRAVA_HOME "$scratch/blocked.txt" || fail "no way out named: $(cat "$scratch/blocked.txt")"
for program in kestrava kestrava-cli; do
    [ -x "$unpacked/usr/lib/kestrava/$program" ] || fail "no usr/lib/kestrava/$program"
    expect_equal "$(readlink "$unpacked/usr/bin/$program")" "../lib/kestrava/$program" \
        "the launcher usr/bin/$program"
done
for part in lib/kestrava/kestrava-web.so share/kestrava/shipped-files \
    "share/kestrava/spreads/One Card.srml" share/kestrava/cards/Kestrava/info.srml \
    share/kestrava/xfiles/cdm.dll share/applications/kestrava.desktop \
    share/icons/hicolor/48x48/apps/kestrava.png share/mime/packages/kestrava.xml \
    share/metainfo/kestrava.metainfo.xml share/doc/kestrava/copyright \
    share/doc/kestrava/changelog.gz share/man/man1/kestrava.1.gz share/man/man1/kestrava-cli.1.gz; do
    expect_file "$unpacked/usr/$part"
done
for absent in share/kestrava/database share/kestrava/diary share/kestrava/share; do
    expect_absent "$unpacked/usr/$absent"
done
expect_equal "$(grep '^Exec=' "$unpacked/usr/share/applications/kestrava.desktop")" \
    "Exec=/usr/bin/kestrava %f" "Exec of the entry"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$unpacked/usr/share/applications/kestrava.desktop" ||
        fail "desktop-file-validate on the packaged entry"
fi
(cd "$unpacked/usr/share/kestrava" && sha256sum --quiet --strict -c shipped-files) ||
    fail "the list of shipped files does not match them"

# What is under a root, to see that the program writes nothing there.
state_of() { (cd "$1" && find . -printf '%p %s %T@ %m\n' | LC_ALL=C sort); }

home="$scratch/home"
mkdir "$home"
cli() {
    local from="$1"
    shift
    env -u KESTRAVA_HOME HOME="$home" "$from/usr/bin/kestrava-cli" "$@"
}
folder="$home/Kestrava"
spread="$folder/spreads/Horseshoe.srml"
state_of "$unpacked" >"$scratch/before"

cli "$unpacked" deal "Three Cards - Past, Present, Future" --seed 7 --person Anna \
    --now "2026-12-13 10:00" --save >"$scratch/deal.txt" || fail "the first deal"
saved=("$folder"/database/*.srml)
[ ${#saved[@]} -eq 1 ] && [ -f "${saved[0]}" ] || fail "no reading saved in $folder/database"
cmp -s "$folder/.shipped-files" "$unpacked/usr/share/kestrava/shipped-files" ||
    fail "the shipped files were not recorded"
cmp -s "$unpacked/usr/share/kestrava/spreads/Horseshoe.srml" "$spread" ||
    fail "the shipped spreads were not brought"
expect_file "$folder/cards/Kestrava/normal/1.jpg"
[ -d "$folder/diary" ] || fail "no diary folder"
state_of "$unpacked" | cmp -s - "$scratch/before" || fail "the program wrote into the unpacked root"
grep -q Anna <(cli "$unpacked" list) || fail "list does not show the saved reading"

# $KESTRAVA_HOME names another folder; --home wins over it.
KESTRAVA_HOME="$scratch/elsewhere" HOME="$home" "$unpacked/usr/bin/kestrava-cli" shuffle --seed 1 \
    >/dev/null || fail "shuffle in \$KESTRAVA_HOME"
expect_file "$scratch/elsewhere/spreads/Horseshoe.srml"
KESTRAVA_HOME="$scratch/elsewhere" HOME="$home" "$unpacked/usr/bin/kestrava-cli" \
    --home "$scratch/chosen" list >/dev/null || fail "list with --home"
expect_file "$scratch/chosen/.shipped-files"
expect_absent "$scratch/elsewhere/database/"*.srml

# A program folder that cannot be made stops the program with its name.
mkdir "$scratch/blocked"
printf 'a file' >"$scratch/blocked/Kestrava"
if env -u KESTRAVA_HOME HOME="$scratch/blocked" "$unpacked/usr/bin/kestrava-cli" list \
    2>"$scratch/blocked.txt"; then
    fail "a program folder in a file's place was taken"
fi
grep -qF "$scratch/blocked/Kestrava" "$scratch/blocked.txt" || fail "the failure names no folder"

# The next version changes two shipped spreads; the user changed one of them.
upgraded="$scratch/upgraded"
cp -a "$unpacked" "$upgraded"
shipped="$upgraded/usr/share/kestrava"
sed -i 's/^A single card for the day/One card for the day/' "$shipped/spreads/One Card.srml"
sed -i '3s/^Horseshoe/Horseshoe, next version/' "$shipped/spreads/Horseshoe.srml"
(cd "$shipped" && find . -type f ! -name shipped-files | sed 's|^\./||' | LC_ALL=C sort |
    while IFS= read -r file; do
        printf '%s  %s\n' "$(sha256sum <"$file" | cut -c1-64)" "$file"
    done >shipped-files)
sed -i '3s/^Horseshoe/Horseshoe, my way/' "$spread"
cp "$spread" "$scratch/users-spread"
state_of "$upgraded" >"$scratch/before"

cli "$upgraded" deal "One Card" --seed 3 --now "2026-12-14 09:00" --save >/dev/null ||
    fail "the deal after the upgrade"
cmp -s "$spread" "$scratch/users-spread" || fail "the user's changed spread was replaced"
cmp -s "$shipped/spreads/One Card.srml" "$folder/spreads/One Card.srml" ||
    fail "the shipped spread the user left alone was not updated"
grep -q '^One card for the day' "$folder/spreads/One Card.srml" || fail "One Card not updated"
cmp -s "$folder/.shipped-files" "$shipped/shipped-files" || fail "the upgrade was not recorded"
[ -f "${saved[0]}" ] || fail "the first reading is gone"
saved=("$folder"/database/*.srml)
[ ${#saved[@]} -eq 2 ] || fail "expected two saved readings, found ${#saved[@]}"
state_of "$upgraded" | cmp -s - "$scratch/before" || fail "the program wrote into the upgraded root"

# A previous release shipped a picture more in the deck, and a note the user
# then changed; this release ships neither. The update removes the picture
# the user left alone, so the deck deals again, and keeps the changed note.
previous="$scratch/previous"
cp -a "$unpacked" "$previous"
shipped="$previous/usr/share/kestrava"
cp "$shipped/cards/Kestrava/normal/1.jpg" "$shipped/cards/Kestrava/normal/old-extra.jpg"
printf 'A note on the deck\n' >"$shipped/cards/Kestrava/notes.txt"
(cd "$shipped" && find . -type f ! -name shipped-files | sed 's|^\./||' | LC_ALL=C sort |
    while IFS= read -r file; do
        printf '%s  %s\n' "$(sha256sum <"$file" | cut -c1-64)" "$file"
    done >shipped-files)
home="$scratch/home-previous"
mkdir "$home"
if cli "$previous" deal "One Card" --deck Kestrava --seed 3 >/dev/null 2>&1; then
    fail "the previous release's deck of 79 pictures was dealt from"
fi
expect_file "$home/Kestrava/cards/Kestrava/normal/old-extra.jpg"
printf 'My own note\n' >>"$home/Kestrava/cards/Kestrava/notes.txt"
cli "$unpacked" deal "One Card" --deck Kestrava --seed 3 >/dev/null ||
    fail "the deck does not deal after the update"
expect_absent "$home/Kestrava/cards/Kestrava/normal/old-extra.jpg"
grep -q '^My own note' "$home/Kestrava/cards/Kestrava/notes.txt" || fail "the user's note was removed"
cmp -s "$home/Kestrava/.shipped-files" "$unpacked/usr/share/kestrava/shipped-files" ||
    fail "the update was not recorded"
echo "package ok: $deb"
