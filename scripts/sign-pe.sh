#!/usr/bin/env bash
# Signs Windows images in place with Authenticode (osslsigncode), from a certificate and its
# private key (PEM or DER). The key's pass phrase, if it has one, is read from a file so that it
# never appears on a command line or in the build's cache.
# usage: scripts/sign-pe.sh CERT KEY PASSFILE|- IMAGE...
set -euo pipefail
(($# >= 4)) || { echo "usage: $0 CERT KEY PASSFILE|- IMAGE..." >&2; exit 2; }
cert="$1" key="$2" passfile="$3"
shift 3
command -v osslsigncode >/dev/null || { echo "osslsigncode is not installed" >&2; exit 1; }
[[ -r $cert ]] || { echo "cannot read the signing certificate $cert" >&2; exit 1; }
[[ -r $key ]] || { echo "cannot read the signing key $key" >&2; exit 1; }
pass=()
if [[ $passfile != - ]]; then
  [[ -r $passfile ]] || { echo "cannot read the pass phrase file $passfile" >&2; exit 1; }
  pass=(-readpass "$passfile")
fi
for image in "$@"; do
  signed="$image.signing"
  rm -f "$signed"
  # -h sha256: the digest every supported Windows accepts; no time stamp (no network here).
  if ! osslsigncode sign -certs "$cert" -key "$key" "${pass[@]}" -h sha256 -n Zonescape \
      -in "$image" -out "$signed" >/dev/null; then
    rm -f "$signed"
    echo "signing $image failed" >&2
    exit 1
  fi
  mv -f "$signed" "$image"
  echo "signed $image"
done
