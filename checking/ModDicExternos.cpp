#include "checking/ModDicExternos.h"

#include "platform/Ansi.h"
#include "platform/CadeasVb.h"
#include "platform/ErroExecucion.h"
#include "platform/Sistema.h"

#include <QFile>

namespace {

constexpr int kDesbordamento = 6;
constexpr int kErroAcceso = 75;

// Opens the list file for random access, creating it when missing.
void AbrirLista(QFile& ficheiro) {
    if (!ficheiro.open(QIODevice::ReadWrite)) {
        throw ErroExecucion(kErroAcceso);
    }
}

DicExterno LerRexistro(const QByteArray& bytes) {
    DicExterno dic;
    dic.Estado = static_cast<uint8_t>(bytes[0]);
    dic.Ruta = deAnsi(bytes.mid(1, DicExterno::LonxitudeRuta));
    dic.Nome = deAnsi(bytes.mid(1 + DicExterno::LonxitudeRuta, DicExterno::LonxitudeNome));
    return dic;
}

QByteArray BytesRexistro(const DicExterno& dic) {
    QByteArray bytes(1, static_cast<char>(dic.Estado));
    bytes += aAnsi(TextoFixo(dic.Ruta, DicExterno::LonxitudeRuta));
    bytes += aAnsi(TextoFixo(dic.Nome, DicExterno::LonxitudeNome));
    return bytes;
}

}  // namespace

QString RutaListaDicExternos(const Programa& p) {
    return UnirRuta(p.RutaPrograma, QStringLiteral("diccionarios.ovk"));
}

void LerDicExternos(Programa& p) {
    QFile ficheiro(RutaListaDicExternos(p));
    AbrirLista(ficheiro);
    std::vector<DicExterno> lidos(1);
    for (;;) {
        const QByteArray bytes = ficheiro.read(LonxitudeRexistroDic);
        if (bytes.size() < LonxitudeRexistroDic) {
            break;
        }
        if (lidos.size() > MaximoDicExternos) {
            throw ErroExecucion(kDesbordamento);
        }
        lidos.push_back(LerRexistro(bytes));
    }
    p.DicExternos = std::move(lidos);
    p.NumDicExternos = static_cast<uint8_t>(p.DicExternos.size() - 1);
}

void GardarDicExternos(const Programa& p) {
    QFile ficheiro(RutaListaDicExternos(p));
    AbrirLista(ficheiro);
    for (int k = 1; k <= p.NumDicExternos; ++k) {
        const QByteArray bytes = BytesRexistro(p.DicExternos[k]);
        if (!ficheiro.seek(static_cast<qint64>(k - 1) * LonxitudeRexistroDic) ||
            ficheiro.write(bytes) != bytes.size()) {
            throw ErroExecucion(kErroAcceso);
        }
    }
    if (!ficheiro.flush()) {
        throw ErroExecucion(kErroAcceso);
    }
}

uint8_t BuscarIndiceDicExterno(const Programa& p, const QString& nome) {
    const QString buscado = Trim(nome);
    for (int k = 1; k <= p.NumDicExternos; ++k) {
        if (Trim(p.DicExternos[k].Nome) == buscado) {
            return static_cast<uint8_t>(k);
        }
    }
    return 0;
}
