// bench_veredicto [FILE]: how fast the checker judges the words of a large
// Galician text, and how that compares with the hunspell command on the same
// words and the same dictionary.
//
// The text (FILE as UTF-8, else data/exemplo.txt and the tests' sample
// lexicon, tests/fixtures/volga-principal.tsv, repeated to some 200,000 words) is read as the Word
// 97 driver reads a copy of the document: CR LF line ends, the Word copy of the tokenizer, the
// hyphen trim, then the verdict. The program state is the checker's own over a host folder and an
// install folder in a temporary folder: the built speller library and volga.lqd, vornelt.lex, no
// external dictionary, and TipoProcesador "0", so that no document is ever changed.

#include "bench/Instalacion.h"
#include "checking/drivers/ModWord95.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr qsizetype kPalabrasXeradas = 200000;
constexpr qsizetype kPalabrasPorLinea = 12;
constexpr int kEsperaHunspellMs = 10 * 60 * 1000;
constexpr int kRoldas = 5;

// The tests' sample lexicon: one word a line.
QStringList PalabrasLexico(const QString& filas) {
    return filas.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString TextoXerado() {
    const QString exemplo = LerTexto(QStringLiteral(TOLVEK_FONTE "/data/exemplo.txt"));
    const QStringList lexico = PalabrasLexico(
        LerTexto(QStringLiteral(TOLVEK_FONTE "/tests/fixtures/volga-principal.tsv")));
    QStringList linas{exemplo.trimmed(), QString()};
    for (qsizetype i = 0; i < lexico.size(); i += kPalabrasPorLinea) {
        linas << lexico.mid(i, kPalabrasPorLinea).join(QLatin1Char(' ')) + QLatin1Char('.');
    }
    const QString bloque = linas.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    const qsizetype palabrasBloque = bloque.split(brancos, Qt::SkipEmptyParts).size();
    return bloque.repeated((kPalabrasXeradas + palabrasBloque - 1) / palabrasBloque);
}

struct Medida {
    qsizetype Palabras = 0;
    qsizetype Rexeitadas = 0;
    double Segundos = 0;

    double PorSegundo() const { return Segundos > 0 ? Palabras / Segundos : 0; }
};

// Every word of the text through the tokenizer, the hyphen trim and the
// verdict; the trimmed words, as the verdict received them, go to `palabras`.
Medida MedirVeredicto(Programa& p, QString texto, QStringList& palabras) {
    PorTextoWord(p, std::move(texto));

    Medida m;
    QString palabra;
    QElapsedTimer reloxo;
    reloxo.start();
    while (SeguintePalabraWord(p, palabra)) {
        palabras << palabra;
        ++m.Palabras;
        if (!ComprobarPalabra(p, palabra)) {
            ++m.Rexeitadas;
        }
    }
    m.Segundos = reloxo.nsecsElapsed() / 1e9;
    return m;
}

// hunspell -l over a file of words, one a line: the time from its start to its
// end and the number of words it lists as wrong.
Medida MedirHunspell(const QString& diccionario, const QString& entrada) {
    QProcess hunspell;
    hunspell.setStandardInputFile(entrada);
    QElapsedTimer reloxo;
    reloxo.start();
    hunspell.start(QStringLiteral("hunspell"),
                   {QStringLiteral("-d"), diccionario, QStringLiteral("-i"),
                    QStringLiteral("UTF-8"), QStringLiteral("-l")});
    if (!hunspell.waitForFinished(kEsperaHunspellMs) ||
        hunspell.exitStatus() != QProcess::NormalExit || hunspell.exitCode() != 0) {
        Fallar(QStringLiteral("hunspell fallou: ") + hunspell.errorString() + QLatin1Char(' ') +
               QString::fromLocal8Bit(hunspell.readAllStandardError()));
    }
    Medida m;
    m.Segundos = reloxo.nsecsElapsed() / 1e9;
    m.Rexeitadas = QString::fromUtf8(hunspell.readAllStandardOutput())
                       .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                       .size();
    return m;
}

// The words, one a line and the empty ones left out, for hunspell.
QString EscribirPalabras(const QTemporaryDir& dir, QStringList palabras) {
    const QString lista = dir.filePath(QStringLiteral("palabras.txt"));
    QFile f(lista);
    if (!f.open(QIODevice::WriteOnly)) {
        Fallar(QStringLiteral("non se pode escribir en ") + dir.path());
    }
    palabras.removeAll(QString());
    f.write(palabras.join(QLatin1Char('\n')).toUtf8() + '\n');
    return lista;
}

// One round: the verdict over a fresh program state (nothing remembered from a
// round before), then hunspell on the same words at once, so that both sides
// of a round ran at about the same speed of the machine.
struct Rolda {
    Medida Veredicto;
    Medida Hunspell;
    Medida Arranque;

    double Razon() const { return Veredicto.PorSegundo() / Hunspell.PorSegundo(); }
    // hunspell's rate without its start-up; 0 when the start-up is all its time.
    double RazonSenArranque() const {
        Medida sen = Hunspell;
        sen.Segundos -= Arranque.Segundos;
        return sen.PorSegundo() > 0 ? Veredicto.PorSegundo() / sen.PorSegundo() : 0;
    }
};

double Mediana(const std::vector<Rolda>& roldas, double (*valor)(const Rolda&)) {
    std::vector<double> valores;
    for (const Rolda& r : roldas) {
        valores.push_back(valor(r));
    }
    return Percentil(valores, 0.5);
}

int Executar(const QStringList& argumentos) {
    QTextStream saida(stdout);
    if (argumentos.size() > 2) {
        saida << "Uso: bench_veredicto [FICHEIRO]\n";
        return 2;
    }
    const QString texto = argumentos.size() == 2 ? LerTexto(argumentos[1]) : TextoXerado();

    QTemporaryDir dir;
    const QString baleira = dir.filePath(QStringLiteral("baleira.txt"));
    if (QFile b(baleira); !b.open(QIODevice::WriteOnly)) {
        Fallar(QStringLiteral("non se pode escribir en ") + dir.path());
    }
    QString lista;
    QString diccionario;
    std::vector<Rolda> roldas;
    for (int n = 1; n <= kRoldas; ++n) {
        Rolda r;
        {
            Instalacion instalacion;
            QStringList palabras;
            r.Veredicto = MedirVeredicto(instalacion.P(), texto, palabras);
            if (lista.isEmpty()) {
                lista = EscribirPalabras(dir, palabras);
                diccionario = DiccionarioHunspell(instalacion.Vornelt());
            }
            r.Hunspell.Palabras = palabras.size() - palabras.count(QString());
        }
        r.Arranque = MedirHunspell(diccionario, baleira);
        const Medida h = MedirHunspell(diccionario, lista);
        r.Hunspell.Rexeitadas = h.Rexeitadas;
        r.Hunspell.Segundos = h.Segundos;
        saida << "Rolda " << n << ": veredicto " << r.Veredicto.Segundos << " s, hunspell "
              << r.Hunspell.Segundos << " s (" << r.Arranque.Segundos << " s de arranque)\n";
        saida.flush();
        roldas.push_back(r);
    }

    const Rolda& u = roldas.back();
    const double veredicto = Mediana(roldas, [](const Rolda& r) { return r.Veredicto.Segundos; });
    const double hunspell = Mediana(roldas, [](const Rolda& r) { return r.Hunspell.Segundos; });
    const double arranque = Mediana(roldas, [](const Rolda& r) { return r.Arranque.Segundos; });
    saida << "Veredicto (Word 97, ComprobarPalabra): " << u.Veredicto.Palabras << " palabras, "
          << u.Veredicto.Rexeitadas << " rexeitadas, " << veredicto << " s, "
          << qRound64(u.Veredicto.Palabras / veredicto) << " palabras/s\n";
    saida << "hunspell -d " << diccionario << " -l: " << u.Hunspell.Palabras << " palabras, "
          << u.Hunspell.Rexeitadas << " rexeitadas, " << hunspell << " s (" << arranque
          << " s de arranque), " << qRound64(u.Hunspell.Palabras / hunspell) << " palabras/s\n";
    saida << "Razón (palabras/s do veredicto / palabras/s de hunspell), mediana de " << kRoldas
          << " roldas: " << Mediana(roldas, [](const Rolda& r) { return r.Razon(); });
    // On a small text hunspell's start-up is all its time.
    if (const double sen = Mediana(roldas, [](const Rolda& r) { return r.RazonSenArranque(); });
        sen > 0) {
        saida << "; sen o arranque de hunspell: " << sen;
    }
    saida << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    return ExecutarBench("bench_veredicto", Executar);
}
