#!/usr/bin/env bash
# quorvel-mkdb never makes a database with the empty password a refused settings file leaves:
# it stops, naming the file, and the folder gains no database. A good file still gives all six.
set -u
mkdb=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fallas=0
falla() { echo "FAIL: $*"; fallas=$((fallas + 1)); }

printf '[Passwords]\nExchange : x\n' > "$dir/quorvel.ini"
if err=$("$mkdb" "$dir" 2>&1 >/dev/null); then
  falla "a refused settings file was taken"
fi
case "$err" in *quorvel.ini*) ;; *) falla "the refusal does not name the file: $err" ;; esac
ls "$dir"/*.mdb >/dev/null 2>&1 && falla "databases were made: $(ls "$dir")"

printf '[Passwords]\nDatabase=Secreto99\n' > "$dir/quorvel.ini"
"$mkdb" "$dir" >/dev/null || falla "a good settings file was refused"
n=$(ls "$dir"/*.mdb 2>/dev/null | wc -l)
[ "$n" -eq 6 ] || falla "$n databases made, not 6"
for f in "$dir"/*.mdb; do
  head -c 15 "$f" | grep -q "SQLite format" && falla "$(basename "$f") is not encrypted"
done

echo "$((fallas == 0 ? 1 : 0)) passed, $fallas failed"
[ "$fallas" -eq 0 ]
