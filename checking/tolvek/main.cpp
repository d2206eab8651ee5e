// Tolvek: checks the document open in a word processor, word by word. Its one
// argument names the word processor: "0" WordPerfect 8, "1" (or empty, or "3")
// Word 97 and later, "2" Word 95.
//
// For the start-up benchmark (bench/bench_arranque): with TOLVEK_MEDIR_ARRANQUE
// set, the program writes one line, "amosado", to its standard output when its
// dialog is first painted, and then closes the dialog as the user would.
#include "checking/Form1.h"
#include "estado/Programa.h"
#include "platform/Servizos.h"
#include "platform/procesador/Escritorio.h"

#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

// Tells the start-up benchmark that the dialog is on the screen, once.
class AvisoAmosado : public QObject {
  public:
    explicit AvisoAmosado(QWidget& dialogo) : dialogo_(dialogo) {
        dialogo.installEventFilter(this);
    }

    bool eventFilter(QObject* obxecto, QEvent* evento) override {
        if (obxecto == &dialogo_ && evento->type() == QEvent::Paint) {
            dialogo_.removeEventFilter(this);
            std::fputs("amosado\n", stdout);
            std::fflush(stdout);
            QTimer::singleShot(0, &dialogo_, &QWidget::close);
        }
        return false;
    }

  private:
    QWidget& dialogo_;
};

}  // namespace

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
    std::unique_ptr<AvisoAmosado> aviso;
    if (qEnvironmentVariableIsSet("TOLVEK_MEDIR_ARRANQUE")) {
        aviso = std::make_unique<AvisoAmosado>(form1);
    }
    form1.show();
    return aplicacion.exec();
}
