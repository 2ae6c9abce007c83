#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need,
# plus any further packages named as arguments (fuzz.sh adds clang).
# Skips apt-get entirely when every package is already installed.
set -euo pipefail

packages=(
  build-essential cmake
  qt6-base-dev qt6-svg-dev libqt6svg6 libqt6printsupport6 qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation fonts-dejavu-core libfontconfig-dev
  xvfb xauth
  desktop-file-utils
  poppler-utils
  strace
  hunspell-ru
  chromium firefox-esr
  "$@"
)
# The browser tests run on Node.js and npm (the machine's own build of Node
# is kept when there is one).
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Нужны права root или sudo, чтобы установить: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
