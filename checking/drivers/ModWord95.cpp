#include "checking/drivers/ModWord95.h"

#include "checking/ModDicExternos.h"
#include "checking/drivers/DialogoCorreccion.h"
#include "checking/drivers/Tokenizador.h"
#include "estado/ModSuxestions.h"
#include "platform/Ansi.h"
#include "platform/Maiusculas.h"
#include "platform/Servizos.h"
#include "platform/dao/Conexion.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/FachadaWord97.h"
#include "platform/procesador/FachadaWordBasic.h"
#include "speller/libortcli.h"
#include "suggestions/ModHeuristicas.h"
#include "suggestions/ModPalabras.h"
#include "suggestions/ModRegras.h"
#include "verbs/ModTratVerbos.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

QString ObterSeguintePalabraWord(Programa& p) {
    return ObterSeguintePalabra(p, CopiaTokenizador::Word95);
}

int32_t LocalizarInicioPalabraWord(Programa& p) {
    return LocalizarInicioPalabra(p, CopiaTokenizador::Word95);
}

int32_t LocalizarSeparadorWord(const QString& token) {
    return LocalizarSeparador(token, CopiaTokenizador::Word95);
}

QString QuitarCaracteresControl(const QString& texto) {
    QString limpo;
    limpo.reserve(texto.size());
    for (QChar c : texto) {
        // A character outside the code page would reach the library as "?".
        const int codigo = codigoAnsi(c);
        if (codigo < 0 || codigo > 31) {
            limpo.append(c);
        }
    }
    return limpo;
}

QStringList UnirSuxestions(const QStringList& a, const QStringList& b) {
    QStringList r;
    qsizetype baleiros = 0;
    for (const QStringList* lista : {&a, &b}) {
        for (const QString& item : *lista) {
            if (item.isEmpty()) {
                ++baleiros;
            } else {
                r.append(item);
            }
        }
    }
    // The merged array keeps one slot per item of both lists; the slots of the
    // empty items stay empty at its end.
    for (qsizetype i = 0; i < baleiros; ++i) {
        r.append(QString());
    }
    EliminarDuplicados(r);
    return r;
}

void EliminarDuplicados(QStringList& lista) {
    lista.removeDuplicates();
}

QStringList DividirSuxestions(const QString& texto) {
    return texto.isEmpty() ? QStringList() : texto.split(QLatin1Char(' '));
}

bool EsNumerico(const QString& palabra) {
    // Most words start with a letter: no number, and no regular expression.
    if (palabra.isEmpty() || !(palabra.front().isDigit() || palabra.front() == QLatin1Char('+') ||
                               palabra.front() == QLatin1Char('-'))) {
        return false;
    }
    static const QRegularExpression numero(QStringLiteral("^[+-]?[0-9]+(?:[eEdD][+-]?[0-9]+)?$"));
    if (!numero.match(palabra).hasMatch()) {
        return false;
    }
    // An exponent out of range is no number to the run time either.
    QString normal = palabra;
    normal.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    bool ok = false;
    normal.toDouble(&ok);
    return ok;
}

