/*
 * Shared helpers for the benchmarks: errors become std::runtime_error through Fallar, and
 * ExecutarBench turns them into a message and exit code 1. File reads and copies fail the same
 * way. The file also reads dictionary names and percentiles, and reads and resets the process's
 * memory figures from /proc.
 */
#include "bench/Comun.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <stdexcept>

[[noreturn]] void Fallar(const QString& mensaxe) {
    throw std::runtime_error(mensaxe.toStdString());
}

int ExecutarBench(const char* nome, int (*executar)(const QStringList&)) {
    try {
        return executar(QCoreApplication::arguments());
    } catch (const std::exception& e) {
        QTextStream(stderr) << nome << ": " << e.what() << '\n';
        return 1;
    }
}

QByteArray LerBytes(const QString& ruta) {
    QFile ficheiro(ruta);
    if (!ficheiro.open(QIODevice::ReadOnly)) {
        Fallar(QStringLiteral("non se pode ler ") + ruta);
    }
    return ficheiro.readAll();
}

QString LerTexto(const QString& ruta) {
    return QString::fromUtf8(LerBytes(ruta));
}

void Copiar(const QString& orixe, const QString& destino) {
    // QFile::copy does not overwrite an existing file, so the destination is removed first.
    QFile::remove(destino);
    if (!QFile::copy(orixe, destino)) {
        Fallar(QStringLiteral("non se pode copiar ") + orixe + QStringLiteral(" en ") + destino);
    }
}

QString DiccionarioHunspell(const QString& vornelt) {
    for (const QString& linea : LerTexto(vornelt).split(QLatin1Char('\n'))) {
        const QString l = linea.trimmed();
        // Lines are trimmed first, so an indented "#" still marks a comment.
        if (!l.isEmpty() && !l.startsWith(QLatin1Char('#'))) {
            return l;
        }
    }
    Fallar(vornelt + QStringLiteral(" non nomea ningún diccionario"));
}

double Percentil(std::vector<double> valores, double fraccion) {
    if (valores.empty()) {
        return 0;
    }
    std::sort(valores.begin(), valores.end());
    // Rounds the rank to the nearest index: with 5 values and 0.9, 0.9*4+0.5=4.1 gives index 4.
    const auto i =
        static_cast<std::size_t>(fraccion * static_cast<double>(valores.size() - 1) + 0.5);
    // The clamp keeps fractions above 1 on the largest value.
    return valores[std::min(i, valores.size() - 1)];
}

namespace {

// One "Vm...:   N kB" line of the process's status.
double LineaEstadoMB(const QByteArray& campo) {
    const QByteArray estado = LerBytes(QStringLiteral("/proc/self/status"));
    for (const QByteArray& linea : estado.split('\n')) {
        if (linea.startsWith(campo + ':')) {
            // The status gives kB, so "VmRSS:   2048 kB" yields 2 MB.
            return linea.mid(campo.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024;
        }
    }
    return 0;
}

}  // namespace

double MemoriaResidenteMB() {
    return LineaEstadoMB("VmRSS");
}

double PicoMemoriaMB() {
    return LineaEstadoMB("VmHWM");
}

void ReiniciarPicoMemoria() {
    QFile ficheiro(QStringLiteral("/proc/self/clear_refs"));
    if (ficheiro.open(QIODevice::WriteOnly)) {
        // Writing "5" to clear_refs resets VmHWM to the current resident size; when the file
        // cannot be opened, the peak is simply left as is.
        ficheiro.write("5");
    }
}
