/*
 * Builds a lexical database for tests from the checker's schema script plus chosen verb rows, and
 * opens it into a Programa. SqlConFilasVerbos appends statements that empty the three verb tables,
 * followed by the caller's rows. ConstruirBaseVerbos writes that script beside the target, builds
 * the database from it and deletes the script. ProgramaVerbos points its Programa at a temporary
 * folder, the test services and the test password, builds the database there and opens it; its
 * destructor closes the databases.
 */
#include "BaseVerbosProba.h"

#include "BaseProba.h"
#include "CartafolProba.h"
#include "checking/BaseLexica.h"
#include "platform/dao/ConstruirBase.h"

#include <QFile>

// The two "coll" rows give one root two verb rows (conjugations 2 and 3), and the two "ouse" rows
// differ only in class; doubt rows with "tipo entrada" 1 map an ending, those with 0 a root.
const QByteArray FilasVerbosProba = R"sql(
INSERT INTO "VERBOS C1C2C3C4C5" (raiz, "raiz acentuada", categoria, modelo, conxugacion, clase)
VALUES
  ('cant', NULL, 't', 0, '1', '1'),      -- cantar
  ('compr', NULL, 't', 0, '1', '1'),     -- comprar
  ('fal', NULL, 'ti', 0, '1', '1'),      -- falar
  ('cham', NULL, 'tp', 0, '1', '1'),     -- chamar(se)
  ('saud', 'saúd', 't', 1, '1', '1'),    -- saudar
  ('avali', 'avalí', 't', 1, '1', '1'),  -- avaliar
  ('com', NULL, 'ti', 0, '2', '1'),      -- comer
  ('ferv', NULL, 'i', 0, '2', '1'),      -- ferver
  ('coll', NULL, 't', 0, '2', '1'),      -- coller
  ('coll', NULL, 't', 0, '3', '1'),      -- a second verb of the same root
  ('part', NULL, 'ti', 0, '3', '1'),     -- partir
  ('fix', NULL, 't', 0, '2', 'x'),       -- facer, preterite
  ('tiv', NULL, 't', 0, '2', 'x');       -- ter, preterite

INSERT INTO "xdesinencias do mundo mundial"
  (formas, conxugacion, pronome, persoa, "tempo verbal", tipoverbo, composicion, clase)
VALUES
  ('o', '123', 0, 1, 1, 'tip', 's', '1'),
  ('o', '2', 0, 3, 3, 'tip', 's', 'x'),
  ('a', '1', 0, 3, 1, 'tip', 's', '1'),
  ('amos', '1', 0, 4, 1, 'tip', 's', '1'),
  ('emos', '2', 0, 4, 1, 'tip', 's', '1'),
  ('imos', '3', 0, 4, 1, 'tip', 's', '1'),
  ('ese', '2', 0, 1, 8, 'tip', 's', '1'),
  ('ise', '3', 0, 1, 8, 'tip', 's', '1'),
  ('ou', '1', 0, 3, 3, 'tip', 's', '1'),
  ('aches', '1', 0, 2, 3, 'tip', 's', '1'),
  ('álo', '1', 1, 1, 9, 't', 'c', '1'),
  ('álas', '1', 1, 1, 9, 't', 'c', '1'),
  ('ámolo', '1', 1, 4, 1, 't', 'c', '1'),
  ('arémolo', '1', 1, 4, 5, 't', 'c', '1'),
  ('alo', '1', 2, 1, 9, 't', 'c', '1'),
  ('ouse', '1', 1, 3, 3, 'p', 'c', '1'),
  ('ouse', '1', 1, 3, 3, 'p', 'c', '2');

INSERT INTO "dubidas verbos"
  ("raiz erronea", "tipo entrada", "raiz valida", "raiz valida acentuada",
   "conxugacion inicial", "conxugacion final")
VALUES
  ('hiz', 0, 'fix', NULL, '2', 2),
  ('tuv', 0, 'tiv', NULL, '2', 2),
  ('llam', 0, 'cham', 'cham', '1', 1),
  ('evalu', 0, 'avali', 'avalí', '1', 1),
  ('herv', 0, 'ferv', NULL, '3', 2),
  ('aste', 1, 'aches', NULL, '1', 1);
)sql";

// The DELETEs come after the whole schema script, so any verb rows the script inserts are gone
// before the test rows are added.
QByteArray SqlConFilasVerbos(const QByteArray& filas) {
    return LerFicheiro(RutaFonte(QStringLiteral("data/volga.sql"))) + R"sql(
DELETE FROM "VERBOS C1C2C3C4C5";
DELETE FROM "xdesinencias do mundo mundial";
DELETE FROM "dubidas verbos";
)sql" + filas;
}

void ConstruirBaseVerbos(const QString& ruta, const QString& contrasinal, const QByteArray& filas) {
    // The script is named after the target with ".sql" appended, e.g. "volga.lqd.sql", in the same
    // folder.
    const QString fonte = ruta + QStringLiteral(".sql");
    QFile ficheiro(fonte);
    if (ficheiro.open(QIODevice::WriteOnly)) {
        ficheiro.write(SqlConFilasVerbos(filas));
    }
    ficheiro.close();
    ConstruirBase(fonte, ruta, contrasinal);
    // The script is deleted once the build is done, so only the database file stays in the folder.
    QFile::remove(fonte);
}

ProgramaVerbos::ProgramaVerbos(const QByteArray& filas) {
    // The folder path and password are set before the build so that the same password builds the
    // file and is in P when AbrirBaseLexica runs.
    P.Servizo = &Servizos;
    P.Rutas[1] = Cartafol.path();
    P.Contrasinal = QString::fromUtf8(ContrasinalProba);
    ConstruirBaseVerbos(Cartafol.filePath(QStringLiteral("volga.lqd")), P.Contrasinal, filas);
    AbrirBaseLexica(P);
}

// The destructor body runs before any member is destroyed, so the databases are closed while
// Cartafol, declared first and destroyed last, still holds the folder.
ProgramaVerbos::~ProgramaVerbos() {
    CerrarBasesDatos(P);
}
