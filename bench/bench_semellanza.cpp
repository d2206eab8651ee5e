// bench_semellanza [FILE]: how long the similarity query ("consulta primeira
// aproximacion") takes on the full lexicon of build/data/volga.lqd, for the
// first 1,000 words of a real text longer than two characters (FILE as UTF-8,
// else bench/texto-galego.txt), as the similarity suggester runs it: the word
// in lower case, the pattern its first letter or, over five characters, its
// first four, the size bounds its length minus and plus two; the result read
// row by row, at most 1,000 rows for a word of up to five characters, all of
// them otherwise. Prints the median and the 99th percentile per query.

#include "bench/Comun.h"
#include "platform/dao/Contrasinal.h"
#include "platform/dao/Dao.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace {

constexpr qsizetype kPalabras = 1000;
constexpr int kFilasPalabraCurta = 1000;
constexpr int kLonxitudePatronCurto = 5;

struct Resultado {
    double Milisegundos = 0;
    long Filas = 0;
};

QStringList Palabras(const QString& ruta) {
    static const QRegularExpression separadores(QStringLiteral("[^\\w-]+"));
    QStringList palabras;
    for (const QString& p : LerTexto(ruta).split(separadores, Qt::SkipEmptyParts)) {
        if (p.size() > 2 && palabras.size() < kPalabras) {
            palabras << p.toLower();
        }
    }
    return palabras;
}

Resultado Consultar(dao::QueryDef& consulta, const QString& palabra) {
    const auto inicio = std::chrono::steady_clock::now();
    const auto m = static_cast<int>(palabra.size());
    const QString patron = m > kLonxitudePatronCurto ? palabra.left(4) : palabra.left(1);
    consulta.Parameters(QStringLiteral("patron")).SetValue(patron);
    consulta.Parameters(QStringLiteral("tamano1")).SetValue(m - 2);
    consulta.Parameters(QStringLiteral("tamano2")).SetValue(m + 2);
    auto filas = consulta.OpenRecordset();
    const long limite = m > kLonxitudePatronCurto ? filas->RecordCount() : kFilasPalabraCurta;
    long lidas = 0;
    for (; !filas->EOF_() && lidas < limite; filas->MoveNext()) {
        filas->Fields(QStringLiteral("entrada")).Value().Texto();
        ++lidas;
    }
    const std::chrono::duration<double, std::milli> tempo =
        std::chrono::steady_clock::now() - inicio;
    return {tempo.count(), lidas};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    QTextStream saida(stdout);
    const QStringList argumentos = QCoreApplication::arguments();
    const QString texto = argumentos.size() > 1
                              ? argumentos[1]
                              : QStringLiteral(TOLVEK_FONTE "/bench/texto-galego.txt");
    try {
        const QStringList palabras = Palabras(texto);
        if (palabras.isEmpty()) {
            throw std::runtime_error("o texto non ten palabras de máis de dúas letras");
        }
        // The built database uses the build's own password setting; opened
        // shared and read-only, as nothing is written.
        const QString contrasinal = LerContrasinalConf(QStringLiteral(TOLVEK_BUILD));
        auto base = dao::OpenDatabase(QStringLiteral(TOLVEK_BUILD "/data/volga.lqd"), false, true,
                                      QStringLiteral(";pwd=") + contrasinal);
        auto lexico =
            base->OpenRecordset(QStringLiteral("diccionario principal"), dao::dbOpenTable);
        dao::QueryDef* consulta = base->QueryDefs(QStringLiteral("consulta primeira aproximacion"));

        // One pass to bring the file into the page cache, then the measured one.
        for (const QString& p : palabras) {
            Consultar(*consulta, p);
        }
        std::vector<double> tempos;
        long filas = 0;
        for (const QString& p : palabras) {
            const Resultado r = Consultar(*consulta, p);
            tempos.push_back(r.Milisegundos);
            filas += r.Filas;
        }
        saida << "Texto: " << texto << '\n'
              << "Léxico: " << lexico->RecordCount() << " entradas\n"
              << "Consultas: " << tempos.size()
              << " (filas lidas por consulta: " << filas / static_cast<long>(tempos.size())
              << " de media)\n"
              << "Mediana: " << QString::number(Percentil(tempos, 0.5), 'f', 3) << " ms\n"
              << "Percentil 99: " << QString::number(Percentil(tempos, 0.99), 'f', 3) << " ms\n"
              << "Máximo: " << QString::number(Percentil(tempos, 1.0), 'f', 3) << " ms\n";
    } catch (const std::exception& e) {
        QTextStream(stderr) << "bench_semellanza: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
