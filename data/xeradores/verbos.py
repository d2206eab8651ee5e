#!/usr/bin/env python3
"""Builds the verb rows of volga.lqd from the installed Galician dictionary.

    verbos.py DICTIONARY.dic OUTPUT_FOLDER

writes, in OUTPUT_FOLDER, one tab-separated file per table in its column order
(raices.tsv, desinencias.tsv, dubidas.tsv) and formas.tsv: every form that a
root and an ending without clitics make by the agreement rules, as
"form<TAB>root<TAB>ending<TAB>infinitive", for the check against the speller.
The coding of the rows is described in data/README.md.
"""

import os
import sys
from collections import OrderedDict

import verbos_paradigmas as P
from verbos_acentos import acentuar, con_acento_en, sen_acentos, tonica, VOGAIS
from verbos_dubidas import DESINENCIAS_DUBIDOSAS, RAICES_DUBIDOSAS

# Clitics and clusters of clitics, as written after the verb, with the
# pronouns each is made of.
OBXECTO_DIRECTO = ("o", "a", "os", "as")
PRONOMES_DO_CLITICO = OrderedDict(
    [(c, (c,)) for c in ("me", "te", "che", "lle", "nos", "vos", "lles", "se") + OBXECTO_DIRECTO]
    + [(d + a, (indirecto, a))
       for d, indirecto in (("m", "me"), ("ch", "che"), ("ll", "lle"), ("nol", "nos"),
                            ("vol", "vos"), ("llel", "lles"))
       for a in OBXECTO_DIRECTO]
    + [("se" + d, ("se", d)) for d in ("me", "che", "lle", "nos", "vos", "lles")])
CLITICOS = list(PRONOMES_DO_CLITICO)

# Verb type letters ("categoria" of roots, "tipoverbo" of endings).
TRANSITIVO, INTRANSITIVO, PRONOMINAL = "t", "i", "p"
# The neuter attribute o of a copulative verb (sono, paréceo). Its roots carry
# the letter on a row of their own (see filas_copulativas).
COPULATIVO = "c"
# A verb of third persons only with no transitive or pronominal reading (the
# weather verbs; acontecer, competer) has no subject that a se could stand
# for: it takes the indirect objects (névache, acontéceme) but no se (névase,
# acontéceselle). Its roots carry this letter instead of "i", which the
# agreement rules read alike.
SEN_SE = "n"
ORDE_DOS_TIPOS = TRANSITIVO + INTRANSITIVO + PRONOMINAL + COPULATIVO + SEN_SE
CATEGORIAS = {"transitiva": TRANSITIVO, "intransitiva": INTRANSITIVO, "pronominal": PRONOMINAL,
              "copulativa": COPULATIVO}
# The dictionary tags only ser and estar copulative.
COPULATIVOS_SEN_ETIQUETA = {"parecer"}
TIPO_CALQUERA = "tipn"
# Pronouns that a verb without a transitive reading takes: the indirect
# objects and se (vívese, morréuselle). te is only a direct object or a
# reflexive (the indirect one is che).
PRONOMES_SEN_OBXECTO = ("me", "che", "lle", "nos", "vos", "lles", "se")
REFLEXIVO_DA_PERSOA = {1: "me", 2: "te", 3: "se", 4: "nos", 5: "vos", 6: "se"}
# The endings of the older spelling with a hyphen (cantá-lo): no category holds
# this letter, so they agree only when the hyphen was written.
TIPO_CON_GUION = "g"
# The class those endings take from the regular verbs, whose rules never read
# the class: the code of their infinitive is also that of the strong preterite
# stems, which one row for every conjugation would let through (dixá-lo).
CLASE_CON_GUION = "#"
CONX_CLASE_LIBRE = (P.CONX_AR, P.CONX_ER, P.CONX_IR)
# The roots of the older spelling's forms written with their stressed vowel
# (comprá + lo) on roots that several verb rows share, and their endings: no
# other root takes these endings.
CLASE_RAIZ_CON_GUION = "¬"
# The saír/oír stems carry the stress in the present and its subjunctive in
# persons 1, 2, 3 and 6 (sáesme, óenlle, sáiame): the rules of this conjugation
# and class ask the stem's accent there before a clitic, and forbid it in the
# other forms. As in the other class of this conjugation, only the forms with
# clitics are rows (the rules read the plain ones alike); the plain ones are
# the speller's.
CONX_AOIR, CLASE_AOIR = P.CONX_ACENTO_CON_CLITICO, "y"

# Pronoun codes of the endings ("pronome").
SEN_PRONOME, CON_PRONOME, AMBIGUA = 0, 1, 2
# Composition codes ("composicion").
SIMPLE, CON_CLITICO = "s", "p"

TEMPOS_CON_CLITICO = P.TEMPOS_PERSOAIS + [P.IMPERATIVO, P.XERUNDIO]


def persoas(tempo, texto):
    """The forms of one tense line, with their person numbers; '-' holds no
    form, and '/' parts two forms of one person."""
    formas = texto.split()
    if tempo == P.PARTICIPIO:
        lista = list(zip((3, 3, 6, 6), formas))  # masculine, feminine; singular, plural
    elif tempo == P.XERUNDIO:
        lista = [(3, formas[0])]
    else:
        lista = [(n + 1, f) for n, f in enumerate(formas) if f != "-"]
    return [(n, forma) for n, f in lista for forma in f.split("/")]


# ---------------------------------------------------------------- clitics


def engadir_cliticos(forma, clitico):
    """The form with its clitic attached, or None when Galician does not join them."""
    if clitico in OBXECTO_DIRECTO:
        if forma.endswith(("r", "s")):
            base, clitico = forma[:-1], "l" + clitico
        elif forma.endswith(("ai", "ei", "oi", "ui", "au", "eu", "iu", "ou")):
            base, clitico = forma, "n" + clitico
        else:
            base = forma
    elif clitico.startswith("no") and forma.endswith("mos"):
        base = forma[:-1]  # cantemos + nos: cantémonos; + nolo: cantémonolo
    else:
        base = forma
    i = tonica(forma)
    if i is None or i >= len(base):
        return None
    if acento_diacritico(forma):
        return base + clitico  # dáme, dálo, pórme, advénme
    return acentuar(base + clitico, i)


