/*
 * Backs the drive, folder and file lists with QDir listings. A Windows path given to PorPath is
 * first put into the lists' own form. Unidades then turns it into a host folder, which Entradas
 * reads, while Path keeps the Windows form. The file list keeps its pattern apart and relists the
 * current folder when the pattern changes, but only once a path has been set.
 */
#include "platform/ListasFicheiros.h"

#include <QDir>

namespace {

QStringList Entradas(const QString& cartafol, QDir::Filters filtro, const QStringList& patrons) {
    QStringList nomes;
    // Without the Hidden filter, QDir leaves hidden entries out. Names are sorted by name,
    // ignoring case.
    for (const QString& nome : QDir(cartafol).entryList(patrons, filtro | QDir::NoDotAndDotDot,
                                                        QDir::Name | QDir::IgnoreCase)) {
        // A name with "\" cannot be written in a Windows path.
        if (!nome.contains(QLatin1Char('\\'))) {
            nomes.append(nome);
        }
    }
    return nomes;
}

}  // namespace

QString NormalizarRutaWindows(const QString& ruta) {
    // A path that does not start with a drive letter and a colon is returned unchanged.
    if (ruta.size() < 2 || ruta[1] != QLatin1Char(':')) {
        return ruta;
    }
    // Splitting drops empty parts, so "c:\a\\b\" gives a and b and becomes "C:\a\b", and "c:"
    // becomes "C:\".
    const QStringList partes = ruta.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return ruta[0].toUpper() + QStringLiteral(":\\") + partes.join(QLatin1Char('\\'));
}

ListaUnidades::ListaUnidades(const Unidades& unidades, QWidget* pai) : QComboBox(pai) {
    addItems(unidades.Entradas());
}

ListaCartafoles::ListaCartafoles(const Unidades& unidades, QWidget* pai)
    : QListWidget(pai), unidades_(unidades) {}

void ListaCartafoles::PorPath(const QString& ruta) {
    const QString normal = NormalizarRutaWindows(ruta);
    // The host folder is worked out before the list is cleared, so a path that raises an error
    // leaves the old items and Path in place.
    const QString host = unidades_.CartafolHost(normal);
    clear();
    addItems(Entradas(host, QDir::Dirs, {}));
    path_ = normal;
    emit Change();
}

QString ListaCartafoles::List(int i) const {
    // A drive path already ends with "\": "C:\" and "sub" give "C:\sub", while "C:\a" and "sub"
    // give "C:\a\sub".
    const QString pai = path_.endsWith(QLatin1Char('\\')) ? path_ : path_ + QLatin1Char('\\');
    return pai + item(i)->text();
}

ListaFicheiros::ListaFicheiros(const Unidades& unidades, QWidget* pai)
    : QListWidget(pai), unidades_(unidades) {}

void ListaFicheiros::PorPattern(const QString& pattern) {
    pattern_ = pattern;
    // Before any path is set, the pattern is only stored.
    if (!path_.isEmpty()) {
        Ler(path_);
    }
}

void ListaFicheiros::PorPath(const QString& ruta) {
    const QString normal = NormalizarRutaWindows(ruta);
    Ler(normal);
    // path_ is set only after Ler has read the folder, so a read that raises an error keeps the
    // old path.
    path_ = normal;
}

void ListaFicheiros::Ler(const QString& ruta) {
    const QStringList nomes = Entradas(unidades_.CartafolHost(ruta), QDir::Files,
                                       pattern_.split(QLatin1Char(';'), Qt::SkipEmptyParts));
    clear();
    addItems(nomes);
}

QString ListaFicheiros::FileName() const {
    const QListWidgetItem* actual = currentItem();
    // With no current item, FileName is empty.
    return actual ? actual->text() : QString();
}
