#pragma once
// Pelmora's chooser: one check box, checked when the toolbar is installed.
// "Aplicar" installs the toolbar when the box has been checked and removes it
// when the box has been cleared; closing the window quits the program's Word.

#include <QDialog>
#include <array>
#include <functional>

class ProgramaPelmora;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class AplicacionWord;
class SeguirTrasErro;

class Form1Instalar : public QDialog {
    Q_OBJECT
  public:
    explicit Form1Instalar(ProgramaPelmora& p);

    QLabel* Label1;
    std::array<QLabel*, 3> Label2{};  // elements 0 and 2
    std::array<QCheckBox*, 1> Check1Procesadroes{};
    QLabel* Label4;
    QPushButton* Bot1Procesadores;
    QPushButton* Bot1Sair;

    void Bot1Procesadores_Click();
    void Bot1Sair_Click();
    void Form1Instalar_Unload();

  protected:
    void closeEvent(QCloseEvent* evento) override;
    void reject() override;  // Escape closes the window as its close box does

  private:
    void Instalar(QProgressBar* progreso);
    void Desinstalar();
    void ConWord(SeguirTrasErro& erro, const std::function<void(AplicacionWord&)>& accion);

    ProgramaPelmora& p_;
    bool descargado_ = false;
};
