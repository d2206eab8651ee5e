#!/usr/bin/env bash
# Starts scripts/run on a document in a temporary folder, as Word 95's button
# would, and checks that the checker gets that word processor, that a second run
# leaves the open checker's working copy alone, that the working copy is
# writable also when the document is read-only, that a document that is not
# text, a folder and a word processor it does not know are refused with a
# message that says why, that a document named like an option is read as a
# file, that a run killed while it copies leaves the last working copy whole,
# and that the start is quiet:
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

# Arguments refused before anything is done, each with the exit code and a
# message that says why.
mkdir "$tmp/cartafol"
while IFS='|' read -r nome codigoAgardado texto argumentos; do
  codigo=0
  # Split at blanks: the arguments of the table hold none.
  "$fonte/scripts/run" $argumentos >"$tmp/saida-$nome" 2>&1 || codigo=$?
  [ "$codigo" -eq "$codigoAgardado" ] || mal "$nome: código $codigo, non $codigoAgardado"
  grep -qF -- "$texto" "$tmp/saida-$nome" || mal "$nome: sen «$texto»: $(cat "$tmp/saida-$nome")"
done <<FIN
procesador|2|non se coñece o procesador «word2»; os admitidos son word97, word95 e wordperfect|--procesador word2
procesador-uso|2|Uso: scripts/run|--procesador=word2
cartafol|1|$tmp/cartafol é un cartafol, non un documento|$tmp/cartafol
inexistente|1|non existe o documento $tmp/non-hai|$tmp/non-hai
FIN
[ ! -e "$copia" ] || mal "copiou algo dun argumento rexeitado"

# Starts scripts/run with the arguments in the background, as primeiro, and
# waits until the checker holds its lock; its output goes to $tmp/saida-NAME.
arrancar() {
  local nome="$1"
  shift
  "$fonte/scripts/run" "$@" >"$tmp/saida-$nome" 2>&1 &
  primeiro=$!
  for _ in $(seq 600); do
    [ -f "$tmp/estado/sistema/tolvek.lock" ] && grep -q "Documento de traballo" "$tmp/saida-$nome" && break
    kill -0 "$primeiro" 2>/dev/null || break
    sleep 0.1
  done
  [ -f "$tmp/estado/sistema/tolvek.lock" ] || { cat "$tmp/saida-$nome" >&2; mal "$nome: Tolvek non arrancou"; exit 1; }
}
parar() {
  kill "$primeiro" 2>/dev/null || true
  wait "$primeiro" 2>/dev/null || true
  primeiro=""
}
# The checker writes the working copy: its owner may write it (the mode bit,
# which root too must find set), whatever the document's own mode.
escribible() {
  (( 8#$(stat -c %a "$copia") & 8#200 ))
}

# Started as Word 95's button would start it, on a read-only document.
printf 'Unha cassa e un traballlo.\n' >"$tmp/documento.txt"
chmod 444 "$tmp/documento.txt"
arrancar 1 --procesador word95 "$tmp/documento.txt"
cmp -s "$tmp/documento.txt" "$copia" || mal "a copia non é o documento"
escribible || mal "a copia dun documento só de lectura é só de lectura: $(stat -c %A "$copia")"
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
parar

# Going on from a working copy left read-only (by hand, or by an older run).
chmod 444 "$copia"
arrancar 3 "$copia"
cmp -s "$tmp/correxido" "$copia" || mal "seguir desde a copia cambiou o seu texto"
escribible || mal "seguir desde unha copia só de lectura deixouna só de lectura"
parar

# A document whose name begins with "-" is a file, not an option of a tool.
printf 'Unha cassa.\n' >"$tmp/-x.txt"
cd "$tmp"
arrancar 4 -- -x.txt
cd - >/dev/null
cmp -s "$tmp/-x.txt" "$copia" || mal "-x.txt: a copia non é o documento: $(cat "$tmp/saida-4")"
parar

# A run killed while it copies the document: cp writes half of it and kills
# the run that called it. The working copy is the last one, whole.
cp -p "$copia" "$tmp/anterior"
mkdir "$tmp/bin"
cat >"$tmp/bin/cp" <<FIN
#!/usr/bin/env bash
if [ "\${@: -2:1}" = "$tmp/grande.txt" ]; then
  head -c 300000 "$tmp/grande.txt" >"\${@: -1}"
  kill -9 "\$PPID"
  exit 1
fi
exec $(command -v cp) "\$@"
FIN
chmod +x "$tmp/bin/cp"
seq 200000 >"$tmp/grande.txt"
PATH="$tmp/bin:$PATH" "$fonte/scripts/run" "$tmp/grande.txt" >"$tmp/saida-5" 2>&1 || true
cmp -s "$tmp/anterior" "$copia" || mal "unha copia cortada quedou como documento de traballo"
# The next run goes on from that whole copy and leaves no part of the cut one.
arrancar 6 "$copia"
cmp -s "$tmp/anterior" "$copia" || mal "seguir despois dunha copia cortada cambiou o documento de traballo"
if ls "$tmp/estado"/documento.txt.*.novo >/dev/null 2>&1; then mal "quedou a copia cortada"; fi
parar

[ "$fallos" -eq 0 ] && echo "run correcto"
exit "$fallos"
