#!/usr/bin/env bash
# Starts the stand-in of the site on loopback, then the client; the stand-in
# stops when the client exits. Arguments: the build folder, the handshake key
# and the symbol table the build was configured with.
set -uo pipefail
build=$1
key=$2
symbols=$3
log=$(mktemp)
"$build/standin/quarlix-standin" --handshake-key "$key" --handshake-symbols "$symbols" \
  --ca-out "$build/standin-ca.pem" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -f "$log"' EXIT

for _ in $(seq 1 100); do
  grep -q "ready" "$log" && break
  if ! kill -0 "$pid" 2>/dev/null; then
    grep "quarlix-standin" "$log" >&2 || cat "$log" >&2
    exit 1
  fi
  sleep 0.1
done
if ! grep -q "ready" "$log"; then
  echo "quarlix-standin did not start in 10 s" >&2
  exit 1
fi
grep "ready" "$log"
echo "Log in with the user name demo and the password demo1234, or tap the guest button."

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  "./$build/quarlix-poker"
else
  xvfb-run -a -s "-screen 0 1280x720x24" "./$build/quarlix-poker"
fi
