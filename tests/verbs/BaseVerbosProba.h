#pragma once
// A lexical database with the checker's own schema and stored queries
// (data/volga.sql) whose three verb tables hold only the rows a test gives,
// opened into a program state as the start-up opens it.
//
// The rows of FilasVerbosProba follow the codes the agreement table decides:
//   conxugacion  "1", "2", "3"; an ending serving several holds several
//   categoria    "t" takes an object, "i" does not, "p" pronominal; an ending's
//   tipoverbo    verb type must share a letter with the verb's category
//   modelo       0 the root never takes a written accent, 1 it takes one where
//                the stress falls on it (saúdo, avalío)
//   clase        "1" regular; "x" the irregular preterite roots (fix-, tiv-)
//   pronome      0 no clitic; 1 a clitic after an ending that carries the
//                accent (cantá-lo, comprámo-lo) or an atonic "se" (cantouse);
//                2 "lo" after the plain ending (cantalo)
//   tempo        1 present, 3 preterite, 5 future, 9 infinitive

#include "ServizosProba.h"
#include "estado/Programa.h"

#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

extern const QByteArray FilasVerbosProba;

// data/volga.sql with the verb tables emptied and then given the rows.
QByteArray SqlConFilasVerbos(const QByteArray& filas);

// Writes the database into a file (the target must not exist).
void ConstruirBaseVerbos(const QString& ruta, const QString& contrasinal,
                         const QByteArray& filas = FilasVerbosProba);

class ProgramaVerbos {
  public:
    explicit ProgramaVerbos(const QByteArray& filas = FilasVerbosProba);
    ~ProgramaVerbos();
    ProgramaVerbos(const ProgramaVerbos&) = delete;
    ProgramaVerbos& operator=(const ProgramaVerbos&) = delete;

    QTemporaryDir Cartafol;
    ServizosProba Servizos;
    Programa P;
};

// A test over the test rows, with the program state and the verb module's cells.
class ProbaVerbos : public ::testing::Test {
  protected:
    Programa& p() { return proba_.P; }
    EstadoModTratVerbos& v() { return proba_.P.ModTratVerbos; }
    ProgramaVerbos proba_;
};
