#pragma once
// The external dictionary chooser: a tree of the machine's drives and folders,
// read as the user opens it, and the dictionary files of the chosen folder. A
// double click installs a file into the data folder as an inactive dictionary
// and lists it in the options dialog, which the chooser brings up to date when
// it closes. The options dialog creates it for one modal showing.
//
// Keys and paths are Windows paths ("C:\datos\"); Programa::Unidades maps them.

#include "estado/Programa.h"

#include <QDialog>
#include <QIcon>
#include <array>

class Form4Opcions;
class ListaCartafoles;
class ListaFicheiros;
class ListaUnidades;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The pictures of the tree.
constexpr int ImaxeDisquete = 1;        // the drives A: and B:
constexpr int ImaxeDisco = 2;           // every other drive
constexpr int ImaxeCd = 3;              // the drive D:
constexpr int ImaxeCartafol = 4;        // a folder
constexpr int ImaxeCartafolAberto = 5;  // an open folder that holds something

class Form3Diccionarios : public QDialog {
    Q_OBJECT
  public:
    // What a tree node carries besides its text.
    static constexpr int RolClave = Qt::UserRole;
    static constexpr int RolImaxe = Qt::UserRole + 1;
    static constexpr int RolImaxeAberta = Qt::UserRole + 2;  // 0: none

    Form3Diccionarios(Programa& p, Form4Opcions& opcions, QWidget* pai = nullptr);

    QLabel* Label1;
    QTreeWidget* tvwDirectory;
    QLabel* Label2;
    ListaFicheiros* filFiles;
    QPushButton* Bot1Aplicar;
    ListaCartafoles* DirFolders;
    ListaUnidades* driDrives;
    std::array<QIcon, ImaxeCartafolAberto + 1> ilsTVWDirectory;  // 1 to 5

    // Event handlers.
    void Form_Load();
    void tvwDirectory_Expand(QTreeWidgetItem* node);
    void tvwDirectory_NodeClick(QTreeWidgetItem* node);
    void DirFolders_Change();
    void filFiles_DblClick();
    void Bot1Aplicar_Click();
    void Form_Unload();

    // Unloads the form once, however it closes.
    void Descargar();
    bool Descargado() const { return descargado_; }

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void CrearControis();
    void ConectarEventos();
    void EncherArboreUnidades();
    QTreeWidgetItem* EngadirNodo(QTreeWidgetItem* pai, const QString& clave, const QString& texto,
                                 int imaxe);
    void EngadirMarcador(QTreeWidgetItem* node);
    void LerCartafol(QTreeWidgetItem* node);
    void ProbarDicionario(const QString& nomeCompleto);
    bool EstaNaListaDeOpcions(const QString& nome) const;
    void CopiarAoCartafolDeDatos(const QString& nomeCompleto, const QString& nome);
    void GardarRexistro(const QString& nomeCompleto, const QString& nome, int libre);
    void Avisar(const QString& texto);
    void PorPunteiro(int punteiro);

    Programa& p_;
    Form4Opcions& opcions_;
    bool descargado_ = false;
};