def acento_diacritico(forma):
    """A form whose written accent tells it from another word (dá and da, pór
    and por, estás and estas, sé and se, vén and ven), which it keeps before a clitic, as
    do the compounds of vir (advénme); those of ter and poñer write theirs by
    the general rule (contenme, composme), and those of ver too (entrevesme)."""
    return forma in ("dá", "dás", "estás", "pór", "sé") or (
        forma.endswith(("vén", "vés")) and not forma.endswith(("evén", "evés")))


REFLEXIVOS = {persoa: p for persoa, p in REFLEXIVO_DA_PERSOA.items() if p != "se"}


def reflexivo_da_persoa(clitico, persoa):
    """A clitic of the verb's own first or second person (lávome, lávaste):
    pronominal uses, which the dictionary knows for the pronominal verbs; as
    rows they would also hide Castilian endings (cantaste: -aste). A "se" goes
    only with a third person (cántase, véndense)."""
    if clitico.startswith("se"):
        return persoa not in (3, 6)
    return persoa in REFLEXIVOS and clitico == REFLEXIVOS[persoa]


def reflexivos(tempo, persoa):
    """The reflexive pronouns of a pronominal verb after this tense and person:
    any after the infinitive without person and the gerund (queixarme,
    queixándose); te also after the present P3, which stands for the
    imperative P2 (quéixate: see triplas)."""
    if tempo in (P.INFINITIVO, P.XERUNDIO) and persoa in (1, 3):
        return set(REFLEXIVO_DA_PERSOA.values())
    if tempo == P.PRESENTE and persoa == 3:
        return {"se", "te"}
    return {REFLEXIVO_DA_PERSOA[persoa]}


def tipo_do_clitico(clitico, tempo, persoa):
    """The verb types ("tipoverbo") that take the clitic after this tense and
    person, from what each of its pronouns can be: a transitive verb takes
    any; one without a transitive reading only pronouns that are no direct
    object; a pronominal one its reflexive in the verb's person first, which
    others may follow (queixóuselle); a copulative one the neuter o."""
    pronomes = PRONOMES_DO_CLITICO[clitico]
    tipo = TRANSITIVO
    if all(p in PRONOMES_SEN_OBXECTO for p in pronomes):
        tipo += INTRANSITIVO
        if "se" not in pronomes:
            tipo += SEN_SE
    if pronomes[0] in reflexivos(tempo, persoa) and all(
            p in PRONOMES_SEN_OBXECTO for p in pronomes[1:]):
        tipo += PRONOMINAL
    if pronomes == ("o",):
        tipo += COPULATIVO
    return ordenar_tipos(tipo)


def forma_antiga(forma, clitico):
    """The older spelling with a hyphen (cantá-lo), without the hyphen, as the
    analyser reads it; None when it is the same as the current one."""
    if clitico not in OBXECTO_DIRECTO or not forma.endswith(("r", "s")):
        return None
    base = forma[:-1]
    i = tonica(forma)
    if i is None or i >= len(base):
        return None
    if sum(1 for c in base[i + 1:] if c in VOGAIS) == 0 and base[i] not in "áéíóú":
        base = con_acento_en(base, i)  # the verb keeps its last stress: cantá-lo
    else:
        return None
    return base + "l" + clitico


# ---------------------------------------------------------------- the dictionary


class Verbo:
    def __init__(self, infinitivo, categoria, alternativas, terceira):
        self.infinitivo = infinitivo
        self.categoria = categoria
        self.alternativas = alternativas
        self.terceira = terceira  # impersonal or defective: third persons only


def persoas_das_bandeiras(ruta_aff):
    """The persons (P1 to P6) that each affix flag of the dictionary makes."""
    persoas = {}
    with open(ruta_aff, encoding="utf-8") as f:
        for liña in f:
            campos = liña.split()
            if len(campos) > 5 and campos[0] == "SFX":
                for c in campos[5:]:
                    if len(c) == 2 and c[0] == "P" and c[1] in "123456":
                        persoas.setdefault(campos[1], set()).add(c)
    return persoas


def categorias_do_uso(campos):
    """The category letters of the "ts:" tags of one entry. A tag joins its
    words with "_" (impersoal_intransitiva, irregular_transitiva); only whole
    words count, since "intransitiva" ends with "transitiva". The tag that
    names no use (auxiliar) gives no letter."""
    return {CATEGORIAS[nome] for c in campos if c.startswith("ts:")
            for nome in c[3:].split("_") if nome in CATEGORIAS}


def ordenar_tipos(letras):
    return "".join(c for c in ORDE_DOS_TIPOS if c in letras)


def categoria_da_raiz(letras):
    """The category of a root from the letters of its verbs' readings: the
    letter without se only while no reading takes a se."""
    if SEN_SE in letras and set(letras) & {INTRANSITIVO, TRANSITIVO, PRONOMINAL}:
        letras = letras.replace(SEN_SE, "")
    return ordenar_tipos(letras)


def ler_dicionario(ruta):
    persoas_bandeira = persoas_das_bandeiras(ruta[: -len(".dic")] + ".aff")
    verbos = OrderedDict()
    with open(ruta, encoding="utf-8") as f:
        for liña in f:
            campos = liña.split()
            if "po:verbo" not in campos:
                continue
            infinitivo = campos[0].split("/")[0]
            if not infinitivo.isalpha() or not infinitivo.islower() or "st:" in liña:
                continue
            usos = categorias_do_uso(campos)
            if infinitivo in COPULATIVOS_SEN_ETIQUETA:
                usos.add(COPULATIVO)
            # A verb without a tag of its use takes an object.
            categoria = ordenar_tipos(usos) if usos - {COPULATIVO} else TRANSITIVO
            alternativas = [c[3:] for c in campos if c.startswith("al:")]
            defectivo = any(c.startswith("ts:defectivo") for c in campos)
            bandeiras = campos[0].split("/")[1].split(",") if "/" in campos[0] else []
            persoas_verbo = set().union(*(persoas_bandeira.get(b, set()) for b in bandeiras))
            terceira = (bool(persoas_verbo) and persoas_verbo <= {"P3", "P6"}) or any(
                c.startswith("ts:impersoal") for c in campos)
            if infinitivo in verbos:
                v = verbos[infinitivo]
                v.categoria = ordenar_tipos(v.categoria + categoria)
                v.alternativas += alternativas
                v.terceira = v.terceira and terceira
                v.defectivo = v.defectivo or defectivo
            else:
                verbos[infinitivo] = Verbo(infinitivo, categoria, alternativas, terceira)
                verbos[infinitivo].defectivo = defectivo
    for v in verbos.values():
        if v.terceira and not set(v.categoria) & {TRANSITIVO, PRONOMINAL}:
            v.categoria = categoria_da_raiz(v.categoria.replace(INTRANSITIVO, SEN_SE))
    return verbos


