// Whole checks of Word 95 and WordPerfect documents through the dialog, against
// the word processor's call log and the document file on disk.
#include "checking/Form1.h"

#include "ProgramaProba.h"
#include "checking/drivers/ModWord95.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/FachadaPerfectScript.h"
#include "platform/procesador/FachadaWordBasic.h"
#include "platform/procesador/ProcesadorEnExecucion.h"
#include "suggestions/ModHeuristicas.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

const MensaxeMostrada kFinDocumento{"Acabouse de corrixir o documento", 64, "Corvane Tolvek"};
const MensaxeMostrada kFinSeleccion{"Acabouse de corrixir a selección", 64, "Corvane Tolvek"};

class CorreccionPropia : public ::testing::Test {
  protected:
    // tipo "2" Word 95, "0" WordPerfect.
    void Arrancar(const QString& tipo, const QByteArray& texto, const QByteArray& seleccion = {}) {
        tipo_ = tipo;
        proba_.Instalar();
        proba_.AbrirSoDocumento(texto, seleccion);
        form_ = std::make_unique<Form1>(p(), *proba_.Escritorio_);
        ASSERT_TRUE(form_->Form1_Initialize() && form_->Form1_Load(tipo));
    }
    void Comezar(Qt::MouseButton boton = Qt::LeftButton) {
        proba_.Servizos.EleccionMenu = "Mnu1";
        QTest::mousePress(form_->Bot1Comenzar, boton);
    }
    // The calls made since the last look, from the first that begins with
    // `desde` on (all of them when empty).
    QStringList ChamadasDesde(const QString& desde) {
        const QStringList novas = Chamadas();
        for (qsizetype i = 0; i < novas.size(); ++i) {
            if (novas[i].startsWith(desde)) {
                return novas.mid(i);
            }
        }
        return novas;
    }
    // The calls made since the last look.
    QStringList Chamadas() {
        const ObxProcesador obx = proba_.Escritorio_->CrearObxectoProcesador(
            tipo_ == "2" ? "word.basic" : "wordperfect.perfectscript");
        const QStringList todas =
            tipo_ == "2" ? obx.WordBasic().Chamadas() : obx.PerfectScript().Chamadas();
        const QStringList novas = todas.mid(vistas_);
        vistas_ = todas.size();
        return novas;
    }
    Documento& Doc() { return proba_.Escritorio_->Procesador()->documento(); }
    QString Seleccionado() { return Doc().TextoDe(Doc().Seleccion()); }
    QStringList Lista() {
        QStringList r;
        for (int i = 0; i < form_->List1->count(); ++i) {
            r << form_->List1->item(i)->text();
        }
        return r;
    }
    void EsperarParado(const QString& palabra, const QString& seleccionado) {
        EXPECT_EQ(form_->Text1PActual->text(), palabra);
        EXPECT_EQ(Seleccionado(), seleccionado);
        EXPECT_TRUE(form_->Bot1Seguir->isEnabled());
        EXPECT_FALSE(form_->Bot1Comenzar->isEnabled());
        EXPECT_TRUE(form_->isEnabled());
        EXPECT_EQ(proba_.Servizos.MousePointer(form_.get()), 0);
    }
    void EsperarInactivo() {
        EXPECT_TRUE(form_->Bot1Comenzar->isEnabled());
        EXPECT_FALSE(form_->Bot1Seguir->isEnabled());
        EXPECT_FALSE(form_->Bot1Deter->isEnabled());
        EXPECT_TRUE(form_->isEnabled());
        EXPECT_TRUE(form_->Text1PActual->text().isEmpty());
        EXPECT_EQ(form_->List1->count(), 0);
        EXPECT_EQ(proba_.Servizos.MousePointer(form_.get()), 0);
        EXPECT_TRUE(p().TextoRestante.isEmpty());
    }
    Programa& p() { return proba_.P; }

