// bench_suxestions [--nivel 0|1] [--corrector] FILE: the suggestions of each
// word of FILE (one a line) and the time each takes.
// bench_suxestions [--nivel 0|1] --longas: the same for long tokens that the
// tokenizer hands over whole (a word repeated without blanks, a base64 run,
// accented vowels, a URL's letters), 100 to 300 characters, one of 800 and
// base64 runs of 5,000, 20,000 and 100,000, each time and the memory each
// stop takes at its peak on standard error.
//
// Each word goes the Word 95 driver's way at the chosen level (1 when not
// given): the verdict, which puts the castilianism terms and the verb
// corrections into the list, then the rule-based, heuristic and similarity
// generators by level and length, then the dialog's list. Standard output gets
// "word<TAB>suggestion1|suggestion2|..." in the list's order (marks and all);
// standard error the number of words, the median and 99th percentile time per
// word and the slowest word. With --corrector the speller library's own
// suggestion call (SpellSuggestChar) is measured on the same words instead.

#include "bench/Instalacion.h"
#include "checking/drivers/ModWord95.h"
#include "platform/Servizos.h"
#include "suggestions/ModHeuristicas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTextStream>
#include <cstdlib>

namespace {

// Nothing waits for a person: messages go to standard error, and the end of
// the program ends the benchmark with a failure.
class ServizosBench : public Servizos {
  public:
    int MsgBox(const QString& texto, int /*estilo*/, const QString& /*titulo*/) override {
        QTextStream(stderr) << "mensaxe: " << texto << '\n';
        return vbOK;
    }
    void Beep() override {}
    void PorMousePointer(QWidget* /*forma*/, int /*punteiro*/) override {}
    int MousePointer(const QWidget* /*forma*/) const override { return 0; }
    QAction* PopupMenu(QMenu* /*menu*/, QWidget* /*forma*/) override { return nullptr; }
    int MostrarModal(QDialog* /*forma*/) override { return 0; }
    void PorTextoPortapapeis(const QString& /*texto*/) override {}
    QString TextoPortapapeis() const override { return {}; }
    void BaleirarPortapapeis() override {}
    void End() override {
        QTextStream(stderr) << "bench_suxestions: o programa remataría aquí\n";
        std::exit(1);
    }
};

struct Opcions {
    int16_t Nivel = NivelSuxestionsComplexas;
    bool Corrector = false;
    bool Longas = false;
    QString Ficheiro;
};

const QString kUso =
    QStringLiteral("Uso: bench_suxestions [--nivel 0|1] [--corrector] FICHEIRO | --longas");

// The text repeated up to n characters.
QString Repetir(const QString& texto, qsizetype n) {
    QString r;
    while (r.size() < n) {
        r += texto;
    }
    return r.left(n);
}

// A pasted block of data.
const QString kBase64 = QStringLiteral("QWxhZGRpbjpvcGVuIHNlc2FtZQ9x2");

QStringList PalabrasLongas() {
    return {
        Repetir(QStringLiteral("casa"), 100),
        Repetir(kBase64, 200),
        Repetir(QStringLiteral("áéíóú"), 255),
        Repetir(QStringLiteral("httpswwwexemplogalexemplocantabamos"), 300),
        Repetir(QStringLiteral("cantabamos"), 800),
        Repetir(kBase64, 5000),
        Repetir(kBase64, 20000),
        Repetir(kBase64, 100000),
    };
}

Opcions LerOpcions(const QStringList& argumentos) {
    Opcions o;
    for (qsizetype i = 1; i < argumentos.size(); ++i) {
        const QString& a = argumentos[i];
        if (a == QStringLiteral("--nivel") && i + 1 < argumentos.size()) {
            const QString nivel = argumentos[++i];
            if (nivel != QStringLiteral("0") && nivel != QStringLiteral("1")) {
                Fallar(QStringLiteral("--nivel é 0 ou 1"));
            }
            o.Nivel = static_cast<int16_t>(nivel.toInt());
        } else if (a == QStringLiteral("--corrector")) {
            o.Corrector = true;
        } else if (a == QStringLiteral("--longas")) {
            o.Longas = true;
        } else if (o.Ficheiro.isEmpty() && !a.startsWith(QStringLiteral("--"))) {
            o.Ficheiro = a;
        } else {
            Fallar(kUso);
        }
    }
    if (o.Ficheiro.isEmpty() == !o.Longas) {
        Fallar(kUso);
    }
    return o;
}

// A long token's first characters and its length, to name it in a line.
QString Abreviar(const QString& palabra) {
    constexpr qsizetype kMostrados = 40;
    return palabra.size() <= kMostrados
               ? palabra
               : palabra.left(kMostrados) + QStringLiteral("… (%1 caracteres)").arg(palabra.size());
}

// The Word 95 driver's steps for a rejected word, up to the filled list.
QStringList SuxestionsDoPrograma(Programa& p, QListWidget& lista, const QString& lida) {
    QString palabra = lida;
    QuitarGuionsExtremos(palabra);
    ComprobarPalabra(p, palabra);
    XerarSuxestionsPorNivel(p, palabra.toLower(), palabra.size());
    lista.clear();
    EncherListaSuxestions(p, &lista, palabra);
    QStringList r;
    if (lista.isEnabled()) {
        for (int i = 0; i < lista.count(); ++i) {
            r << lista.item(i)->text();
        }
    }
    return r;
}

QStringList SuxestionsDoCorrector(Programa& p, const QString& lida) {
    QString palabra = lida;
    return DividirSuxestions(QuitarCaracteresControl(p.Corrector.SpellSuggestChar(palabra)));
}

int Executar(const QStringList& argumentos) {
    const Opcions o = LerOpcions(argumentos);
    const QStringList palabras =
        o.Longas ? PalabrasLongas()
                 : LerTexto(o.Ficheiro).split(QLatin1Char('\n'), Qt::SkipEmptyParts);

    ServizosBench servizos;
    Instalacion instalacion(&servizos);
    Programa& p = instalacion.P();
    p.TipoProcesador = TipoProcesadorWord95;
    p.NivelSuxestions = o.Nivel;
    IniciarTaboasHeuristicas(p);
    QListWidget lista;

    QTextStream saida(stdout);
    std::vector<double> tempos;
    QString maisLenta;
    double maximo = -1;
    for (const QString& linea : palabras) {
        const QString palabra = linea.trimmed();
        if (palabra.isEmpty()) {
            continue;
        }
        const double antes = MemoriaResidenteMB();
        ReiniciarPicoMemoria();
        QElapsedTimer reloxo;
        reloxo.start();
        const QStringList suxestions = o.Corrector ? SuxestionsDoCorrector(p, palabra)
                                                   : SuxestionsDoPrograma(p, lista, palabra);
        const double ms = static_cast<double>(reloxo.nsecsElapsed()) / 1e6;
        tempos.push_back(ms);
        if (o.Longas) {
            QTextStream(stderr) << palabra.size() << " caracteres: " << qRound(ms) << " ms, +"
                                << qRound(PicoMemoriaMB() - antes) << " MB no pico\n";
        }
        if (ms > maximo) {
            maximo = ms;
            maisLenta = palabra;
        }
        saida << palabra << '\t' << suxestions.join(QLatin1Char('|')) << '\n';
    }
    saida.flush();
    QTextStream erro(stderr);
    erro.setRealNumberNotation(QTextStream::FixedNotation);
    erro.setRealNumberPrecision(2);
    erro << (o.Corrector ? "SpellSuggestChar" : "Word 95, nivel ")
         << (o.Corrector ? "" : QString::number(o.Nivel)) << '\n'
         << "palabras " << tempos.size() << '\n'
         << "mediana " << Percentil(tempos, 0.5) << " ms\n"
         << "p99 " << Percentil(tempos, 0.99) << " ms\n"
         << "máis lenta: " << Abreviar(maisLenta) << " (" << maximo << " ms)\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The dialog's list box needs a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication aplicacion(argc, argv);
    return ExecutarBench("bench_suxestions", Executar);
}
