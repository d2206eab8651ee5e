#pragma once
// A host folder with Word installed and the checker's install folder, for the
// installers' tests: the App Paths value, the normal template and the product's
// template, and a Word creator that counts and keeps the Words it starts.

#include "CartafolProba.h"
#include "platform/procesador/AplicacionWord.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <memory>
#include <utility>

// A file's mode bits, and the mode of a file that everyone may read and nobody write.
constexpr QFile::Permissions kPermisosUnix =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
    QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
constexpr QFile::Permissions kSoLectura = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;

// A normal template's JSON with the given bars: {name, captions of its controls}.
struct BarraProba {
    QString Nome;
    QStringList Botons;
};
QByteArray ModeloConBarras(const QList<BarraProba>& barras, const QStringList& elementos = {});

// Runs scripts/setup into the host folder and install folder, with the given
// password setting or else the build's; its exit code and its error output.
std::pair<int, QString> ExecutarSetup(const CartafolSistemaProba& sistema,
                                      const QString& instalacion, const QString& contrasinal = {});

class InstalacionProba {
  public:
    // A Word installed (word/modelos/), the App Paths value naming the install
    // folder's Tolvek.exe and the sample Tolvek.dot in that folder.
    InstalacionProba();

    void PorAppPaths(const QString& valor) const;
    void PorNormal(const QByteArray& json) const;
    QByteArray BytesNormal() const;
    ModeloWord Normal() const;
    QString RutaNormal() const;

    // The bar's captions in the normal template on disk, empty when it is absent;
    // and how many bars of that name there are.
    QStringList BotonsNaBarra(const QString& nome = QStringLiteral("Corvane Tolvek")) const;
    int BarrasChamadas(const QString& nome = QStringLiteral("Corvane Tolvek")) const;

    // Creates Word as the programs do, counting the calls; Ultimo is the last one.
    CrearWord Creador();

    CartafolSistemaProba Sistema;
    QString Instalacion;  // without a trailing "/"
    int WordsCreados = 0;
    std::shared_ptr<AplicacionWord> Ultimo;
};
