#!/usr/bin/env bash
# The Debian package as it is shipped: made by cpack from the build folder
# ($1), its control fields and its files read with dpkg-deb, then unpacked
# into a temporary root where the administrators' tool runs.
set -uo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
gecti=0
kaldi=0
kontrol() {
  if [ "$2" = 0 ]; then gecti=$((gecti + 1)); else echo "FAILED: $1"; kaldi=$((kaldi + 1)); fi
}
iceriyor() { grep -qF -- "$2" <<<"$1"; }

surum=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
[ -n "$surum" ] || { echo "no CPACK_PACKAGE_VERSION in $build/CPackConfig.cmake"; exit 1; }
if ! (cd "$tmp" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/paket" >"$tmp/cpack.log" 2>&1); then
  cat "$tmp/cpack.log"
  echo "0 passed, 1 failed"
  exit 1
fi
deb="$tmp/paket/kavelmont_${surum}_amd64.deb"
[ -f "$deb" ]; kontrol "package file kavelmont_${surum}_amd64.deb" $?
[ -f "$deb" ] || { ls -l "$tmp/paket"; echo "$gecti passed, $kaldi failed"; exit 1; }

alan() { dpkg-deb -f "$deb" "$1"; }
[ "$(alan Package)" = kavelmont ]; kontrol "Package" $?
[ "$(alan Version)" = "$surum" ]; kontrol "Version" $?
[ "$(alan Architecture)" = amd64 ]; kontrol "Architecture" $?
bagimlilik=$(alan Depends)
for d in libfbclient2 firebird3.0-server-core libqt6widgets6 libqt6core6 libxlsxwriter4 libzint; do
  iceriyor "$bagimlilik" "$d"; kontrol "Depends names $d ($bagimlilik)" $?
done

icerik=$(dpkg-deb -c "$deb")
for f in ./opt/kavelmont/kavelmont ./opt/kavelmont/kavelmont-db ./opt/kavelmont/smsgecit ./opt/kavelmont/KURULUM.TXT \
         ./opt/kavelmont/DefDizayn/fatura.orp ./usr/bin/kavelmont ./usr/bin/kavelmont-db \
         ./usr/share/applications/kavelmont.desktop ./usr/share/icons/hicolor/scalable/apps/kavelmont.svg; do
  iceriyor "$icerik" " $f"; kontrol "package holds $f" $?
done

kok="$tmp/kok"
dpkg -x "$deb" "$kok"; kontrol "dpkg -x" $?
masaustu=$(cat "$kok/usr/share/applications/kavelmont.desktop")
for satir in "Exec=kavelmont" "Icon=kavelmont" "Categories=Office;Finance;" "Name=Kavelmont"; do
  iceriyor "$masaustu" "$satir"; kontrol "desktop entry: $satir" $?
done
[ "$(readlink "$kok/usr/bin/kavelmont-db")" = /opt/kavelmont/kavelmont-db ]; kontrol "kavelmont-db link" $?
[ -x "$kok/usr/bin/kavelmont" ]; kontrol "launcher executable" $?

cikti=$("$kok/opt/kavelmont/kavelmont-db" --version 2>&1); kontrol "kavelmont-db --version runs" $?
iceriyor "$cikti" "kavelmont-db $surum"; kontrol "kavelmont-db --version says $surum ($cikti)" $?
cikti=$("$kok/opt/kavelmont/kavelmont" --version 2>&1); kontrol "kavelmont --version runs" $?
iceriyor "$cikti" "kavelmont $surum"; kontrol "kavelmont --version says $surum ($cikti)" $?
cikti=$("$kok/opt/kavelmont/smsgecit" --version 2>&1); kontrol "smsgecit --version runs" $?
iceriyor "$cikti" "smsgecit $surum"; kontrol "smsgecit --version says $surum ($cikti)" $?
cikti=$(env -u DISPLAY -u WAYLAND_DISPLAY "$kok/opt/kavelmont/kavelmont" --help 2>&1); kontrol "kavelmont --help runs without a display" $?
iceriyor "$cikti" "Kullanım: kavelmont"; kontrol "kavelmont --help text" $?

cikti=$("$kok/opt/kavelmont/kavelmont-db" create "$tmp/Data" 2>&1); kontrol "kavelmont-db create ($cikti)" $?
[ -s "$tmp/Data/DENTAL.FDB" ] && [ -s "$tmp/Data/DOSYA.FDB" ]; kontrol "databases created" $?

echo "$gecti passed, $kaldi failed"
[ "$kaldi" = 0 ]