# ---------------------------------------------------------------- the tables


class Taboas:
    def __init__(self):
        self.raices = []  # (raiz, acentuada, categoria, modelo, conxugacion, clase, infinitivo)
        # (texto, conxugacion, clase) -> list of readings
        # (pronome, persoa, tempo, tipoverbo, composicion, raiz_tonica)
        self.lecturas = OrderedDict()

    def lectura(self, *lectura):
        Taboas.lectura_de(self.lecturas, *lectura)

    @staticmethod
    def lectura_de(lecturas, texto, conxugacion, clase, pronome, persoa, tempo, tipo, composicion,
                   raiz_tonica):
        chave = (texto, conxugacion, clase)
        valor = (pronome, persoa, tempo, tipo, composicion, raiz_tonica)
        lista = lecturas.setdefault(chave, [])
        if valor not in lista:
            lista.append(valor)


def raiz_tonica(raiz_modelo, desinencia):
    """Whether the stress of root + ending falls on the root."""
    i = tonica(raiz_modelo + desinencia)
    return i is not None and i < len(raiz_modelo)


def triplas(paradigma):
    """(tense, person, ending) for every form of a paradigm written as tense lines.
    The imperative P2 that equals the present P3 is left to the present, so
    that one form has one reading."""
    presente3 = dict(persoas(P.PRESENTE, paradigma.get(P.PRESENTE, "- - - - - -"))).get(3)
    return [(tempo, persoa, d) for tempo, texto in paradigma.items() for persoa, d in persoas(tempo, texto)
            if not (tempo == P.IMPERATIVO and persoa == 2 and d == presente3)]


def engadir_paradigma(taboas, conxugacion, clase_de, formas, raiz_modelo, simples=True):
    """The endings of one paradigm, with clitics and, when simples, plain;
    raiz_modelo stands for any root of it when the stress is placed."""
    for tempo, persoa, desinencia in formas:
        clase = clase_de(tempo, persoa, desinencia)
        tonica_raiz = raiz_tonica(raiz_modelo, desinencia)
        if simples:
            taboas.lectura(desinencia, conxugacion, clase, SEN_PRONOME, persoa, tempo,
                           TIPO_CALQUERA, SIMPLE, tonica_raiz)
        if tempo not in TEMPOS_CON_CLITICO:
            continue
        for clitico in CLITICOS:
            if tempo not in (P.INFINITIVO, P.XERUNDIO) and reflexivo_da_persoa(clitico, persoa):
                continue
            forma = engadir_cliticos(raiz_modelo + desinencia, clitico)
            if forma is None:
                continue
            tipo = tipo_do_clitico(clitico, tempo, persoa)
            resto = forma[len(raiz_modelo):]
            # The root is stressed when it takes the accent or has it (í-alle).
            acento_raiz = forma[: len(raiz_modelo)] != raiz_modelo or any(
                c in "áéíóú" for c in raiz_modelo)
            taboas.lectura(resto, conxugacion, clase, CON_PRONOME, persoa, tempo, tipo,
                           CON_CLITICO, acento_raiz)
            antiga = forma_antiga(raiz_modelo + desinencia, clitico)
            if antiga is not None:
                taboas.lectura(antiga[len(raiz_modelo):], conxugacion, clase, CON_PRONOME,
                               persoa, tempo, TIPO_CON_GUION, CON_CLITICO, False)


def clase_regular(conxugacion):
    return lambda tempo, persoa, desinencia: P.clase_desinencia(conxugacion, tempo, persoa, desinencia)


def raiz_acentuada(raiz, desinencia_tonica):
    """The root with the accent it takes when a clitic makes the form proparoxytone."""
    i = tonica(raiz + desinencia_tonica)
    if i is None or i >= len(raiz):
        return None
    return con_acento_en(raiz, i) if raiz[i] not in "áéíóú" else raiz


def trasladar_acento(acentuada, outra):
    """The other stem with the accent of the stressed root, when the accent
    falls on the letters the two share (enraíz-a, enraíc-e)."""
    if acentuada is None:
        return None
    for i, c in enumerate(acentuada):
        if c in "áéíóú" and i < len(outra) and sen_acentos(acentuada[: i + 1]) == outra[: i + 1]:
            return outra[:i] + c + outra[i + 1:]
    return None


def aplicar_ortografia(raiz, regras):
    for final, novo in regras:
        if raiz.endswith(final):
            return raiz[: -len(final)] + novo
    return raiz


def alternancia_vocalica(verbo, raiz):
    """The kind of vowel alternation of an -ir verb and its other stem, from the
    stems the dictionary names beside the infinitive, also when it names the
    other stem only with its accent (cómprir beside cumprir)."""
    for alt in OrderedDict.fromkeys(sen_acentos(a) for a in verbo.alternativas):
        if alt == verbo.infinitivo or len(alt) != len(verbo.infinitivo):
            continue
        diferenzas = [(a, b) for a, b in zip(verbo.infinitivo, alt) if a != b]
        if len(diferenzas) != 1 or not alt.endswith("ir"):
            continue
        outra = alt[:-2]
        de, a = diferenzas[0]
        if (de, a) == ("e", "i"):
            acentuado_orixinal = any(sen_acentos(x) == verbo.infinitivo and x != verbo.infinitivo
                                     for x in verbo.alternativas)
            return ("sentir" if acentuado_orixinal else "pedir"), outra
        if (de, a) in (("u", "o"),):
            return "subir", outra
    return None, None


def raiz_alterna_er(verbo):
    """The other stem of an -er verb that takes it before a and o (vall-o,
    vall-a beside val-es), when every stem the dictionary names is the
    infinitive or that one (valer: valler, váler, váller)."""
    raiz = verbo.infinitivo[:-2]
    outras = {sen_acentos(a)[:-2] for a in verbo.alternativas} - {raiz}
    if len(outras) != 1:
        return None
    outra = outras.pop()
    if len(outra) == len(raiz) + 1 and outra.startswith(raiz) and all(
            a.endswith("er") for a in verbo.alternativas):
        return outra
    return None


