#!/usr/bin/env bash
# Signing as a configured build signs: a throw-away self-signed code-signing certificate made here,
# with a pass phrase read from a file, signs copies of the built images through
# scripts/sign-pe.sh; osslsigncode verifies each against that certificate, and the signed program
# still passes the import and manifest check. Skipped (77) without osslsigncode or openssl.
# usage: signing_test.sh SOURCE_DIR OBJDUMP IMAGE...
set -euo pipefail
source_dir="$1" objdump="$2"
shift 2
command -v osslsigncode >/dev/null && command -v openssl >/dev/null || { echo "osslsigncode or openssl missing"; exit 77; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'throw-away\n' >"$work/pass.txt"
openssl req -x509 -newkey rsa:2048 -days 1 -subj "/CN=Zonescape test signing" \
  -addext "extendedKeyUsage=codeSigning" -keyout "$work/key.pem" -out "$work/cert.pem" \
  -passout "file:$work/pass.txt" 2>/dev/null
signed=()
for image in "$@"; do
  copy="$work/$(basename "$image")"
  cp "$image" "$copy"
  signed+=("$copy")
done
bash "$source_dir/scripts/sign-pe.sh" "$work/cert.pem" "$work/key.pem" "$work/pass.txt" "${signed[@]}"
for copy in "${signed[@]}"; do
  osslsigncode verify -in "$copy" -CAfile "$work/cert.pem" >"$work/verify.out" 2>&1 ||
    { cat "$work/verify.out" >&2; echo "FAIL: $copy does not verify" >&2; exit 1; }
done
for image in "$@"; do
  if osslsigncode verify -in "$image" -CAfile "$work/cert.pem" >/dev/null 2>&1; then
    echo "FAIL: the unsigned $image verifies" >&2
    exit 1
  fi
done
# A wrong pass phrase signs nothing and leaves the image as it was.
printf 'wrong\n' >"$work/wrong.txt"
before="$(sha256sum <"${signed[0]}")"
if bash "$source_dir/scripts/sign-pe.sh" "$work/cert.pem" "$work/key.pem" "$work/wrong.txt" "${signed[0]}" 2>/dev/null; then
  echo "FAIL: signing with a wrong pass phrase succeeded" >&2
  exit 1
fi
[[ "$(sha256sum <"${signed[0]}")" == "$before" ]] || { echo "FAIL: a failed signing changed the image" >&2; exit 1; }
bash "$source_dir/scripts/check-imports.sh" "$objdump" "${signed[0]}"
echo "signed and verified: ${#signed[@]} images"
