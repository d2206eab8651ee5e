// bench_regras [FILE...]: how long the rule-based suggestion generator takes
// for each word that the checker refuses in a large Galician text, at the
// simple and the complex suggestion level.
//
// The text is the given files (UTF-8), else the Galician translations of the
// machine's message catalogues (/usr/share/locale/gl/LC_MESSAGES/*.mo) after
// data/exemplo.txt. It is read as the Word 95 driver reads a copy of the
// document: CR LF line ends, the Word copy of the tokenizer, the hyphen trim and
// the verdict. Every distinct refused word then goes, at each level, through
// what the driver does before the generator (the verdict, which resets the list
// and at the complex level puts a castilianism's terms in it), and the generator
// is timed alone, with the word in lower case: at the simple level for every
// word, at the complex level for words longer than three characters.
//
// The program state is the checker's own over folders in a temporary folder:
// the built speller library and build/data/volga.lqd (opened with the build's
// password setting), data/vornelt.lex, no external dictionary.

#include "bench/Instalacion.h"
#include "checking/drivers/ModWord95.h"
#include "platform/Servizos.h"
#include "suggestions/ModRegras.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTextStream>
#include <QtEndian>
#include <algorithm>
#include <vector>

namespace {

const QString kCatalogos = QStringLiteral("/usr/share/locale/gl/LC_MESSAGES");
constexpr int kPalabrasCurtas = 3;  // the complex level skips words this short

// The translations of a GNU message catalogue: its table of translated strings
// (plural forms split), without the header entry.
QStringList TraducionsCatalogo(const QString& ruta) {
    const QByteArray mo = LerBytes(ruta);
    if (mo.size() < 28) {
        return {};
    }
    const auto* d = reinterpret_cast<const uchar*>(mo.constData());
    const bool little = qFromLittleEndian<quint32>(d) == 0x950412deU;
    if (!little && qFromBigEndian<quint32>(d) != 0x950412deU) {
        return {};
    }
    const auto ler = [&](qsizetype pos) -> quint32 {
        if (pos < 0 || pos + 4 > mo.size()) {
            Fallar(ruta + QStringLiteral(": catálogo truncado"));
        }
        return little ? qFromLittleEndian<quint32>(d + pos) : qFromBigEndian<quint32>(d + pos);
    };
    const quint32 n = ler(8);
    const quint32 taboa = ler(16);
    QStringList r;
    for (quint32 i = 0; i < n; ++i) {
        const quint32 lonxitude = ler(taboa + 8 * qsizetype(i));
        const quint32 inicio = ler(taboa + 8 * qsizetype(i) + 4);
        if (qsizetype(inicio) + lonxitude > mo.size()) {
            Fallar(ruta + QStringLiteral(": catálogo truncado"));
        }
        const QString texto = QString::fromUtf8(mo.mid(inicio, lonxitude));
        if (texto.startsWith(QStringLiteral("Project-Id-Version")) ||
            texto.contains(QStringLiteral("Content-Type:"))) {
            continue;
        }
        r << texto.split(QChar(0), Qt::SkipEmptyParts);
    }
    return r;
}

QString TextoCatalogos(QTextStream& saida) {
    const QStringList nomes =
        QDir(kCatalogos).entryList({QStringLiteral("*.mo")}, QDir::Files, QDir::Name);
    if (nomes.isEmpty()) {
        Fallar(QStringLiteral("non hai catálogos en galego en ") + kCatalogos +
               QStringLiteral("; dea un texto: bench_regras FICHEIRO"));
    }
    QStringList partes{LerTexto(QStringLiteral(TOLVEK_FONTE "/data/exemplo.txt"))};
    for (const QString& nome : nomes) {
        partes << TraducionsCatalogo(QDir(kCatalogos).filePath(nome));
    }
    saida << "Texto: data/exemplo.txt e " << nomes.size() << " catálogos de " << kCatalogos << '\n';
    return partes.join(QLatin1Char('\n'));
}

// A failure inside the generator would end the program at once: here it ends
// the benchmark with a message instead.
class ServizosBench : public ServizosQt {
  public:
    int MsgBox(const QString& texto, int, const QString&) override {
        QTextStream(stderr) << "bench_regras: " << texto << '\n';
        return vbOK;
    }
    void End() override { Fallar(QStringLiteral("o xerador fallou")); }
};

// The distinct words the verdict refuses, in the order they first come.
QStringList PalabrasRexeitadas(Programa& p, QString texto, qsizetype& total,
                               qsizetype& rexeitadas) {
    PorTextoWord(p, std::move(texto));
    QStringList r;
    QSet<QString> vistas;
    QString palabra;
    while (SeguintePalabraWord(p, palabra)) {
        ++total;
        const QString orixinal = palabra;
        if (ComprobarPalabra(p, palabra)) {
            continue;
        }
        ++rexeitadas;
        if (!vistas.contains(orixinal)) {
            vistas.insert(orixinal);
            r << orixinal;
        }
    }
    p.FinTexto = Falso;
    return r;
}

struct Medida {
    std::vector<double> Micros;
    qint64 Suxestions = 0;