def alternativas_irregulares(verbo):
    """True when the dictionary names another stem than the accented infinitive."""
    return any(sen_acentos(a) != verbo.infinitivo for a in verbo.alternativas)


def modelo_de(acentuada):
    """1 when the stressed root ends in an accented i or u in hiatus (actúo, reúno)."""
    if acentuada is None:
        return 0
    for i, c in enumerate(acentuada):
        if c in "íú":
            antes = acentuada[i - 1] if i > 0 else ""
            despois = acentuada[i + 1] if i + 1 < len(acentuada) else "a"
            if antes + c == "oú":
                continue  # a diphthong the dictionary marks for clitics (toúcao)
            if antes == "u" and i > 1 and acentuada[i - 2] in "qg":
                antes = ""  # the u of qu and gu is silent
            if (antes and antes in "aeiou") or despois in "aeiou" or i + 1 == len(acentuada):
                return 1
    return 0


def acentuada_do_dicionario(verbo, raiz):
    for alt in verbo.alternativas:
        if sen_acentos(alt) == verbo.infinitivo and alt != verbo.infinitivo:
            return alt[: len(raiz)]
    return None


REPRESENTANTE = {P.CONX_AR: "cant", P.CONX_ER: "com", P.CONX_IR: "part", P.CONX_ER_VOGAL: "ca"}
DESINENCIA_TONICA = {P.CONX_AR: "a", P.CONX_ER: "e", P.CONX_IR: "e", P.CONX_ER_VOGAL: "e"}


def engadir_regular(taboas, verbo, conxugacion, omitidos):
    raiz = verbo.infinitivo[:-2]
    if not raiz:
        return
    clases = {P.CLASE_NORMAL: raiz, P.CLASE_ALTERNA: raiz, P.CLASE_RIZOTONICA: raiz}
    if conxugacion == P.CONX_IR:
        tipo, outra = alternancia_vocalica(verbo, raiz)
        if tipo:
            for clase in P.ALTERNANCIAS[tipo]:
                clases[clase] = outra
        elif alternativas_irregulares(verbo):
            omitidos.append(verbo.infinitivo)
            return
    elif conxugacion == P.CONX_ER and raiz_alterna_er(verbo):
        clases[P.CLASE_ALTERNA] = raiz_alterna_er(verbo)
    elif conxugacion != P.CONX_AR and alternativas_irregulares(verbo):
        # -ar has no irregular verb besides estar and dar; another stem the
        # dictionary names for one (abicar, abíchar) is no conjugation of it.
        omitidos.append(verbo.infinitivo)
        return
    if conxugacion == P.CONX_ER_VOGAL and verbo.terceira:
        omitidos.append(verbo.infinitivo)
        return
    regras = P.ORTOGRAFIA_AR if conxugacion == P.CONX_AR else P.ORTOGRAFIA_ER_IR
    clases[P.CLASE_ALTERNA] = aplicar_ortografia(clases[P.CLASE_ALTERNA], regras)
    por_raiz = OrderedDict()
    for clase in sorted(clases):
        if conxugacion == P.CONX_ER_VOGAL:
            codigo = P.CLASES_ER_VOGAL[clase]
        else:
            codigo = P.CLASE_TERCEIRA[clase] if verbo.terceira else clase
        por_raiz.setdefault(clases[clase], "")
        if codigo not in por_raiz[clases[clase]]:
            por_raiz[clases[clase]] += codigo
    principal = P.RAIZ_EN_HIATO.get(verbo.infinitivo) or acentuada_do_dicionario(verbo, raiz)
    if principal is None:
        principal = raiz_acentuada(raiz, DESINENCIA_TONICA[conxugacion])
    modelo = 0
    if conxugacion in (P.CONX_AR, P.CONX_IR) and verbo.infinitivo not in P.RAIZ_EN_DITONGO:
        modelo = modelo_de(principal)
    for r, clase in por_raiz.items():
        acentuada = principal if r == raiz else trasladar_acento(principal, r)
        if acentuada is None:
            acentuada = raiz_acentuada(r, DESINENCIA_TONICA[conxugacion])
        taboas.raices.append((r, acentuada, verbo.categoria, modelo, conxugacion, clase, verbo.infinitivo))


def engadir_hiato(taboas, verbo):
    inf = verbo.infinitivo
    if inf.endswith("uír"):
        raiz, conx, clase = inf[:-3], P.CONX_IR_HIATO, "2"
    else:
        raiz, conx, clase = inf[:-2], CONX_AOIR, CLASE_AOIR
    acentuada = raiz_acentuada(raiz, "e") if clase == CLASE_AOIR else None
    taboas.raices.append((raiz, acentuada, verbo.categoria, 0, conx, clase, inf))


def formas_do_talo(prefixo, paradigma):
    """{stem: [(tense, person, ending)]} of a model behind a prefix. Behind a
    prefix a form takes the accent its new length asks (ten, contén; pon, compón)."""
    talos = OrderedDict()
    for tempo, persoa, parte in triplas(paradigma):
        if "|" not in parte:
            continue  # a one-letter form (é) is no root and ending
        talo, desinencia = parte.split("|")
        raiz = prefixo + talo
        if prefixo:
            i = tonica(talo + desinencia) + len(prefixo)
            completa = acentuar(raiz + desinencia, i)
            if completa[: len(raiz)] != raiz:
                raiz = completa[:i]  # the accent falls on the stem: desf-ás
            desinencia = completa[len(raiz):]
        talos.setdefault(raiz, []).append((tempo, persoa, desinencia))
    return talos


