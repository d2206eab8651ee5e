"""Galician conjugation as data: the codes of the verb tables, the regular
paradigms, the stem alternations and the irregular models.

Every table here is read by verbos.py, which turns it into rows of
"VERBOS C1C2C3C4C5", "xdesinencias do mundo mundial" and "dubidas verbos".
data/README.md explains the codes.
"""

# Conjugation codes ("conxugacion" of roots and endings).
CONX_AR = "1"  # cantar
CONX_ER = "2"  # comer
CONX_IR = "3"  # partir
CONX_IR_HIATO = "4"  # construír: the infinitive carries í
CONX_IRREGULAR = "5"  # ser, ter, facer... and their compounds
CONX_ER_VOGAL = "6"  # caer, roer: -er after a vowel, with the hiatus accent

# Tense codes ("tempo verbal").
PRESENTE = 1
COPRETERITO = 2
PRETERITO = 3
ANTEPRETERITO = 4
FUTURO = 5
POSPRETERITO = 6
PRESENTE_SUBX = 7
PRETERITO_SUBX = 8
INFINITIVO = 9  # the inflected infinitive; persoa 1 also stands for the plain one
FUTURO_SUBX = 10
IMPERATIVO = 11
XERUNDIO = 12
PARTICIPIO = 13

TEMPOS_PERSOAIS = [
    PRESENTE, COPRETERITO, PRETERITO, ANTEPRETERITO, FUTURO, POSPRETERITO,
    PRESENTE_SUBX, PRETERITO_SUBX, INFINITIVO, FUTURO_SUBX,
]

# Regular endings, one text of six persons per tense ("-" where none).
REGULARES = {
    CONX_AR: {
        PRESENTE: "o as a amos ades an",
        COPRETERITO: "aba abas aba abamos abades aban",
        PRETERITO: "ei aches ou amos astes aron",
        ANTEPRETERITO: "ara aras ara aramos arades aran",
        FUTURO: "arei arás ará aremos aredes arán",
        POSPRETERITO: "aría arías aría ariamos ariades arían",
        PRESENTE_SUBX: "e es e emos edes en",
        PRETERITO_SUBX: "ase ases ase ásemos ásedes asen",
        INFINITIVO: "ar ares ar armos ardes aren",
        FUTURO_SUBX: "ar ares ar armos ardes aren",
        IMPERATIVO: "- a - - ade -",
        XERUNDIO: "ando",
        PARTICIPIO: "ado ada ados adas",
    },
    CONX_ER: {
        PRESENTE: "o es e emos edes en",
        COPRETERITO: "ía ías ía iamos iades ían",
        PRETERITO: "ín iches eu emos estes eron",
        ANTEPRETERITO: "era eras era eramos erades eran",
        FUTURO: "erei erás erá eremos eredes erán",
        POSPRETERITO: "ería erías ería eriamos eriades erían",
        PRESENTE_SUBX: "a as a amos ades an",
        PRETERITO_SUBX: "ese eses ese ésemos ésedes esen",
        INFINITIVO: "er eres er ermos erdes eren",
        FUTURO_SUBX: "er eres er ermos erdes eren",
        IMPERATIVO: "- e - - ede -",
        XERUNDIO: "endo",
        PARTICIPIO: "ido ida idos idas",
    },
    CONX_IR: {
        PRESENTE: "o es e imos ides en",
        COPRETERITO: "ía ías ía iamos iades ían",
        PRETERITO: "ín iches iu imos istes iron",
        ANTEPRETERITO: "ira iras ira iramos irades iran",
        FUTURO: "irei irás irá iremos iredes irán",
        POSPRETERITO: "iría irías iría iriamos iriades irían",
        PRESENTE_SUBX: "a as a amos ades an",
        PRETERITO_SUBX: "ise ises ise ísemos ísedes isen",
        INFINITIVO: "ir ires ir irmos irdes iren",
        FUTURO_SUBX: "ir ires ir irmos irdes iren",
        IMPERATIVO: "- e - - ide -",
        XERUNDIO: "indo",
        PARTICIPIO: "ido ida idos idas",
    },
}

# -er after a vowel: the i of the ending stands in hiatus (caíches, roído).
REGULARES[CONX_ER_VOGAL] = {
    **REGULARES[CONX_ER],
    PRETERITO: "ín íches eu emos estes eron",
    PARTICIPIO: "ído ída ídos ídas",
}

# A few verbs whose root vowel stands in hiatus, which the spelling of the
# infinitive does not show: their stressed root.
RAIZ_EN_HIATO = {"reunir": "reún"}
# Verbs whose ui is a diphthong although the dictionary marks the stressed í (cuido).
RAIZ_EN_DITONGO = {"cuidar", "cuitar", "triunfar"}

