# Between the two starts of CasinoProtectedStoreDamaged: the protected store's file in the data
# folder ($1) is cut short, as a write broken off by another program leaves it.
set -euo pipefail
store="$1/protected-storage.json"
test -s "$store"
truncate -s 9 "$store"
