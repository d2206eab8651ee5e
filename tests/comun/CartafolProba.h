#pragma once
// A host folder of its own for one test: a temporary folder named by
// TOLVEK_SISTEMA while the object lives, restored afterwards.

#include "ImprimirQt.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class CartafolSistemaProba {
  public:
    CartafolSistemaProba();
    ~CartafolSistemaProba();
    CartafolSistemaProba(const CartafolSistemaProba&) = delete;
    CartafolSistemaProba& operator=(const CartafolSistemaProba&) = delete;

    QString Ruta(const QString& relativa = {}) const;
    // Creates a folder (and its parents) inside; returns its path.
    QString CrearCartafol(const QString& relativa) const;
    // Writes bytes to a file inside, creating its folder; returns its path.
    QString EscribirFicheiro(const QString& relativa, const QByteArray& contido) const;

  private:
    QTemporaryDir dir_;
    QByteArray anterior_;
    bool habia_;
};

QByteArray LerFicheiro(const QString& ruta);
// Path of a file of the source tree (data/volga.sql) or of the build (data/volga.lqd).
QString RutaFonte(const QString& relativa);
QString RutaBuild(const QString& relativa);
