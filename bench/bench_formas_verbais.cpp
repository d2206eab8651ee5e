// bench_formas_verbais [FILE]: how fast the verb-form check judges the words
// that reach it, the words of a large text that the speller refuses.
//
// The text is FILE (UTF-8), or else data/exemplo.txt followed by forms built
// from the built database's verb tables: roots with endings of a conjugation
// they share (all of them, or an even sample of some 66,000 when there are
// more), as typed, with the last letter doubled (a typo) and, after a vowel,
// with a hyphenated "lo"; repeated to some 200,000 words. Its words go through the Word copy of the
// tokenizer and the hyphen trim; those that the speller refuses as typed and in lower case are
// timed one by one through ComprobarFormaVerbal, in lower case, at the complex
// suggestion level, with the suggestion list emptied before each as the verdict
// does. The state is the checker's own over build/data/volga.lqd, the built
// speller library and data/vornelt.lex, in a temporary folder.

#include "bench/Instalacion.h"
#include "checking/drivers/ModWord95.h"
#include "estado/ModSuxestions.h"
#include "platform/ErroExecucion.h"
#include "platform/Servizos.h"
#include "platform/dao/ErrosDao.h"
#include "verbs/ModTratVerbos.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

constexpr qsizetype kPalabrasXeradas = 200000;
constexpr qsizetype kPalabrasPorLinea = 12;

// A failure of the check would end the program: here it ends the benchmark.
class ServizosBench : public ServizosQt {
  public:
    int MsgBox(const QString& texto, int, const QString&) override {
        Fallar(QStringLiteral("mensaxe: ") + texto);
    }
    void End() override { Fallar(QStringLiteral("o programa remataría")); }
};

// Moves to the first row; false when the table is empty.
bool IrAPrimeira(dao::Recordset& taboa) {
    try {
        taboa.MoveFirst();
        return true;
    } catch (const ErroExecucion& erro) {
        if (erro.Numero() != dao::ErroSenFilaActual) {
            throw;
        }
        return false;
    }
}

// Every row of a table, walked in index order: the values of two fields.
std::vector<std::pair<QString, QString>> Filas(dao::Recordset& taboa, const char* a,
                                               const char* b) {
    std::vector<std::pair<QString, QString>> filas;
    for (bool fila = IrAPrimeira(taboa); fila && !taboa.EOF_(); taboa.MoveNext()) {
        filas.emplace_back(taboa.Fields(QString::fromLatin1(a)).Value().Texto(),
                           taboa.Fields(QString::fromLatin1(b)).Value().Texto());
    }
    return filas;
}

qsizetype ContarFilas(dao::Recordset& taboa) {
    qsizetype n = 0;
    for (bool fila = IrAPrimeira(taboa); fila && !taboa.EOF_(); taboa.MoveNext()) {
        ++n;
    }
    return n;
}

QString TextoXerado(Programa& p) {
    const auto raices = Filas(*p.TaboaVerbos, "raiz", "CONXUGACIoN");
    auto desinencias = Filas(*p.TaboaDesinencias, "formas", "conxugacion");
    std::sort(desinencias.begin(), desinencias.end());
    desinencias.erase(std::unique(desinencias.begin(), desinencias.end()), desinencias.end());
    // With the full tables the combinations run to millions: every k-th is taken.
    qsizetype combinacions = 0;
    for (const auto& raiz : raices) {
        for (const auto& desinencia : desinencias) {
            combinacions += TenLetraComun(raiz.second, desinencia.second) ? 1 : 0;
        }
    }
    const qsizetype paso = std::max<qsizetype>(1, combinacions / (kPalabrasXeradas / 3));
    static const QRegularExpression vogalFinal(QStringLiteral("[aeioáéíóú]$"));
    QStringList formas;
    qsizetype n = 0;
    for (const auto& [raiz, conxugacion] : raices) {
        for (const auto& [desinencia, conxugacionDesinencia] : desinencias) {
            if (!TenLetraComun(conxugacion, conxugacionDesinencia) || n++ % paso != 0) {
                continue;
            }
            const QString forma = raiz + desinencia;
            formas << forma << forma + forma.back();
            if (vogalFinal.match(forma).hasMatch()) {
                formas << forma + QStringLiteral("-lo");
            }
        }
    }
    QStringList linas{LerTexto(QStringLiteral(TOLVEK_FONTE "/data/exemplo.txt")).trimmed(),
                      QString()};
    for (qsizetype i = 0; i < formas.size(); i += kPalabrasPorLinea) {
        linas << formas.mid(i, kPalabrasPorLinea).join(QLatin1Char(' ')) + QLatin1Char('.');
    }
    const QString bloque = linas.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    const qsizetype palabrasBloque = bloque.split(brancos, Qt::SkipEmptyParts).size();
    return bloque.repeated(std::max<qsizetype>(1, kPalabrasXeradas / palabrasBloque));
}

