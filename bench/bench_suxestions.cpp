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
// With --xulgar every item of each list, as shown and without its mark, goes
// through the verdict afterwards (not timed); standard error then also gets the
// items it refuses and how many lists hold one, or the word itself.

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
    bool Xulgar = false;
    QString Ficheiro;
};

const QString kUso = QStringLiteral(
    "Uso: bench_suxestions [--nivel 0|1] [--corrector | --xulgar] FICHEIRO | --longas");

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
        } else if (a == QStringLiteral("--xulgar")) {
            o.Xulgar = true;
        } else if (a == QStringLiteral("--longas")) {
            o.Longas = true;
        } else if (o.Ficheiro.isEmpty() && !a.startsWith(QStringLiteral("--"))) {
            o.Ficheiro = a;
        } else {
            Fallar(kUso);
        }
    }
    if (o.Ficheiro.isEmpty() == !o.Longas || (o.Xulgar && (o.Corrector || o.Longas))) {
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

// The Word 95 driver's steps for a rejected word, up to the filled list;
// `aceptada` tells whether the verdict would have passed over the word.
QStringList SuxestionsDoPrograma(Programa& p, QListWidget& lista, const QString& lida,
                                 bool& aceptada) {
    QString palabra = lida;
    QuitarGuionsExtremos(palabra);
    aceptada = ComprobarPalabra(p, palabra);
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

// What the verdict says of the lists' items.
struct Xuizo {
    int Listas = 0;
    int Elementos = 0;
    int Rexeitados = 0;
    int ListasConRexeitado = 0;
    int PrimeiroRexeitado = 0;
    int ListasCoaPalabra = 0;

    // Judges each item of the list for the word stopped on, as a document
    // holding it would be judged: word by word, without the mark.
    void Xulgar(Programa& p, const QString& palabra, const QStringList& lista) {
        ++Listas;
        bool conRexeitado = false;
        bool coaPalabra = false;
        for (qsizetype i = 0; i < lista.size(); ++i) {
            QString item = lista[i];
            if (item.startsWith(MarcaSuxestion)) {
                item.remove(0, MarcaSuxestion.size());
            }
            ++Elementos;
            coaPalabra = coaPalabra || item == palabra;
            bool aceptado = true;
            for (QString w : item.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                QuitarGuionsExtremos(w);
                aceptado = ComprobarPalabra(p, w) && aceptado;
            }
            if (!aceptado) {
                ++Rexeitados;
                conRexeitado = true;
                PrimeiroRexeitado += i == 0 ? 1 : 0;
                QTextStream(stderr) << "rexeitada: " << palabra << " -> " << lista[i] << '\n';
            }
        }
        ListasConRexeitado += conRexeitado ? 1 : 0;
        ListasCoaPalabra += coaPalabra ? 1 : 0;
    }
};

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
    Xuizo xuizo;
    for (const QString& linea : palabras) {
        const QString palabra = linea.trimmed();
        if (palabra.isEmpty()) {
            continue;
        }
        const double antes = MemoriaResidenteMB();
        ReiniciarPicoMemoria();
        QElapsedTimer reloxo;
        reloxo.start();
        bool aceptada = false;
        const QStringList suxestions = o.Corrector
                                           ? SuxestionsDoCorrector(p, palabra)
                                           : SuxestionsDoPrograma(p, lista, palabra, aceptada);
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
        // A word the verdict accepts never stops a check.
        if (o.Xulgar && !aceptada) {
            xuizo.Xulgar(p, palabra, suxestions);
        }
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
    if (o.Xulgar) {
        erro << "listas " << xuizo.Listas << ", elementos " << xuizo.Elementos << ", rexeitados "
             << xuizo.Rexeitados << '\n'
             << "listas cun rexeitado " << xuizo.ListasConRexeitado << ", co primeiro "
             << xuizo.PrimeiroRexeitado << '\n'
             << "listas coa palabra parada " << xuizo.ListasCoaPalabra << '\n';
    }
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
