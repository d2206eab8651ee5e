#pragma once
// The program state of the fuzz targets that judge words: the tests' small
// lexical database (data/volga.sql with the sample rows of tests/fixtures),
// built once per process into a temporary folder and opened as the start-up
// opens it, and services that stop the run when the program would end (a
// run-time failure inside a check is a finding).

#include "ServizosFuzz.h"
#include "checking/BaseLexica.h"
#include "estado/Programa.h"
#include "platform/dao/ConstruirBase.h"

#include <QTemporaryDir>
#include <cstdlib>

class ServizosFuzzFin : public ServizosFuzz {
  public:
    void End() override { std::abort(); }
};

inline Programa& ProgramaFuzz() {
    static QTemporaryDir cartafol;
    static ServizosFuzzFin servizos;
    static Programa p;
    static const bool aberta = [] {
        const QString fonte = QStringLiteral(TOLVEK_FONTE);
        const QString filas = fonte + QStringLiteral("/tests/fixtures/volga-");
        p.Servizo = &servizos;
        p.RutaPrograma = cartafol.path();
        p.Rutas[1] = cartafol.path();
        p.Contrasinal = QStringLiteral("fuzz");
        ConstruirBase(fonte + QStringLiteral("/data/volga.sql"), RutaBaseLexica(p), p.Contrasinal,
                      {{QStringLiteral("diccionario principal"), filas + "principal.tsv"},
                       {QStringLiteral("dubidas"), filas + "dubidas.tsv"},
                       {QStringLiteral("VERBOS C1C2C3C4C5"), filas + "verbos.tsv"},
                       {QStringLiteral("xdesinencias do mundo mundial"), filas + "desinencias.tsv"},
                       {QStringLiteral("dubidas verbos"), filas + "dubidas-verbos.tsv"}});
        AbrirBaseLexica(p);
        return true;
    }();
    (void)aberta;
    return p;
}
