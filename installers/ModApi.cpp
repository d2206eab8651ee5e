#include "installers/ModApi.h"

#include "checking/Rexistro.h"
#include "installers/Form1Instalar.h"
#include "installers/frmSplash.h"
#include "platform/ErroExecucion.h"
#include "platform/RexistroWindows.h"
#include "platform/Servizos.h"

namespace {
const QString kAppPaths =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Tolvek.exe");
constexpr qsizetype kLonxitudeNomePrograma = 10;  // "Tolvek.exe"
}  // namespace

Pelmora::Pelmora(Servizos& servizos, Escritorio& escritorio, CrearWord crearWord)
    : Servizo(servizos), Escritorio_(escritorio), CrearObxWord(std::move(crearWord)) {}

Pelmora::~Pelmora() {
    delete splash_;
}

bool Pelmora::Arrancar() {
    splash_ = new frmSplash(*this);
    splash_->show();
    return splash_->frmSplash_Activate();
}

frmSplash* Pelmora::Splash() const {
    return splash_;
}

Form1Instalar& Pelmora::Instalar() {
    if (!instalar_) {
        instalar_ = std::make_unique<Form1Instalar>(*this);
    }
    return *instalar_;
}

void Pelmora::End() {
    rematado_ = true;
    if (AoRematar) {
        AoRematar();
    }
}

bool ObterRutaPrograma(Pelmora& p, const QString& /*rutaWindows*/) {
    QString valor;
    try {
        valor = LerValorRexistro(RexistroWindows::HKEY_LOCAL_MACHINE, kAppPaths, QString());
    } catch (const ErroExecucion&) {
        // A value that cannot be read as text names no folder.
    }
    p.Api.RutasInstalador[1] = valor.size() > kLonxitudeNomePrograma
                                   ? valor.left(valor.size() - kLonxitudeNomePrograma)
                                   : QString();
    if (!p.Api.RutasInstalador[1].isEmpty()) {
        return true;
    }
    if (p.Splash()) {
        p.Splash()->Descargar();
    }
    p.Servizo.MsgBox(QStringLiteral("Non se atopa o arquivo de configuración. "),
                     EstiloMsgBox::vbCritical, QStringLiteral("Corvane Tolvek"));
    p.End();
    return false;
}
