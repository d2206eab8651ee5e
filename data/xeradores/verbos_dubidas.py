"""Common wrong verb forms: Castilian roots and endings with their Galician ones.

A root row is kept only when its valid root is one that the verb table holds.
"""

# (wrong root, valid root, conjugation of the wrong verb)
RAICES_DUBIDOSAS = [
    # Castilian roots of the strong preterite and its tenses
    ("hiz", "fix", "5"), ("hic", "fix", "5"),
    ("tuv", "tiv", "5"), ("estuv", "estiv", "5"),
    ("dij", "dix", "5"), ("quis", "quix", "5"), ("pus", "pux", "5"),
    ("sup", "soub", "5"), ("hub", "houb", "5"), ("cup", "coub", "5"),
    ("traj", "troux", "5"), ("pud", "puid", "5"),
    ("contuv", "contiv", "5"), ("mantuv", "mantiv", "5"), ("obtuv", "obtiv", "5"),
    ("detuv", "detiv", "5"), ("retuv", "retiv", "5"), ("sostuv", "sostiv", "5"),
    ("deshiz", "desfix", "5"), ("satisfiz", "satisfix", "5"),
    ("compus", "compux", "5"), ("dispus", "dispux", "5"), ("propus", "propux", "5"),
    ("supus", "supux", "5"), ("expus", "expux", "5"), ("impus", "impux", "5"),
    # a diphthong where Galician keeps the vowel of the infinitive
    ("quier", "quer", "5"),
    ("piens", "pens", "1"), ("cuent", "cont", "1"), ("encuentr", "encontr", "1"),
    ("muestr", "mostr", "1"), ("prueb", "prob", "1"), ("recuerd", "record", "1"),
    ("cierr", "pech", "1"), ("empiez", "comez", "1"), ("comienz", "comez", "1"),
    ("despiert", "espert", "1"), ("sient", "sent", "3"), ("sient", "sint", "3"),
    ("vuelv", "volv", "2"), ("muev", "mov", "2"), ("entiend", "entend", "2"),
    ("pierd", "perd", "2"), ("defiend", "defend", "2"), ("duerm", "dorm", "3"),
    ("duerm", "durm", "3"), ("mient", "ment", "3"), ("mient", "mint", "3"),
    ("prefier", "prefir", "3"), ("prefier", "prefer", "3"),
    # Castilian roots of common verbs
    ("llam", "cham", "1"), ("llev", "lev", "1"), ("lleg", "cheg", "1"),
    ("llen", "ench", "1"), ("llor", "chor", "1"), ("llov", "chov", "2"),
    ("dej", "deix", "1"), ("ayud", "axud", "1"), ("habl", "fal", "1"),
    ("trabaj", "traball", "1"), ("jug", "xog", "1"),
    ("enseñ", "ensin", "1"), ("baj", "baix", "1"),
    ("escog", "escoll", "2"), ("coj", "coll", "2"), ("recog", "recoll", "2"),
    ("herv", "ferv", "3"), ("olvid", "esquec", "1"),
]

# (wrong ending, valid ending, conjugation codes)
DESINENCIAS_DUBIDOSAS = [
    ("é", "ei", "1"), ("ó", "ou", "1"),
    ("aste", "aches", "1"), ("asteis", "astes", "1"),
    ("áis", "ades", "1"), ("ábamos", "abamos", "1"), ("abais", "abades", "1"),
    ("áramos", "aramos", "1"), ("arais", "arades", "1"),
    ("aríamos", "ariamos", "1"), ("aríais", "ariades", "1"),
    ("aréis", "aredes", "1"), ("aseis", "ásedes", "1"), ("ad", "ade", "1"),
    ("éis", "edes", "2"), ("ís", "ides", "3"),
    ("iste", "iches", "23"), ("isteis", "estes", "2"), ("isteis", "istes", "3"),
    ("ió", "eu", "2"), ("ió", "iu", "3"),
    ("ieron", "eron", "2"), ("ieron", "iron", "3"),
    ("iera", "era", "2"), ("iera", "ira", "3"),
    ("ieras", "eras", "2"), ("ieras", "iras", "3"),
    ("iéramos", "eramos", "2"), ("iéramos", "iramos", "3"),
    ("iese", "ese", "2"), ("iese", "ise", "3"),
    ("iesen", "esen", "2"), ("iesen", "isen", "3"),
    ("iendo", "endo", "2"), ("iendo", "indo", "3"),
    ("íamos", "iamos", "23"), ("íais", "iades", "23"),
    ("eríamos", "eriamos", "2"), ("iríamos", "iriamos", "3"),
    ("ed", "ede", "2"), ("id", "ide", "3"),
]