    double Percentil(double q) {
        if (Micros.empty()) {
            return 0;
        }
        std::sort(Micros.begin(), Micros.end());
        const size_t i = std::min(Micros.size() - 1, static_cast<size_t>(q * Micros.size()));
        return Micros[i];
    }
};

Medida MedirNivel(Programa& p, int16_t nivel, const QStringList& palabras) {
    p.NivelSuxestions = nivel;
    Medida m;
    QElapsedTimer reloxo;
    for (const QString& w : palabras) {
        if (nivel == NivelSuxestionsComplexas && w.size() <= kPalabrasCurtas) {
            continue;
        }
        QString palabra = w;
        ComprobarPalabra(p, palabra);  // the list as the driver finds it
        const QString lw = w.toLower();
        const int16_t antes = p.NumSuxestions;
        reloxo.start();
        XerarSuxestionsPorRegras(p, lw);
        m.Micros.push_back(reloxo.nsecsElapsed() / 1e3);
        m.Suxestions += p.NumSuxestions - antes;
    }
    return m;
}

int Executar(const QStringList& argumentos) {
    QTextStream saida(stdout);
    QString texto;
    if (argumentos.size() > 1) {
        for (const QString& ruta : argumentos.mid(1)) {
            texto += LerTexto(ruta) + QLatin1Char('\n');
        }
        saida << "Texto: " << argumentos.mid(1).join(QLatin1Char(' ')) << '\n';
    } else {
        texto = TextoCatalogos(saida);
    }

    ServizosBench servizos;
    Instalacion instalacion(&servizos);
    Programa& p = instalacion.P();
    saida << "Léxico: " << p.TaboaPrincipal->RecordCount() << " entradas\n";
    qsizetype total = 0;
    qsizetype rexeitadas = 0;
    const QStringList palabras = PalabrasRexeitadas(p, texto, total, rexeitadas);
    saida << "Palabras: " << total << ", rexeitadas: " << rexeitadas
          << ", distintas: " << palabras.size() << '\n';

    const struct {
        int16_t Nivel;
        const char* Nome;
    } niveis[] = {{NivelSuxestionsSimples, "simple"}, {NivelSuxestionsComplexas, "complexo"}};
    for (const auto& n : niveis) {
        Medida m = MedirNivel(p, n.Nivel, palabras);
        const double mediana = m.Percentil(0.5);
        const double p99 = m.Percentil(0.99);
        const double maximo = m.Micros.empty() ? 0 : m.Micros.back();
        saida << "Nivel " << n.Nome << ": " << m.Micros.size() << " palabras, mediana "
              << QString::number(mediana, 'f', 1) << " µs, p99 " << QString::number(p99, 'f', 1)
              << " µs, máximo " << QString::number(maximo, 'f', 1) << " µs, "
              << QString::number(m.Micros.empty() ? 0.0 : double(m.Suxestions) / m.Micros.size(),
                                 'f', 2)
              << " suxestións por palabra\n";
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    return ExecutarBench("bench_regras", Executar);
}
