#include "checking/ModDicExternos.h"

#include "platform/Ansi.h"
#include "platform/CadeasVb.h"
#include "platform/ErroExecucion.h"
#include "platform/Sistema.h"

#include "platform/Servizos.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

// Opens the list file for random access, creating it when missing.
void AbrirLista(QFile& ficheiro) {
    if (!ficheiro.open(QIODevice::ReadWrite)) {
        throw ErroExecucion(ErroAccesoRuta);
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

void RedimensionarBasesDicExternos(Programa& p) {
    const std::size_t tamano = static_cast<std::size_t>(p.NumDicExternos) + 1;
    p.BasesDicExternos.resize(tamano);
    p.TaboasDicExternos.resize(tamano);
}

bool EUtilizable(const DicExterno& dic) {
    return dic.Estado == EstadoDicActivo || dic.Estado == EstadoDicInactivo;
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
            throw ErroExecucion(ErroDesbordamento);
        }
        lidos.push_back(LerRexistro(bytes));
    }
    p.DicExternos = std::move(lidos);
    p.NumDicExternos = static_cast<uint8_t>(p.DicExternos.size() - 1);
}

void ComprobarQueNonEstaEnUso(const QString& ruta, const QString& conexion) {
    constexpr int kFicheiroEnUso = 3045;
    if (!QFileInfo::exists(ruta)) {
        return;
    }
    try {
        dao::OpenDatabase(ruta, true, true, conexion);
    } catch (const ErroExecucion& erro) {
        if (erro.Numero() == kFicheiroEnUso) {
            throw ErroExecucion(ErroPermisoDenegado);
        }
    }
}

void GardarDicExternos(const Programa& p) {
    QFile ficheiro(RutaListaDicExternos(p));
    AbrirLista(ficheiro);
    for (int k = 1; k <= p.NumDicExternos; ++k) {
        const QByteArray bytes = BytesRexistro(p.DicExternos[k]);
        if (!ficheiro.seek(static_cast<qint64>(k - 1) * LonxitudeRexistroDic) ||
            ficheiro.write(bytes) != bytes.size()) {
            throw ErroExecucion(ErroAccesoRuta);
        }
    }
    if (!ficheiro.flush()) {
        throw ErroExecucion(ErroAccesoRuta);
    }
}

QString RutaDicExterno(const Programa& p, int k) {
    constexpr int kNomeIncorrecto = 52;
    const QString nome = Trim(p.DicExternos[k].Nome);
    if (nome.isEmpty() || nome == QStringLiteral(".") || nome == QStringLiteral("..") ||
        nome.contains(QLatin1Char('/')) || nome.contains(QLatin1Char('\\'))) {
        throw ErroExecucion(kNomeIncorrecto);
    }
    return UnirRuta(p.Rutas[1], nome);
}

void AbrirDicExterno(Programa& p, int k) {
    const QString ruta = RutaDicExterno(p, k);
    auto base = dao::OpenDatabase(ruta, true, false, CadeaConexion(p));
    auto taboa = base->OpenRecordset(TaboaTermos, dao::dbOpenTable);
    taboa->Index(IndiceTermos);
    p.BasesDicExternos[k] = std::move(base);
    p.TaboasDicExternos[k] = std::move(taboa);
}

void PecharDicExterno(Programa& p, int k) {
    p.TaboasDicExternos[k].reset();
    p.BasesDicExternos[k].reset();
}

void AbrirDicExternos(Programa& p) {
    RedimensionarBasesDicExternos(p);
    for (int k = 1; k <= p.NumDicExternos; ++k) {
        DicExterno& dic = p.DicExternos[k];
        if (!EUtilizable(dic)) {
            continue;
        }
        dic.Nome = TextoFixo(Trim(dic.Nome), DicExterno::LonxitudeNome);
        try {
            AbrirDicExterno(p, k);
        } catch (const ErroExecucion&) {
            p.Servizo->MsgBox(QStringLiteral("Non se atopa o Diccionario ") + dic.Nome,
                              EstiloMsgBox::vbInformation, QStringLiteral("Corvane Tolvek"));
            dic.Estado = EstadoDicLibre;
            dic.Nome = TextoFixo(QString(), DicExterno::LonxitudeNome);
            continue;
        }
        if (dic.Estado == EstadoDicActivo) {
            ++p.NumDicExternosActivos;
        } else {
            // The opening only tested that the file is usable.
            PecharDicExterno(p, k);
        }
    }
}

void EncherListaDicExternos(Programa& p, QListWidget* lista) {
    RedimensionarBasesDicExternos(p);
    const QSignalBlocker bloqueo(lista);
    for (int k = 1; k <= p.NumDicExternos; ++k) {
        const DicExterno& dic = p.DicExternos[k];
        if (!EUtilizable(dic)) {
            continue;
        }
        auto* item = new QListWidgetItem(dic.Nome, lista);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(dic.Estado == EstadoDicActivo ? Qt::Checked : Qt::Unchecked);
    }
}

bool BuscarEnDicExternos(Programa& p, const QString& palabra) {
    for (int k = 1; k <= p.NumDicExternos; ++k) {
        if (p.DicExternos[k].Estado != EstadoDicActivo) {
            continue;
        }
        dao::Recordset* taboa = p.TaboasDicExternos[k].get();
        if (!taboa) {
            throw ErroExecucion(ErroObxectoNonEstablecido);
        }
        taboa->Seek(QStringLiteral("="), palabra);
        if (!taboa->NoMatch()) {
            return true;
        }
    }
    return false;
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
