// bench_leitura: how fast the checker reads the copy of a long document, and how
// long "Cambiar sempre" takes over thousands of occurrences in a large one.
//
// 1. Reading: texts of 1, 2, 4 and 8 MB (millions of characters) made of the
//    words of data/exemplo.txt, once as a single paragraph and once in lines of
//    twelve words ended by CR LF, read word by word with the Word copy of the
//    tokenizer (ObterSeguintePalabraWord) as a check reads them. Prints words/s;
//    reading is linear when the single-paragraph rates stay level as the text
//    doubles.
// 2. Changing always: a document of some 5 MB (the words of data/exemplo.txt
//    that the speller accepts, in lines of twelve) holding 6,530 occurrences of
//    "cassa", checked in the real checking dialog over Word 97 with the built
//    speller library and volga.lqd: the check stops on the first "cassa",
//    "casa" is typed and "Cambiar sempre" pressed. Prints how long that click
//    takes (every later occurrence is replaced and the rest of the document
//    checked) and verifies the file on disk.

#include "ProgramaProba.h"
#include "bench/Comun.h"
#include "checking/Form1.h"
#include "checking/drivers/ModWord95.h"
#include "checking/drivers/Tokenizador.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>

namespace {

constexpr qsizetype kMega = 1024 * 1024;
constexpr qsizetype kPalabrasPorLinea = 12;
constexpr qsizetype kOcorrencias = 6530;
constexpr qsizetype kTamanoCambio = 5 * kMega;
const QString kErrada = QStringLiteral("cassa");
const QString kCorrecta = QStringLiteral("casa");

QStringList PalabrasExemplo() {
    QFile ficheiro(QStringLiteral(TOLVEK_FONTE "/data/exemplo.txt"));
    if (!ficheiro.open(QIODevice::ReadOnly)) {
        Fallar(QStringLiteral("non se pode ler data/exemplo.txt"));
    }
    static const QRegularExpression brancos(QStringLiteral("\\s+"));
    return QString::fromUtf8(ficheiro.readAll()).split(brancos, Qt::SkipEmptyParts);
}

// The words in turn, up to `tamano` characters: in one paragraph, or in lines
// of twelve words ended by CR LF.
QString Texto(const QStringList& palabras, qsizetype tamano, bool paragrafos) {
    QString texto;
    texto.reserve(tamano + 64);
    for (qsizetype i = 0; texto.size() < tamano; ++i) {
        texto += palabras[i % palabras.size()];
        texto += paragrafos && i % kPalabrasPorLinea == kPalabrasPorLinea - 1
                     ? QStringLiteral("\r\n")
                     : QStringLiteral(" ");
    }
    return texto;
}

// Reads the text word by word; the number of words read.
qsizetype LerTodo(Programa& p, const QString& texto) {
    PorTextoRestante(p, texto);
    qsizetype lidas = 0;
    while (!p.FinTexto) {
        if (!ObterSeguintePalabraWord(p).trimmed().isEmpty()) {
            ++lidas;
        }
    }
    return lidas;
}

void Ler(const QStringList& palabras, qsizetype megas, bool paragrafos) {
    Programa p;
    const QString texto = Texto(palabras, megas * kMega, paragrafos);
    QElapsedTimer reloxo;
    reloxo.start();
    const qsizetype lidas = LerTodo(p, texto);
    const double segundos = static_cast<double>(reloxo.nsecsElapsed()) / 1e9;
    std::printf("%-18s %2lld MB  %9lld palabras  %7.3f s  %12.0f palabras/s\n",
                paragrafos ? "varios parágrafos" : "un parágrafo", static_cast<long long>(megas),
                static_cast<long long>(lidas), segundos, static_cast<double>(lidas) / segundos);
}

// The document: lines of twelve accepted words, with "cassa" spread evenly so
// that it occurs kOcorrencias times, the first at the very start.
QByteArray DocumentoCambio(const QStringList& aceptadas) {
    const QString recheo = Texto(aceptadas, kTamanoCambio, true);
    const QStringList linas = recheo.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const qsizetype cada = std::max<qsizetype>(1, linas.size() / kOcorrencias);
    QString texto;
    texto.reserve(recheo.size() + kOcorrencias * (kErrada.size() + 1));
    qsizetype postas = 0;
    for (qsizetype i = 0; i < linas.size(); ++i) {
        if (i % cada == 0 && postas < kOcorrencias) {
            texto += kErrada + QLatin1Char(' ');
            ++postas;
        }
        texto += linas[i] + QStringLiteral("\r\n");
    }
    if (postas != kOcorrencias) {
        Fallar(QStringLiteral("o documento ten %1 aparicións").arg(postas));
    }
    return texto.toUtf8();
}

void CambiarSempre(const QStringList& palabras) {
    ProgramaProba proba(false);
    proba.Instalar();
    proba.IniciarCorrector();
    QStringList aceptadas;
    for (QString palabra : palabras) {
        static const QRegularExpression puntuacion(QStringLiteral("[.,;:!?]"));
        palabra.remove(puntuacion);
        if (palabra.size() > 1 &&
            proba.P.Corrector.SpellCheck(palabra) == CodigoSpellCheckCorrecta) {
            aceptadas << palabra;
        }
    }

    const QByteArray documento = DocumentoCambio(aceptadas);
    proba.AbrirSoDocumento(documento);
    Form1 form(proba.P, *proba.Escritorio_);
    if (!form.Form1_Initialize() || !form.Form1_Load(QStringLiteral("1"))) {
        Fallar(QStringLiteral("o corrector non arrancou"));
    }
    proba.Servizos.EleccionMenu = QStringLiteral("Mnu1");
    form.Bot1Comenzar_MouseDown(1, 0, 0, 0);
    if (form.Text1PActual->text() != kErrada) {
        Fallar(QStringLiteral("parou en «%1»").arg(form.Text1PActual->text()));
    }
    form.Text1Cambiar->setText(kCorrecta);
    QElapsedTimer reloxo;
    reloxo.start();
    form.Bot1CambiarTodas->click();
    const double segundos = static_cast<double>(reloxo.nsecsElapsed()) / 1e9;

    const QString final = QString::fromUtf8(proba.Documento->Bytes());
    const QString esperado = QString::fromUtf8(documento).replace(kErrada, kCorrecta);
    if (final != esperado) {
        Fallar(QStringLiteral("o documento no disco non é o esperado"));
    }
    if (!form.Bot1Comenzar->isEnabled()) {
        Fallar(QStringLiteral("a corrección parou noutra palabra: «%1»")
                   .arg(form.Text1PActual->text()));
    }
    std::printf("Cambiar sempre: %lld aparicións en %.1f MB, %.3f s\n",
                static_cast<long long>(kOcorrencias), static_cast<double>(documento.size()) / kMega,
                segundos);

    // The same document, now without a word to stop on, checked whole: what the
    // click spends reading and judging the words, apart from changing them.
    reloxo.restart();
    form.Bot1Comenzar_MouseDown(1, 0, 0, 0);
    const double comprobar = static_cast<double>(reloxo.nsecsElapsed()) / 1e9;
    if (!form.Bot1Comenzar->isEnabled()) {
        Fallar(QStringLiteral("a comprobación parou en «%1»").arg(form.Text1PActual->text()));
    }
    std::printf("  comprobar o mesmo documento sen cambios: %.3f s; cambiar: %.3f s\n", comprobar,
                segundos - comprobar);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    try {
        const QStringList palabras = PalabrasExemplo();
        // A first reading warms the allocator and the caches, unmeasured.
        Programa quecemento;
        LerTodo(quecemento, Texto(palabras, kMega, false));
        for (const bool paragrafos : {false, true}) {
            for (const qsizetype megas : {1, 2, 4, 8}) {
                Ler(palabras, megas, paragrafos);
            }
        }
        CambiarSempre(palabras);
    } catch (const std::exception& erro) {
        std::fprintf(stderr, "bench_leitura: %s\n", erro.what());
        return 1;
    }
    return 0;
}
