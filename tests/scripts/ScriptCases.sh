# Sourced by the tests of the scripts under scripts/: each case builds a small tree (a copy of `base`, if set,
# with lines planted), runs `check_tree TREE` on it and compares the exit status and a piece of the output.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# run NAME EXPECTED_STATUS EXPECTED_TEXT [FILE LINE]...: appends each LINE to FILE of the tree (made if new).
run() {
  local name=$1 status=$2 text=$3
  shift 3
  rm -rf "$work/tree"
  if [ -n "${base:-}" ]; then cp -r "$base" "$work/tree"; else mkdir -p "$work/tree"; fi
  while [ $# -ge 2 ]; do
    mkdir -p "$(dirname "$work/tree/$1")"
    printf '%s\n' "$2" >> "$work/tree/$1"
    shift 2
  done
  local out got
  out=$(check_tree "$work/tree" 2>&1)
  got=$?
  if [ "$got" -ne "$status" ] || [[ "$out" != *"$text"* ]]; then
    echo "FAIL $name: exit $got (wanted $status), output:"
    echo "$out"
    echo "  wanted it to hold: $text"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
}

all_cases_passed() { [ "$failures" -eq 0 ]; }
