#pragma once
// A program state over a host folder of its own, with an install folder, a data
// folder holding a copy of the tests' small volga.lqd (tests/fixtures), and the
// recording services.

#include "CartafolProba.h"
#include "DocumentoAberto.h"
#include "ServizosProba.h"
#include "estado/Programa.h"
#include "platform/procesador/Escritorio.h"

#include <memory>

class ProgramaProba {
  public:
    // abrir: open the lexical database as the start-up does.
    explicit ProgramaProba(bool abrir = true);

    // Copies a built database (build/data/NAME) into the data folder.
    QString CopiarBase(const QString& nome) const;
    // The tests' volga.lqd (sample rows), as the constructor puts it in the
    // data folder; the product's full one (generated lexicon), in its place.
    QString CopiarVolgaProba() const;
    QString CopiarVolgaCompleta() const;

    // Puts the built speller library into the host folder and the dictionary
    // file into the install folder, and initialises the library.
    void IniciarCorrector();
    void InstalarCorrector();

    // Plays the setup program: the Windows folder, the App Paths value naming
    // the install folder's Tolvek.exe, rdw.ovk naming the data folder,
    // tolvek.conf with the password setting, the speller library and its
    // dictionary file.
    void Instalar();
    QString ValorAppPaths() const;

    // Opens a document (the word processor then runs with it).
    void AbrirSoDocumento(const QByteArray& texto, const QByteArray& seleccion = {});
    // Opens a document in a word processor of the kind ("1", "2", "0") and
    // attaches to it.
    void AbrirDocumento(const QString& tipo, const QByteArray& texto,
                        const QByteArray& seleccion = {});
    QString TextoDocumento() const;

    CartafolSistemaProba Sistema;
    ServizosProba Servizos;
    std::unique_ptr<DocumentoAberto> Documento;
    std::unique_ptr<Escritorio> Escritorio_;
    Programa P;
};
