# Between the two starts of CasinoProtectedStoreOpened: the first start left the data folder ($1)
# and the protected store's two files for the user alone; then they are opened to others, as a
# copy made with a wide umask leaves them, for the second start to find.
set -euo pipefail
store="$1/protected-storage.json"
test -s "$store"
for expected in "700 $1" "600 $store" "600 $store.backup"; do
  shown=$(stat -c '%a' "${expected#* }")
  if [ "$shown" != "${expected%% *}" ]; then
    echo "open-protected-store.sh: ${expected#* } has mode $shown, not ${expected%% *}" >&2
    exit 1
  fi
done
chmod 755 "$1"
chmod 644 "$store" "$store.backup"
