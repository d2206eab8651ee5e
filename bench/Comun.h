#pragma once
// What every benchmark may share without the checker itself: failing with a
// message, running the benchmark's body, file helpers, the dictionary the
// speller names, and percentiles.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

[[noreturn]] void Fallar(const QString& mensaxe);

// What `executar` returns for the application's arguments; when it fails,
// "NOME: message" on standard error and 1. The application must exist.
int ExecutarBench(const char* nome, int (*executar)(const QStringList&));

QByteArray LerBytes(const QString& ruta);
QString LerTexto(const QString& ruta);
void Copiar(const QString& orixe, const QString& destino);

// The Hunspell dictionary that a vornelt.lex names: its first line that is not
// empty and is not a comment.
QString DiccionarioHunspell(const QString& vornelt);

// The value at rank round(fraccion * (n - 1)) of the sorted values; 0 when
// there are none.
double Percentil(std::vector<double> valores, double fraccion);

// The process's resident memory now and at its peak, in MB, as the system
// counts them (0 when it does not tell); the peak can be set back to the
// present, so that what one step adds can be read after it.
double MemoriaResidenteMB();
double PicoMemoriaMB();
void ReiniciarPicoMemoria();
