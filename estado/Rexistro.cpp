#include "estado/Rexistro.h"

#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"
#include "platform/RexistroWindows.h"
#include "platform/Sistema.h"

#include <QByteArray>
#include <cstring>

using namespace RexistroWindows;

namespace {
constexpr uint32_t kTamanoBuffer = 255;
}

QString LerValorRexistro(int32_t hKey, const QString& subClave, const QString& nomeValor) {
    if (NomeRaiz(hKey).isEmpty()) {
        return {};
    }
    Rexistro rexistro(Sistema::RutaRexistro());
    int32_t chave = 0;
    if (rexistro.RegOpenKeyExA(hKey, subClave, 0, KEY_READ, &chave) != ERROR_SUCCESS) {
        return {};
    }
    QByteArray buffer(kTamanoBuffer, ' ');
    uint32_t tamano = kTamanoBuffer;
    uint32_t tipo = 0;
    QString resultado;
    if (rexistro.RegQueryValueExA(chave, nomeValor, &tipo, buffer.data(), &tamano) ==
        ERROR_SUCCESS) {
        if (tipo == REG_DWORD) {
            int32_t numero = 0;
            tamano = sizeof numero;
            char datos[sizeof numero];
            if (rexistro.RegQueryValueExA(chave, nomeValor, &tipo, datos, &tamano) ==
                ERROR_SUCCESS) {
                std::memcpy(&numero, datos, sizeof numero);
                resultado = QString::number(numero);
            }
        } else {
            const qsizetype caracteres = static_cast<qsizetype>(tamano) - 1;
            if (caracteres < 0) {
                rexistro.RegCloseKey(chave);
                throw ErroExecucion(ErroChamadaNonValida);
            }
            resultado = deAnsi(buffer.left(caracteres));
        }
    }
    rexistro.RegCloseKey(chave);
    return resultado;
}
