#!/usr/bin/env bash
# Installs the packages pinned in package-lock.json into node_modules, unless the same lock was
# installed last; puppeteer-core fetches no browser, and no install script runs.
set -euo pipefail
cd "$(dirname "$0")"
stamp=node_modules/.installed-lock.json
cmp -s package-lock.json "$stamp" && exit 0
npm ci --ignore-scripts --no-audit --no-fund
cp package-lock.json "$stamp"
