#include "checking/Form1.h"

#include "platform/Formas.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

Form1::Form1(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Corvane Tolvek"));
    CrearControis();
}

void Form1::CrearControis() {
    setFixedSize(Pixels(5265), Pixels(2775));

    Label1 = CrearControl<QLabel>(this, "Label1", QStringLiteral("Palabra actual:"));
    ColocarControl(Label1, 120, 120, 1092, 252, 8);
    Text1PActual = CrearControl<QLineEdit>(this, "Text1PActual");
    ColocarControl(Text1PActual, 1320, 120, 2172, 285, 7);
    Label2 = CrearControl<QLabel>(this, "Label2", QStringLiteral("Cambiar por :"));
    ColocarControl(Label2, 120, 480, 1212, 252, 10);
    Text1Cambiar = CrearControl<QLineEdit>(this, "Text1Cambiar");
    ColocarControl(Text1Cambiar, 1320, 480, 2172, 285, 9);
    Label3 = CrearControl<QLabel>(this, "Label3", QStringLiteral("Suxestións:"));
    ColocarControl(Label3, 120, 840, 1092, 252, 11);
    List1 = CrearControl<QListWidget>(this, "List1");
    ColocarControl(List1, 1320, 840, 2172, 1035, 12);

    Bot1Seguir = CrearControl<QPushButton>(this, "Bot1Seguir", QStringLiteral("&Ignorar"));
    ColocarControl(Bot1Seguir, 3720, 120, 1452, 375, 6);
    Bot1Cambiar = CrearControl<QPushButton>(this, "Bot1Cambiar", QStringLiteral("C&ambiar"));
    ColocarControl(Bot1Cambiar, 3720, 480, 1452, 375, 5);
    Bot1Engadir = CrearControl<QPushButton>(this, "Bot1Engadir", QStringLiteral("&Engadir"));
    ColocarControl(Bot1Engadir, 3720, 840, 1452, 375, 4);
    Bot1IgnorarTodas =
        CrearControl<QPushButton>(this, "Bot1IgnorarTodas", QStringLiteral("I&gnorar sempre"));
    ColocarControl(Bot1IgnorarTodas, 3720, 1320, 1452, 372, 2);
    Bot1CambiarTodas =
        CrearControl<QPushButton>(this, "Bot1CambiarTodas", QStringLiteral("Cambiar &sempre"));
    ColocarControl(Bot1CambiarTodas, 3720, 1800, 1452, 375, 3);
    Bot1Comenzar = CrearControl<QPushButton>(this, "Bot1Comenzar", QStringLiteral("&Comezar"));
    ColocarControl(Bot1Comenzar, 120, 2280, 1092, 375, 1);
    Bot1Deter = CrearControl<QPushButton>(this, "Bot1Deter", QStringLiteral("&Deter"));
    ColocarControl(Bot1Deter, 1320, 2280, 1092, 375, 0);
    Bot1Sair = CrearControl<QPushButton>(this, "Bot1Sair", QStringLiteral("Saí&r"));
    ColocarControl(Bot1Sair, 2520, 2280, 1092, 372, 14);
    Bot1Mais = CrearControl<QPushButton>(this, "Bot1Mais", QStringLiteral("&Opcións..."));
    ColocarControl(Bot1Mais, 3720, 2280, 1452, 372, 13);

    // No button is a default button: Enter must not act on the stopped word.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
    }

    MnuComenzar = new QMenu(QStringLiteral("MenuComenzar"), this);
    MnuComenzar->setObjectName(QStringLiteral("MnuComenzar"));
    Mnu1 = MnuComenzar->addAction(QStringLiteral("Comezo do documento"));
    Mnu1->setObjectName(QStringLiteral("Mnu1"));
    Mnu2 = MnuComenzar->addAction(QStringLiteral("Posición do cursor"));
    Mnu2->setObjectName(QStringLiteral("Mnu2"));
    Mnu1->setCheckable(true);
    Mnu2->setCheckable(true);

    OrdenarTabulacion(this);
}