// The words of the text, as the Word 97 driver hands them to the verdict.
QStringList Palabras(Programa& p, QString texto) {
    PorTextoWord(p, std::move(texto));
    QStringList palabras;
    QString palabra;
    while (SeguintePalabraWord(p, palabra)) {
        palabras << palabra;
    }
    BaleirarTexto(p);
    return palabras;
}

// The words that get past the speller, as typed and in lower case.
QStringList Rexeitadas(Programa& p, const QStringList& palabras) {
    QStringList rexeitadas;
    for (QString palabra : palabras) {
        if (palabra.size() < 2 || EsNumerico(palabra) ||
            p.Corrector.SpellCheck(palabra) == CodigoSpellCheckCorrecta) {
            continue;
        }
        QString lw = palabra.toLower();
        const int16_t resposta = p.Corrector.SpellCheck(lw);
        if (resposta != CodigoSpellCheckCorrecta && resposta != CodigoSpellCheckCambio) {
            rexeitadas << lw;
        }
    }
    return rexeitadas;
}

double Percentil(std::vector<qint64>& tempos, double fraccion) {
    if (tempos.empty()) {
        return 0;
    }
    const auto k = static_cast<size_t>(fraccion * static_cast<double>(tempos.size() - 1));
    std::nth_element(tempos.begin(), tempos.begin() + static_cast<std::ptrdiff_t>(k), tempos.end());
    return static_cast<double>(tempos[k]) / 1e6;
}

int Executar(const QStringList& argumentos) {
    QTextStream saida(stdout);
    if (argumentos.size() > 2) {
        saida << "Uso: bench_formas_verbais [FICHEIRO]\n";
        return 2;
    }
    ServizosBench servizos;
    Instalacion instalacion(&servizos);
    Programa& p = instalacion.P();
    p.NivelSuxestions = NivelSuxestionsComplexas;
    saida << "Taboas: " << ContarFilas(*p.TaboaVerbos) << " raíces, "
          << ContarFilas(*p.TaboaDesinencias) << " desinencias, "
          << ContarFilas(*p.TaboaDubidasVerbos) << " dúbidas verbais\n";
    const QString texto = argumentos.size() == 2 ? LerTexto(argumentos[1]) : TextoXerado(p);
    const QStringList palabras = Palabras(p, texto);
    const QStringList rexeitadas = Rexeitadas(p, palabras);

    std::vector<qint64> tempos;
    tempos.reserve(static_cast<size_t>(rexeitadas.size()));
    qsizetype validas = 0;
    qsizetype conSuxestions = 0;
    QElapsedTimer total;
    total.start();
    QElapsedTimer reloxo;
    for (const QString& palabra : rexeitadas) {
        BaleirarSuxestions(p);
        reloxo.start();
        const bool valida = ComprobarFormaVerbal(p, palabra);
        tempos.push_back(reloxo.nsecsElapsed());
        validas += valida ? 1 : 0;
        conSuxestions += p.NumSuxestions > 0 ? 1 : 0;
    }
    const double segundos = static_cast<double>(total.nsecsElapsed()) / 1e9;
    double medido = 0;
    for (qint64 t : tempos) {
        medido += static_cast<double>(t) / 1e9;
    }
    saida << "Texto: " << palabras.size() << " palabras, " << rexeitadas.size()
          << " rexeitadas polo corrector\n";
    saida << "ComprobarFormaVerbal: " << validas << " formas verbais, " << conSuxestions
          << " con suxestións, " << medido << " s, "
          << qRound64(medido > 0 ? static_cast<double>(rexeitadas.size()) / medido : 0)
          << " palabras/s (" << segundos << " s co baleirado da lista)\n";
    const double mediana = Percentil(tempos, 0.5);
    const double p90 = Percentil(tempos, 0.9);
    const double maximo = Percentil(tempos, 1.0);
    saida << "Por palabra: mediana " << mediana << " ms, percentil 90 " << p90 << " ms, máximo "
          << maximo << " ms\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    return ExecutarBench("bench_formas_verbais", Executar);
}
