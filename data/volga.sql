-- volga.lqd: the checker's lexical database, built by tolvek-base.
--
-- Text keys use the collation GALEGO: case does not count, accents do. Each
-- index is named as the program names it and its first column is the key.
--
-- Codes of the verb tables (the program only compares them):
--   conxugacion    "1" first (-ar), "2" second (-er), "3" third (-ir); a text of
--                  several codes serves each of them
--   categoria,     "t" transitive, "i" intransitive, "p" pronominal; an ending
--   tipoverbo      fits a verb when the two share a letter
--   modelo         0 the root never takes a written accent; 1 it takes one in
--                  the persons 1, 2, 3 and 6 of the present (actúo, reúno)
--   clase          "1" regular
--   pronome        0 an ending without a pronoun
--   persoa         1 to 6
--   tempo verbal   1 present indicative, 3 preterite indicative
--   composicion    "s" simple
--   tipo entrada   0 the doubtful key is a root, 1 an ending

CREATE TABLE "diccionario principal" (
  entrada TEXT COLLATE GALEGO NOT NULL
);
CREATE INDEX entrada ON "diccionario principal" (entrada);

-- The user dictionary: lower-case words, each once.
CREATE TABLE "diccionario secundario" (
  termo TEXT COLLATE GALEGO NOT NULL
);
CREATE UNIQUE INDEX termo ON "diccionario secundario" (termo);

CREATE TABLE "VERBOS C1C2C3C4C5" (
  raiz TEXT COLLATE GALEGO NOT NULL,
  "raiz acentuada" TEXT COLLATE GALEGO,
  categoria TEXT NOT NULL,
  modelo INTEGER NOT NULL,
  conxugacion TEXT NOT NULL,
  clase TEXT NOT NULL
);
CREATE INDEX RAICES ON "VERBOS C1C2C3C4C5" (raiz);
CREATE INDEX "raices acentuadas" ON "VERBOS C1C2C3C4C5" ("raiz acentuada");

CREATE TABLE "dubidas verbos" (
  "raiz erronea" TEXT COLLATE GALEGO NOT NULL,
  "tipo entrada" INTEGER NOT NULL,
  "raiz valida" TEXT NOT NULL,
  "raiz valida acentuada" TEXT,
  "conxugacion inicial" TEXT NOT NULL,
  "conxugacion final" INTEGER NOT NULL
);
CREATE INDEX "raiz erronea" ON "dubidas verbos" ("raiz erronea");

CREATE TABLE "xdesinencias do mundo mundial" (
  formas TEXT COLLATE GALEGO NOT NULL,
  conxugacion TEXT NOT NULL,
  pronome INTEGER NOT NULL,
  persoa INTEGER NOT NULL,
  "tempo verbal" INTEGER NOT NULL,
  tipoverbo TEXT NOT NULL,
  composicion TEXT NOT NULL,
  clase TEXT NOT NULL
);
CREATE INDEX formas ON "xdesinencias do mundo mundial" (formas);

-- Castilianisms in lower case, one row per Galician term.
CREATE TABLE dubidas (
  termocastelan TEXT COLLATE GALEGO NOT NULL,
  termogalego TEXT NOT NULL
);
CREATE INDEX termocastelan ON dubidas (termocastelan);

CREATE TABLE non_suxerir (
  palabra TEXT COLLATE GALEGO NOT NULL
);
CREATE UNIQUE INDEX palabra ON non_suxerir (palabra);

-- Stored queries: a parameter "raiz dubida" is written :raiz_dubida.
CREATE TABLE consultas_gardadas (
  nome TEXT COLLATE GALEGO NOT NULL PRIMARY KEY,
  sql TEXT NOT NULL
);