    ProgramaProba proba_{false};
    std::unique_ptr<Form1> form_;
    QString tipo_;
    qsizetype vistas_ = 0;
};

TEST_F(CorreccionPropia, Word95DocumentoEnteiro) {
    Arrancar("2", "Unha cassa e outra cassa.\r\nFin.");
    Comezar();
    // The first search of the check: no move to the right before it.
    EXPECT_EQ(Chamadas(),
              (QStringList{"ObtenerPosIniSel", "ObtenerPosFinalSel", "principiodedocumento 0",
                           "findedocumento 1", "edicióncopiar", "carácterizquierda",
                           R"(EdiciónBuscar Buscar:="cassa", Direcciones:=0, )"
                           R"(CoincidirMayúsMinús:=1, PalabraCompleta:=1, Formato:=0)"}));
    EsperarParado("cassa", "cassa");
    EXPECT_EQ(Doc().Seleccion(), (Rango{5, 10}));
    EXPECT_EQ(proba_.Servizos.Pitidos, 1);
    EXPECT_TRUE(Lista().contains("casa")) << Lista().join(' ').toStdString();

    // Every later search after one move to the right.
    form_->Bot1Seguir->click();
    EXPECT_EQ(Chamadas(),
              (QStringList{"carácterderecha 1, 0",
                           R"(EdiciónBuscar Buscar:="cassa", Direcciones:=0, )"
                           R"(CoincidirMayúsMinús:=1, PalabraCompleta:=1, Formato:=0)"}));
    EsperarParado("cassa", "cassa");
    EXPECT_EQ(Doc().Seleccion(), (Rango{19, 24}));

    form_->Text1Cambiar->setText("casa");
    form_->Bot1Cambiar->click();
    EXPECT_EQ(Chamadas(), (QStringList{R"(insertar "casa")", "palabraizquierda 1, 0"}));
    EXPECT_EQ(proba_.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinDocumento});
    EsperarInactivo();
    EXPECT_EQ(proba_.Documento->Bytes(), "Unha cassa e outra casa.\r\nFin.");
    EXPECT_EQ(p().FinTexto, Falso);
}

TEST_F(CorreccionPropia, Word95SeleccionRemataUnhaPalabraAEsquerda) {
    Arrancar("2", "Unha cassa e outra cassa.", "0,10");
    Comezar(Qt::RightButton);
    EsperarParado("cassa", "cassa");
    form_->Bot1Seguir->click();
    EXPECT_EQ(Chamadas().mid(4),
              (QStringList{R"(EdiciónBuscar Buscar:="cassa", Direcciones:=0, )"
                           R"(CoincidirMayúsMinús:=1, PalabraCompleta:=1, Formato:=0)",
                           "palabraizquierda 1, 0"}));
    EXPECT_EQ(proba_.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinSeleccion});
    EsperarInactivo();
    EXPECT_EQ(Doc().Seleccion(), (Rango{5, 5}));
}

TEST_F(CorreccionPropia, NivelSenSuxestionsListaBaleira) {
    // Level 2: the word is shown with an empty list and nothing generated.
    Arrancar("2", "Unha cassa.");
    p().NivelSuxestions = NivelSuxestionsNingunha;
    form_->Opcions();  // loaded: its level stays as set here
    Comezar();
    EsperarParado("cassa", "cassa");
    EXPECT_EQ(form_->List1->count(), 0);
    EXPECT_EQ(p().NumSuxestions, 0);
}

