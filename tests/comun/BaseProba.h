#pragma once
// A protected database file of a test's own, built from SQL text with the
// same code as tolvek-base, in a temporary folder that goes with the object.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// The password of the tests' own files (not the installed one).
inline constexpr char ContrasinalProba[] = "contrasinal de proba";

class BaseProba {
  public:
    explicit BaseProba(const QByteArray& sql, const QString& nome = QStringLiteral("proba.lqd"));
    const QString& Ruta() const { return ruta_; }
    // ";pwd=" and the tests' password.
    static QString Conexion();
    QString Cartafol() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
    QString ruta_;
};
