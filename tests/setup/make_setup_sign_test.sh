#!/usr/bin/env bash
# make-setup --sign: a throwaway CA and code-signing certificate made with openssl (the key under
# a passphrase), setup.exe signed and verified with osslsigncode against that CA and not against
# another, a byte changed after signing failing the verification, the same signing time (given,
# or SOURCE_DATE_EPOCH) giving the same bytes and another time other bytes, the passphrase on no
# command line, and the signed setup.exe installing under Wine.
# Usage: make_setup_sign_test.sh SOURCE_DIR BUILD_DIR --program EXE --wine-run HARNESS --work DIR
#   (wine_session.sh says what they are)
set -uo pipefail

here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/setup/wine_session.sh
source "$here/wine_session.sh"
wine_session "$@"
for tool in openssl osslsigncode; do
  command -v "$tool" >/dev/null || { echo "make_setup_sign_test.sh: $tool is missing: run tools/setup-deps" >&2; exit 1; }
done
fatal() { check "$*" false; finish; exit 1; }

# --- a throwaway CA and a code-signing certificate it issues -----------------------------------
pki="$tmp/pki"
mkdir -p "$pki"
quiet() { "$@" >/dev/null 2>&1; }
make_ca() {  # make_ca NAME
  quiet openssl req -x509 -newkey rsa:2048 -nodes -keyout "$pki/$1.key" -out "$pki/$1.pem" -days 2 \
    -subj "/CN=Talvo test CA $1" -addext "basicConstraints=critical,CA:TRUE" \
    -addext "keyUsage=critical,keyCertSign,cRLSign"
}
make_ca ca && make_ca other || fatal "openssl makes the CAs"
passphrase="a passphrase $RANDOM of the test"
printf '%s\n' "$passphrase" >"$pki/pass.txt"
chmod 600 "$pki/pass.txt"
printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature\nextendedKeyUsage=codeSigning\n' \
  >"$pki/signer.ext"
quiet openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -aes-256-cbc \
    -pass "file:$pki/pass.txt" -out "$pki/signer.key" &&
  quiet openssl req -new -key "$pki/signer.key" -passin "file:$pki/pass.txt" \
    -subj "/CN=Talvo test signer" -out "$pki/signer.csr" &&
  quiet openssl x509 -req -in "$pki/signer.csr" -CA "$pki/ca.pem" -CAkey "$pki/ca.key" \
    -CAcreateserial -days 2 -extfile "$pki/signer.ext" -out "$pki/signer.pem" ||
  fatal "openssl makes the code-signing certificate"

# osslsigncode through a wrapper that keeps its arguments: the passphrase must be on none.
mkdir -p "$tmp/bin"
cat >"$tmp/bin/osslsigncode" <<WRAP
#!/bin/sh
printf '%s\n' "\$@" >>"$tmp/osslsigncode-args"
exec $(command -v osslsigncode) "\$@"
WRAP
chmod +x "$tmp/bin/osslsigncode"

payload="$tmp/payload"
make_payload "$payload" "$program" main file:Orvik/KORVANTA/readme.txt "file:数据/运单.csv"
now=$(date +%s)
sign=(--sign "$pki/signer.key" "$pki/signer.pem" --sign-pass "$pki/pass.txt")
fails() { ! "$@"; }
build_signed() {  # build_signed OUT ARGS...: make-setup for the payload (its log in make.log)
  local out=$1
  shift
  PATH="$tmp/bin:$PATH" "$source_dir/tools/make-setup" "$payload" -o "$out" --build-dir "$build_dir/make" \
    --jobs "${KESTO_TEST_JOBS:-4}" "$@" >"$tmp/make.log" 2>&1
}

check "make-setup signs setup.exe" build_signed "$tmp/a/setup.exe" "${sign[@]}" --sign-time "$now"
[ -f "$tmp/a/setup.exe" ] || fatal "no signed setup.exe"
check "  and says so" grep -q "signed)" "$tmp/make.log"
check "  with the passphrase on no command line" fails grep -qF -- "$passphrase" "$tmp/osslsigncode-args"
check "  read from its file" grep -qxF -- "$pki/pass.txt" "$tmp/osslsigncode-args"
verify=$(osslsigncode verify -CAfile "$pki/ca.pem" -in "$tmp/a/setup.exe" 2>&1)
check "osslsigncode verifies it against the CA" grep -q "Signature verification: ok" <<<"$verify"
check "  signed by the test signer" grep -q "Subject: /CN=Talvo test signer" <<<"$verify"
check "  at the signing time given" grep -qF "Signing time: $(LC_ALL=C date -u -d "@$now" '+%b %e %H:%M:%S %Y')" <<<"$verify"
check "  with SHA-256" grep -q "Message digest algorithm  : SHA256" <<<"$verify"
check "another CA does not verify it" \
  fails quiet osslsigncode verify -CAfile "$pki/other.pem" -in "$tmp/a/setup.exe"
cp "$tmp/a/setup.exe" "$tmp/changed.exe"
# One byte of the code, well before the signature at the end, changed after signing.
byte=$(od -An -tu1 -j 4096 -N 1 "$tmp/changed.exe" | tr -d ' ')
printf "$(printf '\\%03o' $(((byte + 1) % 256)))" | dd of="$tmp/changed.exe" bs=1 seek=4096 conv=notrunc 2>/dev/null
check "a byte changed after signing fails the verification" \
  fails quiet osslsigncode verify -CAfile "$pki/ca.pem" -in "$tmp/changed.exe"

check "a second build with the same signing time" build_signed "$tmp/b/setup.exe" "${sign[@]}" --sign-time "$now"
check "  is bit-identical, signature included" cmp -s "$tmp/a/setup.exe" "$tmp/b/setup.exe"
with_epoch() { SOURCE_DATE_EPOCH=$now build_signed "$@"; }
check "SOURCE_DATE_EPOCH as the signing time" with_epoch "$tmp/c/setup.exe" "${sign[@]}"
check "  gives the same bytes" cmp -s "$tmp/a/setup.exe" "$tmp/c/setup.exe"
check "another signing time" build_signed "$tmp/d/setup.exe" "${sign[@]}" --sign-time $((now + 1))
check "  gives other bytes" fails cmp -s "$tmp/a/setup.exe" "$tmp/d/setup.exe"
printf 'wrong\n' >"$pki/wrong.txt"
check "a wrong passphrase fails" fails build_signed "$tmp/e/setup.exe" \
  --sign "$pki/signer.key" "$pki/signer.pem" --sign-pass "$pki/wrong.txt"
check "  leaving no setup.exe" test ! -e "$tmp/e/setup.exe"
check "  and naming the step" grep -q "failed: osslsigncode sign" "$tmp/make.log"

# --- the signed setup.exe installs --------------------------------------------------------------
wine_display || fatal "no display"
rm -rf "$drive_d"
mkdir -p "$drive_d"
check "the signed setup.exe installs under Wine" wizard_install "$tmp/a/setup.exe"
check "  exactly the payload" installed_exactly "$payload" "$drive_d/Program Files"

finish
