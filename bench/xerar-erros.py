#!/usr/bin/env python3
"""Misspellings of real words for bench_suxestions.

xerar-erros.py LEXICON.tsv N SEED OUT.tsv

Picks N words of the lexicon at random (lower case, letters only, 4 to 12
characters) and makes each one slip away from its word: a neighbouring key, a
letter left out, a letter added, two letters swapped, b for v or v for b, or an
accent left out (a sixth each, when the word allows it). A slip that gives
another word of the lexicon, or one the speller accepts (hunspell -l), is
drawn again. Writes "misspelling<TAB>intended word" lines.
"""
import random
import subprocess
import sys
import unicodedata

FILAS = ["qwertyuiop", "asdfghjklñ", "zxcvbnm"]
LETRAS = set("abcdefghijklmnopqrstuvwxyzñáéíóúü")
ACENTOS = {"á": "a", "é": "e", "í": "i", "ó": "o", "ú": "u"}


def veciñas(c):
    for f, fila in enumerate(FILAS):
        if c in fila:
            i = fila.index(c)
            r = []
            for g in (f - 1, f, f + 1):
                if 0 <= g < len(FILAS):
                    for j in (i - 1, i, i + 1):
                        if 0 <= j < len(FILAS[g]) and FILAS[g][j] != c:
                            r.append(FILAS[g][j])
            return r
    return []


def escorregar(w, rng):
    tipos = ["tecla", "omision", "engadido", "trasposicion", "bv", "acento"]
    while True:
        t = rng.choice(tipos)
        i = rng.randrange(len(w))
        if t == "tecla" and veciñas(w[i]):
            return w[:i] + rng.choice(veciñas(w[i])) + w[i + 1:]
        if t == "omision":
            return w[:i] + w[i + 1:]
        if t == "engadido":
            base = veciñas(w[i]) or [w[i]]
            return w[:i] + rng.choice(base + [w[i]]) + w[i:]
        if t == "trasposicion" and i + 1 < len(w) and w[i] != w[i + 1]:
            return w[:i] + w[i + 1] + w[i] + w[i + 2:]
        if t == "bv" and any(c in "bv" for c in w):
            i = rng.choice([k for k, c in enumerate(w) if c in "bv"])
            return w[:i] + ("v" if w[i] == "b" else "b") + w[i + 1:]
        if t == "acento" and any(c in ACENTOS for c in w):
            i = rng.choice([k for k, c in enumerate(w) if c in ACENTOS])
            return w[:i] + ACENTOS[w[i]] + w[i + 1:]


def rexeitadas(palabras):
    r = subprocess.run(["hunspell", "-d", "/usr/share/hunspell/gl_ES", "-i", "UTF-8", "-l"],
                       input="\n".join(palabras) + "\n", capture_output=True, text=True,
                       check=True)
    return set(r.stdout.split())


def main():
    lexico_ruta, n, semente, saida = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
    with open(lexico_ruta, encoding="utf-8") as f:
        lexico = [unicodedata.normalize("NFC", l.strip()) for l in f if l.strip()]
    coñecidas = {w.lower() for w in lexico}
    candidatas = sorted({w for w in lexico
                         if w == w.lower() and 4 <= len(w) <= 12 and set(w) <= LETRAS})
    rng = random.Random(semente)
    pares = []
    while len(pares) < n:
        lote = []
        for w in rng.sample(candidatas, 2 * (n - len(pares))):
            e = escorregar(w, rng)
            if e not in coñecidas:
                lote.append((e, w))
        mal = rexeitadas([e for e, _ in lote])
        vistas = {e for e, _ in pares}
        for e, w in lote:
            if e in mal and e not in vistas and len(pares) < n:
                pares.append((e, w))
                vistas.add(e)
    with open(saida, "w", encoding="utf-8") as f:
        for e, w in pares:
            f.write(f"{e}\t{w}\n")


if __name__ == "__main__":
    main()
