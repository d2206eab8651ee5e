#include "OpcionsProba.h"

#include "checking/ModDicExternos.h"
#include "platform/ErroExecucion.h"
#include "platform/dao/ConstruirBase.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

CorrectorConOpcions::CorrectorConOpcions(const QStringList& palabras,
                                         const std::vector<DicListado>& dicionarios,
                                         const QByteArray& documento) {
    proba_.Instalar();
    proba_.AbrirSoDocumento(documento);
    if (!palabras.isEmpty()) {
        auto base = dao::OpenDatabase(RutaDatos("volga.lqd"), false, false, CadeaConexion(p()));
        auto taboa = base->OpenRecordset("diccionario secundario");
        for (const QString& palabra : palabras) {
            taboa->AddNew();
            taboa->Fields("termo").SetValue(palabra);
            taboa->Update();
        }
    }
    Programa lista;
    lista.RutaPrograma = p().RutaPrograma;
    for (const DicListado& d : dicionarios) {
        proba_.CopiarBase("termos-exemplo.lqd");
        QFile::rename(RutaDatos("termos-exemplo.lqd"), RutaDatos(d.Nome));
        lista.DicExternos.push_back({d.Estado,
                                     TextoFixo("C:\\Termos\\" + d.Nome, DicExterno::LonxitudeRuta),
                                     TextoFixo(d.Nome, DicExterno::LonxitudeNome)});
    }
    lista.NumDicExternos = static_cast<uint8_t>(dicionarios.size());
    GardarDicExternos(lista);
    proba_.Servizos.AccionModal = [this](QDialog* forma) {
        if (auto* opcions = qobject_cast<Form4Opcions*>(forma)) {
            if (const auto accion = accionOpcions_) {
                accion(*opcions);
            }
        } else if (auto* escolla = qobject_cast<Form3Diccionarios*>(forma)) {
            if (const auto accion = accionEscolla_) {
                accion(*escolla);
            }
        }
    };
}

bool CorrectorConOpcions::Arrancar() {
    form_ = std::make_unique<Form1>(p(), *proba_.Escritorio_);
    return form_->Form1_Initialize() && form_->Form1_Load("1");
}

void CorrectorConOpcions::AbrirOpcions(const std::function<void(Form4Opcions&)>& accion) {
    const qsizetype antes = proba_.Servizos.FormasModais.size();
    accionOpcions_ = accion;
    form_->Bot1Mais->click();
    accionOpcions_ = nullptr;
    ASSERT_EQ(proba_.Servizos.FormasModais.mid(antes).value(0), "Form4Opcions");
}

void CorrectorConOpcions::AbrirEscolla(Form4Opcions& f,
                                       const std::function<void(Form3Diccionarios&)>& accion) {
    const qsizetype antes = proba_.Servizos.FormasModais.size();
    accionEscolla_ = accion;
    f.Bot1Agregar->click();
    accionEscolla_ = nullptr;
    ASSERT_EQ(proba_.Servizos.FormasModais.mid(antes), QStringList{"Form3Diccionarios"});
}

void CorrectorConOpcions::AbrirEscolla(const std::function<void(Form3Diccionarios&)>& accion) {
    AbrirOpcions([&](Form4Opcions& f) { AbrirEscolla(f, accion); });
}

QStringList CorrectorConOpcions::PalabrasDaTaboa() {
    QStringList palabras;
    dao::Recordset& taboa = *p().TaboaSecundaria;
    try {
        taboa.MoveFirst();
    } catch (const ErroExecucion&) {
        return palabras;
    }
    for (; !taboa.EOF_(); taboa.MoveNext()) {
        palabras.append(taboa.Fields("termo").Value().Texto());
    }
    return palabras;
}

void CorrectorConOpcions::ConstruirBase(const QString& ruta, const QByteArray& sql) const {
    QTemporaryDir fontes;
    const QString fonte = fontes.filePath("fonte.sql");
    QFile ficheiro(fonte);
    ASSERT_TRUE(ficheiro.open(QIODevice::WriteOnly));
    ficheiro.write(sql);
    ficheiro.close();
    ::ConstruirBase(fonte, ruta, proba_.P.Contrasinal);
}

QStringList Itens(const QListWidget* lista) {
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i) {
        itens.append(lista->item(i)->text());
    }
    return itens;
}

QStringList Seleccionados(const QListWidget* lista) {
    QStringList itens;
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->isSelected()) {
            itens.append(lista->item(i)->text());
        }
    }
    return itens;
}
