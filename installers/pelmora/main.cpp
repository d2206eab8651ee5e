// Pelmora: the window in which the user installs or removes the checker's
// toolbar in Word. It takes no argument and refuses to run while Word is open.
#include "installers/Pelmora.h"
#include "platform/Servizos.h"
#include "platform/TraducionQt.h"
#include "platform/procesador/Escritorio.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    aplicacion.setApplicationName(QStringLiteral("Pelmora"));
    InstalarTraducionQt(aplicacion);
    // The program ends when its handlers say so, not when the splash goes.
    aplicacion.setQuitOnLastWindowClosed(false);
    ServizosQt servizos;
    Escritorio escritorio(servizos);
    Pelmora pelmora(servizos, escritorio, CrearAplicacionWord);
    pelmora.AoRematar = [] { QCoreApplication::exit(0); };
    if (!pelmora.Arrancar()) {
        return 0;
    }
    return aplicacion.exec();
}