def clases_irregulares(usos):
    """The stems of the irregular verbs, grouped by the set of endings they take.
    usos: (prefix, model) pairs. Gives {(prefix, model): [(root, conjugation,
    code, forms)]} and the groups [(conjugation, code, forms, representative
    root, second code or None)]."""
    talos = OrderedDict()
    for prefixo, modelo in usos:
        for raiz, formas in formas_do_talo(prefixo, P.IRREGULARES[modelo]).items():
            talos[(prefixo, modelo, raiz)] = formas
    grupos = OrderedDict()
    for chave, formas in talos.items():
        grupos.setdefault(tuple(sorted(formas)), []).append(chave)
    libres = {k: list(v) for k, v in P.CLASES_IRREXULARES.items()}
    por_uso = OrderedDict()
    lista = []
    monosilabos = []
    segundas = []
    for formas, chaves in grupos.items():
        talo = chaves[0][2]
        # Only the forms that take clitics count; the imperative P2 is the present P3.
        tonicas = {(t, p) for t, p, d in formas
                   if t in TEMPOS_CON_CLITICO and acento_na_raiz_cos_cliticos(talo, d)}
        presente = {(t, p) for t, p in tonicas
                    if t in (P.PRESENTE, P.PRESENTE_SUBX, P.IMPERATIVO) and p in (1, 2, 3, 6)}
        if not tonicas:
            tipo = "atona"
        elif tonicas == presente:
            tipo = "presente"
        elif not presente and not any(t in (P.PRESENTE, P.PRESENTE_SUBX) for t, _, _ in formas):
            tipo = "forte"
        else:
            tipo = "mesturada"
        con_clitico = {(t, p) for t, p, _ in formas if t in TEMPOS_CON_CLITICO and t != P.COPRETERITO}
        if tipo == "forte" and not libres[tipo] and cliticos_acentuados(talo, formas):
            conx, codigo = P.CONX_ACENTO_CON_CLITICO, P.CLASE_ACENTO_CON_CLITICO
        elif tipo == "mesturada" and any(t == P.INFINITIVO for t, _ in con_clitico) and all(
                ((t, p) in tonicas) == P.pide_acento_en_todo_menos_infinitivo(t, p)
                for t, p in con_clitico):
            conx, codigo = P.CONX_IRREGULAR, P.CLASE_ACENTO_MENOS_INFINITIVO
        else:
            for tipo in (tipo, "mesturada", "atona", "presente"):
                if libres[tipo]:
                    break
            else:
                sys.exit("verbos.py: too many kinds of irregular stems for the class codes")
            conx, codigo = P.CONX_IRREGULAR, libres[tipo].pop(0)
        lista.append((conx, codigo, list(formas), talo, None))
        for prefixo, modelo, raiz in chaves:
            por_uso.setdefault((prefixo, modelo), []).append((raiz, conx, codigo, list(formas)))
        if conx == P.CONX_IRREGULAR and acento_segundo_o_clitico(talo, formas):
            monosilabos.append((len(lista) - 1, chaves))
        elif codigo == P.CLASE_ACENTO_MENOS_INFINITIVO:
            segundas.append((len(lista) - 1, chaves, P.CLASE_ACENTO_FORA_DO_PRESENTE))
    # Their second codes come last, so that no other stem's code changes.
    for indice, chaves in monosilabos:
        segundas.append((indice, chaves, codigo_libre(libres, ("presente", "mesturada"))))
    for indice, chaves, tonico in segundas:
        conx, codigo, formas, talo, _ = lista[indice]
        lista[indice] = (conx, codigo, formas, talo, tonico)
        for prefixo, modelo, raiz in chaves:
            por_uso[(prefixo, modelo)].append((raiz, conx, tonico, formas))
    return por_uso, lista


def codigo_libre(libres, tipos):
    for tipo in tipos:
        if libres[tipo]:
            return libres[tipo].pop(0)
    sys.exit("verbos.py: too many kinds of irregular stems for the class codes")


def acento_segundo_o_clitico(talo, formas):
    """A stem whose forms with clitics are one syllable stressed on it (fai,
    fas, fan, hei, sei, desfai): a clitic of one syllable leaves them
    paroxytones (faime, fasme), one of two makes them proparoxytones
    (fáinolo, fánseme). No rule reads the clitic, so such a stem is two rows:
    one with an unstressed code and its endings whose clitic leaves the stem
    unwritten, one with a code of the present and those that write it."""
    con_clitico = [(d, f) for t, _, d in formas if t in TEMPOS_CON_CLITICO
                   for f in (engadir_cliticos(talo + d, c) for c in CLITICOS) if f is not None]
    acentos = {any(c in "áéíóú" for c in f[: len(talo)]) for _, f in con_clitico}
    return acentos == {True, False} and all(raiz_tonica(talo, d) for d, _ in con_clitico)


def acento_na_raiz_cos_cliticos(talo, desinencia):
    """Whether most forms of stem + ending with a clitic write the accent on
    the stem, also when the stem is written with it (í-alle). A one-syllable
    form stressed on its stem mostly does not (faime, fasme: paroxytones);
    those that do go to a second code (acento_segundo_o_clitico)."""
    formas = [engadir_cliticos(talo + desinencia, c) for c in CLITICOS]
    formas = [f for f in formas if f is not None]
    return 2 * sum(1 for f in formas if any(c in "áéíóú" for c in f[: len(talo)])) > len(formas)


def cliticos_acentuados(talo, formas):
    """Whether every form of the stem with a clitic carries a written accent."""
    for tempo, _, desinencia in formas:
        if tempo not in TEMPOS_CON_CLITICO:
            continue
        for clitico in CLITICOS:
            forma = engadir_cliticos(talo + desinencia, clitico)
            if forma is not None and not any(c in "áéíóú" for c in forma):
                return False
    return True


def engadir_irregular(taboas, clases, verbo, prefixo, modelo):
    for raiz, conx, codigo, formas in clases[(prefixo, modelo)]:
        tonicas = [d for t, p, d in formas if raiz_tonica(raiz, d)]
        acentuada = raiz_acentuada(raiz, tonicas[0]) if tonicas else None
        # A stem written with its accent (the í of ía) is a row of its plain
        # spelling, found by the accented one: the analyser reads an accented
        # root by its plain spelling, and a row of its own would hide ir's
        # stem i (írmoslle).
        taboas.raices.append((sen_acentos(raiz), acentuada, verbo.categoria, 0, conx, codigo,
                              verbo.infinitivo))


def engadir_paradigmas_irregulares(taboas, grupos):
    for conx, codigo, formas, talo, tonico in grupos:
        engadir_paradigma(taboas, conx, lambda *_, c=codigo: c, formas, talo,
                          simples=conx == P.CONX_IRREGULAR)
        if tonico is None:
            continue
        # ir's stem i moves only its infinitive P1 and P3: its other forms
        # write the accent by the rule of its own code (ímosme).
        pasa = P.infinitivo_sen_persoa if codigo == P.CLASE_ACENTO_MENOS_INFINITIVO else None
        pasar_as_tonicas(taboas.lecturas, conx, codigo, tonico, pasa)


