#include "platform/Ortcli.h"

#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"
#include "platform/Sistema.h"

#include <dlfcn.h>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QVarLengthArray>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

constexpr int kErroCargarBiblioteca = 48;
constexpr int kErroSenPuntoEntrada = 453;

// The Windows-1252 copy of a caller's variable that the library reads and may
// write. Words are short and crossed once or twice each, so the copy and the
// text sent for comparison live on the stack unless the text is long.
class BufferAnsi {
  public:
    explicit BufferAnsi(QString& variable) : variable_(variable) {
        bytes_.reserve(variable.size() + 1);
        // Read only: a shared variable is not copied for the reading.
        for (QChar c : std::as_const(variable)) {
            const int codigo = codigoAnsi(c);
            bytes_.append(codigo < 0 ? '?' : static_cast<char>(codigo));
        }
        bytes_.append('\0');
        // What the library reads: the text up to its first NUL.
        lonxitude_ = qstrnlen(bytes_.constData(), bytes_.size());
        enviado_ = bytes_;
    }

    char* Datos() { return bytes_.data(); }

    // The variable takes back the buffer's text when the library changed it.
    void Devolver() {
        const qsizetype lonxitude = qstrnlen(bytes_.constData(), bytes_.size());
        if (lonxitude != lonxitude_ ||
            std::memcmp(bytes_.constData(), enviado_.constData(), lonxitude) != 0) {
            variable_ = deAnsi(QByteArray(bytes_.constData(), lonxitude));
        }
    }

  private:
    static constexpr qsizetype kNaPila = 64;
    QString& variable_;
    QVarLengthArray<char, kNaPila> bytes_;
    QVarLengthArray<char, kNaPila> enviado_;
    qsizetype lonxitude_ = 0;
};

// Calls a function of one text with the caller's variable as its buffer.
template <class Funcion>
auto ChamarConTexto(Funcion funcion, QString& variable) {
    BufferAnsi buffer(variable);
    auto resultado = funcion(buffer.Datos());
    buffer.Devolver();
    return resultado;
}

}  // namespace

Ortcli::~Ortcli() {
    if (biblioteca_ != nullptr) {
        dlclose(biblioteca_);
    }
}

void* Ortcli::Biblioteca() {
    if (biblioteca_ == nullptr) {
        const QString ruta = Sistema::RutaLibortcli();
        if (!QFileInfo::exists(ruta)) {
            throw ErroExecucion(ErroFicheiroNonAtopado);
        }
        biblioteca_ = dlopen(QFile::encodeName(ruta).constData(), RTLD_NOW | RTLD_LOCAL);
        if (biblioteca_ == nullptr) {
            throw ErroExecucion(kErroCargarBiblioteca);
        }
    }
    return biblioteca_;
}

template <class Funcion>
Funcion Ortcli::Resolver(Funcion& funcion, const char* nome) {
    if (funcion == nullptr) {
        void* simbolo = dlsym(Biblioteca(), nome);
        if (simbolo == nullptr) {
            throw ErroExecucion(kErroSenPuntoEntrada);
        }
        funcion = reinterpret_cast<Funcion>(simbolo);
    }
    return funcion;
}

int32_t Ortcli::SpellInit(QString& rutaDiccionario) {
    return ChamarConTexto(Resolver(spellInit_, "SpellInit"), rutaDiccionario);
}

int16_t Ortcli::SpellCheck(QString& palabra) {
    return ChamarConTexto(Resolver(spellCheck_, "SpellCheck"), palabra);
}

QString Ortcli::SpellSuggestChar(QString& palabra) {
    const auto funcion = Resolver(spellSuggestChar_, "SpellSuggestChar");
    const auto texto = ChamarConTexto(
        [funcion](char* buffer) {
            return std::unique_ptr<char, decltype(&std::free)>(funcion(buffer), &std::free);
        },
        palabra);
    return texto ? deAnsi(QByteArray(texto.get())) : QString();
}

int32_t Ortcli::SpellAddUdr(QString& palabra) {
    return ChamarConTexto(Resolver(spellAddUdr_, "SpellAddUdr"), palabra);
}

int32_t Ortcli::SpellDelUdr(QString& palabra) {
    return ChamarConTexto(Resolver(spellDelUdr_, "SpellDelUdr"), palabra);
}

int32_t Ortcli::SpellAddChg(int32_t tipo, QString& palabra, QString& outra) {
    const auto funcion = Resolver(spellAddChg_, "SpellAddChg");
    BufferAnsi bufferPalabra(palabra);
    BufferAnsi bufferOutra(outra);
    const int32_t resultado = funcion(tipo, bufferPalabra.Datos(), bufferOutra.Datos());
    bufferPalabra.Devolver();
    bufferOutra.Devolver();
    return resultado;
}
