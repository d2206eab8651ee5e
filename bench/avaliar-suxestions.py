#!/usr/bin/env python3
"""Where the intended word stands in each list of suggestions.

avaliar-suxestions.py ERROS.tsv SAIDA.tsv

ERROS.tsv holds "misspelling<TAB>intended word" (xerar-erros.py); SAIDA.tsv the
standard output of bench_suxestions over the misspellings. Prints the share of
words whose intended word comes first, among the first five, and anywhere in the
list (compared in lower case, without the "+" mark).
"""
import sys


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        correctas = dict(l.rstrip("\n").split("\t") for l in f if l.strip())
    posicions = []
    with open(sys.argv[2], encoding="utf-8") as f:
        for l in f:
            palabra, _, lista = l.rstrip("\n").partition("\t")
            suxestions = [s.lstrip("+").lower() for s in lista.split("|") if s]
            correcta = correctas[palabra]
            posicions.append(suxestions.index(correcta) + 1 if correcta in suxestions else 0)
    n = len(posicions)
    for nome, ata in (("na posición 1", 1), ("nas 5 primeiras", 5), ("en calquera lugar", 10**9)):
        atopadas = sum(1 for p in posicions if 0 < p <= ata)
        print(f"{nome}: {atopadas}/{n} = {100.0 * atopadas / n:.1f}%")


if __name__ == "__main__":
    main()
