#!/usr/bin/env bash
# The signing of the Windows files (sign.sh) beyond the build's test certificate: timestamps from
# a timestamp authority that this test runs on 127.0.0.1, reached through the configured address
# as a real one is; a key and certificate on a PKCS#11 token (SoftHSM); the MSIs' extended
# signature; and a release build, which refuses the test certificate and signatures without a
# timestamp.
#   check-signing.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
sign=$build/sign.sh
test_cert=$build/signing/test-cert.pem
work=$(mktemp -d "$build/tests/packaging/signing-check.XXXXXX")
authority_pid=""
cleanup() {
    [[ -z $authority_pid ]] || kill "$authority_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAILED: $*"; failed=1; }
pass() { echo "ok: $*"; }
expect() { # expect DESCRIPTION COMMAND...: the command succeeds
    if "${@:2}" >"$work/out" 2>&1; then pass "$1"; else fail "$1:" "$(tail -n 8 "$work/out")"; fi
}
expect_refused() { # expect_refused DESCRIPTION MESSAGE COMMAND...: fails, saying MESSAGE
    if "${@:3}" >"$work/out" 2>&1; then
        fail "$1: it went through"
    elif tr -s ' \n' '  ' <"$work/out" | grep -qF -- "$2"; then
        pass "$1: refused"
    else
        fail "$1: refused without saying '$2':" "$(tail -n 8 "$work/out")"
    fi
}
# Whatever signing settings the caller has, the cases below give their own.
settings=(TRIVELL_SIGNING_PKCS12 TRIVELL_SIGNING_PKCS11_MODULE TRIVELL_SIGNING_PKCS11_KEY
    TRIVELL_SIGNING_PKCS11_CERT TRIVELL_SIGNING_PASSWORD TRIVELL_TIMESTAMP_URL TRIVELL_SIGNING_CAFILE)
unset "${settings[@]}"

unsigned=$work/unsigned.exe
osslsigncode remove-signature -in "$build/app/trivell.exe" -out "$unsigned" >/dev/null
copy() { cp "$unsigned" "$work/$1"; echo "$work/$1"; }
verify() { osslsigncode verify "$@" >"$work/verified" 2>&1; }
# The RFC 3161 countersignature: an unsigned attribute of the signature that holds the token.
has_timestamp() {
    rm -f "$work/signature.pem"
    osslsigncode extract-signature -pem -in "$1" -out "$work/signature.pem" >/dev/null 2>&1 || return 1
    openssl asn1parse -in "$work/signature.pem" >"$work/signature.asn1" || return 1
    grep -q ':1.3.6.1.4.1.311.3.3.1$' "$work/signature.asn1" && grep -q ':id-smime-ct-TSTInfo$' "$work/signature.asn1"
}

# --- A timestamp authority on 127.0.0.1 --------------------------------------------------------
authority=$work/authority
mkdir "$authority"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Trivell Test Timestamp Authority" \
    -addext extendedKeyUsage=critical,timeStamping -addext keyUsage=critical,digitalSignature \
    -keyout "$authority/key.pem" -out "$authority/cert.pem" 2>/dev/null
cat >"$authority/tsa.cnf" <<EOF
[ tsa ]
default_tsa = test
[ test ]
serial = $authority/serial
signer_digest = sha256
default_policy = 1.3.6.1.4.1.99999.1
digests = sha256
accuracy = secs:1
ordering = no
tsa_name = yes
ess_cert_id_alg = sha256
EOF
echo 01 >"$authority/serial"
python3 "$here/timestamp-authority.py" "$authority/tsa.cnf" "$authority/cert.pem" \
    "$authority/key.pem" "$authority/port" &
authority_pid=$!
for _ in $(seq 100); do
    [[ -s $authority/port ]] && break
    kill -0 "$authority_pid" 2>/dev/null || break
    sleep 0.1
done
[[ -s $authority/port ]] || { echo "FAILED: the timestamp authority did not start"; exit 1; }
timestamp_url=http://127.0.0.1:$(cat "$authority/port")/

# --- Timestamps ----------------------------------------------------------------------------------
plain=$(copy plain.exe)
stamped=$(copy stamped.exe)
"$sign" "$plain"
expect "signed with a timestamp from the configured address" \
    env TRIVELL_TIMESTAMP_URL="$timestamp_url" "$sign" "$stamped"
verify -CAfile "$test_cert" -TSA-CAfile "$authority/cert.pem" -in "$stamped" || true
if grep -q '^Timestamp Server Signature verification: ok' "$work/verified" &&
    grep -q 'Issuer: /CN=Trivell Test Timestamp Authority' "$work/verified"; then
    pass "the timestamp is the authority's and verifies"
else
    fail "no verified timestamp:" "$(tail -n 8 "$work/verified")"
