# Between the starts of CasinoHalvaneLeftWinKilled: after the first start, the record of the
# Halvane round left for home ($1/bingo-recovery.json, with the win it was left with) is copied
# aside; after the second, which paid that win as Quenmoor opened and removed the record, the copy
# is put back, as a kill between paying the win and removing the record leaves it.
set -euo pipefail
record="$1/bingo-recovery.json"
kept="$1/bingo-recovery.json.kept"
if [ ! -e "$kept" ]; then
  grep -q '"leftWin"' "$record"
  cp "$record" "$kept"
else
  test ! -e "$record"
  mv "$kept" "$record"
fi
