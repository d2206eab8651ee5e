"""Where the stress of a Galician word lies and where it is written.

Enough of the spelling rules to move the stress mark when a clitic is added
to a verb form (canta + me gives cántame, cantamos + o gives cantámolo) and
to find the stressed vowel of a root.
"""

from verbos_paradigmas import SEN_ACENTO

VOGAIS = set("aeiouáéíóúü")
FORTES = set("aeoáéó")
ACENTUADAS = set("áéíóú")
CON_ACENTO = str.maketrans("aeiou", "áéíóú")
DITONGOS_DECRECENTES = ("ai", "ei", "oi", "ui", "au", "eu", "iu", "ou")


def _vogal(palabra, i):
    """A vowel that makes a syllable: the u of qu and gu before e or i is silent."""
    c = palabra[i]
    if c not in VOGAIS:
        return False
    if c == "u" and i > 0 and palabra[i - 1] in "qg" and i + 1 < len(palabra) and palabra[i + 1] in "eiéí":
        return False
    return True


def nucleos(palabra):
    """The syllable nuclei as lists of indexes of their vowels."""
    resultado = []
    actual = []
    for i in range(len(palabra)):
        if not _vogal(palabra, i):
            if actual:
                resultado.append(actual)
                actual = []
            continue
        c = palabra[i]
        if actual:
            anterior = palabra[actual[-1]]
            # Two strong vowels, or an accented weak one, stand in hiatus.
            hiato = (c in FORTES and anterior in FORTES) or c in "íú" or anterior in "íú"
            # After a diphthong a strong vowel opens a new syllable (sai-a).
            if hiato or (len(actual) >= 2 and c in FORTES):
                resultado.append(actual)
                actual = []
        actual.append(i)
    if actual:
        resultado.append(actual)
    return resultado


def _vogal_tonica_do_nucleo(palabra, nucleo):
    for i in nucleo:
        if palabra[i] in ACENTUADAS:
            return i
    fortes = [i for i in nucleo if palabra[i] in FORTES]
    if fortes:
        return fortes[0]
    # iu: the i (partíuno); ui: the u, a falling diphthong (púidenme)
    return nucleo[0] if palabra[nucleo[0]] in "uú" and len(nucleo) > 1 else next(
        (i for i in nucleo if palabra[i] in "ií"), nucleo[-1])


def tonica(palabra):
    """Index of the stressed vowel, by the written accent or by the rules."""
    for i, c in enumerate(palabra):
        if c in ACENTUADAS:
            return i
    ns = nucleos(palabra)
    if not ns:
        return None
    if len(ns) == 1:
        return _vogal_tonica_do_nucleo(palabra, ns[0])
    grave = palabra[-1] in VOGAIS or palabra[-1] in "ns"
    if palabra.endswith(DITONGOS_DECRECENTES) or palabra[:-1].endswith(DITONGOS_DECRECENTES) and palabra[-1] in "ns":
        grave = False
    return _vogal_tonica_do_nucleo(palabra, ns[-2] if grave else ns[-1])


def precisa_acento(palabra, i):
    """Whether the stressed vowel at i takes a written accent."""
    ns = nucleos(palabra)
    posicion = next(k for k, n in enumerate(ns) if i in n)
    desde_final = len(ns) - 1 - posicion
    c = palabra[i]
    if c in "iuíú":
        veciñas = [palabra[j] for j in (i - 1, i + 1) if 0 <= j < len(palabra)]
        if any(v in FORTES for v in veciñas):
            return True  # hiatus: saía, actúo
    if len(ns) == 1:
        return False
    if desde_final >= 2:
        return True
    final_vogal_n_s = palabra[-1] in VOGAIS or palabra[-1] in "ns"
    ditongo_final = palabra.endswith(DITONGOS_DECRECENTES) or (
        palabra[:-1].endswith(DITONGOS_DECRECENTES) and palabra[-1] in "ns")
    if desde_final == 0:
        return final_vogal_n_s and not ditongo_final
    return not final_vogal_n_s


def acentuar(palabra, i):
    """The word with its stress on i, written or not as the rules say. An
    accented i or u beside another vowel marks a hiatus that the letters alone
    do not show (constr-uír): it keeps its accent (construílo, construírme)."""
    if palabra[i] in "íú" and any(0 <= j < len(palabra) and palabra[j] in VOGAIS for j in (i - 1, i + 1)):
        return palabra
    sen = palabra[:i] + palabra[i].translate(SEN_ACENTO) + palabra[i + 1:]
    if precisa_acento(sen, i):
        return sen[:i] + sen[i].translate(CON_ACENTO) + sen[i + 1:]
    return sen


def con_acento_en(texto, i):
    return texto[:i] + texto[i].translate(CON_ACENTO) + texto[i + 1:]


def sen_acentos(texto):
    return texto.translate(SEN_ACENTO)
