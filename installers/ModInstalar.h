#pragma once
// Ostravin, the silent installer that the setup program runs once the checker is
// in place: it writes rdw.ovk in the install folder, naming that folder as the
// data folder, and installs the checker's Word toolbar when it is not there yet.
// It shows nothing; the setup program reads the outcome in the exit code.

#include "platform/procesador/AplicacionWord.h"

#include <QString>

namespace ModInstalar {

enum CodigoSaida {
    Feito = 0,        // rdw.ovk written, the toolbar present or added
    SenCartafol = 1,  // the App Paths value gives no folder: nothing written, no Word
    Fallo = 2,        // any other failure; Word, if started, quit without saving
};

// The default value of HKEY_LOCAL_MACHINE\subClave as text, opened with
// KEY_ALL_ACCESS (so the empty text unless the user may write the registry) and
// every type read as text; empty when it cannot be read.
QString LerValorRexistroPredeterminado(const QString& subClave);

// rdw.ovk's bytes for a folder: the folder in Windows-1252 between double
// quotes, then CR LF.
QByteArray ContidoRdw(const QString& cartafol);

// The whole run; returns the exit code. crearWord starts Word.
CodigoSaida Main(const CrearWord& crearWord);

}  // namespace ModInstalar
