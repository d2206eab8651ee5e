#!/usr/bin/env bash
# Each code folder includes only itself and the folders below it, so that no
# two folders stand in a circle:
#   comprobar-capas.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# Folder: the folders it may include, itself included.
declare -A permitidos=(
  [speller]="speller"
  [platform]="speller platform"
  [estado]="speller platform estado"
  [verbs]="speller platform estado verbs"
  [suggestions]="speller platform estado verbs suggestions"
  [checking]="speller platform estado verbs suggestions checking"
  [installers]="speller platform estado installers"
)

fallos=0
for cartafol in "${!permitidos[@]}"; do
  while IFS=: read -r ficheiro _ incluido; do
    destino="${incluido#*\"}"
    destino="${destino%%/*}"
    if [[ " ${permitidos[$cartafol]} " != *" $destino "* ]]; then
      echo "FALLO: $ficheiro inclúe $destino/, que non está debaixo de $cartafol/" >&2
      fallos=$((fallos + 1))
    fi
  done < <(grep -rnE '^#include "[a-z]+/' "$cartafol" --include='*.h' --include='*.cpp' || true)
done
exit $((fallos > 0))
