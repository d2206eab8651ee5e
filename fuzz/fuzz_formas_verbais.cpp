// The verb-form check and its candidate twin: any word, as the verdict hands it
// over in lower case, is judged at both suggestion levels without a run-time
// failure (which would end the program) and in bounded time; the document
// word's check only appends to the suggestion list, and the candidate's check
// never touches it.

#include "BaseFuzz.h"
#include "estado/ModSuxestions.h"
#include "verbs/ModTratVerbos.h"

#include <cstdint>
#include <cstdlib>

// The database, before the first input's clock starts.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    ProgramaFuzz();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    Programa& p = ProgramaFuzz();
    const QString palabra =
        QString::fromUtf8(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamano))
            .toLower();
    for (const int16_t nivel : {NivelSuxestionsSimples, NivelSuxestionsComplexas}) {
        p.NivelSuxestions = nivel;
        BaleirarSuxestions(p);
        EngadirSuxestion(p, QStringLiteral("previa"));
        ComprobarFormaVerbal(p, palabra);
        if (p.NumSuxestions < 1 || p.Suxestions.size() != p.NumSuxestions ||
            p.Suxestions.first() != QStringLiteral("previa") ||
            p.UltimaSuxestionMarcada >= p.NumSuxestions) {
            std::abort();
        }
        const QStringList antes = p.Suxestions;
        ComprobarFormaVerbalCandidata(p, palabra);
        if (p.Suxestions != antes) {
            std::abort();
        }
    }
    return 0;
}
