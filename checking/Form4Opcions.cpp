#include "checking/Form4Opcions.h"

#include "platform/Formas.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

Form4Opcions::Form4Opcions(QWidget* pai) : QDialog(pai) {
    setObjectName(QStringLiteral("Form4Opcions"));
    setWindowTitle(QStringLiteral("Configuración do Tolvek"));
    CrearControis();
}

void Form4Opcions::CrearControis() {
    Frame2 = CrearControl<QGroupBox>(this, "Frame2", QStringLiteral("Niveis de suxestións"));
    ColocarControl(Frame2, 120, 120, 4572, 1452, 3);
    Check4Sux1 =
        CrearControl<QRadioButton>(Frame2, "Check4Sux1", QStringLiteral("Suxestións complexas"));
    ColocarControl(Check4Sux1, 120, 240, 1932, 432, 5);
    Check4Sux2 =
        CrearControl<QRadioButton>(Frame2, "Check4Sux2", QStringLiteral("Suxestións simples"));
    ColocarControl(Check4Sux2, 120, 720, 1812, 192, 6);
    Check4Sux3 = CrearControl<QRadioButton>(Frame2, "Check4Sux3", QStringLiteral("Sen suxestións"));
    ColocarControl(Check4Sux3, 120, 1080, 1812, 252, 7);
    Frame4 = CrearControl<QGroupBox>(Frame2, "Frame4", QStringLiteral("Explicacións"));
    ColocarControl(Frame4, 2280, 240, 2172, 1092, 11);
    Label4Explic = CrearControl<QLabel>(Frame4, "Label4Explic");
    ColocarControl(Label4Explic, 120, 240, 1932, 732, 12);
    Label4Explic->setWordWrap(true);
    Label4Explic->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame1 = CrearControl<QGroupBox>(this, "Frame1", QStringLiteral("Dicionarios externos"));
    ColocarControl(Frame1, 120, 1680, 4572, 1815, 0);
    L1Diccionarios = CrearControl<QListWidget>(Frame1, "L1Diccionarios");
    ColocarControl(L1Diccionarios, 240, 360, 1812, 1185, 4);
    L1Diccionarios->setSortingEnabled(false);
    Bot1Agregar = CrearControl<QPushButton>(Frame1, "Bot1Agregar", QStringLiteral("&Engadir"));
    ColocarControl(Bot1Agregar, 2760, 480, 1212, 375, 2);
    Bot1Eliminar = CrearControl<QPushButton>(Frame1, "Bot1Eliminar", QStringLiteral("E&liminar"));
    ColocarControl(Bot1Eliminar, 2760, 1200, 1212, 375, 1);

    Bot4Mais = CrearControl<QPushButton>(this, "Bot4Mais", QStringLiteral("&Dicionario >>"));
    ColocarControl(Bot4Mais, 360, 3600, 1212, 372, 10);
    Bot4Pechar = CrearControl<QPushButton>(this, "Bot4Pechar", QStringLiteral("&Aceptar"));
    ColocarControl(Bot4Pechar, 2880, 3600, 1212, 372, 8);

    Frame3 = CrearControl<QGroupBox>(this, "Frame3", QStringLiteral("Dicionario do usuario"));
    ColocarControl(Frame3, 120, 4200, 4572, 2295, 9);
    Label1 = CrearControl<QLabel>(Frame3, "Label1", QStringLiteral("Atopar/ Engadir a palabra:"));
    ColocarControl(Label1, 240, 360, 1932, 252, 17);
    Text4Engadir = CrearControl<QLineEdit>(Frame3, "Text4Engadir");
    ColocarControl(Text4Engadir, 2280, 360, 2052, 288, 14);
    List4DicPersoal = CrearControl<QListWidget>(Frame3, "List4DicPersoal");
    ColocarControl(List4DicPersoal, 2280, 840, 2052, 1230, 13);
    List4DicPersoal->setSortingEnabled(true);
    List4DicPersoal->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Bot4ElimDic = CrearControl<QPushButton>(Frame3, "Bot4ElimDic", QStringLiteral("&Suprimir"));
    ColocarControl(Bot4ElimDic, 720, 840, 1212, 372, 15);
    Bot4EngadirDic = CrearControl<QPushButton>(Frame3, "Bot4EngadirDic", QStringLiteral("Engadir"));
    ColocarControl(Bot4EngadirDic, 720, 1440, 1212, 372, 16);

    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
    }
    OrdenarTabulacion(this);
}
