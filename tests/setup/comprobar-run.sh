#!/usr/bin/env bash
# Starts scripts/run on a document in a temporary folder, as Word 95's button
# would, and checks that the checker gets that word processor, that a second run
# leaves the open checker's working copy alone, that a document that is not text
# and a word processor it does not know are refused, and that the start is quiet:
#   comprobar-run.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

fonte="$1"
build="$2"
tmp="$(mktemp -d)"
primeiro=""
rematar() {
  [ -z "$primeiro" ] || { kill "$primeiro" 2>/dev/null || true; wait "$primeiro" 2>/dev/null || true; }
  rm -rf "$tmp"
}
trap rematar EXIT

export TOLVEK_RUN_CARTAFOL="$tmp/estado" TOLVEK_RUN_BUILD="$build" QT_QPA_PLATFORM=offscreen
unset XDG_RUNTIME_DIR TOLVEK_CONTRASINAL
copia="$tmp/estado/documento.txt"

fallos=0
mal() {
  echo "FALLO: $*" >&2
  fallos=$((fallos + 1))
}

# A program file is not a document.
printf 'ELF\000\001\002' >"$tmp/programa"
if "$fonte/scripts/run" "$tmp/programa" >"$tmp/saida-binario" 2>&1; then
  mal "abriu un documento con bytes nulos"
fi
grep -q "non é un documento de texto" "$tmp/saida-binario" || mal "sen mensaxe para o documento binario"
[ ! -e "$copia" ] || mal "copiou o documento binario"

# A word processor it does not know is refused before anything is done.
codigo=0
"$fonte/scripts/run" --procesador word2 >"$tmp/saida-procesador" 2>&1 || codigo=$?
[ "$codigo" -eq 2 ] || mal "aceptou o procesador word2 (código $codigo)"
grep -q "Uso: scripts/run" "$tmp/saida-procesador" || mal "sen uso para un procesador descoñecido"

# Started as Word 95's button would start it.
printf 'Unha cassa e un traballlo.\n' >"$tmp/documento.txt"
"$fonte/scripts/run" --procesador word95 "$tmp/documento.txt" >"$tmp/saida-1" 2>&1 &
primeiro=$!
for _ in $(seq 600); do
  [ -f "$tmp/estado/sistema/tolvek.lock" ] && grep -q "Documento de traballo" "$tmp/saida-1" && break
  kill -0 "$primeiro" 2>/dev/null || break
  sleep 0.1
done
[ -f "$tmp/estado/sistema/tolvek.lock" ] || { cat "$tmp/saida-1" >&2; mal "o primeiro Tolvek non arrancou"; exit 1; }
grep -q "scripts/run --procesador word95 $copia" "$tmp/saida-1" ||
  mal "non di como seguir co documento de traballo"
pid="$(head -n 1 "$tmp/estado/sistema/tolvek.lock")"
[ "$(tr '\0' ' ' <"/proc/$pid/cmdline")" = "./tolvek 2 " ] ||
  mal "o Tolvek non arrancou para Word 95: $(tr '\0' ' ' <"/proc/$pid/cmdline")"
if grep -q "XDG_RUNTIME_DIR" "$tmp/saida-1"; then mal "avisa de XDG_RUNTIME_DIR"; fi

# The open checker's corrections, on disk.
printf 'Unha casa e un traballo.\n' >"$copia"
cp -p "$copia" "$tmp/correxido"
codigo=0
"$fonte/scripts/run" "$tmp/documento.txt" >"$tmp/saida-2" 2>&1 || codigo=$?
[ "$codigo" -ne 0 ] || mal "o segundo scripts/run non parou"
grep -q "xa hai un Tolvek aberto" "$tmp/saida-2" || mal "o segundo scripts/run non o di"
cmp -s "$tmp/correxido" "$copia" || mal "o segundo scripts/run cambiou o documento de traballo"
kill -0 "$primeiro" 2>/dev/null || mal "o primeiro Tolvek rematou"

[ "$fallos" -eq 0 ] && echo "run correcto"
exit "$fallos"
