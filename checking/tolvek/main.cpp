// Tolvek: checks the document open in a word processor, word by word. Its one
// argument names the word processor: "0" WordPerfect 8, "1" (or empty, or "3")
// Word 97 and later, "2" Word 95.
#include "checking/Form1.h"
#include "checking/Programa.h"
#include "platform/Servizos.h"
#include "platform/procesador/Escritorio.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    aplicacion.setApplicationName(QStringLiteral("Tolvek"));
    ServizosQt servizos;
    Escritorio escritorio(servizos);
    Programa programa;
    programa.Servizo = &servizos;

    // The run time's Command$: the arguments as one text.
    const QString linea = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    Form1 form1(programa, escritorio);
    if (!form1.Form1_Initialize() || !form1.Form1_Load(linea)) {
        return 1;
    }
    form1.show();
    return aplicacion.exec();
}
