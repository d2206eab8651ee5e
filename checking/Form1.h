#pragma once
// The checking dialog: the checker's main window and start-up object.

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QAction;
class QPushButton;

class Form1 : public QDialog {
    Q_OBJECT
  public:
    explicit Form1(QWidget* pai = nullptr);

    QLabel* Label1;
    QLineEdit* Text1PActual;
    QLabel* Label2;
    QLineEdit* Text1Cambiar;
    QLabel* Label3;
    QListWidget* List1;
    QPushButton* Bot1Seguir;
    QPushButton* Bot1Cambiar;
    QPushButton* Bot1Engadir;
    QPushButton* Bot1IgnorarTodas;
    QPushButton* Bot1CambiarTodas;
    QPushButton* Bot1Comenzar;
    QPushButton* Bot1Deter;
    QPushButton* Bot1Sair;
    QPushButton* Bot1Mais;
    QMenu* MnuComenzar;
    QAction* Mnu1;
    QAction* Mnu2;

  private:
    void CrearControis();
};
