#!/bin/sh
# Installs the browser tests' node modules (puppeteer-core, which drives the
# system's Chromium and downloads no browser) into the folder given, once
# for each package-lock.json.
set -eu
cd "$1"
if [ -f node_modules/.installed-lock ] && cmp -s package-lock.json node_modules/.installed-lock; then
  exit 0
fi
command -v npm >/dev/null || { echo "npm is missing: run scripts/deps.sh" >&2; exit 1; }
npm ci --no-audit --no-fund --loglevel=error
cp package-lock.json node_modules/.installed-lock
