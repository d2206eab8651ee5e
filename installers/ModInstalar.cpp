#include "installers/ModInstalar.h"

#include "installers/ReceitaBarra.h"
#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"
#include "platform/Ficheiros.h"
#include "platform/RexistroWindows.h"
#include "platform/Sistema.h"

#include <QSaveFile>

using namespace RexistroWindows;

namespace ModInstalar {

namespace {

constexpr uint32_t kTamanoBuffer = 255;
// The length of "\Tolvek.exe": the value is cut by length only.
constexpr qsizetype kLonxitudeNomePrograma = 11;

// Registry key names compare without case; the installer passes it in lower case.
const QString kAppPaths =
    QStringLiteral("software\\microsoft\\windows\\currentversion\\app paths\\tolvek.exe");

void EscribirRdw(const QString& cartafol) {
    const QString ruta = UnirRuta(cartafol, QStringLiteral("rdw.ovk"));
    // A read-only file cannot be deleted on Windows; renaming over it here would
    // hide that, so it is refused as the original refused it.
    if (!PodeSubstituirse(ruta)) {
        throw ErroExecucion(ErroAccesoRuta);
    }
    // A new file renamed over the old one: the checker never reads half a line.
    QSaveFile ficheiro(ruta);
    if (!ficheiro.open(QIODevice::WriteOnly)) {
        throw ErroExecucion(ErroAccesoRuta);
    }
    ficheiro.write(ContidoRdw(cartafol));
    if (!ficheiro.commit()) {
        throw ErroExecucion(ErroAccesoRuta);
    }
}

void InstalarBarra(AplicacionWord& word, const QString& cartafol) {
    using namespace ReceitaBarra;
    const bool barra = BuscarBarra(word);
    const bool boton = barra && BuscarBoton(word);
    if (!barra) {
        const QString destino = ModeloNormal(
            word.DefaultFilePath(WordInstalador::wdUserTemplatesPath), word.NormalTemplate());
        CopiarMacros(word, UnirRuta(cartafol, NomeModelo), destino);
    }
    if (!boton) {
        // With the bar already there Word refuses a second one of its name, and
        // that failure ends the run.
        EngadirBarra(word, PasoDirecto);
        for (const Boton& b : Botons) {
            EngadirBoton(word, b, PasoDirecto);
        }
    }
}

}  // namespace

QString LerValorRexistroPredeterminado(const QString& subClave) {
    Rexistro rexistro(Sistema::RutaRexistro());
    int32_t chave = 0;
    if (rexistro.RegOpenKeyExA(HKEY_LOCAL_MACHINE, subClave, 0, KEY_ALL_ACCESS, &chave) !=
        ERROR_SUCCESS) {
        return {};
    }
    QByteArray buffer(kTamanoBuffer, ' ');
    uint32_t tamano = kTamanoBuffer;
    uint32_t tipo = REG_SZ;
    const long resposta =
        rexistro.RegQueryValueExA(chave, QString(), &tipo, buffer.data(), &tamano);
    rexistro.RegCloseKey(chave);
    if (resposta != ERROR_SUCCESS) {
        return {};
    }
    const qsizetype caracteres = static_cast<qsizetype>(tamano) - 1;
    if (caracteres < 0) {
        throw ErroExecucion(ErroChamadaNonValida);  // Left$ of a negative length
    }
    return deAnsi(buffer.left(caracteres));
}

QByteArray ContidoRdw(const QString& cartafol) {
    return '"' + aAnsi(cartafol) + "\"\r\n";
}

CodigoSaida Main(const CrearWord& crearWord) {
    std::shared_ptr<AplicacionWord> word;
    try {
        const QString valor = LerValorRexistroPredeterminado(kAppPaths);
        if (valor.size() <= kLonxitudeNomePrograma) {
            return SenCartafol;
        }
        const QString cartafol = valor.left(valor.size() - kLonxitudeNomePrograma);
        EscribirRdw(cartafol);
        word = crearWord();
        InstalarBarra(*word, cartafol);
        word->Quit(WordInstalador::wdPromptToSaveChanges);
        return Feito;
    } catch (const ErroExecucion&) {
        if (word) {
            try {
                word->Quit(WordInstalador::wdDoNotSaveChanges);
            } catch (const ErroExecucion&) {
                // the exit code already tells the setup program it failed
            }
        }
        return Fallo;
    }
}

}  // namespace ModInstalar
