// The Word 95 driver's way from a rejected word to the dialog's list, at the
// simple or the complex suggestion level: the hyphen trim, the castilianism
// lookup that resets the list, the verb check, the generators by level and
// length, and the list box. Any word gets there without a run-time failure
// (which would stop the check) and in bounded time, and the list box shows
// only items of the list. Words are cut at 4,096 characters, well past the
// length from which no generator runs (bench_suxestions --longas times longer
// ones in a release build).

#include "BaseFuzz.h"
#include "checking/drivers/ModWord95.h"
#include "estado/ModSuxestions.h"
#include "suggestions/ModHeuristicas.h"
#include "verbs/ModTratVerbos.h"

#include <QApplication>
#include <QListWidget>
#include <cstdint>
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

}  // namespace

// The application, the database and the heuristic tables, before the first
// input's clock starts.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    Aplicacion();
    IniciarTaboasHeuristicas(ProgramaFuzz());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    Programa& p = ProgramaFuzz();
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
    BuscarCastelanismo(p, palabra);
    ComprobarFormaVerbal(p, palabra.toLower());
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
    for (int i = 0; i < lista.count(); ++i) {
        if (!DaLista(p, SenMarca(lista.item(i)->text()))) {
            std::abort();
        }
    }
    return 0;
}