namespace {

// Where a find starts: the check's first at the selection's start, so that a
// checked selection of exactly the word finds that word; every later one past
// the selection, which holds the word stopped on or what a change wrote
// there, both behind the reader.
SelectionWord97& SeleccionParaBuscar(Programa& p) {
    SelectionWord97& seleccion = p.ObxProcesador.Word97().selection();
    if (p.PrimeiraBusca) {
        p.PrimeiraBusca = Falso;
        seleccion.Collapse(wdCollapseStart);
    } else {
        seleccion.Collapse(wdCollapseEnd);
    }
    return seleccion;
}

// Selects the next occurrence of the word read, in its own case, that stands
// where the reader would read it. The whole-word find also stops inside longer
// words (at a hyphen, or at a character outside Windows-1252): it goes on past
// them, round the document once. False, the selection back where the find
// began, when there is none.
bool SeleccionarPalabraWord97(Programa& p, const QString& palabra) {
    SelectionWord97& seleccion = SeleccionParaBuscar(p);
    const Documento& documento = p.ObxProcesador.Word97().DocumentoAberto();
    const Rango comezo = documento.Seleccion();
    std::optional<Rango> primeira;
    while (seleccion.find().Execute(
        {.findtext = palabra, .MatchCase = true, .MatchWholeWord = true, .wrap = wdFindContinue})) {
        const Rango atopada = documento.Seleccion();
        if (EPalabraEnteira(documento, atopada, CopiaTokenizador::Word95)) {
            return true;
        }
        if (atopada == primeira) {
            break;
        }
        primeira = primeira.value_or(atopada);
    }
    if (primeira) {
        seleccion.SetRange(comezo.Inicio, comezo.Fin);
    }
    return false;
}

// Replaces the next occurrence of the change-list word read by the speller's
// change text in that occurrence's capitals. The driver writes it itself: the
// find's own replace would stop inside longer words too.
void CambiarNoDocumento(Programa& p, const QString& palabra, const QString& cambio) {
    if (!SeleccionarPalabraWord97(p, palabra)) {
        return;
    }
    const PatronMaiusculas parada =
        p.MaiusculasParadaCambios.value(palabra.toLower(), PatronMaiusculasDe(cambio));
    p.ObxProcesador.Word97().selection().Range().Text(TextoDoCambio(cambio, parada, palabra));
}

}  // namespace

QString TextoDoCambio(const QString& cambio, PatronMaiusculas parada, const QString& ocorrencia) {
    const PatronMaiusculas patron = PatronMaiusculasDe(ocorrencia);
    if (patron == parada) {
        return cambio;
    }
    QString base = cambio;
    if (parada != PatronMaiusculas::ComoEsta && PatronMaiusculasDe(cambio) == parada) {
        base = parada == PatronMaiusculas::TodasMaiusculas
                   ? cambio.toLower()
                   : cambio.left(1).toLower() + cambio.mid(1);
    }
    return ConMaiusculas(base, patron);
}

bool ComprobarPalabra(Programa& p, QString& palabra) {
    if (EsNumerico(palabra)) {
        palabra = MarcaNumero;
    }
    if (palabra.size() == 1) {
        return true;
    }
    if (p.Corrector.SpellCheck(palabra) == CodigoSpellCheckCorrecta) {
        return true;
    }
    QString lw = palabra.toLower();
    if (palabra.isEmpty() || palabra == MarcaNumero) {
        return true;
    }
    const int16_t resposta = p.Corrector.SpellCheck(lw);
    if (resposta == CodigoSpellCheckCambio) {
        const QString cambio = QuitarCaracteresControl(p.Corrector.SpellSuggestChar(lw));
        if (p.TipoProcesador == TipoProcesadorWord97) {
            CambiarNoDocumento(p, palabra, cambio);
        }
        return true;
    }
    if (resposta == CodigoSpellCheckCorrecta) {
        return true;
    }
    if (BuscarCastelanismo(p, palabra)) {
        return false;
    }
    // The speller refused the word as typed and in lower case: the lexicon
    // holding it means it is written wrong, whatever the user dictionary says.
    p.TaboaPrincipal->Seek(QStringLiteral("="), palabra);
    if (!p.TaboaPrincipal->NoMatch()) {
        return false;
    }
    p.TaboaSecundaria->Seek(QStringLiteral("="), lw);
    const bool naSecundaria = !p.TaboaSecundaria->NoMatch();
    const bool nosExternos = BuscarEnDicExternos(p, lw);
    if (naSecundaria || nosExternos) {
        return true;
    }
    return ComprobarFormaVerbal(p, lw);
}