fi
expect "the signature carries an RFC 3161 timestamp token" has_timestamp "$stamped"
if has_timestamp "$plain"; then fail "a signature made without a timestamp address has a timestamp"; fi
expect "sign.sh --verify trusts the timestamp authority it is given" \
    env TRIVELL_SIGNING_CAFILE="$authority/cert.pem" "$sign" --verify "$stamped"
# An authority that it is not given is not trusted: the signature is sound, its timestamp is not.
expect_refused "sign.sh --verify with a timestamp from an authority it does not trust" \
    "Timestamp Server Signature verification: failed" \
    env TRIVELL_SIGNING_CAFILE="$test_cert" "$sign" --verify "$stamped"
# The point of it: after the certificate has expired, only the timestamped signature holds.
expired=$(($(date -d "$(openssl x509 -enddate -noout -in "$test_cert" | cut -d= -f2)" +%s) + 86400))
if verify -CAfile "$test_cert" -TSA-CAfile "$authority/cert.pem" -time "$expired" -in "$stamped"; then
    pass "the timestamped signature outlives its certificate"
else
    fail "the timestamped signature dies with its certificate:" "$(tail -n 8 "$work/verified")"
fi
if verify -CAfile "$test_cert" -time "$expired" -in "$plain"; then
    fail "a signature without a timestamp holds after its certificate expired"
fi
# A timestamp server that does not answer stops the signing, and the file keeps its signature.
cp "$plain" "$work/before.exe"
expect_refused "a timestamp server that does not answer" "could not be signed" \
    env TRIVELL_TIMESTAMP_URL=http://127.0.0.1:1/ "$sign" "$plain"
expect "the file it could not sign again is as it was" cmp "$plain" "$work/before.exe"

