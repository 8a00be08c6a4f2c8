# Between the two starts of CasinoSocialConnect: the data folder ($1) is emptied, so the second
# start is another device, with a device id and a guest of its own.
set -euo pipefail
test -d "$1"
find "$1" -mindepth 1 -delete
