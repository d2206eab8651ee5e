#pragma once
// The options dialog: suggestion level, external dictionaries and the user
// dictionary panel.

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class Form4Opcions : public QDialog {
    Q_OBJECT
  public:
    explicit Form4Opcions(QWidget* pai = nullptr);

    QGroupBox* Frame2;
    QRadioButton* Check4Sux1;
    QRadioButton* Check4Sux2;
    QRadioButton* Check4Sux3;
    QGroupBox* Frame4;
    QLabel* Label4Explic;
    QGroupBox* Frame1;
    QListWidget* L1Diccionarios;
    QPushButton* Bot1Agregar;
    QPushButton* Bot1Eliminar;
    QPushButton* Bot4Mais;
    QPushButton* Bot4Pechar;
    QGroupBox* Frame3;
    QLabel* Label1;
    QLineEdit* Text4Engadir;
    QListWidget* List4DicPersoal;
    QPushButton* Bot4ElimDic;
    QPushButton* Bot4EngadirDic;

  private:
    void CrearControis();
};