def pasar_as_tonicas(lecturas, conx, codigo, tonico, pasa=None):
    """The endings with a clitic that write the stem's accent move from the
    stem's code to its second one (acento_segundo_o_clitico), all of them or
    those of the tenses and persons that pasa(tempo, persoa) names."""
    for texto, c, clase in [k for k in lecturas if k[1:] == (conx, codigo)]:
        lista = lecturas[(texto, c, clase)]
        tonicas = [l for l in lista if l[0] == CON_PRONOME and l[3] != TIPO_CON_GUION and l[5]
                   and (pasa is None or pasa(l[2], l[1]))]
        if not tonicas:
            continue
        for l in tonicas:
            Taboas.lectura_de(lecturas, texto, conx, tonico, *l)
        restantes = [l for l in lista if l not in tonicas]
        if restantes:
            lecturas[(texto, c, clase)] = restantes
        else:
            del lecturas[(texto, c, clase)]


def modelo_irregular(verbo):
    """(prefix, model) of an irregular verb, or None."""
    inf = verbo.infinitivo
    if inf in P.NON_COMPOSTOS:
        return None
    if inf == "pór" or inf.endswith("por"):
        return inf[:-3], "poñer"
    if inf in P.IRREGULARES:
        return "", inf
    return prefixo_composto(verbo) or P.COMPOSTOS.get(inf)


def prefixo_composto(verbo):
    """(prefix, model) when the verb is a compound of an irregular model."""
    for modelo, sinal in P.SINAL_COMPOSTO.items():
        for alt in verbo.alternativas:
            if alt.endswith(sinal) and alt != sinal and verbo.infinitivo.endswith(modelo):
                prefixo = verbo.infinitivo[: -len(modelo)]
                if alt == prefixo + sinal:
                    return prefixo, modelo
    return None


def construir(verbos):
    taboas = Taboas()
    omitidos = []
    for conx, paradigma in P.REGULARES.items():
        engadir_paradigma(taboas, conx, clase_regular(conx), triplas(paradigma), REPRESENTANTE[conx])
    engadir_paradigma(taboas, CONX_AOIR, lambda *_: CLASE_AOIR, triplas(P.HIATO["aoír"]), "sa",
                      simples=False)
    engadir_paradigma(taboas, P.CONX_IR_HIATO, lambda *_: "2", triplas(P.HIATO["uír"]), "constr")
    irregulares = OrderedDict()
    for verbo in verbos.values():
        if not verbo.defectivo and modelo_irregular(verbo):
            irregulares[verbo.infinitivo] = modelo_irregular(verbo)
    # A defective verb is carried only when it has the third persons alone
    # (acontecer, ocorrer), which the class codes of the regular roots mark;
    # the stems of the irregular models have no such codes.
    clases, grupos = clases_irregulares(OrderedDict.fromkeys(irregulares.values()))
    engadir_paradigmas_irregulares(taboas, grupos)

    for verbo in verbos.values():
        inf = verbo.infinitivo
        if inf in P.NON_COMPOSTOS or (verbo.defectivo and (
                not verbo.terceira or modelo_irregular(verbo))):
            omitidos.append(inf)  # each has its own gaps
            continue
        if inf in irregulares:
            engadir_irregular(taboas, clases, verbo, *irregulares[inf])
            continue
        if inf.endswith("ír") and len(inf) >= 3 and inf[-3] in "aou":
            engadir_hiato(taboas, verbo)
        elif inf.endswith("ar"):
            engadir_regular(taboas, verbo, P.CONX_AR, omitidos)
        elif inf.endswith(("aer", "oer")):
            engadir_regular(taboas, verbo, P.CONX_ER_VOGAL, omitidos)
        elif inf.endswith("er"):
            engadir_regular(taboas, verbo, P.CONX_ER, omitidos)
        elif inf.endswith("ir"):
            engadir_regular(taboas, verbo, P.CONX_IR, omitidos)
        else:
            omitidos.append(inf)
    podar_lecturas_irregulares(taboas)
    taboas.raices = filas_copulativas(raices_acentuadas_con_guion(
        co_codigo_con_guion(unir_raices(taboas.raices), taboas.lecturas), taboas.lecturas))
    return taboas, omitidos


def podar_lecturas_irregulares(taboas):
    """A code of the irregular stems is shared only by the stems that take the
    same endings, often of one verb. A reading with a clitic that no verb of
    its code can take (cabe + mos: caber has no object) is no reading of
    it; kept, it would make its ending read both ways, and the stem's accent
    would then pass for that reading's (cábemos beside cabemos)."""
    categorias = {}
    for _, _, categoria, _, conx, clase, _ in taboas.raices:
        if conx == P.CONX_IRREGULAR:
            categorias[clase] = categorias.get(clase, "") + categoria
    for chave in [k for k in taboas.lecturas if k[1] == P.CONX_IRREGULAR and k[2] in categorias]:
        letras = set(categorias[chave[2]])
        lista = [l for l in taboas.lecturas[chave]
                 if l[0] != CON_PRONOME or l[3] == TIPO_CON_GUION or set(l[3]) & letras]
        if lista:
            taboas.lecturas[chave] = lista
        else:
            del taboas.lecturas[chave]


def filas_copulativas(raices):
    """A copulative verb takes the neuter o (paréceo). In its category that
    letter would change what the agreement rules ask of a verb with no
    transitive reading (exactly "i", "p" or "ip"), so a root of one without
    a transitive reading gets a second row with the copulative letter alone,
    which pairs only with the endings of that o and is judged there as a verb
    with an object. A transitive verb takes the o already."""
    filas = []
    for raiz in raices:
        categoria = raiz[2]
        if COPULATIVO not in categoria:
            filas.append(raiz)
            continue
        filas.append(raiz[:2] + (categoria.replace(COPULATIVO, ""),) + raiz[3:])
        if TRANSITIVO not in categoria:
            filas.append(raiz[:2] + (COPULATIVO,) + raiz[3:])
    return filas


