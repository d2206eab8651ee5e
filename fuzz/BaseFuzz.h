#pragma once
// The program state of the fuzz targets that judge words: the tests' small
// lexical database (data/volga.sql with the sample rows of tests/fixtures),
// built once per process into a temporary folder and opened as the start-up
// opens it, and services that stop the run when the program would end (a
// run-time failure inside a check is a finding). The targets that reach the
// suggestions also start the speller library, which they consult.

#include "ServizosFuzz.h"
#include "checking/BaseLexica.h"
#include "estado/Programa.h"
#include "platform/Sistema.h"
#include "platform/dao/ConstruirBase.h"

#include <QDir>
#include <QFile>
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

// The program state with the speller library started as the dialog's load
// step starts it: the build's library in the system folder of a host folder
// of the process's own (so that nothing of the machine's host folder is read),
// and data/vornelt.lex in the install folder. A failure here is the machine's,
// not a finding, but stops the run all the same: every word would fail.
inline Programa& ProgramaFuzzConCorrector() {
    static QTemporaryDir sistema;
    Programa& p = ProgramaFuzz();
    static const bool iniciado = [&p] {
        qputenv("TOLVEK_SISTEMA", sistema.path().toUtf8());
        const QString dicionario = UnirRuta(p.RutaPrograma, QStringLiteral("vornelt.lex"));
        if (!sistema.isValid() || !QDir().mkpath(Sistema::CartafolSystem32()) ||
            !QFile::copy(QStringLiteral(TOLVEK_LIBORTCLI), Sistema::RutaLibortcli()) ||
            !QFile::copy(QStringLiteral(TOLVEK_FONTE "/data/vornelt.lex"), dicionario)) {
            std::abort();
        }
        QString ruta = dicionario;
        if (p.Corrector.SpellInit(ruta) != OrtcliFeito) {
            std::abort();
        }
        // The library loads its dictionary on a thread of its own and the
        // first call waits for it: wait here, before any input's clock starts.
        // The empty word is never remembered.
        QString baleira;
        p.Corrector.SpellCheck(baleira);
        return true;
    }();
    (void)iniciado;
    return p;
}
