#!/usr/bin/env bash
# Runs scripts/setup twice into a temporary folder and checks what it leaves:
#   comprobar-setup.sh SOURCE_DIR BUILD_DIR
set -euo pipefail

fonte="$1"
build="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# "ó" is one Windows-1252 byte (0xF3) in rdw.ovk; "\" is escaped in the registry.
sistema="$tmp/sistema"
instalacion="$tmp/inst\\alación"
# The data folder is the install folder, as ostravin writes it in rdw.ovk.
datos="$instalacion"
normal="$sistema/word/modelos/Normal.dot"
chave='HKEY_LOCAL_MACHINE\Software\Microsoft\Windows\CurrentVersion\App Paths\Tolvek.exe'

fallos=0
mal() {
  echo "FALLO: $*" >&2
  fallos=$((fallos + 1))
}

# Another key of the registry must survive the setup.
mkdir -p "$sistema"
printf 'Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Outro]\n"Nome"="valor"\n' \
  >"$sistema/rexistro.reg"

setup() {
  env -u TOLVEK_CONTRASINAL "$fonte/scripts/setup" --build "$build" \
    --sistema "$sistema" --instalacion "$instalacion" >/dev/null
}
setup
cp -p "$datos/volga.lqd" "$tmp/volga-primeira.lqd"
setup

for f in "$sistema/windows/system32/libortcli.so" "$instalacion/tolvek" \
  "$instalacion/pelmora" "$instalacion/ostravin" "$instalacion/Tolvek.dot" \
  "$instalacion/vornelt.lex" "$datos/volga.lqd" "$datos/termos-exemplo.lqd"; do
  [ -f "$f" ] || mal "falta $f"
done
[ -x "$instalacion/tolvek" ] || mal "tolvek non é executable"
[ "$(readlink "$instalacion/Tolvek.exe")" = tolvek ] || mal "Tolvek.exe non leva a tolvek"
cmp -s "$fonte/data/vornelt.lex" "$instalacion/vornelt.lex" || mal "vornelt.lex distinto"
# The installed volga.lqd holds the rows that the build generated. The sqlcipher
# shell gets the password on its input, never on its command line.
filas() {
  printf "PRAGMA key='%s';\nSELECT count(*) FROM \"%s\" NOT INDEXED;\n" \
    "$(sed -n 's/^contrasinal=//p' "$build/tolvek.conf")" "$2" | sqlcipher -batch "$1" | tail -n 1
}
xeradas="$(wc -l <"$build/data/xerado/diccionario-principal.tsv")"
[ "$(filas "$datos/volga.lqd" "diccionario principal")" = "$xeradas" ] ||
  mal "volga.lqd instalado sen as $xeradas entradas xeradas do léxico"
# A second run keeps the database that the user may have added words to.
cmp -s "$tmp/volga-primeira.lqd" "$datos/volga.lqd" || mal "volga.lqd refeito na segunda execución"

# rdw.ovk, written by ostravin: quote, the install folder in Windows-1252, quote, CR LF.
printf '"%s/inst\\alaci\xf3n"\r\n' "$tmp" >"$tmp/rdw-esperado"
if ! cmp -s "$tmp/rdw-esperado" "$instalacion/rdw.ovk"; then
  mal "rdw.ovk:"
  od -c "$instalacion/rdw.ovk" >&2
fi

# tolvek.conf: the build's password setting, readable by its owner only.
[ "$(stat -c %a "$instalacion/tolvek.conf")" = 600 ] || mal "tolvek.conf non ten o modo 0600"
cmp -s "$build/tolvek.conf" "$instalacion/tolvek.conf" || mal "tolvek.conf non leva o contrasinal do build"

# rexistro.reg: the key once, its default value the installed Tolvek.exe, the other key kept.
valor="@=\"$tmp/inst\\\\alación/Tolvek.exe\""
[ "$(grep -Fxc "[$chave]" "$sistema/rexistro.reg")" = 1 ] || mal "a chave App Paths non está unha vez"
[ "$(grep -Fx -A1 "[$chave]" "$sistema/rexistro.reg" | tail -n 1)" = "$valor" ] ||
  mal "o valor de App Paths non é $valor"
[ "$(grep -c '^@=' "$sistema/rexistro.reg")" = 1 ] || mal "máis dun valor predeterminado"
grep -Fqx '"Nome"="valor"' "$sistema/rexistro.reg" || mal "perdeuse a outra chave do rexistro"

# Normal.dot: the toolbar once, after two runs, with its two buttons and the macros.
[ "$(grep -c '"Name": "Corvane Tolvek"' "$normal" 2>/dev/null)" = 1 ] ||
  mal "a barra non está unha vez en Normal.dot"
for texto in '"Caption": "Tolvek"' '"Caption": "Axuda"' '"OnAction": "ExecutarTolvek"' \
  '"MisMacros"'; do
  [ "$(grep -c "$texto" "$normal" 2>/dev/null)" = 1 ] || mal "Normal.dot sen $texto unha vez"
done

# An earlier setup's data folder: its databases move up, the user's words with them.
mkdir -p "$instalacion/datos"
mv "$datos/volga.lqd" "$instalacion/datos/volga.lqd"
cp -p "$datos/termos-exemplo.lqd" "$instalacion/datos/externo.lqd"
setup
cmp -s "$tmp/volga-primeira.lqd" "$datos/volga.lqd" || mal "volga.lqd non se moveu enteiro"
[ -f "$instalacion/externo.lqd" ] || mal "o dicionario externo non se moveu"
[ ! -e "$instalacion/datos" ] || mal "quedou o cartafol datos"

# ostravin failing fails the setup with its code, and Normal.dot stays as it was.
printf '{roto' >"$normal"
codigo=0
setup 2>/dev/null || codigo=$?
[ "$codigo" = 2 ] || mal "setup con ostravin fallido rematou con $codigo, non 2"
[ "$(cat "$normal")" = '{roto' ] || mal "Normal.dot cambiou tras o fallo"

# A folder that rdw.ovk cannot quote is refused.
if "$fonte/scripts/setup" --build "$build" --sistema "$sistema" \
  --instalacion "$tmp/a\"b" >/dev/null 2>&1; then
  mal "aceptou un cartafol con comiñas"
fi

[ "$fallos" -eq 0 ] && echo "setup correcto"
exit "$fallos"
