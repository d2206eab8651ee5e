// The data tool's SQL source reader, then the result opened as an external
// dictionary would be. Other files may not be attached and a long source is
// stopped, so every input ends quickly and touches nothing outside its folder.

#include "FicheirosFuzz.h"
#include "checking/ModDicExternos.h"
#include "platform/ErroExecucion.h"
#include "platform/dao/ConstruirBase.h"
#include "platform/dao/Dao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

// Fixture data for this target only.
const QString ContrasinalFuzz = QStringLiteral("fuzz");

void AbrirComoDiccionario(const QString& ruta) {
    auto base = dao::OpenDatabase(ruta, true, true, QStringLiteral(";pwd=") + ContrasinalFuzz);
    auto taboa = base->OpenRecordset(TaboaTermos, dao::dbOpenTable);
    taboa->Index(IndiceTermos);
    taboa->Seek(QStringLiteral("="), Variante(QStringLiteral("casa")));
    if (!taboa->NoMatch()) {
        (void)taboa->Fields(IndiceTermos).Value();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    static QTemporaryDir cartafol;
    const QString fonte = cartafol.filePath(QStringLiteral("fonte.sql"));
    const QString destino = cartafol.filePath(QStringLiteral("base.lqd"));
    EscribirFicheiro(
        fonte, QByteArray(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano)));
    QFile::remove(destino);
    bool construida = true;
    try {
        ConstruirBase(fonte, destino, ContrasinalFuzz, {},
                      LimitesFonte{.DenegarAnexar = true, .MaximoPasos = 200000});
    } catch (const ErroFonteSql&) {
        construida = false;
    } catch (const ErroExecucion&) {
        construida = false;
    }
    // Built or not, nothing but the source and the finished file may be left.
    const QStringList quedan = QDir(cartafol.path()).entryList(QDir::Files);
    if (quedan.size() != (construida ? 2 : 1)) {
        std::abort();
    }
    if (construida) {
        try {
            AbrirComoDiccionario(destino);
        } catch (const ErroExecucion&) {
        }
    }
    return 0;
}
