# Between the starts of CasinoHalvaneRefusedRecord: the Halvane round's record in the data folder
# ($1/bingo-recovery.json) gets a card number no card can hold, as a write broken off or another
# program would leave it, so the game server refuses to replay it.
set -euo pipefail
record="$1/bingo-recovery.json"
grep -q '"game": 7' "$record"
python3 - "$record" <<'PY'
import json
import sys

path = sys.argv[1]
with open(path) as f:
    record = json.load(f)
for entry in record["entries"]:
    if entry["key"] == 2:
        entry["value"][0] = 99
with open(path, "w") as f:
    json.dump(record, f)
PY
