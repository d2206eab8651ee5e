#include "ProgramaProba.h"

#include "checking/BaseLexica.h"
#include "platform/Sistema.h"
#include "platform/dao/Contrasinal.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/ProcesadorEnExecucion.h"

#include <QDir>
#include <QFile>

ProgramaProba::ProgramaProba(bool abrir) {
    P.Servizo = &Servizos;
    P.RutaPrograma = Sistema.CrearCartafol(QStringLiteral("instalacion"));
    P.Rutas[1] = Sistema.CrearCartafol(QStringLiteral("datos"));
    // The built databases use the build's own password setting.
    P.Contrasinal = LerContrasinalConf(RutaBuild(QString()));
    CopiarBase(QStringLiteral("volga.lqd"));
    if (abrir) {
        AbrirBaseLexica(P);
    }
}

QString ProgramaProba::CopiarBase(const QString& nome) const {
    const QString destino = P.Rutas[1] + QLatin1Char('/') + nome;
    QFile::copy(RutaBuild(QStringLiteral("data/") + nome), destino);
    QFile::setPermissions(destino, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return destino;
}

void ProgramaProba::IniciarCorrector() {
    QDir().mkpath(Sistema::CartafolSystem32());
    QFile::copy(QStringLiteral(TOLVEK_LIBORTCLI), Sistema::RutaLibortcli());
    QFile::copy(RutaFonte(QStringLiteral("data/vornelt.lex")),
                P.RutaPrograma + QStringLiteral("/vornelt.lex"));
    QString ruta = P.RutaPrograma + QStringLiteral("/vornelt.lex");
    P.Corrector.SpellInit(ruta);
}

void ProgramaProba::AbrirDocumento(const QString& tipo, const QByteArray& texto,
                                   const QByteArray& seleccion) {
    static const QHash<QString, QString> clases = {
        {QStringLiteral("1"), QStringLiteral("word.application")},
        {QStringLiteral("2"), QStringLiteral("word.basic")},
        {QStringLiteral("0"), QStringLiteral("wordperfect.perfectscript")},
    };
    P.ObxProcesador = {};
    Escritorio_.reset();
    Documento.reset();  // restores the environment before the next one sets it
    Documento = std::make_unique<DocumentoAberto>(texto, seleccion);
    Escritorio_ = std::make_unique<Escritorio>(Servizos);
    P.TipoProcesador = tipo;
    P.ObxProcesador = Escritorio_->CrearObxectoProcesador(clases.value(tipo));
}

QString ProgramaProba::TextoDocumento() const {
    return Escritorio_->Procesador()->documento().Texto();
}
