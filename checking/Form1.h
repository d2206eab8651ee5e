#pragma once
// The checking dialog: the checker's main window and start-up object. Its
// handlers carry the program's life (Initialize, Load, Unload), the check's
// start and every action on the stopped word.

#include "checking/Programa.h"
#include "platform/ErroExecucion.h"

#include <QDialog>
#include <QLockFile>
#include <memory>

class Escritorio;
class Form4Opcions;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

class Form1 : public QDialog {
    Q_OBJECT
  public:
    Form1(Programa& p, Escritorio& escritorio, QWidget* pai = nullptr);
    ~Form1() override;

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

    QString RutaProgramaConBarra;

    // The program's life: false when the step failed and the program ends.
    bool Form1_Initialize();
    bool Form1_Load(const QString& linea);
    void Form1_Paint();
    void Form1_Unload();

    // The options dialog, loaded (its Load handler run) at the first access
    // after each unload.
    Form4Opcions& Opcions();

    void Bot1Mais_Click();
    void Bot1Sair_Click();

    // Whether the program has ended (Unload ran).
    bool Rematado() const { return rematado_; }

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

  private:
    void CrearControis();
    void ConectarEventos();
    void BotonsInactivo();
    void FallarInicio(const ErroExecucion& erro);
    void FallarCarga(const ErroExecucion& erro);
    void Anexar(const QString& modo);
    void Centrar();
    void Rematar();

    Programa& p_;
    Escritorio& escritorio_;
    std::unique_ptr<QLockFile> instancia_;
    std::unique_ptr<Form4Opcions> opcions_;
    bool rematado_ = false;
};