def co_codigo_con_guion(raices, lecturas):
    """The regular roots that an ending of the older spelling pairs with by
    their position class add the class code of those endings."""
    clases = {}
    for (_, conx, clase), lista in lecturas.items():
        if conx in CONX_CLASE_LIBRE and any(l[3] == TIPO_CON_GUION for l in lista):
            clases.setdefault(conx, set()).update(clase)
    return [r[:5] + (r[5] + CLASE_CON_GUION,) + r[6:] if set(r[5]) & clases.get(r[4], set()) else r
            for r in raices]


def unir_raices(raices):
    """One row per root, conjugation and class: verbs that share a model and
    prefix (pór and poñer, compor and compoñer) share their stems, which as
    several rows would send every form of them through the pairing of
    several verbs."""
    unidas = OrderedDict()
    for fila in raices:
        raiz, acentuada, categoria, modelo, conx, clase, infinitivo = fila
        chave = (raiz, conx, clase)
        if chave in unidas:
            vella = unidas[chave]
            letras = categoria_da_raiz(vella[2] + categoria)
            unidas[chave] = vella[:2] + (letras,) + vella[3:]
        else:
            unidas[chave] = fila
    return list(unidas.values())


def raices_acentuadas_con_guion(raices, lecturas):
    """A root of several rows (comprar and cumprir: compr) pairs with an ending
    by the verb type of each row, which the type of the older spelling's
    endings never passes, hyphen or not. So each older-spelling form on such a
    root is also read with its stressed vowel in a root of its own (comprá +
    lo, vendé + la): one row, found by its accented form, whose endings lo,
    la, los, las have that type, and whose rules ask the accent it has. The
    hyphen decides there as on any other root: comprá-lo is read, comprálo is
    not."""
    compartidas = compartidas_de(raices)
    por_conx_clase = {}
    for (texto, conx, clase), lista in lecturas.items():
        if any(l[3] == TIPO_CON_GUION for l in lista):
            letras = CLASE_CON_GUION if conx in CONX_CLASE_LIBRE else clase
            for letra in letras:
                por_conx_clase.setdefault((conx, letra), set()).add(texto)
    existentes = {r[0] for r in raices}
    novas = OrderedDict()
    for raiz, _, categoria, _, conx, clase, infinitivo in raices:
        if raiz not in compartidas or TRANSITIVO not in categoria:
            continue
        for texto in sorted({t for letra in clase for t in por_conx_clase.get((conx, letra), ())}):
            base = (raiz + texto)[: -len(next(c for c in ("los", "las", "lo", "la") if texto.endswith(c)))]
            propia = sen_acentos(base)
            if propia in existentes or propia == base:
                continue
            novas.setdefault((propia, conx),
                             (propia, base, TRANSITIVO, 0, conx, CLASE_RAIZ_CON_GUION, infinitivo))
    for propia, _, _, _, conx, codigo, _ in novas.values():
        for pronome in OBXECTO_DIRECTO:
            # the tense and person of the older spelling's rows whose rules
            # ask a stressed root in every conjugation (rows with t, P2)
            Taboas.lectura_de(lecturas, "l" + pronome, conx, codigo, CON_PRONOME, 2, P.PRESENTE,
                              TIPO_CON_GUION, CON_CLITICO, True)
    return raices + list(novas.values())


def filas_desinencias(taboas):
    """One row per ending reading. An ending that one root takes with the stress
    on the root and without it (cantala, cántala) becomes one ambiguous row, with
    the unstressed reading and the classes of all. The roots of a regular verb
    take every position class, so its readings are judged together; each class
    of the irregular stems is a stem of its own."""
    grupos = OrderedDict()
    antigas = OrderedDict()
    for (texto, conx, clase), lecturas in taboas.lecturas.items():
        chave = (texto, conx, clase if conx == P.CONX_IRREGULAR else "")
        for l in lecturas:
            if l[3] == TIPO_CON_GUION:
                antigas.setdefault(texto, []).append((conx, clase, l))
            else:
                grupos.setdefault(chave, []).append((clase, l))
    # An ending of the older spelling that is also a current one (saí-lo,
    # saílo) can be one row only: the hyphen is asked of both.
    for chave in [k for k in grupos if k[0] in antigas]:
        antigas[chave[0]].extend((chave[1], clase, l) for clase, l in grupos.pop(chave))
    filas = []
    for (texto, conx, _), lecturas in grupos.items():
        # A plain form counts as written without an accent on its root,
        # stressed or not (irmos, and ir + mos: irmos); the hiatus roots'
        # accent (actúo) is the rules' business, not the row's.
        atonas = sorted(((c, l) for c, l in lecturas if not l[5] or l[0] == SEN_PRONOME),
                        key=lambda x: (x[1][2], x[1][1]))
        # The -ir rules ask a stressed root of an ambiguous subjunctive ending;
        # there the two readings stay apart, the plain one last (partamos).
        if atonas and len(atonas) < len(lecturas) and not (
                conx == P.CONX_IR and atonas[0][1][2] == P.PRESENTE_SUBX):
            clase_atona, atona = atonas[0]  # the first tense and person written without the accent
            # Every position of the readings, but the third-person code only
            # when the reading kept is a third person (chover has no -amos).
            terceiras = set(P.CLASE_TERCEIRA.values())
            clase = "".join(sorted({c for clase, _ in lecturas for c in clase if c not in terceiras}
                                   | {c for c in clase_atona if c in terceiras}))
            tipos = ordenar_tipos({c for _, l in lecturas for c in l[3]})
            composicion = SIMPLE if any(l[0] == SEN_PRONOME for _, l in lecturas) else CON_CLITICO
            filas.append((texto, conx, AMBIGUA, atona[1], atona[2], tipos, composicion, clase))
            continue
        for clase, (pronome, persoa, tempo, tipo, composicion, _) in sorted(lecturas, key=lambda x: -x[1][0]):
            filas.append((texto, conx, pronome, persoa, tempo, tipo, composicion, clase))
    # Rows that differ only in their conjugation become one row with both codes.
    unidas = OrderedDict()
    for texto, conx, pronome, persoa, tempo, tipo, composicion, clase in filas:
        chave = (texto, pronome, persoa, tempo, tipo, composicion, clase)
        if chave in unidas:
            if conx not in unidas[chave]:
                unidas[chave] = "".join(sorted(unidas[chave] + conx))
        else:
            unidas[chave] = conx
    modernas = [(k[0], conx, k[1], k[2], k[3], k[4], k[5], k[6]) for k, conx in unidas.items()]
    return modernas + filas_con_guion(antigas)


