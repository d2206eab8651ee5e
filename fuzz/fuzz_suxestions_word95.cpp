// The Word 95 driver's way from a word to the dialog's list, at the simple or
// the complex suggestion level: the hyphen trim, the verdict (with the
// castilianism lookup that resets the list and the verb check), and for a
// refused word the generators by level and length and the list box. Any word
// gets there without a run-time failure (which would stop the check) and in
// bounded time; the list box shows only items of the list, and each of them is
// a word the verdict takes at that level and not the word itself (else taking
// it would stop again, or change nothing). Words are cut at 4,096 characters,
// well past the length from which no generator runs (bench_suxestions --longas
// times longer ones in a release build).

#include "BaseFuzz.h"
#include "checking/drivers/ModWord95.h"
#include "suggestions/ModHeuristicas.h"

#include <QApplication>
#include <QListWidget>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QApplication& Aplicacion() {
    static int argc = 1;
    static char nome[] = "fuzz_suxestions_word95";
    static char* argv[] = {nome, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static QApplication aplicacion(argc, argv);
    return aplicacion;
}

QString SenMarca(const QString& texto) {
    return texto.startsWith(MarcaSuxestion) ? texto.mid(MarcaSuxestion.size()) : texto;
}

// The list box's items, without the mark.
QStringList ItensLista(const QListWidget& lista) {
    QStringList itens;
    for (int i = 0; i < lista.count(); ++i) {
        itens.append(SenMarca(lista.item(i)->text()));
    }
    return itens;
}

// Whether a list item is one of the suggestions with one of the three
// capitalisations the list box gives.
bool DaLista(const Programa& p, const QString& item) {
    for (const QString& s : p.Suxestions) {
        QString primeira = s;
        CapitalizarPrimeira(primeira);
        if (item == s || item == s.toUpper() || item == primeira) {
            return true;
        }
    }
    return false;
}

// The verdict on a word; a run-time failure in it is a finding.
bool Aceptada(Programa& p, QString palabra) {
    try {
        return ComprobarPalabra(p, palabra);
    } catch (...) {
        std::abort();
    }
}

// A list that breaks the rule stops the run, saying which item and why.
[[noreturn]] void Achado(const Programa& p, const QString& palabra, const QString& item,
                         const char* razon) {
    std::fprintf(stderr, "suxestión «%s» de «%s» (nivel %d): %s\n", qUtf8Printable(item),
                 qUtf8Printable(palabra), p.NivelSuxestions, razon);
    std::abort();
}

}  // namespace

// The application, the database, the speller library and the heuristic
// tables, before the first input's clock starts.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Aplicacion();
    Programa& p = ProgramaFuzzConCorrector();
    p.TipoProcesador = TipoProcesadorWord95;
    IniciarTaboasHeuristicas(p);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    Programa& p = ProgramaFuzzConCorrector();
    static QListWidget lista;
    constexpr qsizetype MaximoCaracteres = 4096;
    const QString lida =
        QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano))
            .left(MaximoCaracteres);
    // One stop an input, at the level its length's parity names: both levels
    // are covered, and a long word's stop fits in the time an input may take
    // under the sanitizers.
    p.NivelSuxestions = tamano % 2 == 0 ? NivelSuxestionsSimples : NivelSuxestionsComplexas;
    QString palabra = lida;
    QuitarGuionsExtremos(palabra);
    if (Aceptada(p, palabra)) {
        return 0;
    }
    try {
        XerarSuxestionsPorNivel(p, palabra.toLower(), palabra.size());
    } catch (...) {
        std::abort();
    }
    lista.clear();
    EncherListaSuxestions(p, &lista, palabra);
    // The maker's name shows the credits instead.
    if (!lista.isEnabled() || palabra.toLower() == QStringLiteral("corvane")) {
        return 0;
    }
    const QStringList itens = ItensLista(lista);
    for (const QString& item : itens) {
        if (!DaLista(p, item)) {
            Achado(p, palabra, item, "non está na lista");
        }
    }
    // The verdict resets the list: it goes last.
    for (const QString& item : itens) {
        if (item == palabra) {
            Achado(p, palabra, item, "é a palabra mesma");
        }
        if (!Aceptada(p, item)) {
            Achado(p, palabra, item, "o veredicto non a acepta");
        }
    }
    return 0;
}
