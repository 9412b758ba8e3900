#!/bin/sh
# Checks harbour-siege-tool end to end: the reference cipher texts, round trips, URL escaping,
# tick conversion, the save-file digest check and the refusals of bad usage.
# Usage: tool_check.sh PATH-TO-harbour-siege-tool
set -u
tool="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL $1"
    echo "  expected: $2"
    echo "  actual:   $3"
    failures=$((failures + 1))
  else
    echo "ok   $1"
  fi
}

status_of() { "$@" >/dev/null 2>&1; echo $?; }

key="0123456789abcdef0123456789ABCDEF"
iv_base64=$(printf '%s' "IV-for-rijndael-256-block-32byte" | base64 -w0)
printf '%s\n' "$key" > "$work/key"
printf '%s\n' "$iv_base64" > "$work/iv"
chmod 600 "$work/key" "$work/iv"
files="--key-file $work/key --iv-file $work/iv"
plain32="d=device-model;os=13;lang=en-US!"
cipher32="jWnJ3R7/A0hYm2SSEd8LesSI+CPu0FEmPemCtz7tA8E="
cipher33="jWnJ3R7/A0hYm2SSEd8LesSI+CPu0FEmPemCtz7tA8Hz23wFNoeKKmjnsYt5Z7xfl1+DipLAb2jl7W8QC8MnaQ=="

# shellcheck disable=SC2086
check "encrypt 32 bytes from key files" "$cipher32" "$("$tool" encrypt $files "$plain32")"
check "encrypt 33 bytes from the environment" "$cipher33" \
  "$(HARBOUR_AES_KEY="$key" HARBOUR_AES_IV_BASE64="$iv_base64" "$tool" encrypt "${plain32}X")"
# shellcheck disable=SC2086
check "encrypt the empty text from standard input" "" "$(printf '' | "$tool" encrypt $files)"
# shellcheck disable=SC2086
check "decrypt the reference" "${plain32}X" "$("$tool" decrypt $files "$cipher33")"
query="12345|harbour siege|192.168.1.7|Pixel 7|0f8fad5b-d9cb-469f-a165-70867728950e"
# shellcheck disable=SC2086
round=$(printf '%s\n' "$query" | "$tool" encrypt $files | "$tool" decrypt $files)
check "encrypt then decrypt through pipes" "$query" "$round"
# shellcheck disable=SC2086
# The plain bytes come out exactly: a NUL inside them does not end the text.
# shellcheck disable=SC2086
printf 'a\000b\001c' | "$tool" encrypt $files > "$work/nul.b64"
# shellcheck disable=SC2086
"$tool" decrypt $files "$(cat "$work/nul.b64")" > "$work/nul.plain"
check "decrypt writes the bytes after a NUL" "a \\0 b 001 c" "$(od -An -c "$work/nul.plain" | tr -s ' ' | sed 's/^ //;s/ $//')"
if command -v script >/dev/null 2>&1; then
  # shellcheck disable=SC2086
  shown=$(script -qec "\"$tool\" decrypt $files $(cat "$work/nul.b64")" /dev/null 2>&1)
  case "$shown" in *"control bytes"*) check "control bytes are not printed to a terminal" refused refused ;;
                   *) check "control bytes are not printed to a terminal" refused "printed: $shown" ;; esac
  # shellcheck disable=SC2086
  shown=$(script -qec "\"$tool\" decrypt --raw $files $(cat "$work/nul.b64")" /dev/null 2>&1)
  case "$shown" in *"control bytes"*) check "--raw prints them anyway" printed refused ;;
                   *) check "--raw prints them anyway" printed printed ;; esac
fi
check "decrypt refuses text that is not Base64" 1 "$(status_of "$tool" decrypt $files 'not base64!')"

check "url-escape of Base64" "jWnJ3R7%2fA0hYm2SSEd8LesSI%2bCPu0FEmPemCtz7tA8E%3d" \
  "$("$tool" url-escape "$cipher32")"
check "url-escape from standard input" "a+b%26c" "$(printf 'a b&c\n' | "$tool" url-escape)"

check "ticks of a date" "631213063900000000" "$("$tool" ticks "03/27/2001 04:13:10 PM")"
check "date of ticks" "03/27/2001 04:13:10 PM" "$("$tool" ticks 631213063900000000)"
check "ticks refuses a bad date" 2 "$(status_of "$tool" ticks "02/30/2001 04:13:10 PM")"

# A save file whose digest covers the text up to and including the last "HashOfContents".
head='{
    "Version": "0.1.0",
    "Coin": 120,
    "HashOfContents'
digest=$(printf '%s' "$head" | sha256sum | cut -d' ' -f1)
printf '%s": "%s"\n}' "$head" "$digest" > "$work/GameData.dat"
check "save-check of a good file" 0 "$(status_of "$tool" save-check "$work/GameData.dat")"
sed 's/"Coin": 120/"Coin": 920/' "$work/GameData.dat" > "$work/Edited.dat"
check "save-check of an edited file" 1 "$(status_of "$tool" save-check "$work/Edited.dat")"
printf '{"Coin": 1}' > "$work/NoDigest.dat"
check "save-check of a file without digest" 1 "$(status_of "$tool" save-check "$work/NoDigest.dat")"
printf 'garbage' > "$work/Garbage.dat"
check "save-check of a file that is not JSON" 1 "$(status_of "$tool" save-check "$work/Garbage.dat")"
check "save-check from standard input" 0 "$(status_of sh -c "\"$tool\" save-check < \"$work/GameData.dat\"")"

check "no command" 2 "$(status_of "$tool")"
check "unknown command" 2 "$(status_of "$tool" frobnicate)"
check "a key on the command line is refused" 2 "$(status_of "$tool" encrypt --key "$key" x)"
check "no key anywhere" 2 "$(status_of env -u HARBOUR_AES_KEY -u HARBOUR_AES_IV_BASE64 "$tool" encrypt x)"
printf 's3cr3t-value\n' > "$work/short"
check "a short key is refused" 2 "$(status_of "$tool" encrypt --key-file "$work/short" --iv-file "$work/iv" x)"
message=$("$tool" encrypt --key-file "$work/short" --iv-file "$work/iv" x 2>&1)
case "$message" in *s3cr3t*) check "the key never appears in messages" "hidden" "shown" ;;
                   *) check "the key never appears in messages" "hidden" "hidden" ;; esac
check "save-check of an endless device stops at its cap" 2 "$(status_of sh -c "\"$tool\" save-check < /dev/zero")"
message=$("$tool" save-check < /dev/zero 2>&1)
case "$message" in *"without ending"*) check "an endless stream is named as such" yes yes ;;
                   *) check "an endless stream is named as such" yes "$message" ;; esac
message=$("$tool" save-check "$work" 2>&1)
case "$message" in *"is a folder"*) check "a folder is named as such" yes yes ;;
                   *) check "a folder is named as such" yes "$message" ;; esac
check "save-check of a missing file" 2 "$(status_of "$tool" save-check "$work/missing")"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
