#!/usr/bin/env bash
# scripts/check-layers on trees of one include each, laid out by the real layers.txt: it lets
# an include down or along a floor pass and refuses one that runs back up; then the real tree.
set -euo pipefail
juuri=$1
tarkistin=$juuri/scripts/check-layers
tyo=$(mktemp -d)
trap 'rm -rf "$tyo"' EXIT
vikoja=0
n=0
# the including file, the header it includes, 0 when it passes or 1 when it is refused
while read -r tiedosto otsake odotus; do
  n=$((n + 1))
  puu=$tyo/$n
  mkdir -p "$puu/$(dirname "$tiedosto")" "$puu/$(dirname "$otsake")"
  cp "$juuri/src/layers.txt" "$puu/"
  : >"$puu/$otsake"
  echo "#include \"$otsake\"" >"$puu/$tiedosto"
  tulos=0
  "$tarkistin" "$puu" >"$puu.loki" 2>&1 || tulos=1
  if [ "$tulos" != "$odotus" ]; then
    echo "FAIL: $tiedosto including $otsake: $([ "$tulos" = 1 ] && echo refused || echo passed)"
    cat "$puu.loki"
    vikoja=1
  fi
done <<'TAULU'
status/Pisteet.cpp livestock/Elainlajit.h 1
property/Tarvikelajit.cpp status/Pisteet.h 1
livestock/Talli.cpp land/Sadonkorjuu.h 1
business/Vakuutus.cpp events/Keli.h 1
workforce/Palkat.cpp daycycle/SeuraavaPaiva.h 1
shell/Aanet.cpp property/Tarvikelajit.h 1
status/windows/Kayrat.cpp market/windows/Tuotteet.h 1
land/Sadonkorjuu.cpp land/windows/Pellot.h 1
muu/Uusi.cpp core/Luvut.h 1
market/Tukkukauppa.cpp livestock/Elainlajit.h 0
livestock/Elainkauppa.cpp market/Tukkukauppa.h 0
land/Sadonkorjuu.cpp livestock/Talli.h 0
events/Vahingot.cpp business/Vakuutus.h 0
status/Paivitalukemat.cpp property/VarastonTaytto.h 0
land/windows/Pellot.cpp shell/windows/Asettelu.h 0
daycycle/Kuukaudenvaihde.cpp events/Keli.h 0
TAULU
"$tarkistin" "$juuri/src" || { echo "FAIL: an include of src/ breaks the layers"; vikoja=1; }
exit $vikoja