TEST_F(CorreccionPropia, WordPerfectDocumentoEnteiro) {
    Arrancar("0", "Unha cassa, cantá-lo, xé-lo e qz'auga.\r\nFin.");
    Comezar();
    Chamadas();
    EsperarParado("cassa", "cassa");
    EXPECT_TRUE(Lista().contains("casa")) << Lista().join(' ').toStdString();
    EXPECT_EQ(proba_.Servizos.Pitidos, 1);

    // A hyphenated word: its part before the hyphen, inside words too, then
    // the whole word, searched from where that part was found.
    form_->Bot1Seguir->click();
    EXPECT_EQ(Chamadas(), (QStringList{R"(SearchString "cantá")", "SearchCaseSensitive 1",
                                       "SearchFindWholeWordsOnly 0", "SearchNext 0", "PosBlockBeg",
                                       R"(SearchString "cantá-lo")", "SearchNext 0", "quit"}));
    EsperarParado("cantá-lo", "cantá-lo");

    // Three characters or fewer before the hyphen: the whole word all the same.
    form_->Bot1Seguir->click();
    EXPECT_EQ(Chamadas(), (QStringList{R"(SearchString "xé")", "SearchCaseSensitive 1",
                                       "SearchFindWholeWordsOnly 0", "SearchNext 0", "PosBlockBeg",
                                       R"(SearchString "xé-lo")", "SearchNext 0", "quit"}));
    EsperarParado("xé-lo", "xé-lo");

    // Cut at the apostrophe: searched without the whole-word option.
    form_->Bot1Seguir->click();
    EXPECT_EQ(Chamadas(), (QStringList{R"(SearchString "qz")", "SearchCaseSensitive 1",
                                       "SearchFindWholeWordsOnly 0", "SearchNext 0", "quit"}));
    EsperarParado("qz", "qz");

    form_->Text1Cambiar->setText("da");
    form_->Bot1Cambiar->click();
    EXPECT_EQ(Chamadas(), (QStringList{R"(Type "da")", "quit", "posdoctop", "quit"}));
    EXPECT_EQ(proba_.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinDocumento});
    EsperarInactivo();
    EXPECT_EQ(proba_.Documento->Bytes(), "Unha cassa, cantá-lo, xé-lo e da'auga.\r\nFin.");
    EXPECT_EQ(Doc().Seleccion(), (Rango{0, 0}));
}

TEST_F(CorreccionPropia, WordPerfectSeleccionRemataNoComezo) {
    Arrancar("0", "Outra cousa. Unha cassa fin.", "13,28");
    Comezar();
    EsperarParado("cassa", "cassa");
    // Taken whole up to a blank: a whole-word search.
    EXPECT_EQ(Chamadas().mid(7),
              (QStringList{R"(SearchString "cassa")", "SearchCaseSensitive 1",
                           "SearchFindWholeWordsOnly 1", "SearchNext 0", "quit"}));
    form_->Bot1Seguir->click();
    EXPECT_EQ(Chamadas(), (QStringList{"posdoctop", "quit"}));
    EXPECT_EQ(proba_.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinSeleccion});
    EsperarInactivo();
    EXPECT_EQ(Doc().Seleccion(), (Rango{0, 0}));
}

// Both drivers, one test: "2" Word 95, "0" WordPerfect.
class AmbosProcesadores : public CorreccionPropia,
                          public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Procesadores, AmbosProcesadores, ::testing::Values("2", "0"),
                         [](const auto& info) {
                             return std::string(info.param) == "2" ? "Word95" : "WordPerfect";
                         });

TEST_P(AmbosProcesadores, SeleccionaAPalabraNaSuaMaiusculaEACambia) {
    // "vigo" is rejected, "Vigo" before it is not: the find must pass over it.
    Arrancar(GetParam(), "Vigo e vigo.");
    Comezar();
    EsperarParado("vigo", "vigo");
    EXPECT_EQ(Doc().Seleccion(), (Rango{7, 11}));
    form_->Text1Cambiar->setText("Vigo");
    form_->Bot1Cambiar->click();
    EXPECT_EQ(proba_.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinDocumento});
    EXPECT_EQ(proba_.Documento->Bytes(), "Vigo e Vigo.");
}