# Verbs in -ír after a vowel. The root ends before the vowel that the
# ending keeps (sa-ír, o-ír, constr-uír), so the hiatus accent lies in the ending.
HIATO = {
    # saír, oír: the root ends in a or o.
    "aoír": {
        PRESENTE: "io es e ímos ídes en",
        COPRETERITO: "ía ías ía iamos iades ían",
        PRETERITO: "ín íches íu ímos ístes íron",
        ANTEPRETERITO: "íra íras íra iramos irades íran",
        FUTURO: "irei irás irá iremos iredes irán",
        POSPRETERITO: "iría irías iría iriamos iriades irían",
        PRESENTE_SUBX: "ia ias ia iamos iades ian",
        PRETERITO_SUBX: "íse íses íse ísemos ísedes ísen",
        INFINITIVO: "ír íres ír írmos írdes íren",
        FUTURO_SUBX: "ír íres ír írmos írdes íren",
        IMPERATIVO: "- e - - íde -",
        XERUNDIO: "índo",
        PARTICIPIO: "ído ída ídos ídas",
    },
    # construír: the u belongs to the ending.
    "uír": {
        PRESENTE: "úo úes úe uímos uídes úen",
        COPRETERITO: "uía uías uía uíamos uíades uían",
        PRETERITO: "uín uíches uíu uímos uístes uíron",
        ANTEPRETERITO: "uíra uíras uíra uiramos uirades uíran",
        FUTURO: "uirei uirás uirá uiremos uiredes uirán",
        POSPRETERITO: "uiría uirías uiría uiriamos uiriades uirían",
        PRESENTE_SUBX: "úa úas úa uamos uades úan",
        PRETERITO_SUBX: "uíse uíses uíse uísemos uísedes uísen",
        INFINITIVO: "uír uíres uír uírmos uírdes uíren",
        FUTURO_SUBX: "uír uíres uír uírmos uírdes uíren",
        IMPERATIVO: "- úe - - uíde -",
        XERUNDIO: "uíndo",
        PARTICIPIO: "uído uída uídos uídas",
    },
}

# Class codes of regular roots and endings: where in the paradigm an ending
# stands decides which spelling of the root it takes.
CLASE_NORMAL = "1"  # the root as in the infinitive
CLASE_ALTERNA = "2"  # -ar before e (busqu-e); -er/-ir before a or o (venz-o)
CLASE_RIZOTONICA = "3"  # -er/-ir present es, e, en (pid-es, sob-e)


# Impersonal and defective verbs (chover, ocorrer) have only the third persons
# and the forms without person; those endings carry a second code for the same
# position, and the roots of these verbs take only the second codes.
CLASE_TERCEIRA = {CLASE_NORMAL: "4", CLASE_ALTERNA: "5", CLASE_RIZOTONICA: "6"}


def clase_posicion(conxugacion, tempo, persoa, desinencia):
    if conxugacion == CONX_AR:
        return CLASE_ALTERNA if desinencia[0] in "eé" else CLASE_NORMAL
    if desinencia[0] in "ao":
        return CLASE_ALTERNA
    if tempo in (PRESENTE, IMPERATIVO) and persoa in (2, 3, 6):
        return CLASE_RIZOTONICA
    return CLASE_NORMAL


# -er after a vowel: the agreement rules check the root's accent before a
# clitic only for the classes "¿" and "?". The root as in the infinitive
# (ca-es, ca-e) takes the first, the root before a or o (cai-o) the second; a
# verb with third persons only would need two codes more, which there are not.
CLASES_ER_VOGAL = {CLASE_NORMAL: "¿", CLASE_RIZOTONICA: "¿", CLASE_ALTERNA: "?"}


def clase_desinencia(conxugacion, tempo, persoa, desinencia):
    clase = clase_posicion(conxugacion, tempo, persoa, desinencia)
    if conxugacion == CONX_ER_VOGAL:
        return CLASES_ER_VOGAL[clase]
    if persoa in (3, 6) and tempo != IMPERATIVO:
        clase += CLASE_TERCEIRA[clase]
    return clase


# Spelling of the root before an ending of class 2 (the last letters change).
ORTOGRAFIA_AR = [("gu", "gü"), ("c", "qu"), ("g", "gu"), ("z", "c")]
ORTOGRAFIA_ER_IR = [("qu", "c"), ("gu", "g"), ("c", "z"), ("a", "ai"), ("o", "oi")]  # cai-o, roi-a

