// Ostravin: the silent toolbar installer that the setup program runs. No window,
// no argument; the exit code is the answer (0 done, 1 no install folder, 2 failure).
#include "installers/ModInstalar.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    aplicacion.setApplicationName(QStringLiteral("Ostravin"));
    return ModInstalar::Main(CrearAplicacionWord);
}
