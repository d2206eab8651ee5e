#pragma once
// The checking dialog: the checker's main window and start-up object. Its
// handlers carry the program's life (Initialize, Load, Unload), the check's
// start and every action on the stopped word.

#include "checking/drivers/DialogoCorreccion.h"
#include "estado/Programa.h"
#include "platform/ErroExecucion.h"

#include <QDialog>
#include <QLockFile>
#include <functional>
#include <memory>

class Documento;
class Escritorio;
class Form4Opcions;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

class Form1 : public QDialog, public DialogoCorreccion {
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
    // (Qt redraws the controls after the form itself, so no Paint handler is
    // needed to bring the word, the replacement and the list back.)
    bool Form1_Initialize();
    bool Form1_Load(const QString& linea);
    void Form1_Unload();

    // The options dialog, loaded (its Load handler run) at the first access
    // after each unload.
    Form4Opcions& Opcions();

    void Bot1Mais_Click();
    void Bot1Sair_Click();

    // Starting a check: only a mouse press starts one (button 1 left, 2 right,
    // 4 middle); the keyboard starts nothing.
    void Bot1Comenzar_MouseDown(int16_t button, int16_t shift, float x, float y);
    void Bot1Seguir_Click();
    void Bot1Cambiar_Click();
    void Bot1CambiarTodas_Click();
    void Bot1Engadir_Click();
    void Bot1IgnorarTodas_Click();
    void Bot1Deter_Click();
    void List1_Click();
    void List1_DblClick();
    void Mnu1_Click();
    void Mnu2_Click();

    // Returns the dialog to idle after a failure.
    void Error_Documento_No_Abierto();

    // For the drivers.
    void AmosarPalabra(const QString& palabra) override;
    QListWidget* ListaSuxestions() override { return List1; }
    void AmosarParado() override;
    void AmosarInactivo() override;
    void PunteiroNormal() override;

    // Whether the program has ended (Unload ran).
    bool Rematado() const { return rematado_; }

  protected:
    void closeEvent(QCloseEvent* evento) override;
    // Escape takes the close box's path: the dialog never just hides.
    void reject() override;

  private:
    void CrearControis();
    void ConectarEventos();
    void BotonsInactivo();
    void FallarInicio(const ErroExecucion& erro);
    void FallarCarga(const ErroExecucion& erro);
    void Anexar(const QString& modo);
    void Centrar();
    void Rematar();
    bool eventFilter(QObject* obxecto, QEvent* evento) override;
    void PorOcupado();
    void ChamarCorrector();
    // The running word processor's document; nullptr before it runs.
    Documento* DocumentoProcesador() const;
    // Refusals that leave the document and the stopped word as they are: a
    // message, and false.
    bool Rexeitar(const QString& mensaxe);
    // Whether the document's selection holds exactly the word shown, just where
    // the reader read it: not the same letters inside a longer word.
    bool SeleccionEAPalabra();
    // Whether Windows-1252 holds the text given to the speller for `accion`.
    bool CabeNoCorrector(const QString& texto, const QString& accion);
    void EscollerModoComezo(int16_t button);
    void TomarTexto();
    void TomarTextoWordPerfect();
    void LerPortapapeis();
    // Runs an action's steps, trapping every failure: its message, then idle.
    void ExecutarAccion(const std::function<void()>& pasos, const QString& mensaxeErro);

    Programa& p_;
    Escritorio& escritorio_;
    std::unique_ptr<QLockFile> instancia_;
    std::unique_ptr<Form4Opcions> opcions_;
    bool rematado_ = false;
    bool seleccionWord95_ = false;  // the start's selection test, used again to take the text
};