# Vowel alternations of -ir verbs. The dictionary names the other stem
# ("pidir" beside "pedir"); the kind says which positions take it.
#   pedir:  the other stem in every position where the stress is on the root
#   sentir: only before a or o (sinto, sinta)
#   subir:  only in the present es, e, en (sobes, sobe, soben)
ALTERNANCIAS = {
    "pedir": {CLASE_ALTERNA, CLASE_RIZOTONICA},
    "sentir": {CLASE_ALTERNA},
    "subir": {CLASE_RIZOTONICA},
}

# Irregular models. Each tense lists six forms ("-" where none), cut as
# "stem|ending", two forms of one person apart by "/" (pór and poñer share
# the model); a one-letter form (é) has no cut and no row. The stems of all
# models that take the same set of endings share one class code, chosen among
# the codes whose agreement rules fit where the stress of their forms lies
# (see CLASES_IRREXULARES).
IRREGULARES = {
    "ser": {
        PRESENTE: "s|ou e|s é s|omos s|odes s|on",
        COPRETERITO: "er|a er|as er|a er|amos er|ades er|an",
        PRETERITO: "f|un f|uches f|oi f|omos f|ostes f|oron",
        ANTEPRETERITO: "f|ora f|oras f|ora f|oramos f|orades f|oran",
        FUTURO: "s|erei s|erás s|erá s|eremos s|eredes s|erán",
        POSPRETERITO: "s|ería s|erías s|ería s|eriamos s|eriades s|erían",
        PRESENTE_SUBX: "sex|a sex|as sex|a sex|amos sex|ades sex|an",
        PRETERITO_SUBX: "f|ose f|oses f|ose f|ósemos f|ósedes f|osen",
        INFINITIVO: "s|er s|eres s|er s|ermos s|erdes s|eren",
        FUTURO_SUBX: "f|or f|ores f|or f|ormos f|ordes f|oren",
        IMPERATIVO: "- s|é - - s|ede -",
        XERUNDIO: "s|endo",
        PARTICIPIO: "s|ido",
    },
    "estar": {
        PRESENTE: "est|ou est|ás est|á est|amos est|ades est|án",
        COPRETERITO: "est|aba est|abas est|aba est|abamos est|abades est|aban",
        PRETERITO: "estiv|en estiv|eches estiv|o estiv|emos estiv|estes estiv|eron",
        ANTEPRETERITO: "estiv|era estiv|eras estiv|era estiv|eramos estiv|erades estiv|eran",
        FUTURO: "est|arei est|arás est|ará est|aremos est|aredes est|arán",
        POSPRETERITO: "est|aría est|arías est|aría est|ariamos est|ariades est|arían",
        PRESENTE_SUBX: "este|a este|as este|a este|amos este|ades este|an",
        PRETERITO_SUBX: "estiv|ese estiv|eses estiv|ese estiv|ésemos estiv|ésedes estiv|esen",
        INFINITIVO: "est|ar est|ares est|ar est|armos est|ardes est|aren",
        FUTURO_SUBX: "estiv|er estiv|eres estiv|er estiv|ermos estiv|erdes estiv|eren",
        IMPERATIVO: "- est|á - - est|ade -",
        XERUNDIO: "est|ando",
        PARTICIPIO: "est|ado",
    },
    "ir": {
        PRESENTE: "v|ou v|as v|ai i|mos i|des v|an",
        COPRETERITO: "í|a í|as í|a i|amos i|ades í|an",
        PRETERITO: "f|un f|uches f|oi f|omos f|ostes f|oron",
        ANTEPRETERITO: "f|ora f|oras f|ora f|oramos f|orades f|oran",
        FUTURO: "ir|ei ir|ás ir|á ir|emos ir|edes ir|án",
        POSPRETERITO: "ir|ía ir|ías ir|ía ir|iamos ir|iades ir|ían",
        PRESENTE_SUBX: "vai|a vai|as vai|a vai|amos vai|ades vai|an",
        PRETERITO_SUBX: "f|ose f|oses f|ose f|ósemos f|ósedes f|osen",
        INFINITIVO: "i|r i|res i|r i|rmos i|rdes i|ren",
        FUTURO_SUBX: "f|or f|ores f|or f|ormos f|ordes f|oren",
        IMPERATIVO: "- v|ai - - i|de -",
        XERUNDIO: "i|ndo",
        PARTICIPIO: "i|do",
    },
    "ter": {
        PRESENTE: "teñ|o t|es t|en t|emos t|edes t|eñen",
        COPRETERITO: "t|iña t|iñas t|iña t|iñamos t|iñades t|iñan",
        PRETERITO: "tiv|en tiv|eches tiv|o tiv|emos tiv|estes tiv|eron",
        ANTEPRETERITO: "tiv|era tiv|eras tiv|era tiv|eramos tiv|erades tiv|eran",
        FUTURO: "t|erei t|erás t|erá t|eremos t|eredes t|erán",
        POSPRETERITO: "t|ería t|erías t|ería t|eriamos t|eriades t|erían",
        PRESENTE_SUBX: "teñ|a teñ|as teñ|a teñ|amos teñ|ades teñ|an",
        PRETERITO_SUBX: "tiv|ese tiv|eses tiv|ese tiv|ésemos tiv|ésedes tiv|esen",
        INFINITIVO: "t|er t|eres t|er t|ermos t|erdes t|eren",
        FUTURO_SUBX: "tiv|er tiv|eres tiv|er tiv|ermos tiv|erdes tiv|eren",
        IMPERATIVO: "- t|en - - t|ede -",
        XERUNDIO: "t|endo",
        PARTICIPIO: "t|ido",
    },
    "haber": {
        PRESENTE: "he|i h|as h|a h|abemos h|abedes h|an",
        COPRETERITO: "hab|ía hab|ías hab|ía hab|iamos hab|iades hab|ían",
        PRETERITO: "houb|en houb|eches houb|o houb|emos houb|estes houb|eron",
        ANTEPRETERITO: "houb|era houb|eras houb|era houb|eramos houb|erades houb|eran",
        FUTURO: "hab|erei hab|erás hab|erá hab|eremos hab|eredes hab|erán",
        POSPRETERITO: "hab|ería hab|erías hab|ería hab|eriamos hab|eriades hab|erían",
        PRESENTE_SUBX: "hax|a hax|as hax|a hax|amos hax|ades hax|an",
        PRETERITO_SUBX: "houb|ese houb|eses houb|ese houb|ésemos houb|ésedes houb|esen",
        INFINITIVO: "hab|er hab|eres hab|er hab|ermos hab|erdes hab|eren",
        FUTURO_SUBX: "houb|er houb|eres houb|er houb|ermos houb|erdes houb|eren",
        XERUNDIO: "hab|endo",
        PARTICIPIO: "hab|ido",
    },
    "facer": {
        PRESENTE: "fag|o fa|s fa|i fac|emos fac|edes fa|n",
        COPRETERITO: "fac|ía fac|ías fac|ía fac|iamos fac|iades fac|ían",
        PRETERITO: "fix|en fix|eches fix|o fix|emos fix|estes fix|eron",
        ANTEPRETERITO: "fix|era fix|eras fix|era fix|eramos fix|erades fix|eran",
        FUTURO: "far|ei far|ás far|á far|emos far|edes far|án",
        POSPRETERITO: "far|ía far|ías far|ía far|iamos far|iades far|ían",
        PRESENTE_SUBX: "fag|a fag|as fag|a fag|amos fag|ades fag|an",
        PRETERITO_SUBX: "fix|ese fix|eses fix|ese fix|ésemos fix|ésedes fix|esen",
        INFINITIVO: "fac|er fac|eres fac|er fac|ermos fac|erdes fac|eren",
        FUTURO_SUBX: "fix|er fix|eres fix|er fix|ermos fix|erdes fix|eren",
        IMPERATIVO: "- fa|i - - fac|ede -",
        XERUNDIO: "fac|endo",
        PARTICIPIO: "feit|o feit|a feit|os feit|as",
    },
    "dicir": {
        PRESENTE: "dig|o d|is d|i dic|imos dic|ides d|in",
        COPRETERITO: "dic|ía dic|ías dic|ía dic|iamos dic|iades dic|ían",
        PRETERITO: "dix|en dix|eches dix|o dix|emos dix|estes dix|eron",
        ANTEPRETERITO: "dix|era dix|eras dix|era dix|eramos dix|erades dix|eran",
        FUTURO: "dir|ei dir|ás dir|á dir|emos dir|edes dir|án",
        POSPRETERITO: "dir|ía dir|ías dir|ía dir|iamos dir|iades dir|ían",
        PRESENTE_SUBX: "dig|a dig|as dig|a dig|amos dig|ades dig|an",
        PRETERITO_SUBX: "dix|ese dix|eses dix|ese dix|ésemos dix|ésedes dix|esen",
        INFINITIVO: "dic|ir dic|ires dic|ir dic|irmos dic|irdes dic|iren",
        FUTURO_SUBX: "dix|er dix|eres dix|er dix|ermos dix|erdes dix|eren",
        IMPERATIVO: "- d|i - - dic|ide -",
        XERUNDIO: "dic|indo",
        PARTICIPIO: "dit|o dit|a dit|os dit|as",
    },
    "poder": {
        PRESENTE: "pod|o pod|es pod|e pod|emos pod|edes pod|en",
        COPRETERITO: "pod|ía pod|ías pod|ía pod|iamos pod|iades pod|ían",
        PRETERITO: "puid|en puid|eches puid|o puid|emos puid|estes puid|eron",
        ANTEPRETERITO: "puid|era puid|eras puid|era puid|eramos puid|erades puid|eran",
        FUTURO: "pod|erei pod|erás pod|erá pod|eremos pod|eredes pod|erán",
        POSPRETERITO: "pod|ería pod|erías pod|ería pod|eriamos pod|eriades pod|erían",
        PRESENTE_SUBX: "poid|a poid|as poid|a poid|amos poid|ades poid|an",
        PRETERITO_SUBX: "puid|ese puid|eses puid|ese puid|ésemos puid|ésedes puid|esen",
        INFINITIVO: "pod|er pod|eres pod|er pod|ermos pod|erdes pod|eren",
        FUTURO_SUBX: "puid|er puid|eres puid|er puid|ermos puid|erdes puid|eren",
        XERUNDIO: "pod|endo",
        PARTICIPIO: "pod|ido",
    },
    "querer": {
        PRESENTE: "quer|o quer|es quer|e quer|emos quer|edes quer|en",
        COPRETERITO: "quer|ía quer|ías quer|ía quer|iamos quer|iades quer|ían",
        PRETERITO: "quix|en quix|eches quix|o quix|emos quix|estes quix|eron",
        ANTEPRETERITO: "quix|era quix|eras quix|era quix|eramos quix|erades quix|eran",
        FUTURO: "quer|erei quer|erás quer|erá quer|eremos quer|eredes quer|erán",
        POSPRETERITO: "quer|ería quer|erías quer|ería quer|eriamos quer|eriades quer|erían",
        PRESENTE_SUBX: "queir|a queir|as queir|a queir|amos queir|ades queir|an",
        PRETERITO_SUBX: "quix|ese quix|eses quix|ese quix|ésemos quix|ésedes quix|esen",
        INFINITIVO: "quer|er quer|eres quer|er quer|ermos quer|erdes quer|eren",
        FUTURO_SUBX: "quix|er quix|eres quix|er quix|ermos quix|erdes quix|eren",
        IMPERATIVO: "- quer|e - - quer|ede -",
        XERUNDIO: "quer|endo",
        PARTICIPIO: "quer|ido",
    },
    "saber": {
        PRESENTE: "se|i sab|es sab|e sab|emos sab|edes sab|en",
        COPRETERITO: "sab|ía sab|ías sab|ía sab|iamos sab|iades sab|ían",
        PRETERITO: "soub|en soub|eches soub|o soub|emos soub|estes soub|eron",
        ANTEPRETERITO: "soub|era soub|eras soub|era soub|eramos soub|erades soub|eran",
        FUTURO: "sab|erei sab|erás sab|erá sab|eremos sab|eredes sab|erán",
        POSPRETERITO: "sab|ería sab|erías sab|ería sab|eriamos sab|eriades sab|erían",
        PRESENTE_SUBX: "saib|a saib|as saib|a saib|amos saib|ades saib|an",
        PRETERITO_SUBX: "soub|ese soub|eses soub|ese soub|ésemos soub|ésedes soub|esen",
        INFINITIVO: "sab|er sab|eres sab|er sab|ermos sab|erdes sab|eren",
        FUTURO_SUBX: "soub|er soub|eres soub|er soub|ermos soub|erdes soub|eren",
        IMPERATIVO: "- sab|e - - sab|ede -",
        XERUNDIO: "sab|endo",
        PARTICIPIO: "sab|ido",
    },
    "caber": {
        PRESENTE: "caib|o cab|es cab|e cab|emos cab|edes cab|en",
        COPRETERITO: "cab|ía cab|ías cab|ía cab|iamos cab|iades cab|ían",
        PRETERITO: "coub|en coub|eches coub|o coub|emos coub|estes coub|eron",
        ANTEPRETERITO: "coub|era coub|eras coub|era coub|eramos coub|erades coub|eran",
        FUTURO: "cab|erei cab|erás cab|erá cab|eremos cab|eredes cab|erán",
        POSPRETERITO: "cab|ería cab|erías cab|ería cab|eriamos cab|eriades cab|erían",
        PRESENTE_SUBX: "caib|a caib|as caib|a caib|amos caib|ades caib|an",
        PRETERITO_SUBX: "coub|ese coub|eses coub|ese coub|ésemos coub|ésedes coub|esen",
        INFINITIVO: "cab|er cab|eres cab|er cab|ermos cab|erdes cab|eren",
        FUTURO_SUBX: "coub|er coub|eres coub|er coub|ermos coub|erdes coub|eren",
        XERUNDIO: "cab|endo",
        PARTICIPIO: "cab|ido",
    },
    "traer": {
        PRESENTE: "tra|io tra|es tra|e tra|emos tra|edes tra|en",
        COPRETERITO: "tra|ía tra|ías tra|ía tra|iamos tra|iades tra|ían",
        PRETERITO: "troux|en troux|eches troux|o troux|emos troux|estes troux|eron",
        ANTEPRETERITO: "troux|era troux|eras troux|era troux|eramos troux|erades troux|eran",
        FUTURO: "tra|erei tra|erás tra|erá tra|eremos tra|eredes tra|erán",
        POSPRETERITO: "tra|ería tra|erías tra|ería tra|eriamos tra|eriades tra|erían",
        PRESENTE_SUBX: "tra|ia tra|ias tra|ia tra|iamos tra|iades tra|ian",
        PRETERITO_SUBX: "troux|ese troux|eses troux|ese troux|ésemos troux|ésedes troux|esen",
        INFINITIVO: "tra|er tra|eres tra|er tra|ermos tra|erdes tra|eren",
        FUTURO_SUBX: "troux|er troux|eres troux|er troux|ermos troux|erdes troux|eren",
        IMPERATIVO: "- tra|e - - tra|ede -",
        XERUNDIO: "tra|endo",
        PARTICIPIO: "tra|ído",
    },
    "dar": {
        PRESENTE: "d|ou d|ás d|á d|amos d|ades d|an",
        COPRETERITO: "d|aba d|abas d|aba d|abamos d|abades d|aban",
        PRETERITO: "d|ei d|eches d|eu d|emos d|estes d|eron",
        ANTEPRETERITO: "d|era d|eras d|era d|eramos d|erades d|eran",
        FUTURO: "d|arei d|arás d|ará d|aremos d|aredes d|arán",
        POSPRETERITO: "d|aría d|arías d|aría d|ariamos d|ariades d|arían",
        PRESENTE_SUBX: "d|ea d|eas d|ea d|eamos d|eades d|ean",
        PRETERITO_SUBX: "d|ese d|eses d|ese d|ésemos d|ésedes d|esen",
        INFINITIVO: "d|ar d|ares d|ar d|armos d|ardes d|aren",
        FUTURO_SUBX: "d|er d|eres d|er d|ermos d|erdes d|eren",
        IMPERATIVO: "- d|á - - d|ade -",
        XERUNDIO: "d|ando",
        PARTICIPIO: "d|ado",
    },
    "ver": {
        PRESENTE: "vex|o v|es v|e v|emos v|edes v|en",
        COPRETERITO: "v|ía v|ías v|ía v|iamos v|iades v|ían",
        PRETERITO: "v|in v|iches v|iu v|imos v|istes v|iron",
        ANTEPRETERITO: "v|ira v|iras v|ira v|iramos v|irades v|iran",
        FUTURO: "v|erei v|erás v|erá v|eremos v|eredes v|erán",
        POSPRETERITO: "v|ería v|erías v|ería v|eriamos v|eriades v|erían",
        PRESENTE_SUBX: "vex|a vex|as vex|a vex|amos vex|ades vex|an",
        PRETERITO_SUBX: "v|ise v|ises v|ise v|ísemos v|ísedes v|isen",
        INFINITIVO: "v|er v|eres v|er v|ermos v|erdes v|eren",
        FUTURO_SUBX: "v|ir v|ires v|ir v|irmos v|irdes v|iren",
        IMPERATIVO: "- v|e - - v|ede -",
        XERUNDIO: "v|endo",
        PARTICIPIO: "vist|o vist|a vist|os vist|as",
    },
    "vir": {
        PRESENTE: "veñ|o v|és v|én v|imos v|indes v|eñen",
        COPRETERITO: "v|iña v|iñas v|iña v|iñamos v|iñades v|iñan",
        PRETERITO: "v|in v|iñeches v|eu v|iñemos v|iñestes v|iñeron",
        ANTEPRETERITO: "v|iñera v|iñeras v|iñera v|iñeramos v|iñerades v|iñeran",
        FUTURO: "v|irei v|irás v|irá v|iremos v|iredes v|irán",
        POSPRETERITO: "v|iría v|irías v|iría v|iriamos v|iriades v|irían",
        PRESENTE_SUBX: "veñ|a veñ|as veñ|a veñ|amos veñ|ades veñ|an",
        PRETERITO_SUBX: "v|iñese v|iñeses v|iñese v|iñésemos v|iñésedes v|iñesen",
        INFINITIVO: "v|ir v|ires v|ir v|irmos v|irdes v|iren",
        FUTURO_SUBX: "v|iñer v|iñeres v|iñer v|iñermos v|iñerdes v|iñeren",
        IMPERATIVO: "- v|én - - v|inde -",
        XERUNDIO: "v|indo",
        PARTICIPIO: "v|ido",
    },
    "rir": {
        PRESENTE: "r|ío r|is r|i r|imos r|ides r|in",
        COPRETERITO: "r|ía r|ías r|ía r|iamos r|iades r|ían",
        PRETERITO: "r|in r|iches r|iu r|imos r|istes r|iron",
        ANTEPRETERITO: "r|ira r|iras r|ira r|iramos r|irades r|iran",
        FUTURO: "r|irei r|irás r|irá r|iremos r|iredes r|irán",
        POSPRETERITO: "r|iría r|irías r|iría r|iriamos r|iriades r|irían",
        PRESENTE_SUBX: "r|ía r|ías r|ía r|iamos r|iades r|ían",
        PRETERITO_SUBX: "r|ise r|ises r|ise r|ísemos r|ísedes r|isen",
        INFINITIVO: "r|ir r|ires r|ir r|irmos r|irdes r|iren",
        FUTURO_SUBX: "r|ir r|ires r|ir r|irmos r|irdes r|iren",
        IMPERATIVO: "- r|i - - r|ide -",
        XERUNDIO: "r|indo",
        PARTICIPIO: "r|ido r|ida r|idos r|idas",
    },
    "ler": {
        PRESENTE: "le|o l|es l|e l|emos l|edes l|en",
        COPRETERITO: "l|ía l|ías l|ía l|iamos l|iades l|ían",
        PRETERITO: "l|in l|iches l|eu l|emos l|estes l|eron",
        ANTEPRETERITO: "l|era l|eras l|era l|eramos l|erades l|eran",
        FUTURO: "l|erei l|erás l|erá l|eremos l|eredes l|erán",
        POSPRETERITO: "l|ería l|erías l|ería l|eriamos l|eriades l|erían",
        PRESENTE_SUBX: "le|a le|as le|a le|amos le|ades le|an",
        PRETERITO_SUBX: "l|ese l|eses l|ese l|ésemos l|ésedes l|esen",
        INFINITIVO: "l|er l|eres l|er l|ermos l|erdes l|eren",
        FUTURO_SUBX: "l|er l|eres l|er l|ermos l|erdes l|eren",
        IMPERATIVO: "- l|e - - l|ede -",
        XERUNDIO: "l|endo",
        PARTICIPIO: "l|ido l|ida l|idos l|idas",
    },
    "crer": {
        PRESENTE: "cre|o cr|es cr|e cr|emos cr|edes cr|en",
        COPRETERITO: "cr|ía cr|ías cr|ía cr|iamos cr|iades cr|ían",
        PRETERITO: "cr|in cr|iches cr|eu cr|emos cr|estes cr|eron",
        ANTEPRETERITO: "cr|era cr|eras cr|era cr|eramos cr|erades cr|eran",
        FUTURO: "cr|erei cr|erás cr|erá cr|eremos cr|eredes cr|erán",
        POSPRETERITO: "cr|ería cr|erías cr|ería cr|eriamos cr|eriades cr|erían",
        PRESENTE_SUBX: "cre|a cre|as cre|a cre|amos cre|ades cre|an",
        PRETERITO_SUBX: "cr|ese cr|eses cr|ese cr|ésemos cr|ésedes cr|esen",
        INFINITIVO: "cr|er cr|eres cr|er cr|ermos cr|erdes cr|eren",
        FUTURO_SUBX: "cr|er cr|eres cr|er cr|ermos cr|erdes cr|eren",
        IMPERATIVO: "- cr|e - - cr|ede -",
        XERUNDIO: "cr|endo",
        PARTICIPIO: "cr|ido cr|ida cr|idos cr|idas",
    },
    "poñer": {
        PRESENTE: "poñ|o p|os p|on p|omos p|ondes p|oñen",
        COPRETERITO: "p|uña p|uñas p|uña p|uñamos p|uñades p|uñan",
        PRETERITO: "pux|en pux|eches pux|o pux|emos pux|estes pux|eron",
        ANTEPRETERITO: "pux|era pux|eras pux|era pux|eramos pux|erades pux|eran",
        FUTURO: "p|orei p|orás p|orá p|oremos p|oredes p|orán",
        POSPRETERITO: "p|oría p|orías p|oría p|oriamos p|oriades p|orían",
        PRESENTE_SUBX: "poñ|a poñ|as poñ|a poñ|amos poñ|ades poñ|an",
        PRETERITO_SUBX: "pux|ese pux|eses pux|ese pux|ésemos pux|ésedes pux|esen",
        INFINITIVO: "p|ór/poñ|er p|ores/poñ|eres p|ór/poñ|er p|ormos/poñ|ermos p|ordes/poñ|erdes "
                    "p|oren/poñ|eren",
        FUTURO_SUBX: "pux|er pux|eres pux|er pux|ermos pux|erdes pux|eren",
        IMPERATIVO: "- p|on - - p|onde -",
        XERUNDIO: "p|ondo/poñ|endo",
        PARTICIPIO: "post|o post|a post|os post|as",
    },
}