void MostrarFinCorreccion(Programa& p) {
    p.Servizo->MsgBox(p.AmbitoCorreccion == AmbitoCorreccionDocumento
                          ? QStringLiteral("Acabouse de corrixir o documento")
                          : QStringLiteral("Acabouse de corrixir a selección"),
                      EstiloMsgBox::vbInformation, QStringLiteral("Corvane Tolvek"));
}

void CorrixirWord97(Programa& p, DialogoCorreccion& dialogo) {
    while (!p.FinTexto) {
        QString palabra = ObterSeguintePalabraWord(p);
        QuitarGuionsExtremos(palabra);
        if (ComprobarPalabra(p, palabra)) {
            continue;
        }
        const QString suxestions = p.Corrector.SpellSuggestChar(palabra);
        p.Suxestions =
            UnirSuxestions(p.Suxestions, DividirSuxestions(QuitarCaracteresControl(suxestions)));
        p.Servizo->Beep();
        // In the word's own case: "vigo" is not "Vigo". Every change then checks
        // that the selection holds exactly the word shown.
        SeleccionarPalabraWord97(p, palabra);
        dialogo.AmosarPalabra(palabra);
        if (p.NivelSuxestions != NivelSuxestionsNingunha) {
            EncherListaSuxestions(p, dialogo.ListaSuxestions(), palabra);
        }
        dialogo.AmosarParado();
        return;
    }
    dialogo.AmosarInactivo();
    MostrarFinCorreccion(p);
    if (p.AmbitoCorreccion == AmbitoCorreccionDocumento) {
        p.ObxProcesador.Word97().selection().HomeKey(wdStory);
    }
    BaleirarTexto(p);
    dialogo.PunteiroNormal();
}

namespace {

// Words of up to this length get no rule-based suggestions at the complex
// level, and words of up to the next none from the similarity suggester.
constexpr qsizetype MaxLonxitudeSenRegras = 3;
constexpr qsizetype MaxLonxitudeSenSemellanza = 2;
// The similarity suggester runs only while the list holds at most this many.
constexpr int16_t MaxSuxestionsAntesDaSemellanza = 8;

// The most that the generators' edits take off a word: each rewrite of the
// rule-based generator (three deep at most) up to three letters, those of the
// heuristic one up to two; the similarity suggester keeps within two.
constexpr qsizetype MargeEdicions = 10;
// Ordinary words never pay for measuring the tables' longest keys.
constexpr qsizetype MaxLonxitudeSenMedir = 32;

std::optional<qsizetype> LonxitudeMaximaClave(const std::unique_ptr<dao::Recordset>& taboa) {
    return taboa ? taboa->LonxitudeMaximaClave() : std::nullopt;
}

// The longest word that any generator can suggest: a lexicon entry, a user
// word or a verb form (a root and an ending); none when a table cannot tell.
// A user word longer than the speller judges (stored by an older version,
// which took any length) is left out: else one such word would lift the bound
// for every long token.
std::optional<qsizetype> LonxitudeMaximaSuxerible(Programa& p) {
    const auto principal = LonxitudeMaximaClave(p.TaboaPrincipal);
    const auto secundaria =
        p.TaboaSecundaria ? p.TaboaSecundaria->LonxitudeMaximaClaveAta(OrtcliLonxitudeMaximaPalabra)
                          : std::nullopt;
    const auto raices = LonxitudeMaximaClave(p.TaboaVerbos);
    const auto acentuadas = LonxitudeMaximaClave(p.TaboaVerbosAcentuados);
    const auto desinencias = LonxitudeMaximaClave(p.TaboaDesinencias);
    if (!principal || !secundaria || !raices || !acentuadas || !desinencias) {
        return std::nullopt;
    }
    return std::max({*principal, *secundaria, std::max(*raices, *acentuadas) + *desinencias});
}

// A word longer than anything suggestible by more than the edits take off (a
// pasted block of data, say) has no suggestion to find, while its candidates,
// each as long as the word and about as many as its letters, would cost time
// and memory by the square of its length. The rule for the prefix "pos",
// which drops what stands before it, is the one edit given up here.
bool SenSuxestionsPosibles(Programa& p, const QString& palabra) {
    if (palabra.size() <= MaxLonxitudeSenMedir) {
        return false;
    }
    const std::optional<qsizetype> maxima = LonxitudeMaximaSuxerible(p);
    return maxima && dao::LonxitudeCaracteres(palabra) > *maxima + MargeEdicions;
}

}  // namespace

