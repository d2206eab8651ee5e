// The library remembers SpellCheck's answers: what it remembers must never
// outlive a change of the pairs, the user words or the dictionary, and must stay
// small whatever the text. Seen only through the C interface, as the checker
// sees it.
#include "speller/libortcli.h"

#include "CartafolProba.h"
#include "LibortcliAnsi.h"
#include "platform/Ansi.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <QStringList>
#include <string>
#include <vector>

namespace {

enum class Accion { EngadirUsuario, QuitarUsuario, Ignorar, Cambiar, IniciarDeNovo };

int32_t Facer(Accion accion, const QString& palabra, const QString& outra = {}) {
    QByteArray p = aAnsi(palabra);
    QByteArray o = aAnsi(outra);
    switch (accion) {
        case Accion::EngadirUsuario:
            return SpellAddUdr(p.data());
        case Accion::QuitarUsuario:
            return SpellDelUdr(p.data());
        case Accion::Ignorar:
            return SpellAddChg(TipoParCambioIgnorar, p.data(), p.data());
        case Accion::Cambiar:
            return SpellAddChg(TipoParCambioSubstituir, p.data(), o.data());
        case Accion::IniciarDeNovo:
            return Iniciar(RutaFonte("data/vornelt.lex"));
    }
    return -1;
}

struct Paso {
    Accion Que;
    QString Palabra;
    QString Outra = {};
};

// After the steps of Antes, every form of Formas is asked (so remembered); after
// the step Cambio each must answer Despois at once.
struct CasoMemoria {
    const char* Descricion;
    QStringList Formas;
    std::vector<Paso> Antes;
    Paso Cambio;
    int16_t Despois;
};

void PrintTo(const CasoMemoria& caso, std::ostream* os) {
    *os << caso.Descricion;
}

const QStringList kKasina = {QStringLiteral("kasiña"), QStringLiteral("Kasiña"),
                             QStringLiteral("KASIÑA")};
const QStringList kCasa = {QStringLiteral("casa"), QStringLiteral("Casa"), QStringLiteral("CASA")};

class MemoriaTrasCambios : public ::testing::TestWithParam<CasoMemoria> {};

TEST_P(MemoriaTrasCambios, ARespostaCambiaDeseguida) {
    const CasoMemoria& caso = GetParam();
    ASSERT_EQ(Iniciar(RutaFonte("data/vornelt.lex")), OrtcliFeito);
    for (const Paso& paso : caso.Antes) {
        ASSERT_EQ(Facer(paso.Que, paso.Palabra, paso.Outra), OrtcliFeito);
    }
    const QStringList& formas = caso.Formas;
    std::vector<int16_t> antes;
    for (const QString& forma : formas) {
        antes.push_back(Comprobar(forma));
        // Asked twice: the second answer is the remembered one.
        ASSERT_EQ(Comprobar(forma), antes.back()) << forma.toStdString();
    }
    ASSERT_EQ(Facer(caso.Cambio.Que, caso.Cambio.Palabra, caso.Cambio.Outra), OrtcliFeito);
    for (qsizetype i = 0; i < formas.size(); ++i) {
        EXPECT_NE(antes[i], caso.Despois) << caso.Descricion << ": " << formas[i].toStdString();
        EXPECT_EQ(Comprobar(formas[i]), caso.Despois)
            << caso.Descricion << ": " << formas[i].toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Libortcli, MemoriaTrasCambios,
    ::testing::Values(CasoMemoria{"user word added",
                                  kKasina,
                                  {},
                                  {Accion::EngadirUsuario, "kasiña"},
                                  CodigoSpellCheckCorrecta},
                      CasoMemoria{"user word added in capitals",
                                  kKasina,
                                  {},
                                  {Accion::EngadirUsuario, "KASIÑA"},
                                  CodigoSpellCheckCorrecta},
                      CasoMemoria{"user word removed",
                                  kKasina,
                                  {{Accion::EngadirUsuario, "kasiña"}},
                                  {Accion::QuitarUsuario, "Kasiña"},
                                  CodigoSpellCheckRexeitada},
                      CasoMemoria{"ignore pair given",
                                  kKasina,
                                  {},
                                  {Accion::Ignorar, "kasiña"},
                                  CodigoSpellCheckCorrecta},
                      CasoMemoria{"change pair given",
                                  kKasina,
                                  {},
                                  {Accion::Cambiar, "kasiña", "casiña"},
                                  CodigoSpellCheckCambio},
                      CasoMemoria{"change pair on a dictionary word",
                                  kCasa,
                                  {},
                                  {Accion::Cambiar, "casa", "fogar"},
                                  CodigoSpellCheckCambio},
                      CasoMemoria{"change pair over an ignore pair",
                                  kKasina,
                                  {{Accion::Ignorar, "kasiña"}},
                                  {Accion::Cambiar, "kasiña", "casiña"},
                                  CodigoSpellCheckCambio},
                      CasoMemoria{"dictionary loaded again forgets the user words",
                                  kKasina,
                                  {{Accion::EngadirUsuario, "kasiña"}},
                                  {Accion::IniciarDeNovo, ""},
                                  CodigoSpellCheckRexeitada},
                      CasoMemoria{"dictionary loaded again forgets the change pairs",
                                  kCasa,
                                  {{Accion::Cambiar, "casa", "fogar"}},
                                  {Accion::IniciarDeNovo, ""},
                                  CodigoSpellCheckCorrecta}));

TEST(Memoria, OutroDiccionarioDaAsSuasRespostas) {
    CartafolSistemaProba temporal;
    temporal.EscribirFicheiro("dic/pequeno.aff", "SET UTF-8\n");
    temporal.EscribirFicheiro("dic/pequeno.dic", "1\nkasiña\n");
    const QString pequeno = temporal.EscribirFicheiro("vornelt.lex", "dic/pequeno\n");
    // A start while the dictionary of the last one may still be loading.
    ASSERT_EQ(Iniciar(pequeno), OrtcliFeito);
    ASSERT_EQ(Iniciar(RutaFonte("data/vornelt.lex")), OrtcliFeito);
    ASSERT_EQ(Comprobar("casa"), CodigoSpellCheckCorrecta);
    ASSERT_EQ(Comprobar("kasiña"), CodigoSpellCheckRexeitada);
    ASSERT_EQ(Iniciar(pequeno), OrtcliFeito);
    EXPECT_EQ(Comprobar("casa"), CodigoSpellCheckRexeitada);
    EXPECT_EQ(Comprobar("kasiña"), CodigoSpellCheckCorrecta);
    // A failed start leaves nothing remembered either.
    ASSERT_EQ(Iniciar(temporal.Ruta("non-existe.lex")), OrtcliLexIlexible);
    EXPECT_EQ(Comprobar("kasiña"), CodigoSpellCheckRexeitada);
}

// Bytes of the heap in use, as the C library counts them; 0 where another
// allocator (a sanitizer's) stands in for it.
std::size_t MemoriaEnUso() {
    return mallinfo2().uordblks;
}

// The n-th of a million distinct words: letters only, so that none is a number.
std::string PalabraDistinta(unsigned n) {
    std::string palabra = "zq";
    do {
        palabra += static_cast<char>('a' + n % 26);
        n /= 26;
    } while (n > 0);
    return palabra;
}

TEST(Memoria, LimitadaNunMillonDePalabrasDistintas) {
    constexpr unsigned kPalabras = 1'000'000;
    // Well above what the library may keep, well below what a million
    // remembered words would take (some 60 bytes or more each).
    constexpr std::size_t kLimite = 8u << 20;
    CartafolSistemaProba temporal;
    temporal.EscribirFicheiro("dic/pequeno.aff", "SET UTF-8\n");
    temporal.EscribirFicheiro("dic/pequeno.dic", "2\ncasa\nzqa\n");
    ASSERT_EQ(Iniciar(temporal.EscribirFicheiro("vornelt.lex", "dic/pequeno\n")), OrtcliFeito);
    ASSERT_EQ(Comprobar("casa"), CodigoSpellCheckCorrecta);

    const std::size_t inicio = MemoriaEnUso();
    if (inicio == 0) {
        GTEST_SKIP() << "the heap is not the C library's: nothing to measure";
    }
    std::size_t maxima = inicio;
    for (unsigned n = 0; n < kPalabras; ++n) {
        std::string palabra = PalabraDistinta(n);
        const int16_t esperada = n == 0 ? CodigoSpellCheckCorrecta : CodigoSpellCheckRexeitada;
        ASSERT_EQ(SpellCheck(palabra.data()), esperada) << palabra;
        if (n % 4096 == 0) {
            maxima = std::max(maxima, MemoriaEnUso());
        }
    }
    EXPECT_LT(maxima - inicio, kLimite);
    // What was pushed out is asked afresh, with the same answers.
    std::string primeira = PalabraDistinta(0);
    std::string segunda = PalabraDistinta(1);
    EXPECT_EQ(SpellCheck(primeira.data()), CodigoSpellCheckCorrecta);
    EXPECT_EQ(SpellCheck(segunda.data()), CodigoSpellCheckRexeitada);
    EXPECT_EQ(Comprobar("casa"), CodigoSpellCheckCorrecta);
}

}  // namespace