# Class codes of irregular stems, by where the stress of their forms lies:
# on the stem in the present P1, P2, P3 and P6 only (fag-o, fag-a); on the stem
# in other tenses (dix-en, dix-o: strong preterite); never on the stem (far-ei);
# both ways in a mix the codes of the first two kinds do not cover.
# A stem stressed outside the present whose every form with a clitic carries
# a written accent, on the stem or on the ending (ér-ate, erámo-lo; í-alle),
# when no code of its kind is left: the rules of this conjugation and class
# ask the stem's accent in every tense before a clitic. It has only its forms
# with clitics; the plain ones are the speller's.
CONX_ACENTO_CON_CLITICO = "8"
CLASE_ACENTO_CON_CLITICO = "/"

# A stem stressed in every form that takes clitics but the copretérito and
# the infinitive P1 and P3, where a clitic leaves it a paroxytone (ímosme,
# índome, írente; irme): the stem i of ir. Its rules ask the accent where
# pide_acento_en_todo_menos_infinitivo says.
CLASE_ACENTO_MENOS_INFINITIVO = "w"


def pide_acento_en_todo_menos_infinitivo(tempo, persoa):
    return tempo in (PRESENTE, IMPERATIVO, XERUNDIO) or (tempo == INFINITIVO and persoa not in (1, 3))


