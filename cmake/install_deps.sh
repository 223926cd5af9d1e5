#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Does nothing
# (and asks for nothing) when they are all there.
set -eu
packages="cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libx11-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core fonts-liberation poppler-utils python3 python3-aiosmtpd xvfb xauth xdotool iproute2
  cups printer-driver-cups-pdf clang-format libssl-dev openssl libsecret-1-dev
  dpkg-dev lintian appstream desktop-file-utils shared-mime-info man-db file python3-docutils rst2pdf librsvg2-bin"
missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
elif command -v sudo >/dev/null; then
  sudo="sudo"
else
  echo "Missing packages:$missing; run as root or install sudo" >&2
  exit 2
fi
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y --no-install-recommends $missing; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends $missing
fi