-- Entries that begin with the pattern (case aside) and whose length lies
-- between the two sizes, in index order. The range keeps to the index.
INSERT INTO consultas_gardadas (nome, sql) VALUES ('consulta primeira aproximacion',
'SELECT entrada FROM "diccionario principal"
 WHERE entrada >= :patron AND entrada < :patron || char(1114111)
   AND length(entrada) BETWEEN :tamano1 AND :tamano2
 ORDER BY entrada');

-- Every verb row of a root (several verbs may share one).
INSERT INTO consultas_gardadas (nome, sql) VALUES ('Consulta Excepcions Raices',
'SELECT clase, conxugacion, categoria, modelo FROM "VERBOS C1C2C3C4C5"
 WHERE raiz = :Raiz ORDER BY rowid');

-- Every reading of an ending (one ending may serve several tenses and persons).
INSERT INTO consultas_gardadas (nome, sql) VALUES ('Consulta Excepcions Desinencias',
'SELECT clase, conxugacion, tipoverbo, pronome, persoa, "tempo verbal"
 FROM "xdesinencias do mundo mundial"
 WHERE formas = :Desinencia ORDER BY rowid');

-- The endings of a conjugation in one tense, person and composition whose
-- class shares a letter with the class of the verb.
INSERT INTO consultas_gardadas (nome, sql) VALUES ('Consulta dubidas desinencias',
'SELECT formas FROM "xdesinencias do mundo mundial" AS d
 WHERE instr(d.conxugacion, CAST(:conxug AS TEXT)) > 0
   AND d.persoa = CAST(:pers AS INTEGER)
   AND d."tempo verbal" = CAST(:tempo AS INTEGER)
   AND d.composicion = :comp
   AND length(:clase_verbo) > 0
   AND EXISTS (WITH RECURSIVE letra(n) AS (
                 SELECT 1 UNION ALL SELECT n + 1 FROM letra WHERE n < length(:clase_verbo))
               SELECT 1 FROM letra WHERE instr(d.clase, substr(:clase_verbo, n, 1)) > 0)
 ORDER BY d.rowid');

-- The valid forms of a doubtful root or ending.
INSERT INTO consultas_gardadas (nome, sql) VALUES ('Consulta dubidas raices',
'SELECT "conxugacion inicial", "conxugacion final", "raiz valida", "raiz valida acentuada"
 FROM "dubidas verbos"
 WHERE "raiz erronea" = :raiz_dubida ORDER BY rowid');

-- The valid endings of a doubtful ending.
INSERT INTO consultas_gardadas (nome, sql) VALUES ('Consulta dubidas desiraices',
'SELECT "conxugacion final", "raiz valida" FROM "dubidas verbos"
 WHERE "raiz erronea" = :desinencia_dubida AND "tipo entrada" = 1 ORDER BY rowid');

-- The rows of "diccionario principal" and "dubidas" are generated by the build
-- from the installed Galician dictionary (data/xeradores/lexico.cmake); the
-- tests' small database takes sample rows from tests/fixtures instead.

-- Regular verbs of each conjugation, and three whose root takes a written accent.
INSERT INTO "VERBOS C1C2C3C4C5" (raiz, "raiz acentuada", categoria, modelo, conxugacion, clase)
VALUES
  ('cant', NULL, 't', 0, '1', '1'),      -- cantar
  ('fal', NULL, 'ti', 0, '1', '1'),      -- falar
  ('traball', NULL, 'i', 0, '1', '1'),   -- traballar
  ('estud', NULL, 't', 0, '1', '1'),     -- estudar
  ('gard', NULL, 't', 0, '1', '1'),      -- gardar
  ('lev', NULL, 't', 0, '1', '1'),       -- levar
  ('cham', NULL, 'tp', 0, '1', '1'),     -- chamar
  ('comez', NULL, 'ti', 0, '1', '1'),    -- comezar
  ('pech', NULL, 't', 0, '1', '1'),      -- pechar
  ('axud', NULL, 't', 0, '1', '1'),      -- axudar
  ('deix', NULL, 't', 0, '1', '1'),      -- deixar
  ('actu', 'actú', 'i', 1, '1', '1'),    -- actuar
  ('saud', 'saúd', 't', 1, '1', '1'),    -- saudar
  ('avali', 'avalí', 't', 1, '1', '1'),  -- avaliar
  ('com', NULL, 'ti', 0, '2', '1'),      -- comer
  ('beb', NULL, 'ti', 0, '2', '1'),      -- beber
  ('vend', NULL, 't', 0, '2', '1'),      -- vender
  ('corr', NULL, 'i', 0, '2', '1'),      -- correr
  ('coll', NULL, 't', 0, '2', '1'),      -- coller
  ('aprend', NULL, 't', 0, '2', '1'),    -- aprender
  ('tem', NULL, 't', 0, '2', '1'),       -- temer
  ('ferv', NULL, 'i', 0, '2', '1'),      -- ferver
  ('part', NULL, 'ti', 0, '3', '1'),     -- partir
  ('viv', NULL, 'i', 0, '3', '1'),       -- vivir
  ('abr', NULL, 't', 0, '3', '1'),       -- abrir
  ('escrib', NULL, 't', 0, '3', '1'),    -- escribir
  ('un', NULL, 'tp', 0, '3', '1'),       -- unir
  ('permit', NULL, 't', 0, '3', '1'),    -- permitir
  ('reun', 'reún', 'tp', 1, '3', '1');   -- reunir

-- Endings of the present and the preterite indicative.
INSERT INTO "xdesinencias do mundo mundial"
  (formas, conxugacion, pronome, persoa, "tempo verbal", tipoverbo, composicion, clase)
VALUES
  ('o', '123', 0, 1, 1, 'tip', 's', '1'),
  ('as', '1', 0, 2, 1, 'tip', 's', '1'),
  ('a', '1', 0, 3, 1, 'tip', 's', '1'),
  ('amos', '1', 0, 4, 1, 'tip', 's', '1'),
  ('ades', '1', 0, 5, 1, 'tip', 's', '1'),
  ('an', '1', 0, 6, 1, 'tip', 's', '1'),
  ('es', '23', 0, 2, 1, 'tip', 's', '1'),
  ('e', '23', 0, 3, 1, 'tip', 's', '1'),
  ('emos', '2', 0, 4, 1, 'tip', 's', '1'),
  ('edes', '2', 0, 5, 1, 'tip', 's', '1'),
  ('imos', '3', 0, 4, 1, 'tip', 's', '1'),
  ('ides', '3', 0, 5, 1, 'tip', 's', '1'),
  ('en', '23', 0, 6, 1, 'tip', 's', '1'),
  ('ei', '1', 0, 1, 3, 'tip', 's', '1'),
  ('aches', '1', 0, 2, 3, 'tip', 's', '1'),
  ('ou', '1', 0, 3, 3, 'tip', 's', '1'),
  ('amos', '1', 0, 4, 3, 'tip', 's', '1'),
  ('astes', '1', 0, 5, 3, 'tip', 's', '1'),
  ('aron', '1', 0, 6, 3, 'tip', 's', '1'),
  ('in', '23', 0, 1, 3, 'tip', 's', '1'),
  ('iches', '23', 0, 2, 3, 'tip', 's', '1'),
  ('eu', '2', 0, 3, 3, 'tip', 's', '1'),
  ('emos', '2', 0, 4, 3, 'tip', 's', '1'),
  ('estes', '2', 0, 5, 3, 'tip', 's', '1'),
  ('eron', '2', 0, 6, 3, 'tip', 's', '1'),
  ('iu', '3', 0, 3, 3, 'tip', 's', '1'),
  ('imos', '3', 0, 4, 3, 'tip', 's', '1'),
  ('istes', '3', 0, 5, 3, 'tip', 's', '1'),
  ('iron', '3', 0, 6, 3, 'tip', 's', '1');

-- Castilian roots and endings with their valid Galician form.
INSERT INTO "dubidas verbos"
  ("raiz erronea", "tipo entrada", "raiz valida", "raiz valida acentuada",
   "conxugacion inicial", "conxugacion final")
VALUES
  ('llam', 0, 'cham', NULL, '1', 1),      -- llamar: chamar
  ('empez', 0, 'comez', NULL, '1', 1),    -- empezar: comezar
  ('cerr', 0, 'pech', NULL, '1', 1),      -- cerrar: pechar
  ('ayud', 0, 'axud', NULL, '1', 1),      -- ayudar: axudar
  ('dej', 0, 'deix', NULL, '1', 1),       -- dejar: deixar
  ('llev', 0, 'lev', NULL, '1', 1),       -- llevar: levar
  ('evalu', 0, 'avali', 'avalí', '1', 1), -- evaluar: avaliar
  ('escog', 0, 'coll', NULL, '2', 2),     -- escoger: coller
  ('herv', 0, 'ferv', NULL, '3', 2),      -- hervir: ferver
  ('é', 1, 'ei', NULL, '1', 1),           -- canté: cantei
  ('aste', 1, 'aches', NULL, '1', 1),     -- cantaste: cantaches
  ('asteis', 1, 'astes', NULL, '1', 1),   -- cantasteis: cantastes
  ('áis', 1, 'ades', NULL, '1', 1),       -- cantáis: cantades
  ('iste', 1, 'iches', NULL, '23', 23),   -- comiste: comiches
  ('ió', 1, 'eu', NULL, '23', 2),         -- comió: comeu
  ('ió', 1, 'iu', NULL, '23', 3),         -- partió: partiu
  ('ieron', 1, 'eron', NULL, '23', 2),    -- comieron: comeron
  ('ieron', 1, 'iron', NULL, '23', 3),    -- partieron: partiron
  ('éis', 1, 'edes', NULL, '2', 2),       -- coméis: comedes
  ('ís', 1, 'ides', NULL, '3', 3);        -- partís: partides

-- Words never offered as suggestions.
INSERT INTO non_suxerir (palabra) VALUES
  ('carallo'), ('merda'), ('cagar'), ('mexar'), ('parvo'), ('estúpido');

-- The user dictionary starts empty.
