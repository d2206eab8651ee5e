#pragma once
// What the three automation objects of the running word processor share: the
// document they act on, the clipboard service their copies go to, and the log of
// the calls they received, one line a call with its arguments as the caller wrote
// them (omitted arguments are not shown):
//
//   selection.find.Execute findtext:="casa", MatchWholeWord:=True, wrap:=1
//   carácterderecha 1, 0
//   SearchString "cantá"
//
// Every call is logged first and then refused with 5003 (no active document) when
// the document's file has gone away.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class Documento;
class Servizos;

class FachadaProcesador {
  public:
    FachadaProcesador(const FachadaProcesador&) = delete;
    FachadaProcesador& operator=(const FachadaProcesador&) = delete;

    const QStringList& Chamadas() const { return chamadas_; }
    void BaleirarChamadas() { chamadas_.clear(); }

    // The document as it stands, read-only and unlogged: the checker reads the
    // characters around what a find selected, as the word processors let a
    // macro read the text at a position. Every change goes through the calls.
    const Documento& DocumentoAberto() const { return documento_; }

  protected:
    FachadaProcesador(Documento& documento, Servizos& servizos);
    ~FachadaProcesador() = default;

    // Logs the call, then raises 5003 when the file has gone away.
    void Chamada(const QString& chamada);

    Documento& documento_;
    Servizos& servizos_;

  private:
    QStringList chamadas_;
};

// How arguments appear in the log: texts quoted as literals ("a ""b"""), Booleans
// as True and False, numbers as they are.
QString Literal(const QString& texto);
QString Literal(bool valor);
QString Literal(int valor);
QString Literal(const char*) = delete;  // would otherwise read as a Boolean

// "nome", or "nome a, b" with the arguments given (trailing omitted ones left out).
QString ChamadaConArgumentos(const QString& nome,
                             std::initializer_list<std::optional<int>> argumentos);
