#!/usr/bin/env bash
# private_cupsd.sh COMMAND ARGS...: runs COMMAND against a print server of
# its own. A cupsd with its configuration, socket, spool and logs in a fresh
# folder, and one cups-pdf queue that is its default printer; the machine's
# print server and printers are never touched. COMMAND sees
#   CUPS_SERVER               the private server's socket
#   SHOWRITE_TEST_CUPS_QUEUE  the queue's name
#   SHOWRITE_TEST_CUPS_OUT    the folder where the queue's PDFs arrive
# Exits with COMMAND's status, or 77 (skipped) with the reason when a
# private cupsd cannot run here.
set -u
skip() {
  echo "SKIPPED: no private print server here: $*" >&2
  exit 77
}
[ $# -gt 0 ] || { echo "usage: $0 COMMAND ARGS..." >&2; exit 2; }
cupsd=$(command -v cupsd || true)
[ -n "$cupsd" ] || [ ! -x /usr/sbin/cupsd ] || cupsd=/usr/sbin/cupsd
lpadmin=$(command -v lpadmin || true)
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -n "$cupsd" ] && [ -n "$lpadmin" ] || skip "cupsd or lpadmin is not installed (cmake/install_deps.sh installs cups)"
[ -e /usr/lib/cups/backend/cups-pdf ] && [ -f "$ppd" ] || skip "cups-pdf is not installed"
# The cups-pdf backend reads its settings from /etc/cups only; the private
# cupsd gets a private /etc/cups in a mount namespace of its own, which
# needs root.
[ "$(id -u)" -eq 0 ] || skip "the cups-pdf backend needs root"
command -v unshare >/dev/null || skip "unshare is not installed"

root=$(mktemp -d /tmp/showrite-cups-XXXXXX) || skip "no temporary folder"
pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  fi
  rm -rf "$root"
}
trap cleanup EXIT
# cupsd runs its filters as lp: the spool must be reachable for it.
chmod 755 "$root"
mkdir -p "$root"/{etc/ppd,spool/tmp,cache,state,log,out,pdf-spool}
chmod 1777 "$root/spool/tmp" "$root/out" "$root/pdf-spool"
sock="$root/cups.sock"
queue=ShowriteTest

cat >"$root/etc/cupsd.conf" <<EOF
Listen $sock
LogLevel warn
Browsing No
BrowseLocalProtocols none
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
cat >"$root/etc/cups-files.conf" <<EOF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
SystemGroup root
EOF
cat >"$root/etc/cups-pdf.conf" <<EOF
Out $root/out
AnonDirName $root/out
Spool $root/pdf-spool
Grp root
Log $root/log
EOF

unshare --mount --propagation private \
  sh -c "mount --bind '$root/etc' /etc/cups && exec '$cupsd' -f -c '$root/etc/cupsd.conf' -s '$root/etc/cups-files.conf'" \
  2>"$root/log/start" &
pid=$!
for _ in $(seq 100); do
  [ -S "$sock" ] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.05
done
if [ ! -S "$sock" ]; then
  reason=$(cat "$root/log/start" "$root/log/error_log" 2>/dev/null | tail -3)
  skip "cupsd did not start: ${reason:-no socket}"
fi
# Rendered for the queue by pdftocairo, the arrived PDF keeps its text
# readable by pdftotext.
"$lpadmin" -h "$sock" -p "$queue" -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo \
  2>"$root/log/lpadmin" &&
  "$lpadmin" -h "$sock" -d "$queue" 2>>"$root/log/lpadmin" ||
  skip "the cups-pdf queue could not be added: $(grep -v deprecated "$root/log/lpadmin" | tail -2)"

CUPS_SERVER=$sock SHOWRITE_TEST_CUPS_QUEUE=$queue SHOWRITE_TEST_CUPS_OUT=$root/out "$@"
status=$?
if [ $status -ne 0 ] && [ -s "$root/log/error_log" ]; then
  echo "--- the private cupsd's error log:" >&2
  tail -20 "$root/log/error_log" >&2
fi
exit $status
