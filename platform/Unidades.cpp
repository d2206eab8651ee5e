#include "platform/Unidades.h"

#include "platform/ErroExecucion.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>

namespace {

constexpr char16_t kPrimeiraLetraExtra = u'D';
constexpr char16_t kDerradeiraLetra = u'Z';

std::vector<Unidade> UnidadesDaMaquina() {
    std::vector<Unidade> taboa{{QLatin1Char('C'), QStringLiteral("/"), QString()}};
    std::vector<QStorageInfo> volumes;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Pseudo file systems and single files mounted in place are no drives.
        if (volume.isValid() && volume.isReady() && !volume.isRoot() &&
            volume.device().startsWith("/dev/") && QFileInfo(volume.rootPath()).isDir()) {
            volumes.push_back(volume);
        }
    }
    std::sort(volumes.begin(), volumes.end(), [](const QStorageInfo& a, const QStorageInfo& b) {
        return a.rootPath() < b.rootPath();
    });
    char16_t letra = kPrimeiraLetraExtra;
    for (const QStorageInfo& volume : volumes) {
        if (letra > kDerradeiraLetra) {
            break;
        }
        taboa.push_back({QChar(letra++), volume.rootPath(), volume.name()});
    }
    return taboa;
}

}  // namespace

const std::vector<Unidade>& Unidades::Lista() const {
    if (!taboa_) {
        taboa_ = UnidadesDaMaquina();
    }
    return *taboa_;
}

void Unidades::PorTaboa(std::vector<Unidade> taboa) {
    std::sort(taboa.begin(), taboa.end(),
              [](const Unidade& a, const Unidade& b) { return a.Letra < b.Letra; });
    taboa_ = std::move(taboa);
}

QStringList Unidades::Entradas() const {
    QStringList entradas;
    for (const Unidade& u : Lista()) {
        entradas.append(QStringLiteral("%1: [%2]")
                            .arg(u.Letra.toLower())
                            .arg(u.Nome.isEmpty() ? u.Raiz : u.Nome));
    }
    return entradas;
}

QString Unidades::RutaHost(const QString& rutaWindows) const {
    if (rutaWindows.size() < 2 || rutaWindows[1] != QLatin1Char(':') ||
        (rutaWindows.size() > 2 && rutaWindows[2] != QLatin1Char('\\'))) {
        throw ErroExecucion(ErroRutaNonAtopada);
    }
    const QChar letra = rutaWindows[0].toUpper();
    const auto& lista = Lista();
    const auto unidade = std::find_if(lista.begin(), lista.end(),
                                      [&](const Unidade& u) { return u.Letra == letra; });
    if (unidade == lista.end() || !QFileInfo(unidade->Raiz).isDir()) {
        throw ErroExecucion(ErroDispositivoNonDisponible);
    }
    QString ruta = unidade->Raiz;
    for (const QString& parte : rutaWindows.mid(3).split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        if (parte == QStringLiteral(".") || parte == QStringLiteral("..") ||
            parte.contains(QLatin1Char('/'))) {
            throw ErroExecucion(ErroRutaNonAtopada);
        }
        if (!ruta.endsWith(QLatin1Char('/'))) {
            ruta += QLatin1Char('/');
        }
        ruta += parte;
    }
    return ruta;
}

QString Unidades::CartafolHost(const QString& rutaWindows) const {
    const QString ruta = RutaHost(rutaWindows);
    const QFileInfo info(ruta);
    if (!info.isDir() || !info.isReadable()) {
        throw ErroExecucion(ErroRutaNonAtopada);
    }
    return ruta;
}
