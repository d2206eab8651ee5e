/*
 * Builds a program state inside a CartafolSistemaProba: install and data folders, the build's
 * password, a copy of the small test lexicon and, optionally, the opened lexical database. The
 * other helpers copy databases in with owner read and write permission, place the speller library
 * and dictionary, write the registry and configuration files a setup would, and open documents.
 * Opening a document tears down the desktop and document and makes them again in that order, so
 * the new desktop starts after the new environment is set.
 */
#include "ProgramaProba.h"

#include "checking/BaseLexica.h"
#include "platform/RexistroWindows.h"
#include "platform/Sistema.h"
#include "platform/dao/Contrasinal.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/ProcesadorEnExecucion.h"

#include <QDir>
#include <QFile>

// Escritorio_ is made in the initialiser list before any document exists; P.Rutas[1] is the data
// folder every copy below goes to.
ProgramaProba::ProgramaProba(bool abrir) : Escritorio_(std::make_unique<Escritorio>(Servizos)) {
    P.Servizo = &Servizos;
    P.RutaPrograma = Sistema.CrearCartafol(QStringLiteral("instalacion"));
    P.Rutas[1] = Sistema.CrearCartafol(QStringLiteral("datos"));
    // The built databases use the build's own password setting.
    P.Contrasinal = LerContrasinalConf(RutaBuild(QString()));
    // The copy uses P.Rutas[1], so it comes after that is set.
    CopiarVolgaProba();
    if (abrir) {
        AbrirBaseLexica(P);
    }
}

QString ProgramaProba::CopiarBase(const QString& nome) const {
    const QString destino = P.Rutas[1] + QLatin1Char('/') + nome;
    QFile::copy(RutaBuild(QStringLiteral("data/") + nome), destino);
    // Owner read and write are set on the copy, so a test can change it whatever permissions it
    // arrived with.
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return destino;
}

QString ProgramaProba::CopiarVolgaProba() const {
    const QString destino = P.Rutas[1] + QStringLiteral("/volga.lqd");
    QFile::copy(RutaBuild(QStringLiteral("tests/fixtures/volga.lqd")), destino);
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return destino;
}

QString ProgramaProba::CopiarVolgaCompleta() const {
    const QString destino = P.Rutas[1] + QStringLiteral("/volga.lqd");
    // QFile::copy does not overwrite, so the small volga.lqd put there by the constructor is
    // removed first.
    QFile::remove(destino);
    return CopiarBase(QStringLiteral("volga.lqd"));
}

void ProgramaProba::InstalarCorrector() {
    QDir().mkpath(Sistema::CartafolSystem32());
    QFile::copy(QStringLiteral(TOLVEK_LIBORTCLI), Sistema::RutaLibortcli());
    QFile::copy(RutaFonte(QStringLiteral("data/vornelt.lex")),
                P.RutaPrograma + QStringLiteral("/vornelt.lex"));
}

void ProgramaProba::IniciarCorrector() {
    InstalarCorrector();
    QString ruta = P.RutaPrograma + QStringLiteral("/vornelt.lex");
    // SpellInit is handed the dictionary copied in just above.
    P.Corrector.SpellInit(ruta);
}

QString ProgramaProba::ValorAppPaths() const {
    return P.RutaPrograma + QStringLiteral("/Tolvek.exe");
}

void ProgramaProba::Instalar() {
    InstalarCorrector();
    Sistema.CrearCartafol(QStringLiteral("windows"));
    FicheiroRexistro rexistro;
    rexistro.PorCadea(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\"
                                     "CurrentVersion\\App Paths\\Tolvek.exe"),
                      QString(), ValorAppPaths());
    rexistro.Gardar(Sistema::RutaRexistro());
    // rdw.ovk holds the data folder in double quotes with a CRLF ending.
    Sistema.EscribirFicheiro(QStringLiteral("instalacion/rdw.ovk"),
                             '"' + P.Rutas[1].toUtf8() + "\"\r\n");
    Sistema.EscribirFicheiro(QStringLiteral("instalacion/tolvek.conf"),
                             "contrasinal=" + P.Contrasinal.toUtf8() + "\n");
}

void ProgramaProba::AbrirSoDocumento(const QByteArray& texto, const QByteArray& seleccion) {
    // The processor object is cleared before the desktop it came from is destroyed.
    P.ObxProcesador = {};
    Escritorio_.reset();
    Documento.reset();  // restores the environment before the next one sets it
    Documento = std::make_unique<DocumentoAberto>(texto, seleccion);
    Escritorio_ = std::make_unique<Escritorio>(Servizos);
}

void ProgramaProba::AbrirDocumento(const QString& tipo, const QByteArray& texto,
                                   const QByteArray& seleccion) {
    // Maps each processor kind to the class name the desktop is asked for; an unknown kind gives
    // an empty name.
    static const QHash<QString, QString> clases = {
        {QStringLiteral("1"), QStringLiteral("word.application")},
        {QStringLiteral("2"), QStringLiteral("word.basic")},
        {QStringLiteral("0"), QStringLiteral("wordperfect.perfectscript")},
    };
    AbrirSoDocumento(texto, seleccion);
    P.TipoProcesador = tipo;
    P.ObxProcesador = Escritorio_->CrearObxectoProcesador(clases.value(tipo));
}

QString ProgramaProba::TextoDocumento() const {
    return Escritorio_->Procesador()->documento().Texto();
}
