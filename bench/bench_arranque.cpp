// bench_arranque [VECES]: how long the checker takes from its launch to its
// dialog on the screen, beside the hunspell command's own start-up with the
// same dictionary (hunspell -d DICTIONARY -l < /dev/null).
//
// scripts/setup installs the built checker into a temporary install folder and
// host folder; the checker is launched there offscreen for Word 97 and later
// ("1") on a small document, with TOLVEK_MEDIR_ARRANQUE set, so that it writes
// "amosado" when its dialog is first painted and then closes. Each side runs
// VECES times (10 when not given) in turn; the medians and their ratio are
// printed (below 1: the checker is up sooner).

#include "bench/Comun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {

constexpr int kVecesPorOmision = 10;
constexpr int kEsperaMs = 60 * 1000;

void Executar(QProcess& proceso, const QString& programa, const QStringList& argumentos) {
    proceso.start(programa, argumentos);
    if (!proceso.waitForStarted(kEsperaMs)) {
        Fallar(programa + QStringLiteral(": ") + proceso.errorString());
    }
}

void AgardarFin(QProcess& proceso, const QString& programa) {
    if (!proceso.waitForFinished(kEsperaMs) || proceso.exitStatus() != QProcess::NormalExit ||
        proceso.exitCode() != 0) {
        Fallar(programa + QStringLiteral(" fallou: ") +
               QString::fromLocal8Bit(proceso.readAllStandardError()));
    }
}

class Instalacion {
  public:
    Instalacion() {
        if (!dir_.isValid()) {
            Fallar(QStringLiteral("non se pode crear un cartafol temporal"));
        }
        QProcess setup;
        setup.setProcessChannelMode(QProcess::MergedChannels);
        Executar(setup, QStringLiteral(TOLVEK_FONTE "/scripts/setup"),
                 {QStringLiteral("--sistema"), Sistema(), QStringLiteral("--instalacion"),
                  Instalado(), QStringLiteral("--build"), QStringLiteral(TOLVEK_BUILD)});
        AgardarFin(setup, QStringLiteral("scripts/setup"));
        const QString documento = dir_.filePath(QStringLiteral("documento.txt"));
        if (!QFile::copy(QStringLiteral(TOLVEK_FONTE "/data/exemplo.txt"), documento)) {
            Fallar(QStringLiteral("non se pode copiar data/exemplo.txt"));
        }
        entorno_ = QProcessEnvironment::systemEnvironment();
        entorno_.insert(QStringLiteral("TOLVEK_SISTEMA"), Sistema());
        entorno_.insert(QStringLiteral("TOLVEK_DOCUMENTO"), documento);
        entorno_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        entorno_.insert(QStringLiteral("TOLVEK_MEDIR_ARRANQUE"), QStringLiteral("1"));
        entorno_.remove(QStringLiteral("TOLVEK_SELECCION"));
    }

    QString Sistema() const { return dir_.filePath(QStringLiteral("sistema")); }
    QString Instalado() const { return dir_.filePath(QStringLiteral("instalacion")); }
    const QProcessEnvironment& Entorno() const { return entorno_; }

  private:
    QTemporaryDir dir_;
    QProcessEnvironment entorno_;
};

// From the launch to the line "amosado"; the checker then closes by itself.
double MedirTolvek(const Instalacion& instalacion) {
    const QString programa = QDir(instalacion.Instalado()).filePath(QStringLiteral("tolvek"));
    QProcess tolvek;
    tolvek.setProcessEnvironment(instalacion.Entorno());
    QElapsedTimer reloxo;
    reloxo.start();
    Executar(tolvek, programa, {QStringLiteral("1")});
    while (!tolvek.canReadLine()) {
        if (!tolvek.waitForReadyRead(kEsperaMs)) {
            Fallar(QStringLiteral("tolvek non amosou o diálogo: ") +
                   QString::fromLocal8Bit(tolvek.readAllStandardError()));
        }
    }
    const double segundos = reloxo.nsecsElapsed() / 1e9;
    if (tolvek.readLine().trimmed() != "amosado") {
        Fallar(QStringLiteral("tolvek escribiu outra cousa"));
    }
    AgardarFin(tolvek, programa);
    return segundos;
}

// hunspell -d DICTIONARY -l < /dev/null, from its launch to its end.
double MedirHunspell(const QString& diccionario) {
    QProcess hunspell;
    hunspell.setStandardInputFile(QProcess::nullDevice());
    QElapsedTimer reloxo;
    reloxo.start();
    Executar(hunspell, QStringLiteral("hunspell"),
             {QStringLiteral("-d"), diccionario, QStringLiteral("-l")});
    AgardarFin(hunspell, QStringLiteral("hunspell"));
    return reloxo.nsecsElapsed() / 1e9;
}

struct Serie {
    std::vector<double> Tempos;

    double Mediana() const {
        std::vector<double> t = Tempos;
        std::sort(t.begin(), t.end());
        const std::size_t n = t.size();
        return n % 2 == 1 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }
    double Minimo() const { return *std::min_element(Tempos.begin(), Tempos.end()); }
    double Maximo() const { return *std::max_element(Tempos.begin(), Tempos.end()); }
};

QTextStream& operator<<(QTextStream& saida, const Serie& serie) {
    return saida << "mediana " << qRound(serie.Mediana() * 1000) << " ms (de "
                 << qRound(serie.Minimo() * 1000) << " a " << qRound(serie.Maximo() * 1000)
                 << " ms)";
}

int Principal(const QStringList& argumentos) {
    QTextStream saida(stdout);
    bool numero = argumentos.size() == 2;
    const int veces = numero ? argumentos[1].toInt(&numero) : kVecesPorOmision;
    if (argumentos.size() > 2 || (argumentos.size() == 2 && (!numero || veces < 1))) {
        saida << "Uso: bench_arranque [VECES]\n";
        return 2;
    }
    const Instalacion instalacion;
    const QString diccionario =
        DiccionarioHunspell(QDir(instalacion.Instalado()).filePath(QStringLiteral("vornelt.lex")));
    Serie tolvek;
    Serie hunspell;
    // In turn, so that a busy spell of the machine falls on both sides alike.
    for (int i = 0; i < veces; ++i) {
        tolvek.Tempos.push_back(MedirTolvek(instalacion));
        hunspell.Tempos.push_back(MedirHunspell(diccionario));
    }
    saida << "tolvek 1, do arranque ao diálogo amosado: " << tolvek << '\n';
    saida << "hunspell -d " << diccionario << " -l < /dev/null: " << hunspell << '\n';
    saida << "Razón (tolvek / hunspell, medianas de " << veces
          << "): " << tolvek.Mediana() / hunspell.Mediana() << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    return ExecutarBench("bench_arranque", Principal);
}
