#pragma once
// The options dialog: suggestion level, external dictionaries and the user
// dictionary panel. The checking dialog creates it at its first access and
// again after each unload (Form1::Opcions); an unloaded form is only waiting to
// be replaced.

#include "estado/Programa.h"

#include <QDialog>
#include <optional>

// Explanations of the suggestion levels.
inline const QString ExplicacionSimples =
    QStringLiteral("Xera suxestións que corrixen erros ortográficos simples.");
inline const QString ExplicacionComplexas =
    QStringLiteral("Xera suxestións que corrixen erros ortográficos complexos.");

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

class Form4Opcions : public QDialog {
    Q_OBJECT
  public:
    explicit Form4Opcions(Programa& p, QWidget* pai = nullptr);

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

    // Event handlers.
    void Form_Load();
    void Check4Sux1_Click();
    void Check4Sux2_Click();
    void Check4Sux3_Click();
    void Bot4Pechar_Click();
    void L1Diccionarios_Click();
    void L1Diccionarios_ItemCheck(QListWidgetItem* item);
    void Bot1Agregar_Click();
    void Bot1Eliminar_Click();
    void Bot4Mais_Click();
    void Text4Engadir_Change();
    void Text4Engadir_KeyPress(int keyAscii);
    void Bot4EngadirDic_Click();
    void Bot4ElimDic_Click();

    // Unloads the form: it closes, and the next access makes a fresh one.
    void Descargar();
    bool Descargado() const { return descargado_; }

  protected:
    void closeEvent(QCloseEvent* evento) override;
    // Escape takes the close box's path, so the form is unloaded.
    void reject() override;

  private:
    void CrearControis();
    void ConectarEventos();
    static void DesmarcarTodos(QListWidget* lista);
    static std::optional<int> BuscarPrefixo(const QString& texto, const QListWidget* lista);
    void MostrarPanel();
    void AvisarPanel(const QString& texto);

    Programa& p_;
    bool descargado_ = false;
};