TEST_P(AmbosProcesadores, UnhaPalabraLonguisimaNonRemataACorreccion) {
    // 800 letters: more heuristic candidates than their count holds. 40,000
    // (a pasted block of data): past 16-bit positions, with its first "v" out
    // there. The check stops on each, shows a list, and goes on after them.
    const QByteArray longa = QString(QStringLiteral("áéíóú")).repeated(160).toUtf8();
    ASSERT_EQ(QString::fromUtf8(longa).size(), 800);
    const QByteArray datos = QByteArray(39996, 'x') + "vaca";
    Arrancar(GetParam(), "Unha " + longa + " e " + datos + " outra cassa fin.");
    Comezar();
    EXPECT_TRUE(proba_.Servizos.Mensaxes.isEmpty());
    EsperarParado(QString::fromUtf8(longa), QString::fromUtf8(longa));

    form_->Bot1Seguir->click();
    EXPECT_TRUE(proba_.Servizos.Mensaxes.isEmpty());
    EXPECT_EQ(proba_.Servizos.Finais, 0);
    // The word box holds its first 32,767 characters; the selection all of it.
    const QString mostrada = form_->Text1PActual->text();
    EsperarParado(mostrada, QString::fromLatin1(datos));
    EXPECT_TRUE(QString::fromLatin1(datos).startsWith(mostrada) && mostrada.size() >= 32767);
    EXPECT_EQ(Lista(), QStringList{"(Non hai suxestións)"});

    form_->Bot1Seguir->click();
    EXPECT_TRUE(proba_.Servizos.Mensaxes.isEmpty());
    EsperarParado("cassa", "cassa");
    EXPECT_TRUE(Lista().contains("casa")) << Lista().join(' ').toStdString();

    form_->Bot1Seguir->click();
    EXPECT_EQ(proba_.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinDocumento});
    EsperarInactivo();
}

TEST_P(AmbosProcesadores, AMensaxeDeFinNaOrdeDoProcesador) {
    // Word 95 resets the dialog and then tells the user; WordPerfect tells the
    // user while the dialog is still busy, and resets it afterwards.
    const bool word95 = std::string(GetParam()) == "2";
    Arrancar(GetParam(), "Unha casa.");
    bool ventaActiva = !word95;
    bool comezarActivo = !word95;
    proba_.Servizos.AoAmosar = [&](const MensaxeMostrada&) {
        ventaActiva = form_->isEnabled();
        comezarActivo = form_->Bot1Comenzar->isEnabled();
    };
    Comezar();
    EXPECT_EQ(proba_.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinDocumento});
    EXPECT_EQ(ventaActiva, word95);
    EXPECT_EQ(comezarActivo, word95);
    EsperarInactivo();
}

// A hyphenated word is searched by its part before the hyphen, inside longer
// words too; the search goes on while what it finds does not begin the word
// stopped on, which is then selected whole.
struct CasoGuion {
    const char* Nome;
    QByteArray Texto;
    QString Palabra;
    QString Seleccionado;
    Rango Seleccion;
    QStringList Chamadas;  // from the search text on
};

void PrintTo(const CasoGuion& caso, std::ostream* saida) {
    *saida << caso.Nome;
}

class GuionWordPerfect : public CorreccionPropia,
                         public ::testing::WithParamInterface<CasoGuion> {};