def filas_con_guion(antigas):
    """One row per ending of the older spelling. Its verb type agrees only
    after a hyphen, and the pairing of the verb rows asks the verb type of
    every row of an ending that has several: so each such ending is one row,
    with every conjugation and class of its readings, the regular ones as
    CLASE_CON_GUION (on an ending with an accent the agreement rules ask no
    tense or person)."""
    filas = []
    for texto, lecturas in antigas.items():
        conx = "".join(sorted({c for c, _, _ in lecturas}))
        clase = "".join(sorted({letra for c, k, l in lecturas
                                for letra in (CLASE_CON_GUION if l[3] == TIPO_CON_GUION
                                              and c in CONX_CLASE_LIBRE
                                              and k != CLASE_RAIZ_CON_GUION else k)}))
        pronome, persoa, tempo, _, composicion, _ = lecturas[0][2]
        filas.append((texto, conx, pronome, persoa, tempo, TIPO_CON_GUION, composicion, clase))
    return filas


def acento_requirido(conx, modelo, pronome, tempo, persoa, desinencia):
    """The root's accent that the agreement rules ask of a plain ending:
    True accented, False plain. Only the rows without a clitic are asked."""
    hiato = (conx == P.CONX_AR or conx == P.CONX_IR) and modelo == 1
    if hiato and not any(c in "áéíóú" for c in desinencia):
        return tempo in (P.PRESENTE, P.PRESENTE_SUBX) and persoa in (1, 2, 3, 6)
    return False


def formas_sen_cliticos(taboas, filas):
    """Every plain root + ending that the tables declare valid."""
    por_conx_clase = {}
    for texto, conx, pronome, persoa, tempo, tipo, composicion, clase in filas:
        if composicion != SIMPLE:
            continue
        for c in conx:
            for letra in clase:
                por_conx_clase.setdefault((c, letra), []).append((texto, pronome, persoa, tempo))
    formas = OrderedDict()
    for raiz, acentuada, categoria, modelo, conx, clase, infinitivo in taboas.raices:
        for letra in clase:
            for texto, pronome, persoa, tempo in por_conx_clase.get((conx, letra), []):
                acento = acento_requirido(conx, modelo, pronome, tempo, persoa, texto)
                r = acentuada if acento else raiz
                if r is None:
                    continue
                formas.setdefault(r + texto, (r, texto, infinitivo))
    return formas


def formas_con_cliticos(taboas, filas):
    """The strings of the accent-twin check, "string<TAB>kind": "c" for a root
    of each kind of verb row (conjugation, class, model, accented root,
    category, shared root) with every ending with clitics that its codes pair
    with, written with the plain root and with the accented one; "g" for every
    root with the endings of the older spelling, written without the hyphen."""
    por_conx_clase = {}
    for texto, conx, pronome, persoa, tempo, tipo, composicion, clase in filas:
        if pronome == SEN_PRONOME:
            continue
        for c in conx:
            for letra in clase:
                por_conx_clase.setdefault((c, letra), OrderedDict())[texto] = tipo == TIPO_CON_GUION
    compartidas = compartidas_de(taboas.raices)
    vistas = set()
    formas = OrderedDict()
    for raiz, acentuada, categoria, modelo, conx, clase, _ in taboas.raices:
        clave = (conx, clase, modelo, acentuada is None, categoria, raiz in compartidas)
        representante = clave not in vistas
        vistas.add(clave)
        for letra in clase:
            for texto, con_guion in por_conx_clase.get((conx, letra), {}).items():
                if con_guion:
                    formas.setdefault(raiz + texto, "g")
                elif representante:
                    for r in (raiz, acentuada):
                        if r is not None:
                            formas.setdefault(r + texto, "c")
    return formas


def compartidas_de(raices):
    contas = {}
    for r in raices:
        contas[r[0]] = contas.get(r[0], 0) + 1
    return {r for r, n in contas.items() if n > 1}


def escribir(ruta, filas):
    def campo(v):
        return "\\N" if v is None else str(v)

    with open(ruta, "w", encoding="utf-8") as f:
        for fila in filas:
            f.write("\t".join(campo(v) for v in fila) + "\n")


def filas_dubidas(taboas):
    raices = OrderedDict()
    for r in taboas.raices:
        raices.setdefault(r[0], []).append(r)
    filas = []
    for erronea, valida, conx_inicial in RAICES_DUBIDOSAS:
        if valida not in raices:
            continue
        # The verb of the wrong root's conjugation when the valid root has
        # several (fix: facer and fixar).
        r = next((r for r in raices[valida] if r[4] == conx_inicial), raices[valida][0])
        acentuada = r[1] if r[1] != valida else None
        filas.append((erronea, 0, valida, acentuada, conx_inicial, int(r[4])))
    for erronea, valida, conx in DESINENCIAS_DUBIDOSAS:
        filas.append((erronea, 1, valida, None, conx, int(conx)))
    return filas


def main():
    if len(sys.argv) != 3:
        sys.exit("uso: verbos.py DICIONARIO.dic CARTAFOL")
    dicionario, saida = sys.argv[1], sys.argv[2]
    os.makedirs(saida, exist_ok=True)
    verbos = ler_dicionario(dicionario)
    taboas, omitidos = construir(verbos)
    desinencias = filas_desinencias(taboas)
    dubidas = filas_dubidas(taboas)
    formas = formas_sen_cliticos(taboas, desinencias)
    escribir(os.path.join(saida, "raices.tsv"), [r[:6] for r in taboas.raices])
    escribir(os.path.join(saida, "desinencias.tsv"), desinencias)
    escribir(os.path.join(saida, "dubidas.tsv"), dubidas)
    escribir(os.path.join(saida, "formas.tsv"), [(f,) + v for f, v in formas.items()])
    escribir(os.path.join(saida, "cliticas.tsv"), formas_con_cliticos(taboas, desinencias).items())
    escribir(os.path.join(saida, "omitidos.txt"), [(v,) for v in omitidos])
    print(f"verbos: {len(verbos)} no dicionario, {len(omitidos)} sen modelo; "
          f"{len(taboas.raices)} raices, {len(desinencias)} desinencias, {len(dubidas)} dubidas")


if __name__ == "__main__":
    main()
