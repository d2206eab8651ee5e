#pragma once
// The checker installed in a host folder of its own and started on a Word 97
// document, with words in its user dictionary and external dictionaries
// listed; its options dialog and the dictionary chooser are driven while
// they are shown modally.

#include "ProgramaProba.h"
#include "checking/Form1.h"
#include "checking/Form3Diccionarios.h"
#include "checking/Form4Opcions.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QListWidget;

struct DicListado {
    uint8_t Estado;
    QString Nome;
};

class CorrectorConOpcions {
  public:
    // palabras: rows of the user dictionary; dicionarios: copies of the sample
    // dictionary installed under each name and listed in that order.
    explicit CorrectorConOpcions(const QStringList& palabras = {},
                                 const std::vector<DicListado>& dicionarios = {},
                                 const QByteArray& documento = "Unha casa.");

    bool Arrancar();
    // Opens the options dialog with its button; accion runs while it is shown.
    void AbrirOpcions(const std::function<void(Form4Opcions&)>& accion);
    // Presses "&Engadir" of the shown options dialog; accion runs while the
    // chooser is shown.
    void AbrirEscolla(Form4Opcions& f, const std::function<void(Form3Diccionarios&)>& accion);
    // Both: the chooser of a newly opened options dialog.
    void AbrirEscolla(const std::function<void(Form3Diccionarios&)>& accion);

    // The user dictionary's words in the order of its index.
    QStringList PalabrasDaTaboa();
    // Builds a database file from SQL text with the program's password.
    void ConstruirBase(const QString& ruta, const QByteArray& sql) const;

    Programa& p() { return proba_.P; }
    ProgramaProba& Proba() { return proba_; }
    Form1& Form() { return *form_; }
    QList<MensaxeMostrada>& Mensaxes() { return proba_.Servizos.Mensaxes; }
    QString RutaDatos(const QString& nome) const { return proba_.P.Rutas[1] + "/" + nome; }

  private:
    ProgramaProba proba_{false};
    std::unique_ptr<Form1> form_;
    std::function<void(Form4Opcions&)> accionOpcions_;
    std::function<void(Form3Diccionarios&)> accionEscolla_;
};

QStringList Itens(const QListWidget* lista);
QStringList Seleccionados(const QListWidget* lista);