# Its infinitive P1 and P3 are one syllable, which a clitic of two makes a
# proparoxytone (írsenos, írselle): those endings go to a second row of the
# stem under this code, whose rules ask the stem's accent outside the present.
CLASE_ACENTO_FORA_DO_PRESENTE = "1"


def infinitivo_sen_persoa(tempo, persoa):
    return tempo == INFINITIVO and persoa in (1, 3)


CLASES_IRREXULARES = {
    # the first ones accept an unaccented subjunctive in -amos also when it may hold a clitic
    "presente": ["2", "4", "6", "a", "3", "5", "7", "¡", "!", "\\", "n"],
    # its rules ask the stem's accent in the preterite P1 and P3 (púxenme,
    # díxoo) and forbid it elsewhere: the future subjunctive is stressed on
    # its ending (puxerte, dixelo)
    "forte": ["s"],
    "atona": ["ª", "º", "$", "%", "(", ")", "&", "ç", "@", "=", "c", "d", "e", "f", "g",
              "h", "i", "j", "k", "l", "ñ", "o", "p", "q", "t", "u", "v", "x", "r", "8"],
    "mesturada": ["9", "b"],
}

# Compounds of an irregular model: the dictionary names their irregular stem
# as the model's stem behind a prefix ("contiver" beside "tiver").
SINAL_COMPOSTO = {
    "ter": "tiver", "facer": "fixer", "poñer": "puxer", "ver": "vexer",
    "traer": "trouxer", "dicir": "dixer", "vir": "viñer",
}
# Compounds that the dictionary does not mark so: (prefix, model).
COMPOSTOS = {"sorrir": ("sor", "rir"), "reler": ("re", "ler"), "tresler": ("tres", "ler")}
# Verbs that look like compounds of a model but conjugate otherwise, and
# verbs of a pattern of their own; they have no rows.
NON_COMPOSTOS = {"maldicir", "bendicir", "prover", "desprover", "sobreser", "guarir",
                 "empedernir", "ouvir", "entreouvir", "desouvir", "malparir", "balbucir",
                 # the dictionary has only part of their present subjunctive
                 "trasler", "descrer"}

# Accent marks: the plain vowel of each accented one.
SEN_ACENTO = str.maketrans("áéíóú", "aeiou")