# --- A key and certificate on a PKCS#11 token ---------------------------------------------------
module=""
for candidate in /usr/lib/softhsm/libsofthsm2.so /usr/lib/*/softhsm/libsofthsm2.so; do
    [[ -f $candidate ]] && module=$candidate && break
done
[[ -n $module ]] || { echo "FAILED: no SoftHSM module (the softhsm2 package)"; exit 1; }
export SOFTHSM2_CONF=$work/softhsm2.conf
mkdir "$work/tokens"
printf 'directories.tokendir = %s\nobjectstore.backend = file\nlog.level = ERROR\n' \
    "$work/tokens" >"$SOFTHSM2_CONF"
pin=246810
softhsm2-util --init-token --free --label trivell-test --pin "$pin" --so-pin 135791 >/dev/null
openssl req -x509 -newkey rsa:3072 -nodes -days 2 -subj "/CN=Trivell token signing/O=Trivell tests" \
    -addext extendedKeyUsage=codeSigning -addext keyUsage=critical,digitalSignature \
    -keyout "$work/token-key.pem" -out "$work/token-cert.pem" 2>/dev/null
openssl pkcs8 -topk8 -nocrypt -in "$work/token-key.pem" -out "$work/token-key.p8"
softhsm2-util --import "$work/token-key.p8" --token trivell-test --label signing --id 01 \
    --pin "$pin" >/dev/null
openssl x509 -in "$work/token-cert.pem" -outform der -out "$work/token-cert.der"
pkcs11-tool --module "$module" --token-label trivell-test --login --pin "$pin" \
    --write-object "$work/token-cert.der" --type cert --id 01 --label signing >/dev/null
rm "$work/token-key.pem" "$work/token-key.p8" # from here on the key is only on the token
token=(TRIVELL_SIGNING_PKCS11_MODULE="$module"
    TRIVELL_SIGNING_PKCS11_KEY="pkcs11:token=trivell-test;object=signing;type=private"
    TRIVELL_SIGNING_PKCS11_CERT="pkcs11:token=trivell-test;object=signing;type=cert"
    TRIVELL_SIGNING_PASSWORD="$pin")

# Each case: its name, the certificate setting, the PIN, and whether it signs.
while IFS='|' read -r name certificate given_pin signs; do
    file=$(copy "token-$signs.exe")
    run=(env "${token[@]}" TRIVELL_SIGNING_PKCS11_CERT="$certificate" TRIVELL_SIGNING_PASSWORD="$given_pin" "$sign" "$file")
    if [[ $signs == no ]]; then
        expect_refused "PKCS#11, $name" "could not be signed" "${run[@]}"
        expect "PKCS#11, $name: the file is left unsigned" cmp "$file" "$unsigned"
        continue
    fi
    expect "PKCS#11, $name: signed" "${run[@]}"
    expect "PKCS#11, $name: sign.sh --verify" \
        env "${token[@]}" TRIVELL_SIGNING_CAFILE="$work/token-cert.pem" "$sign" --verify "$file"
    verify -CAfile "$work/token-cert.pem" -in "$file" || true
    if grep -q 'Subject: /CN=Trivell token signing' "$work/verified" && grep -q '^Signature verification: ok' "$work/verified"; then
        pass "PKCS#11, $name: signed with the token's key"
    else
        fail "PKCS#11, $name: not the token's signature:" "$(tail -n 8 "$work/verified")"
    fi
    if verify -CAfile "$test_cert" -in "$file"; then fail "PKCS#11, $name: the test certificate signed it"; fi
done <<EOF
the certificate on the token|pkcs11:token=trivell-test;object=signing;type=cert|$pin|yes
the certificate from a file|$work/token-cert.pem|$pin|yes
a wrong PIN|pkcs11:token=trivell-test;object=signing;type=cert|999999|no
EOF

# Settings that cannot sign are refused before anything is signed.
while IFS='|' read -r name message assignments; do
    read -ra assignments <<<"$assignments"
    expect_refused "settings: $name" "$message" env "${token[@]}" "${assignments[@]}" "$sign" --check
done <<EOF
a token without its key|TRIVELL_SIGNING_PKCS11_KEY|TRIVELL_SIGNING_PKCS11_KEY=
a token without its certificate|TRIVELL_SIGNING_PKCS11_CERT|TRIVELL_SIGNING_PKCS11_CERT=
a module that is not there|no module|TRIVELL_SIGNING_PKCS11_MODULE=$work/none.so
a token and a .p12 file|give one certificate|TRIVELL_SIGNING_PKCS12=$work/token-cert.der
EOF

# --- The MSIs' extended signature ---------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -G External -B "$work/pack" >"$work/pack.log" 2>&1 ||
    { echo "FAILED: the MSIs could not be packed:"; cat "$work/pack.log"; exit 1; }
for msi in "$work"/pack/*.msi; do
    name=$(basename "$msi")
    if msiinfo streams "$msi" | grep -qx $'\005MsiDigitalSignatureEx'; then
        pass "$name has the extended signature"
    else
        fail "$name has no MsiDigitalSignatureEx"
    fi
    verify -CAfile "$test_cert" -in "$msi" || true
    calculated=$(sed -n 's/^Calculated MsiDigitalSignatureEx *: //p' "$work/verified")
    if [[ -n $calculated ]] && grep -qxF "Current MsiDigitalSignatureEx    : $calculated" "$work/verified" &&
        grep -q '^Signature verification: ok' "$work/verified"; then
        pass "$name: its signature and extended signature verify"
    else
        fail "$name does not verify:" "$(tail -n 8 "$work/verified")"
    fi
done

# --- A release build -----------------------------------------------------------------------------
release=$work/release
configure_release() {
    rm -rf "$release"
    (cd "$source" && env "$@" cmake --preset windows -B "$release" -DTRIVELL_RELEASE=ON \
        -DTRIVELL_BUILD_TESTS=OFF)
}
stamping=(TRIVELL_TIMESTAMP_URL="$timestamp_url")
expect_refused "a release build without a certificate" "never the test certificate" configure_release
if [[ -e $release/signing/test-cert.pem ]]; then fail "the release build made a test certificate"; fi
expect_refused "a release build without a timestamp address" "TRIVELL_TIMESTAMP_URL" \
    configure_release "${token[@]}"
expect "a release build with the token and a timestamp address" \
    configure_release "${token[@]}" "${stamping[@]}"
# Its signer: refuses whenever the settings are gone, and signs with them.
released=$(copy released.exe)
expect_refused "the release's signer without a certificate" "never the test certificate" \
    "$release/sign.sh" "$released"
expect_refused "the release's signer without a timestamp address" "TRIVELL_TIMESTAMP_URL" \
    env "${token[@]}" "$release/sign.sh" "$released"
expect "the release's signer leaves the file as it was" cmp "$released" "$unsigned"
expect "the release's signer signs with the token and a timestamp" \
    env "${token[@]}" "${stamping[@]}" "$release/sign.sh" "$released"
expect "the release's signature carries a timestamp" has_timestamp "$released"
cat "$work/token-cert.pem" "$authority/cert.pem" >"$work/trusted.pem"
expect "the release's signature and its timestamp verify" \
    env TRIVELL_SIGNING_CAFILE="$work/trusted.pem" "$release/sign.sh" --verify "$released"
expect_refused "the release's verification with an authority it does not trust" \
    "Timestamp Server Signature verification: failed" \
    env TRIVELL_SIGNING_CAFILE="$work/token-cert.pem" "$release/sign.sh" --verify "$released"
# A release's verification asks for a timestamp on every signature.
token_signed=$(ls "$work"/token-yes.exe)
expect_refused "the release's verification of a signature without a timestamp" \
    "without a verified timestamp" \
    env TRIVELL_SIGNING_CAFILE="$work/trusted.pem" "$release/sign.sh" --verify "$token_signed"

exit $failed