void XerarSuxestionsPorNivel(Programa& p, const QString& palabra, qsizetype n,
                             const PasoXerador& paso) {
    if (p.NivelSuxestions == NivelSuxestionsNingunha || SenSuxestionsPosibles(p, palabra)) {
        return;
    }
    const bool complexas = p.NivelSuxestions == NivelSuxestionsComplexas;
    if (p.NivelSuxestions == NivelSuxestionsSimples || n > MaxLonxitudeSenRegras) {
        paso([&] { XerarSuxestionsPorRegras(p, palabra); });
    }
    paso([&] { XerarSuxestionsHeuristicas(p, palabra); });
    if (complexas && n > MaxLonxitudeSenSemellanza &&
        p.NumSuxestions <= MaxSuxestionsAntesDaSemellanza) {
        paso([&] { XerarSuxestionsPorSemellanza(p, palabra); });
    }
}

void XerarSuxestionsPorNivel(Programa& p, const QString& palabra, qsizetype n) {
    XerarSuxestionsPorNivel(p, palabra, n, [](const std::function<void()>& xerar) { xerar(); });
}

namespace {

// Selects the next occurrence of the word read, in its own case ("vigo" is not
// "Vigo"), that stands where the reader would read it: the whole-word find
// also stops inside longer words (at a hyphen, or at a character outside
// Windows-1252), and goes on past them. It stops at the end of the document.
void SeleccionarPalabraWord95(FachadaWordBasic& wordBasic, const QString& palabra) {
    const Documento& documento = wordBasic.DocumentoAberto();
    Rango antes = documento.Seleccion();
    for (;;) {
        wordBasic.EdiciónBuscar({.Buscar = palabra,
                                 .Direcciones = 0,
                                 .CoincidirMayúsMinús = 1,
                                 .PalabraCompleta = 1,
                                 .Formato = 0});
        const Rango atopada = documento.Seleccion();
        if (atopada == antes || EPalabraEnteira(documento, atopada, CopiaTokenizador::Word95)) {
            return;
        }
        antes = atopada;
    }
}

}  // namespace

void CorrixirWord95(Programa& p, DialogoCorreccion& dialogo) {
    FachadaWordBasic& wordBasic = p.ObxProcesador.WordBasic();
    while (!p.FinTexto) {
        QString palabra = ObterSeguintePalabraWord(p);
        QuitarGuionsExtremos(palabra);
        if (ComprobarPalabra(p, palabra)) {
            continue;
        }
        XerarSuxestionsPorNivel(p, palabra.toLower(), palabra.size());
        p.Servizo->Beep();
        // The first search of a check starts where the start left the cursor;
        // every later one starts past the word selected before.
        if (p.PrimeiraBusca == Falso) {
            wordBasic.carácterderecha(1, 0);
        } else {
            p.PrimeiraBusca = Falso;
        }
        SeleccionarPalabraWord95(wordBasic, palabra);
        dialogo.AmosarPalabra(palabra);
        if (p.NivelSuxestions != NivelSuxestionsNingunha) {
            EncherListaSuxestions(p, dialogo.ListaSuxestions(), palabra);
        }
        dialogo.AmosarParado();
        return;
    }
    dialogo.AmosarInactivo();
    dialogo.PunteiroNormal();
    MostrarFinCorreccion(p);
    wordBasic.palabraizquierda(1, 0);
    BaleirarTexto(p);
}