// clang-format off
const CasoGuion kCasosGuion[] = {
    {"TresLetrasTamenEnteira", "Non fxé-lo.", "fxé-lo", "fxé-lo", {4, 10},
     {R"(SearchString "fxé")", "SearchCaseSensitive 1", "SearchFindWholeWordsOnly 0",
      "SearchNext 0", "PosBlockBeg", R"(SearchString "fxé-lo")", "SearchNext 0", "quit"}},
    {"CatroLetrasEnteira", "Non fxxé-lo.", "fxxé-lo", "fxxé-lo", {4, 11},
     {R"(SearchString "fxxé")", "SearchCaseSensitive 1", "SearchFindWholeWordsOnly 0",
      "SearchNext 0", "PosBlockBeg", R"(SearchString "fxxé-lo")", "SearchNext 0", "quit"}},
    {"PasaAPalabraMaisLonga", "Nós cantábamos e cantá-lo.", "cantá-lo", "cantá-lo", {17, 25},
     {R"(SearchString "cantá")", "SearchCaseSensitive 1", "SearchFindWholeWordsOnly 0",
      "SearchNext 0", "SearchNext 0", "PosBlockBeg", R"(SearchString "cantá-lo")",
      "SearchNext 0", "quit"}},
    {"GuionNoBordoFora", "Non -fxxé-lo.", "fxxé-lo", "fxxé-lo", {5, 12},
     {R"(SearchString "fxxé")", "SearchCaseSensitive 1", "SearchFindWholeWordsOnly 0",
      "SearchNext 0", "PosBlockBeg", R"(SearchString "fxxé-lo")", "SearchNext 0", "quit"}},
    {"ComezaCunGuion", "Non --dixco-- a.", "-dixco--", "-dixco--", {5, 13},
     {R"(SearchString "-dixco--")", "SearchCaseSensitive 1", "SearchFindWholeWordsOnly 0",
      "SearchNext 0", "quit"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casos, GuionWordPerfect, ::testing::ValuesIn(kCasosGuion),
                         [](const auto& info) { return std::string(info.param.Nome); });

TEST_P(GuionWordPerfect, SeleccionaAPalabraDaParada) {
    const CasoGuion& caso = GetParam();
    Arrancar("0", caso.Texto);
    Comezar();
    EXPECT_EQ(ChamadasDesde("SearchString"), caso.Chamadas);
    EsperarParado(caso.Palabra, caso.Seleccionado);
    EXPECT_EQ(Doc().Seleccion(), caso.Seleccion);
}

// A word with an edge hyphen that the driver trims before the verdict: the
// word shown is the one selected, without the hyphen, and a change keeps it;
// the next stop is found after it.
struct CasoGuionNoBordo {
    const char* Nome;
    const char* Tipo;  // "2" Word 95, "0" WordPerfect
    QByteArray Texto;
    QString Palabra;
    Rango Seleccion;
    QString Cambio;
    QByteArray Resultado;  // after the change and "cassa" changed to "casa"
};

void PrintTo(const CasoGuionNoBordo& caso, std::ostream* saida) {
    *saida << caso.Nome;
}

class GuionNoBordo : public CorreccionPropia,
                     public ::testing::WithParamInterface<CasoGuionNoBordo> {};

// clang-format off
const CasoGuionNoBordo kCasosGuionNoBordo[] = {
    {"WordPerfectAntesDunhaMaisLonga", "0", "Nós -cantá-lo e cassa e cantábamos.", "cantá-lo",
     {5, 13}, "cantalo", "Nós -cantalo e casa e cantábamos."},
    {"WordPerfectDespoisDunhaMaisLonga", "0", "Nós cantábamos e -cantá-lo e cassa.", "cantá-lo",
     {18, 26}, "cantalo", "Nós cantábamos e -cantalo e casa."},
    {"WordPerfectSenVerbo", "0", "Nós -fxxé-lo e cassa.", "fxxé-lo", {5, 12}, "facelo",
     "Nós -facelo e casa."},
    {"WordPerfectGuionsNosDousBordos", "0", "Nós -fxxé-lo- e cassa.", "fxxé-lo-", {5, 13},
     "facelo", "Nós -facelo e casa."},
    {"Word95AntesDunhaMaisLonga", "2", "Nós -cantá-lo e cassa e cantábamos.", "cantá-lo",
     {5, 13}, "cantalo", "Nós -cantalo e casa e cantábamos."},
    {"Word95SenVerbo", "2", "Nós -fxxé-lo e cassa.", "fxxé-lo", {5, 12}, "facelo",
     "Nós -facelo e casa."},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Casos, GuionNoBordo, ::testing::ValuesIn(kCasosGuionNoBordo),
                         [](const auto& info) { return std::string(info.param.Nome); });

TEST_P(GuionNoBordo, SeleccionaECambiaAPalabraAmosada) {
    const CasoGuionNoBordo& caso = GetParam();
    Arrancar(caso.Tipo, caso.Texto);
    Comezar();
    EsperarParado(caso.Palabra, caso.Palabra);
    EXPECT_EQ(Doc().Seleccion(), caso.Seleccion);

    form_->Text1Cambiar->setText(caso.Cambio);
    form_->Bot1Cambiar->click();
    EXPECT_TRUE(proba_.Servizos.Mensaxes.isEmpty());
    EsperarParado("cassa", "cassa");

    form_->Text1Cambiar->setText("casa");
    form_->Bot1Cambiar->click();
    EXPECT_EQ(proba_.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinDocumento});
    EsperarInactivo();
    EXPECT_EQ(proba_.Documento->Bytes(), caso.Resultado);
}

TEST_F(CorreccionPropia, WordPerfectCambiaAPalabraConGuionTrasOutraMaisLonga) {
    Arrancar("0", "Nós cantábamos e cantá-lo.");
    Comezar();
    EsperarParado("cantá-lo", "cantá-lo");
    form_->Text1Cambiar->setText("cantalo");
    form_->Bot1Cambiar->click();
    EXPECT_EQ(proba_.Servizos.Mensaxes, QList<MensaxeMostrada>{kFinDocumento});
    EXPECT_EQ(proba_.Documento->Bytes(), "Nós cantábamos e cantalo.");
}

// Lower-case words that the product's lexicon holds only as a proper noun or
// an acronym ("Ciudad" of "Ciudad Real", "AIDA"): each stops the check, and
// every item listed for it, as shown, is a word the verdict accepts, never
// the word itself. A lower-case candidate that the speller takes although the
// lexicon has it only with capitals ("rio", a verb form, beside "Rio") stays.
struct CasoMaiusculas {
    QString Palabra;
    QStringList Listadas;  // among the items shown, at both levels
};

const CasoMaiusculas kCasosMaiusculas[] = {
    {"ciudad", {}},     {"ayuntamiento", {}}, {"gobierno", {"goberno"}}, {"región", {"rexión"}},
    {"aida", {"sida"}}, {"gio", {"rio"}},     {"bugo", {"bago"}},
};

class ListasMaiusculas : public CorreccionPropia,
                         public ::testing::WithParamInterface<std::tuple<const char*, int16_t>> {
  protected:
    // What the verdict says of an item as a document holding it would be
    // judged: word by word, the edge hyphens trimmed.
    bool Acepta(const QString& item) {
        for (QString w : item.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            QuitarGuionsExtremos(w);
            if (!ComprobarPalabra(p(), w)) {
                return false;
            }
        }
        return true;
    }
};

// The name of a case run by word processor ("2" Word 95, "0" WordPerfect) and
// suggestion level.
std::string NomeProcesadorENivel(
    const ::testing::TestParamInfo<std::tuple<const char*, int16_t>>& info) {
    return std::string(std::string(std::get<0>(info.param)) == "2" ? "Word95" : "WordPerfect") +
           (std::get<1>(info.param) == NivelSuxestionsSimples ? "Simples" : "Complexas");
}

INSTANTIATE_TEST_SUITE_P(Procesadores, ListasMaiusculas,
                         ::testing::Combine(::testing::Values("2", "0"),
                                            ::testing::Values(NivelSuxestionsSimples,
                                                              NivelSuxestionsComplexas)),
                         NomeProcesadorENivel);

TEST_P(ListasMaiusculas, SoPalabrasQueOVeredictoAcepta) {
    const auto [tipo, nivel] = GetParam();
    proba_.CopiarVolgaCompleta();
    QStringList palabras;
    for (const CasoMaiusculas& caso : kCasosMaiusculas) {
        palabras << caso.Palabra;
    }
    Arrancar(tipo, palabras.join(QStringLiteral(", ")).toUtf8() + '.');
    p().NivelSuxestions = nivel;
    form_->Opcions();  // loaded: its level stays as set here
    Comezar();
    QStringList paradas;
    QList<QStringList> listas;  // shown, without the marks
    while (proba_.Servizos.Mensaxes.isEmpty() && paradas.size() <= palabras.size()) {
        paradas << form_->Text1PActual->text();
        QStringList lista = form_->List1->isEnabled() ? Lista() : QStringList();
        for (QString& item : lista) {
            if (item.startsWith(MarcaSuxestion)) {
                item.remove(0, MarcaSuxestion.size());
            }
        }
        listas << lista;
        form_->Bot1Seguir->click();
    }
    ASSERT_EQ(paradas, palabras);
    for (qsizetype i = 0; i < palabras.size(); ++i) {
        const QString& palabra = palabras[i];
        const QString amosada = palabra + " -> " + listas[i].join('|');
        for (const QString& listada : kCasosMaiusculas[i].Listadas) {
            EXPECT_TRUE(listas[i].contains(listada)) << amosada.toStdString();
        }
        EXPECT_FALSE(listas[i].contains(palabra)) << amosada.toStdString();
        for (const QString& item : listas[i]) {
            EXPECT_TRUE(Acepta(item)) << item.toStdString() << " in " << amosada.toStdString();
        }
    }
}

// Words whose heuristic candidates include a castilianism that the verb check
// takes ("convinte", of "convir"): at the complex level the verdict refuses it
// before the verb check, so it is not listed; a verb form beside it is. Every
// item listed, at both levels, once put into the document with Cambiar, passes
// a new check of the document.
struct CasoCastelanismo {
    QString Palabra;
    QString Castelanismo;  // not listed at the complex level
    QStringList Listadas;  // among the items shown, at both levels
};

const CasoCastelanismo kCasosCastelanismo[] = {
    {"conviente", "convinte", {"conivente"}},
    {"dwlo", "delo", {"dalo"}},
    {"interviente", "intervinte", {}},
    {"sexhe", "seche", {}},
    {"sellw", "selle", {"sella"}},
};

class CambiarPorListada : public CorreccionPropia,
                          public ::testing::WithParamInterface<std::tuple<const char*, int16_t>> {
  protected:
    // Each word this many times, more than its items.
    static constexpr int kOcorrencias = 16;

    bool Rematada() const { return !proba_.Servizos.Mensaxes.isEmpty(); }
    QListWidget* List1() { return form_->findChild<QListWidget*>(QStringLiteral("List1")); }
    QString Parada() {
        return form_->findChild<QLineEdit*>(QStringLiteral("Text1PActual"))->text();
    }
    // Item i of the list taken into Text1Cambiar as a click takes it.
    QString Escoller(int i) {
        List1()->setCurrentRow(i);
        form_->List1_Click();
        return form_->findChild<QLineEdit*>(QStringLiteral("Text1Cambiar"))->text();
    }
    QStringList Listadas() {
        QStringList r;
        for (int i = 0; List1()->isEnabled() && i < List1()->count(); ++i) {
            r << Escoller(i);
        }
        return r;
    }
    void Premer(const char* boton) {
        form_->findChild<QPushButton*>(QString::fromLatin1(boton))->click();
    }
};

INSTANTIATE_TEST_SUITE_P(Procesadores, CambiarPorListada,
                         ::testing::Combine(::testing::Values("2", "0"),
                                            ::testing::Values(NivelSuxestionsSimples,
                                                              NivelSuxestionsComplexas)),
                         NomeProcesadorENivel);

// Occurrence k of a word is changed to its item k; those past its items are
// passed over, and they alone stop the check that follows.
TEST_P(CambiarPorListada, NonParaNaPalabraPosta) {
    const auto [tipo, nivel] = GetParam();
    proba_.CopiarVolgaCompleta();
    QStringList texto;
    for (const CasoCastelanismo& caso : kCasosCastelanismo) {
        for (int k = 0; k < kOcorrencias; ++k) {
            texto << caso.Palabra;
        }
    }
    Arrancar(tipo, texto.join(QStringLiteral(", ")).toUtf8() + '.');
    p().NivelSuxestions = nivel;
    form_->Opcions();  // loaded: its level stays as set here
    Comezar();
    QStringList despois;  // the document's words once changed
    QStringList quedan;   // the words passed over
    for (const CasoCastelanismo& caso : kCasosCastelanismo) {
        ASSERT_FALSE(Rematada()) << caso.Palabra.toStdString();
        ASSERT_EQ(Parada(), caso.Palabra);
        const QStringList lista = Listadas();
        const QString amosada = caso.Palabra + " -> " + lista.join('|');
        ASSERT_LT(lista.size(), kOcorrencias) << amosada.toStdString();
        for (const QString& listada : caso.Listadas) {
            EXPECT_TRUE(lista.contains(listada)) << amosada.toStdString();
        }
        if (nivel == NivelSuxestionsComplexas) {
            EXPECT_FALSE(lista.contains(caso.Castelanismo)) << amosada.toStdString();
        }
        for (int k = 0; k < kOcorrencias; ++k) {
            ASSERT_EQ(Parada(), caso.Palabra) << k;
            EXPECT_EQ(Listadas(), lista) << k;
            if (k < lista.size()) {
                despois << Escoller(k);
                Premer("Bot1Cambiar");
            } else {
                despois << caso.Palabra;
                quedan << caso.Palabra;
                Premer("Bot1Seguir");
            }
        }
    }
    ASSERT_TRUE(Rematada());
    EXPECT_EQ(proba_.TextoDocumento(), despois.join(QStringLiteral(", ")) + '.');

    proba_.Servizos.Mensaxes.clear();
    Comezar();
    QStringList paradas;
    while (!Rematada() && paradas.size() <= despois.size()) {
        paradas << Parada();
        Premer("Bot1Seguir");
    }
    EXPECT_EQ(paradas, quedan) << despois.join('|').toStdString();
}

// The user dictionary holds the word, but reading it fails: Word 95 reports
// the failure and goes idle; WordPerfect skips the failing step, so the word
// is taken as rejected and shown.
class FalloNoVeredicto : public CorreccionPropia {
  protected:
    void ComezarConDiccionarioPersoalRoto(const QString& tipo) {
        Arrancar(tipo, "Unha cassa fin.");
        p().TaboaSecundaria->AddNew();
        p().TaboaSecundaria->Fields("termo").SetValue(QStringLiteral("cassa"));
        p().TaboaSecundaria->Update();
        p().TaboaSecundaria->Close();
        Comezar();
    }
};

TEST_F(FalloNoVeredicto, Word95AvisaEQuedaInactivo) {
    ComezarConDiccionarioPersoalRoto("2");
    EXPECT_EQ(proba_.Servizos.Mensaxes,
              (QList<MensaxeMostrada>{{"Non se puido acceder ao obxecto", 64, "Corvane Tolvek"}}));
    EsperarInactivo();
}

TEST_F(FalloNoVeredicto, WordPerfectSegueEParaNaPalabra) {
    ComezarConDiccionarioPersoalRoto("0");
    EXPECT_TRUE(proba_.Servizos.Mensaxes.isEmpty());
    EsperarParado("cassa", "cassa");
    // The heuristic generator, which reads the same table, fails too; the
    // similarity generator after it still runs.
    EXPECT_EQ(Lista().join('|'), "casa|cada|cama|cara|cal|can");
}

}  // namespace
