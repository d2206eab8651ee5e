/*
 * Implements the installers' test harness. The constructor lays out an install folder, an empty
 * templates folder, the App Paths registry value and a copy of the sample product template. The
 * helpers then write, read back or parse the normal template on disk, and the counting helpers
 * treat an absent file as having no bars. ModeloConBarras builds template JSON. Creador hands the
 * code under test a factory that counts each creation attempt and keeps the last object.
 * ExecutarSetup runs the setup script as a child process.
 */
#include "InstalacionProba.h"

#include "platform/RexistroWindows.h"
#include "platform/Sistema.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>

namespace {
// Full key text with its root name, the form FicheiroRexistro::PorCadea takes.
const QString kChave = QStringLiteral(
    "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\"
    "App Paths\\Tolvek.exe");
}

// Each control gets Type 1 and each bar Visible true. Each project item maps to an object whose
// Macro is the item's own name.
QByteArray ModeloConBarras(const QList<BarraProba>& barras, const QStringList& elementos) {
    QJsonArray bs;
    for (const BarraProba& b : barras) {
        QJsonArray controis;
        for (const QString& c : b.Botons) {
            controis.append(QJsonObject{{"Type", 1}, {"Caption", c}});
        }
        bs.append(QJsonObject{{"Name", b.Nome}, {"Visible", true}, {"Controls", controis}});
    }
    QJsonObject items;
    for (const QString& e : elementos) {
        items.insert(e, QJsonObject{{"Macro", e}});
    }
    return QJsonDocument(QJsonObject{{"CommandBars", bs}, {"ProjectItems", items}}).toJson();
}

InstalacionProba::InstalacionProba() {
    Instalacion = Sistema.CrearCartafol(QStringLiteral("Arquivos de programa/Tolvek Galego"));
    Sistema.CrearCartafol(QStringLiteral("word/modelos"));
    // The value names an executable inside the install folder, and the code under test takes that
    // folder from it.
    PorAppPaths(Instalacion + QStringLiteral("/Tolvek.exe"));
    QFile::copy(RutaFonte(QStringLiteral("data/Tolvek.dot")),
                Instalacion + QStringLiteral("/Tolvek.dot"));
}

void InstalacionProba::PorAppPaths(const QString& valor) const {
    FicheiroRexistro rexistro;
    // A fresh FicheiroRexistro saved over the registry file, so each call leaves only this default
    // value. The null name selects the default value.
    rexistro.PorCadea(kChave, QString(), valor);
    rexistro.Gardar(::Sistema::RutaRexistro());
}

QString InstalacionProba::RutaNormal() const {
    return Sistema.Ruta(QStringLiteral("word/modelos/Normal.dot"));
}

void InstalacionProba::PorNormal(const QByteArray& json) const {
    Sistema.EscribirFicheiro(QStringLiteral("word/modelos/Normal.dot"), json);
}

QByteArray InstalacionProba::BytesNormal() const {
    return LerFicheiro(RutaNormal());
}

ModeloWord InstalacionProba::Normal() const {
    return ModeloWord::Ler(RutaNormal());
}

QStringList InstalacionProba::BotonsNaBarra(const QString& nome) const {
    QStringList botons;
    // An absent template gives no captions, so callers need no separate existence check after a
    // run that never saved.
    if (!QFile::exists(RutaNormal())) {
        return botons;
    }
    for (const ModeloWord::Barra& b : Normal().CommandBars) {
        if (b.Name == nome) {
            for (const ModeloWord::Control& c : b.Controls) {
                botons.append(c.Caption);
            }
        }
    }
    return botons;
}

int InstalacionProba::BarrasChamadas(const QString& nome) const {
    // An absent template counts as zero bars rather than failing to parse.
    if (!QFile::exists(RutaNormal())) {
        return 0;
    }
    int total = 0;
    for (const ModeloWord::Barra& b : Normal().CommandBars) {
        total += b.Name == nome ? 1 : 0;
    }
    return total;
}

CrearWord InstalacionProba::Creador() {
    // Captures this, so the factory must not outlive the harness. The count rises before creation,
    // so an attempt that throws is counted while Ultimo keeps its previous value.
    return [this] {
        ++WordsCreados;
        Ultimo = CrearAplicacionWord();
        return Ultimo;
    };
}

std::pair<int, QString> ExecutarSetup(const CartafolSistemaProba& sistema,
                                      const QString& instalacion, const QString& contrasinal) {
    QProcess setup;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // An inherited password setting is removed first, so only an explicit argument reaches the
    // script.
    entorno.remove("TOLVEK_CONTRASINAL");
    if (!contrasinal.isEmpty()) {
        entorno.insert("TOLVEK_CONTRASINAL", contrasinal);
    }
    setup.setProcessEnvironment(entorno);
    setup.start("bash", {RutaFonte("scripts/setup"), "--build", RutaBuild(""), "--sistema",
                         sistema.Ruta(), "--instalacion", instalacion});
    // Waits up to 180 seconds before reading the exit code and error output.
    setup.waitForFinished(180000);
    return {setup.exitCode(), QString::fromUtf8(setup.readAllStandardError())};
}
