#pragma once
// Builds a protected database file from an SQL text file (data/volga.sql,
// data/termos-exemplo.sql, the tests' fixtures). The statements run in order in
// one transaction, so the source must hold no transaction statements of its
// own. The file is written under a temporary name beside the target and renamed
// only when every statement has run: a failure leaves nothing behind.
//
// Every file read is UTF-8; a byte-order mark at its start is passed over.
//
// Failures, every message in Galician (the engine's own texts are put in
// Galician, MensaxesMotor.h):
// - the target exists: ErroExecucion 58, and the file is left alone;
// - the source or a rows file cannot be read: ErroExecucion 53, whose
//   description names the file;
// - a byte that is not UTF-8, or a NUL byte: ErroFonteSql naming the file and
//   line;
// - the target's folder cannot be written: ErroExecucion 75;
// - an empty password, or one holding ";" (which a connect string could not
//   carry): ErroExecucion 3031;
// - a failing statement, or one that ends the transaction: ErroFonteSql with
//   the line where it begins.
//
// Generated rows (hundreds of thousands for the lexicon) come as tab-separated
// files loaded after the SQL source, in the same transaction, through one
// prepared statement per table: one row a line, fields in the table's column
// order, "\N" for Null; a line may end in CR LF. A row with the wrong number of
// fields or one the table refuses is an ErroFonteSql naming that file and line;
// a table that is not there, one naming its line 1.

#include <QString>
#include <exception>
#include <string>
#include <vector>

class ErroFonteSql : public std::exception {
  public:
    // ficheiro: the rows file at fault, empty for the SQL source.
    ErroFonteSql(int linha, QString mensaxe, QString ficheiro = {});
    int Linha() const noexcept { return linha_; }
    const QString& Mensaxe() const noexcept { return mensaxe_; }
    const QString& Ficheiro() const noexcept { return ficheiro_; }
    const char* what() const noexcept override { return texto_.c_str(); }

  private:
    int linha_;
    QString ficheiro_;
    QString mensaxe_;
    std::string texto_;
};

// One table's generated rows.
struct CargaTaboa {
    QString Taboa;
    QString Ruta;
};

// Limits for a source that is not ours (the fuzz target's): no other file
// attached, and the whole source stopped after about so many engine steps
// (0: no limit).
struct LimitesFonte {
    bool DenegarAnexar = false;
    int MaximoPasos = 0;
};

void ConstruirBase(const QString& rutaFonte, const QString& rutaDestino, const QString& contrasinal,
                   const std::vector<CargaTaboa>& cargas = {}, const LimitesFonte& limites = {});
