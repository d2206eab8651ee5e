#pragma once
// The document the running word processor has open, for one test: a file in a
// temporary folder named by TOLVEK_DOCUMENTO, with TOLVEK_SELECCION set as given
// (unset when empty), both restored afterwards.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <optional>

class DocumentoAberto {
  public:
    explicit DocumentoAberto(const QByteArray& contido, const QByteArray& seleccion = {});
    ~DocumentoAberto();
    DocumentoAberto(const DocumentoAberto&) = delete;
    DocumentoAberto& operator=(const DocumentoAberto&) = delete;

    const QString& Ruta() const { return ruta_; }
    // The file's bytes as they are on disk now.
    QByteArray Bytes() const;

  private:
    QTemporaryDir dir_;
    QString ruta_;
    std::optional<QByteArray> documentoAnterior_;
    std::optional<QByteArray> seleccionAnterior_;
};
