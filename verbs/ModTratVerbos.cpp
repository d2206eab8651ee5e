#include "verbs/ModTratVerbos.h"

#include "estado/ModSuxestions.h"
#include "estado/Programa.h"
#include "platform/ErroExecucion.h"
#include "platform/Servizos.h"
#include "platform/dao/ErrosDao.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr std::array<std::pair<char16_t, char16_t>, 5> VogaisAcentuadas{
    {{u'á', u'a'}, {u'é', u'e'}, {u'í', u'i'}, {u'ó', u'o'}, {u'ú', u'u'}}};

bool EVogalAcentuada(QChar c) {
    for (const auto& [acentuada, simple] : VogaisAcentuadas) {
        if (c == QChar(acentuada)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void QuitarAcentos(QString& s) {
    for (const auto& [acentuada, simple] : VogaisAcentuadas) {
        s.replace(QChar(acentuada), QChar(simple));
    }
}

// The original scanned with a one-byte counter; longer texts are simply scanned
// whole, which no caller notices since they pass single words.
bool TenVogalAcentuada(const QString& s) {
    return std::any_of(s.cbegin(), s.cend(), EVogalAcentuada);
}

bool TenVogalAcentuadaDesdeFinal(const QString& palabra) {
    return std::any_of(palabra.crbegin(), palabra.crend(), EVogalAcentuada);
}

bool TenLetraComun(const QString& a, const QString& b) {
    return std::any_of(a.cbegin(), a.cend(), [&b](QChar c) { return b.contains(c); });
}

QString QuitarPronomeAton(const QString& palabra) {
    QString resto = palabra;
    for (const auto* pronome : {u"me", u"te", u"se", u"nos", u"vos"}) {
        const QStringView p(pronome);
        if (resto.endsWith(p)) {
            resto = resto.chopped(p.size()).trimmed();
        }
    }
    return resto;
}

QString EngadirGuionPronome(const QString& palabra) {
    for (const auto* pronome : {u"lo", u"la", u"los", u"las"}) {
        const QStringView p(pronome);
        if (palabra.endsWith(p)) {
            return (palabra.chopped(p.size()).trimmed() + u'-' + p.toString()).trimmed();
        }
    }
    return palabra.trimmed();
}

// ---------------------------------------------------------------------------------
// One-row lookups
// ---------------------------------------------------------------------------------

namespace {

const QString kIgual = QStringLiteral("=");

Variante Campo(dao::Recordset& r, const char* nome) {
    return r.Fields(QString::fromLatin1(nome)).Value();
}

bool Atopar(dao::Recordset& taboa, const QString& clave) {
    taboa.Seek(kIgual, clave);
    return !taboa.NoMatch();
}

}  // namespace

bool LerDesinencia(Programa& p, const QString& desinencia) {
    dao::Recordset& t = *p.TaboaDesinencias;
    if (!Atopar(t, desinencia.toUpper())) {
        return false;
    }
    EstadoModTratVerbos& v = p.ModTratVerbos;
    v.DesinenciaConxugacion = Campo(t, "conxugacion");
    v.DesinenciaPronome = Campo(t, "pronome");
    v.DesinenciaPersoa = Campo(t, "persoa");
    v.DesinenciaTempo = Campo(t, "tempo verbal").Enteiro();
    v.DesinenciaTipoVerbo = Campo(t, "tipoverbo");
    v.DesinenciaComposicion = Campo(t, "composicion");
    v.DesinenciaClase = Campo(t, "clase").Texto();
    return true;
}

bool BuscarRaiz(Programa& p, const QString& raiz) {
    return Atopar(*p.TaboaVerbos, raiz);
}

bool BuscarRaizAcentuada(Programa& p, const QString& raiz) {
    return Atopar(*p.TaboaVerbosAcentuados, raiz);
}

bool BuscarDesinencia(Programa& p, const QString& desinencia) {
    return Atopar(*p.TaboaDesinencias, desinencia);
}

QString BuscarDubidaVerbo(Programa& p, const QString& clave, int16_t acentuada, int16_t tipo) {
    dao::Recordset& t = *p.TaboaDubidasVerbos;
    if (!Atopar(t, clave) || Campo(t, "tipo entrada").Enteiro() != tipo) {
        return NonAtopado;
    }
    if (acentuada != 0) {
        const Variante valida = Campo(t, "raiz valida acentuada");
        return valida.EsNull() ? NonAtopado : valida.Texto();
    }
    return Campo(t, "raiz valida").Texto();
}

QString LerCampoVerbo(Programa& p, int16_t campo, const QString& raiz) {
    dao::Recordset& t = *p.TaboaVerbos;
    if (!Atopar(t, raiz)) {
        return {};
    }
    switch (campo) {
        case CampoVerboCategoria:
            return Campo(t, "categoria").Texto();
        case CampoVerboModelo:
            return Campo(t, "modelo").Texto();
        case CampoVerboConxugacion:
            return Campo(t, "CONXUGACIoN").Texto();
        case CampoVerboClase:
            return Campo(t, "clase").Texto();
        default:
            return {};
    }
}

// ---------------------------------------------------------------------------------
// Root and ending segmentation
// ---------------------------------------------------------------------------------

namespace {

// The analyses being gathered: the closing element is always the last.
class Recolleita {
  public:
    explicit Recolleita(EstadoModTratVerbos& v) : v_(v) { v_.Analises.assign(1, AnaliseVerbal{}); }

    bool Existe(const QString& raiz, const QString& desinencia) const {
        return ExisteEnAnalises(v_, raiz, desinencia);
    }
    void Engadir(const QString& raiz, const QString& desinencia, bool dubida) {
        v_.Analises[k_] = AnaliseVerbal{raiz, desinencia, dubida};
        ++k_;
        v_.Analises.emplace_back();
    }
    void EngadirSeNova(const QString& raiz, const QString& desinencia, bool dubida) {
        if (!Existe(raiz, desinencia)) {
            Engadir(raiz, desinencia, dubida);
        }
    }
    // A valid root with an ending, and beside it the valid root's accented form.
    // A row without an accented form gives the pair of the valid root only.
    void EngadirRaizValida(const QString& valida, const Variante& acentuada,
                           const QString& desinencia) {
        if (Existe(valida, desinencia)) {
            return;
        }
        Engadir(valida, desinencia, true);
        if (!acentuada.EsNull() && !acentuada.Texto().isEmpty()) {
            Engadir(acentuada.Texto(), desinencia, true);
        }
    }
    int16_t Numero() const { return static_cast<int16_t>(k_); }

  private:
    EstadoModTratVerbos& v_;
    qsizetype k_ = 0;
};

// "conxugacion inicial" (the wrong root's, a text) and "conxugacion final" (the
// valid root's) of a row of the doubt table, and the conditions the tense and
// person rules name.
struct ConxugacionsDubida {
    QString Inicial;
    int16_t Final = 0;

    bool InicialE(std::initializer_list<const char*> codigos) const {
        return std::any_of(codigos.begin(), codigos.end(),
                           [this](const char* c) { return Inicial == QLatin1String(c); });
    }
    bool FinalE(std::initializer_list<int> codigos) const {
        return std::find(codigos.begin(), codigos.end(), Final) != codigos.end();
    }
    bool C1() const { return InicialE({"6", "1"}) && FinalE({2, 3, 5, 8}); }
    bool C2() const { return InicialE({"3", "2"}) && FinalE({1, 6}); }
    bool C3() const { return InicialE({"6", "1"}) && FinalE({2, 3, 8}); }
    bool C4() const { return InicialE({"3", "2", "8"}) && FinalE({1, 6}); }
    bool C5() const { return InicialE({"1"}) && FinalE({5}); }
    bool C6() const { return InicialE({"5"}) && FinalE({1, 3}); }
    bool C7() const { return InicialE({"5"}) && FinalE({1, 3, 6}); }
    bool C8() const { return InicialE({"5"}) && FinalE({1}); }
};

// The "tempo", "pers" and "comp" of the valid root's endings.
struct TempoPersoa {
    QString Tempo;
    QString Persoa;
    QString Composicion;
};

bool PersoaE(const Variante& persoa, std::initializer_list<int> valores) {
    return std::any_of(valores.begin(), valores.end(), [&](int x) { return persoa == x; });
}

// Endings with pronome 0 or 1.
std::optional<TempoPersoa> ReglasPronome01(const EstadoModTratVerbos& v,
                                           const ConxugacionsDubida& c, const QString& desinencia) {
    const int16_t t = v.DesinenciaTempo;
    const Variante& persoa = v.DesinenciaPersoa;
    const auto con = [&](const QString& tempo, const QString& pers) {
        return TempoPersoa{tempo, pers, v.DesinenciaComposicion.Texto()};
    };
    const auto porDefecto = [&] { return con(QString::number(t), persoa.Texto()); };
    const QString uno = QStringLiteral("1"), tres = QStringLiteral("3"), sete = QStringLiteral("7");

    if (t == 1) {
        if (PersoaE(persoa, {2, 3, 6})) {
            if (c.C1() || c.C2()) {
                return con(sete, persoa == 3 ? uno : persoa.Texto());
            }
            return porDefecto();
        }
        if (PersoaE(persoa, {4, 5})) {
            if (c.C3() || c.C4() || c.C5()) {
                return con(sete, persoa.Texto());
            }
            return porDefecto();
        }
        if (c.C6()) {
            return con(tres, tres);
        }
        if (desinencia.startsWith(QLatin1Char('o'))) {
            return porDefecto();
        }
        if (c.C5()) {
            return con(sete, persoa.Texto());
        }
        return porDefecto();
    }
    if (t == 7) {
        if (c.C1() || c.C4()) {
            return con(uno, persoa == 1 ? tres : persoa.Texto());
        }
        if (c.C7()) {
            return con(tres, persoa == 6 ? uno : persoa.Texto());
        }
        return porDefecto();
    }
    if (t == 8) {
        if (!c.C7()) {
            return std::nullopt;
        }
        if (persoa == 1) {
            return TempoPersoa{tres, tres, QStringLiteral("p")};
        }
        return porDefecto();
    }
    return porDefecto();
}

// For pronome 2 the ending itself names the tense and person, by whether the
// root carries a written accent; they are stored in the cells.
void TempoPersoaPronome2(EstadoModTratVerbos& v, const QString& desinencia, bool acentuada) {
    static const struct {
        QStringList Desinencias;
        int16_t Tempo;
        const char* Persoa;
        int16_t TempoAcentuada;
        const char* PersoaAcentuada;
    } taboa[] = {
        {{"ala", "alo", "alos", "alas"}, 9, "1", 1, "2"},
        {{"amos"}, 1, "4", 1, "3"},
        {{"ase"}, 8, "1", 1, "3"},
        {{"ela", "elo", "elos", "elas"}, 9, "1", 7, "2"},
        {{"emos"}, 7, "4", 7, "3"},
        {{"ese"}, 8, "1", 7, "3"},
    };
    for (const auto& fila : taboa) {
        if (fila.Desinencias.contains(desinencia)) {
            v.DesinenciaTempo = acentuada ? fila.TempoAcentuada : fila.Tempo;
            v.DesinenciaPersoa =
                QString::fromLatin1(acentuada ? fila.PersoaAcentuada : fila.Persoa);
            return;
        }
    }
}

std::optional<TempoPersoa> ReglasPronome2(const EstadoModTratVerbos& v,
                                          const ConxugacionsDubida& c) {
    const int16_t t = v.DesinenciaTempo;
    const Variante& persoa = v.DesinenciaPersoa;
    const auto con = [&](const QString& tempo, const QString& pers) {
        return TempoPersoa{tempo, pers, v.DesinenciaComposicion.Texto()};
    };
    const auto porDefecto = [&] { return con(QString::number(t), persoa.Texto()); };
    const QString uno = QStringLiteral("1"), sete = QStringLiteral("7");

    if (t == 1) {
        if (PersoaE(persoa, {2, 3, 6})) {
            if (c.C1()) {
                return con(sete, persoa == 3 ? uno : persoa.Texto());
            }
            if (c.C2()) {
                return con(sete, persoa.Texto());
            }
            return porDefecto();
        }
        if (PersoaE(persoa, {4, 5})) {
            if (c.C3() || c.C4() || c.C5()) {
                return con(sete, persoa.Texto());
            }
            return porDefecto();
        }
        return std::nullopt;
    }
    if (t == 7) {
        if (c.C1() || c.C2() || c.C8()) {
            return con(uno, persoa.Texto());
        }
        return porDefecto();
    }
    if (t == 9) {
        if (c.C2()) {
            return con(uno, persoa.Texto());
        }
        return porDefecto();
    }
    const QString composicion = v.DesinenciaComposicion.Texto();
    return TempoPersoa{QString::number(t), persoa.Texto(),
                       composicion == QLatin1String("p") ? QStringLiteral("0") : composicion};
}

// The tense and person that the valid root needs, from those of the found
// ending; none when the rules give none.
std::optional<TempoPersoa> ReglasTempoPersoa(EstadoModTratVerbos& v, const ConxugacionsDubida& c,
                                             const QString& desinencia, bool acentuada) {
    if (v.DesinenciaPronome == 0 || v.DesinenciaPronome == 1) {
        return ReglasPronome01(v, c, desinencia);
    }
    if (v.DesinenciaPronome == 2) {
        TempoPersoaPronome2(v, desinencia, acentuada);
        return ReglasPronome2(v, c);
    }
    return std::nullopt;
}

// A known ending after a root that neither root table holds: when the doubt
// table knows the root, its valid roots with the endings they take in the same
// tense and person.
void CaminoRaizDubidosa(Programa& p, Recolleita& r, const QString& raiz,
                        const QString& desinencia) {
    EstadoModTratVerbos& v = p.ModTratVerbos;
    const bool acentuada = TenVogalAcentuada(raiz);
    QString clave = raiz;
    if (acentuada) {
        QuitarAcentos(clave);
    }
    if (BuscarDubidaVerbo(p, clave, acentuada ? 1 : 0, 0) == NonAtopado) {
        return;
    }
    dao::QueryDef& raices = *p.ConsultaDubidasRaices;
    raices.Parameters(QStringLiteral("raiz dubida")).SetValue(clave);
    auto filas = raices.OpenRecordset();
    for (; !filas->EOF_(); filas->MoveNext()) {
        const ConxugacionsDubida c{Campo(*filas, "conxugacion inicial").Texto(),
                                   Campo(*filas, "conxugacion final").Enteiro()};
        const Variante validaAcentuada = Campo(*filas, "raiz valida acentuada");
        const QString valida = Campo(*filas, "raiz valida").Texto();
        LerDesinencia(p, desinencia);
        const std::optional<TempoPersoa> tp = ReglasTempoPersoa(v, c, desinencia, acentuada);

        if (Variante(c.Inicial) == c.Final) {
            // The valid root keeps the conjugation, so it keeps the word's ending.
            r.EngadirRaizValida(valida, validaAcentuada, desinencia);
            continue;
        }
        // Where the rules give no tense and person the valid root's endings are
        // not looked for: a guessed tense would suggest a form of another one.
        if (!tp) {
            continue;
        }
        QString raizClase = valida;
        if (TenVogalAcentuada(raizClase)) {
            QuitarAcentos(raizClase);
        }
        dao::QueryDef& desinencias = *p.ConsultaDubidasDesinencias;
        desinencias.Parameters(QStringLiteral("conxug")).SetValue(c.Final);
        desinencias.Parameters(QStringLiteral("pers")).SetValue(tp->Persoa);
        desinencias.Parameters(QStringLiteral("tempo")).SetValue(tp->Tempo);
        desinencias.Parameters(QStringLiteral("comp")).SetValue(tp->Composicion);
        desinencias.Parameters(QStringLiteral("clase verbo"))
            .SetValue(LerCampoVerbo(p, CampoVerboClase, raizClase));
        auto formas = desinencias.OpenRecordset();
        for (; !formas->EOF_(); formas->MoveNext()) {
            r.EngadirRaizValida(valida, validaAcentuada, Campo(*formas, "formas").Texto());
        }
    }
}

// An ending the table lacks, when the doubt table knows it: its valid endings
// after the word's root, or, when the root is no verb root either, after the
// valid roots of the root.
void CaminoDesinenciaDubidosa(Programa& p, Recolleita& r, QStringView raizDaPalabra,
                              const QString& desinencia) {
    if (BuscarDubidaVerbo(p, desinencia, 0, 1) == NonAtopado) {
        return;
    }
    const QString raiz = raizDaPalabra.toString();
    const QString conxugacion = LerCampoVerbo(p, CampoVerboConxugacion, raiz);
    dao::QueryDef& raices = *p.ConsultaDubidasRaices;
    if (!conxugacion.isEmpty()) {
        raices.Parameters(QStringLiteral("raiz dubida")).SetValue(desinencia);
        auto filas = raices.OpenRecordset();
        for (; !filas->EOF_(); filas->MoveNext()) {
            if (TenLetraComun(conxugacion, Campo(*filas, "conxugacion final").Texto())) {
                r.EngadirSeNova(raiz, Campo(*filas, "raiz valida").Texto(), true);
            }
        }
        return;
    }
    if (BuscarDubidaVerbo(p, raiz, 0, 0) == NonAtopado) {
        return;
    }
    raices.Parameters(QStringLiteral("raiz dubida")).SetValue(raiz);
    auto filasRaiz = raices.OpenRecordset();
    for (; !filasRaiz->EOF_(); filasRaiz->MoveNext()) {
        const QString conxugacionRaiz = Campo(*filasRaiz, "conxugacion final").Texto();
        const QString raizValida = Campo(*filasRaiz, "raiz valida").Texto();
        dao::QueryDef& desiraices = *p.ConsultaDubidasDesiraices;
        desiraices.Parameters(QStringLiteral("desinencia dubida")).SetValue(desinencia);
        auto filasDesinencia = desiraices.OpenRecordset();
        for (; !filasDesinencia->EOF_(); filasDesinencia->MoveNext()) {
            if (TenLetraComun(conxugacionRaiz,
                              Campo(*filasDesinencia, "conxugacion final").Texto())) {
                r.EngadirSeNova(raizValida, Campo(*filasDesinencia, "raiz valida").Texto(), true);
            }
        }
    }
}

}  // namespace

bool ExisteEnAnalises(const EstadoModTratVerbos& v, const QString& raiz,
                      const QString& desinencia) {
    return std::any_of(v.Analises.cbegin(), v.Analises.cend(), [&](const AnaliseVerbal& a) {
        return a.Raiz == raiz && a.Desinencia == desinencia;
    });
}

void AnalizarFormaVerbal(Programa& p, const QString& palabra, uint8_t modo) {
    EstadoModTratVerbos& v = p.ModTratVerbos;
    Recolleita r(v);
    // Corrections cost stored queries: only for the document's words, and only
    // when the user asked for complex suggestions.
    const bool dubidas =
        p.NivelSuxestions == NivelSuxestionsComplexas && modo == ModoPalabraDocumento;
    // A split whose ending is longer than every ending of the table finds
    // none: only the doubt table is asked about it, so that a long word costs
    // about as many seeks as a short one; once the ending is longer than every
    // key of the doubt table too, no later split finds anything. Lengths in
    // characters, as the tables count them.
    const qsizetype maximaDesinencia =
        p.TaboaDesinencias->LonxitudeMaximaClave().value_or(palabra.size());
    const qsizetype maximaDubida =
        dubidas ? p.TaboaDubidasVerbos->LonxitudeMaximaClave().value_or(palabra.size()) : 0;
    qsizetype lonxitude = 0;
    for (qsizetype i = palabra.size(); i >= 2; --i) {
        if (!(palabra[i - 1].isHighSurrogate() && i < palabra.size() &&
              palabra[i].isLowSurrogate())) {
            ++lonxitude;
        }
        const bool longa = lonxitude > maximaDesinencia;
        if (longa && (!dubidas || lonxitude > maximaDubida)) {
            break;
        }
        // Most splits end in no ending: their root is made only when needed.
        const QStringView raizDaPalabra = QStringView(palabra).left(i - 1);
        const QString desinencia = palabra.mid(i - 1);
        if (!longa && BuscarDesinencia(p, desinencia)) {
            const QString raiz = raizDaPalabra.toString();
            if (BuscarRaiz(p, raiz) || BuscarRaizAcentuada(p, raiz)) {
                r.EngadirSeNova(raiz, desinencia, false);
            } else if (dubidas) {
                CaminoRaizDubidosa(p, r, raiz, desinencia);
            }
        } else if (dubidas) {
            CaminoDesinenciaDubidosa(p, r, raizDaPalabra, desinencia);
        }
    }
    v.NumAnalises = r.Numero();
}

// ---------------------------------------------------------------------------------
// Verb agreement table
//
// One function per conjugation block; inside each, the levels of the rules read
// from top to bottom, the first line whose condition holds giving the result.
// ---------------------------------------------------------------------------------

namespace {

constexpr ConcordanciaVerbal Cero = ConcordanciaVerbalCorrecta;
constexpr ConcordanciaVerbal Un = ConcordanciaVerbalAcento;

// The conditions the rules name, over one analysis' inputs.
struct Regras {
    const EntradasConcordancia& e;

    static bool En(const Variante& valor, std::initializer_list<int> valores) {
        return std::any_of(valores.begin(), valores.end(), [&](int x) { return valor == x; });
    }
    bool Pronome(std::initializer_list<int> valores) const { return En(e.Pronome, valores); }
    bool Persoa(std::initializer_list<int> valores) const { return En(e.Persoa, valores); }
    bool Tempo(std::initializer_list<int> valores) const {
        return std::find(valores.begin(), valores.end(), e.Tempo) != valores.end();
    }
    bool Tempo1a11() const { return e.Tempo >= 1 && e.Tempo <= 11; }
    bool Modelo(int modelo) const { return e.Modelo == modelo; }
    bool Conxugacion(int conxugacion) const { return e.ConxugacionVerbo == conxugacion; }
    // The verb's category is exactly "ip", "i" or "p", or "n": an intransitive
    // verb of third persons only, which takes no se but is judged as "i".
    bool Cat() const {
        return e.Categoria == QLatin1String("ip") || e.Categoria == QLatin1String("i") ||
               e.Categoria == QLatin1String("p") || e.Categoria == QLatin1String("n");
    }
    // The verb's class, as a whole text, is one of the codes.
    bool Clase(std::initializer_list<QStringView> codigos) const {
        const QString clase = e.ClaseVerbo.Texto();
        return std::any_of(codigos.begin(), codigos.end(),
                           [&](QStringView c) { return clase == c; });
    }
    bool DesinenciaAcentuada() const { return e.DesinenciaAcentuada; }
    // R+: the root must carry a written accent; R−: it must not.
    ConcordanciaVerbal RMais() const { return e.RaizAcentuada ? Cero : Un; }
    ConcordanciaVerbal RMenos() const { return e.RaizAcentuada ? Un : Cero; }
};

// - tempo in tempos: persoa in persoas: R+, otherwise R−
// - otherwise: senTempo
ConcordanciaVerbal AcentoPorPersoa(const Regras& r, std::initializer_list<int> tempos,
                                   std::initializer_list<int> persoas,
                                   ConcordanciaVerbal senTempo) {
    if (r.Tempo(tempos)) {
        return r.Persoa(persoas) ? r.RMais() : r.RMenos();
    }
    return senTempo;
}

// - the ending has a written accent: R−
// - tempo 1 or 7: persoa in persoas: R+, otherwise R−
// - otherwise: R−
ConcordanciaVerbal AcentoNaRaiz(const Regras& r, std::initializer_list<int> persoas) {
    if (r.DesinenciaAcentuada()) {
        return r.RMenos();
    }
    return AcentoPorPersoa(r, {1, 7}, persoas, r.RMenos());
}

// - persoa 2: cat: 1, otherwise R+
// - persoa 3: R+
// - cat: R−
// - otherwise: 0
ConcordanciaVerbal SegundaTerceiraPersoa(const Regras& r) {
    if (r.Persoa({2})) {
        return r.Cat() ? Un : r.RMais();
    }
    if (r.Persoa({3})) {
        return r.RMais();
    }
    if (r.Cat()) {
        return r.RMenos();
    }
    return Cero;
}

// Pronome 2 of conjugations 1 and 6:
// - tempo 7: (second and third person)
// - cat: tempo 1: R−, otherwise 0
// - otherwise: 0
ConcordanciaVerbal Pronome2Tempo7(const Regras& r) {
    if (r.Tempo({7})) {
        return SegundaTerceiraPersoa(r);
    }
    if (r.Cat()) {
        return r.Tempo({1}) ? r.RMenos() : Cero;
    }
    return Cero;
}

// Pronome 2 of conjugations 2 and 3 (other than 2) and 8:
// - tempo 1: (second and third person)
// - tempo 7: cat: persoa 3: R+, otherwise 1; otherwise R+
// - otherwise: 0
ConcordanciaVerbal Pronome2Tempo1(const Regras& r) {
    if (r.Tempo({1})) {
        return SegundaTerceiraPersoa(r);
    }
    if (r.Tempo({7})) {
        if (r.Cat()) {
            return r.Persoa({3}) ? r.RMais() : Un;
        }
        return r.RMais();
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion1(const Regras& r) {
    if (r.Modelo(0)) {
        if (r.Pronome({0})) {
            return r.RMenos();
        }
        if (r.Pronome({2})) {
            return Pronome2Tempo7(r);
        }
        if (r.Pronome({1})) {
            return AcentoNaRaiz(r, {1, 2, 3, 6});
        }
        return Cero;
    }
    if (r.Modelo(1)) {
        if (r.Pronome({2})) {
            return Pronome2Tempo7(r);
        }
        if (r.Pronome({0, 1})) {
            return AcentoNaRaiz(r, {1, 2, 3, 6});
        }
        return Cero;
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion2ou3(const Regras& r) {
    if (r.Pronome({0})) {
        if (r.Conxugacion(3) && r.Modelo(1)) {
            return AcentoNaRaiz(r, {1, 2, 3, 6});
        }
        return r.RMenos();
    }
    if (r.Pronome({2})) {
        if (r.Conxugacion(2)) {
            if (r.Tempo({1})) {
                return SegundaTerceiraPersoa(r);
            }
            if (r.Cat()) {
                return r.Tempo({7, 9}) ? r.RMenos() : Cero;
            }
            return Cero;
        }
        return Pronome2Tempo1(r);
    }
    if (r.Pronome({1})) {
        return AcentoNaRaiz(r, {1, 2, 3, 6});
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion4(const Regras& r) {
    if (r.Pronome({0})) {
        return r.RMenos();
    }
    if (r.Pronome({2})) {
        if (r.Tempo({8})) {
            return r.Cat() ? r.RMenos() : Cero;
        }
        if (r.Tempo({1, 7})) {
            return r.Cat() ? Un : r.RMais();
        }
        if (r.Tempo({9})) {
            return r.Cat() ? Un : r.RMenos();
        }
        return Cero;
    }
    if (r.Pronome({1})) {
        if (r.DesinenciaAcentuada()) {
            return r.RMenos();
        }
        if (r.Clase({u"1", u"2", u"12", u"¿", u"?", u"¿?"})) {
            return AcentoPorPersoa(r, {1, 7}, {1, 3}, r.RMenos());
        }
        return Cero;
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion6(const Regras& r) {
    if (r.Pronome({0})) {
        if (r.Modelo(1)) {
            return AcentoNaRaiz(r, {1, 2, 3, 6});
        }
        return r.RMenos();
    }
    if (r.Pronome({2})) {
        return Pronome2Tempo7(r);
    }
    if (r.Pronome({1})) {
        if (r.DesinenciaAcentuada()) {
            return r.RMenos();
        }
        if (r.Clase({u"¿", u"?"})) {
            return AcentoPorPersoa(r, {1, 7}, {1, 2, 3, 6}, r.RMenos());
        }
        return Cero;
    }
    return Cero;
}

// Pronome 2 of conjugation 7 with the classes "¿", "?", "¿?":
// - tempo 1 or 7: persoa 1 or 3: cat: 1, otherwise R+; cat: R−; otherwise 0
// - tempo 9: R−
// - otherwise: 0
ConcordanciaVerbal Conxugacion7InterrogantePronome2(const Regras& r) {
    if (r.Tempo({1, 7})) {
        if (r.Persoa({1, 3})) {
            return r.Cat() ? Un : r.RMais();
        }
        return r.Cat() ? r.RMenos() : Cero;
    }
    if (r.Tempo({9})) {
        return r.RMenos();
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion7Interrogante(const Regras& r) {
    if (r.Modelo(1)) {
        if (r.Pronome({2})) {
            return Conxugacion7InterrogantePronome2(r);
        }
        if (r.Pronome({0, 1})) {
            return AcentoNaRaiz(r, {1, 3, 6});
        }
        return Cero;
    }
    if (r.Pronome({0})) {
        return r.RMenos();
    }
    if (r.Pronome({2})) {
        return Conxugacion7InterrogantePronome2(r);
    }
    if (r.Pronome({1})) {
        return AcentoNaRaiz(r, {1, 3, 6});
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion7Pronome2(const Regras& r) {
    if (r.Clase({u"1", u"2", u"4", u"12", u"9"})) {
        if (r.Tempo({1})) {
            if (r.Persoa({2, 3})) {
                return r.RMais();
            }
            return r.Cat() ? Un : Cero;
        }
        if (r.Tempo({7})) {
            return r.Cat() ? Un : Cero;
        }
        if (r.Tempo({8})) {
            return Cero;
        }
        if (r.Tempo({9})) {
            return r.Cat() ? r.RMenos() : Cero;
        }
        return Cero;
    }
    if (r.Clase({u"13", u"3", u"5", u"7", u"8"})) {
        if (r.Tempo({1})) {
            if (r.Persoa({1, 2, 3})) {
                return r.RMais();
            }
            return r.Cat() ? Un : Cero;
        }
        if (r.Tempo({7})) {
            if (r.Persoa({3})) {
                return r.RMais();
            }
            return r.Cat() ? Un : r.RMais();
        }
        return Cero;
    }
    if (r.Clase({u"v", u"b"})) {
        if (r.Tempo({1})) {
            return r.Persoa({3}) ? r.RMais() : Un;
        }
        if (r.Tempo({8})) {
            const bool ese = r.e.Desinencia == QLatin1String("ese");
            if (r.e.RaizAcentuada) {
                return ese ? Un : Cero;
            }
            return ese ? Cero : Un;
        }
        return Un;
    }
    if (r.Cat()) {
        return r.RMenos();
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion7(const Regras& r) {
    if (r.Clase({u"¿", u"?", u"¿?"})) {
        return Conxugacion7Interrogante(r);
    }
    if (r.Pronome({0})) {
        return r.RMenos();
    }
    if (r.Pronome({2})) {
        return Conxugacion7Pronome2(r);
    }
    if (r.Pronome({1})) {
        if (r.DesinenciaAcentuada()) {
            return r.RMenos();
        }
        if (r.Clase({u"1", u"2", u"b", u"3", u"7", u"9", u"13", u"12"})) {
            return AcentoPorPersoa(r, {1, 7}, {1, 3, 6}, r.RMenos());
        }
        if (r.Clase({u"g", u"j", u"q", u"v", u"8"})) {
            return r.Tempo1a11() ? r.RMenos() : Cero;
        }
        return Cero;
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion8(const Regras& r) {
    if (r.Pronome({2})) {
        return Pronome2Tempo1(r);
    }
    if (r.Pronome({0, 1})) {
        if (r.DesinenciaAcentuada()) {
            return r.RMenos();
        }
        if (r.Clase({u"0", u"y", u"+"})) {
            return AcentoPorPersoa(r, {1, 7}, {1, 2, 3, 6}, r.RMenos());
        }
        if (r.Clase({u"/"})) {
            return r.Tempo1a11() ? r.RMais() : Cero;
        }
        if (r.Clase({u"z"})) {
            return r.Tempo1a11() ? r.RMenos() : Cero;
        }
        return Cero;
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion5Pronome2(const Regras& r) {
    if (r.Clase({u"1", u"9", u"b"})) {
        if (r.Tempo({1})) {
            return SegundaTerceiraPersoa(r);
        }
        return r.Cat() ? r.RMenos() : Cero;
    }
    if (r.Clase({u"n"})) {
        if (r.Tempo({1})) {
            if (r.Persoa({2, 3})) {
                return r.Cat() ? r.RMenos() : r.RMais();
            }
            return r.Cat() ? r.RMenos() : Cero;
        }
        if (r.Tempo({7, 9})) {
            if (r.Persoa({1, 2, 3, 4})) {
                return r.RMenos();
            }
            return r.Cat() ? r.RMenos() : Cero;
        }
        return Cero;
    }
    if (r.Clase({u"2", u"4", u"6", u"a"})) {
        if (r.Tempo({7})) {
            if (r.Persoa({2, 3})) {
                return r.Cat() ? Un : r.RMais();
            }
            return r.Cat() ? r.RMenos() : Cero;
        }
        if (r.Tempo({8})) {
            return Cero;
        }
        if (r.Tempo({9})) {
            return r.Cat() ? r.RMenos() : Cero;
        }
        return Cero;
    }
    if (r.Clase({u"3", u"5", u"7", u"8", u"1\\", u"!", u"¡", u"\\"})) {
        if (r.Tempo({1})) {
            return SegundaTerceiraPersoa(r);
        }
        if (r.Tempo({7})) {
            return r.RMais();
        }
        return r.RMenos();
    }
    if (r.Clase({u"k", u"l", u"v", u"ç", u"%", u")", u"jkl", u"jm$", u"(", u"ª", u"@", u"s"})) {
        return r.RMenos();
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion5Pronome1(const Regras& r) {
    if (r.DesinenciaAcentuada()) {
        return r.RMenos();
    }
    if (r.Clase({u"1", u"1\\"})) {
        return AcentoPorPersoa(r, {1, 7}, {1, 2, 3, 6}, r.RMais());
    }
    if (r.Clase({u"ª", u"º", u"$", u"%", u"(", u")", u"&", u"ç", u"@", u"=",
                 u"c", u"d", u"e", u"f", u"g", u"h", u"i", u"j", u"k", u"l",
                 u"ñ", u"o", u"p", u"q", u"t", u"u", u"v", u"x", u"r", u"8"})) {
        return r.Tempo1a11() ? r.RMenos() : Cero;
    }
    if (r.Clase({u"2", u"3", u"4", u"5", u"6", u"7", u"¡", u"!", u"\\"})) {
        return AcentoPorPersoa(r, {1, 7}, {1, 2, 3, 6}, r.RMenos());
    }
    if (r.Clase({u"9"})) {
        return AcentoPorPersoa(r, {1, 7}, {1, 2, 3, 6}, Cero);
    }
    if (r.Clase({u"a"})) {
        return AcentoPorPersoa(r, {1, 7}, {1, 2, 3, 6}, r.RMenos());
    }
    if (r.Clase({u"b"})) {
        return AcentoPorPersoa(r, {1, 7}, {1, 2, 3, 6}, Cero);
    }
    if (r.Clase({u"n"})) {
        return AcentoPorPersoa(r, {1, 7}, {1, 2, 3, 6}, r.RMenos());
    }
    if (r.Clase({u"s"})) {
        return AcentoPorPersoa(r, {1, 3}, {1, 3}, r.RMenos());
    }
    // A stem stressed before a clitic wherever it stands in the present, the
    // imperative, the gerund and the inflected infinitive, but the infinitive
    // P1 and P3 stay paroxytones (ímosme, índome, írente; irme).
    if (r.Clase({u"w"})) {
        if (r.Tempo({9})) {
            return r.Persoa({1, 3}) ? r.RMenos() : r.RMais();
        }
        return r.Tempo({1, 11, 12}) ? r.RMais() : r.RMenos();
    }
    return Cero;
}

ConcordanciaVerbal Conxugacion5(const Regras& r) {
    if (r.Pronome({0})) {
        return r.RMenos();
    }
    if (r.Pronome({2})) {
        return Conxugacion5Pronome2(r);
    }
    if (r.Pronome({1})) {
        return Conxugacion5Pronome1(r);
    }
    return Cero;
}

using BloqueConxugacion = ConcordanciaVerbal (*)(const Regras&);

// The block of the verb's conjugation, compared as a number in this order.
BloqueConxugacion BloqueDe(const Variante& conxugacion) {
    if (conxugacion == 1) {
        return Conxugacion1;
    }
    if (conxugacion == 2 || conxugacion == 3) {
        return Conxugacion2ou3;
    }
    if (conxugacion == 4) {
        return Conxugacion4;
    }
    if (conxugacion == 6) {
        return Conxugacion6;
    }
    if (conxugacion == 7) {
        return Conxugacion7;
    }
    if (conxugacion == 8) {
        return Conxugacion8;
    }
    if (conxugacion == 5) {
        return Conxugacion5;
    }
    return nullptr;
}

}  // namespace

ConcordanciaVerbal ComprobarConcordanciaVerbal(const EstadoModTratVerbos& v,
                                               const EntradasConcordancia& e) {
    if (!TenLetraComun(e.ConxugacionDesinencia.Texto(), e.ConxugacionVerbo.Texto())) {
        return ConcordanciaVerbalConxugacion;
    }
    if (!TenLetraComun(e.ClaseVerbo.Texto(), e.ClaseDesinencia)) {
        return ConcordanciaVerbalTipo;
    }
    const BloqueConxugacion bloque = BloqueDe(e.ConxugacionVerbo);
    if (bloque == nullptr) {
        return ConcordanciaVerbalCorrecta;
    }
    // A hyphenated enclitic fits any verb type.
    const bool tipoValido =
        v.EncliticoConGuion == -1 || TenLetraComun(v.DesinenciaTipoVerbo.Texto(), e.Categoria);
    if (!tipoValido) {
        return ConcordanciaVerbalTipo;
    }
    return bloque(Regras{e});
}

// ---------------------------------------------------------------------------------
// Verb-form check
// ---------------------------------------------------------------------------------

namespace {

enum class Comprobacion { PalabraDocumento, Candidata };

// The analysis under examination: the document-word check keeps its root,
// ending, category and model in the module cells, the candidate check in
// locals of its own.
struct AnaliseEnExame {
    QString& Raiz;
    QString& Desinencia;
    Variante& Categoria;
    Variante& Modelo;
};

// What the pairing of one analysis found.
struct Emparellamento {
    bool DesinenciaAtopada = false;
    bool PronominalAtopada = false;
    bool RaizAcentuada = false;
    bool RaizEmparellada = false;  // cases 2 and 3: a root row paired
};

bool RematanEnPronome(const QString& w) {
    static const QString vogais = QStringLiteral("oóaáeéií");
    for (const char* pronome : {"-lo", "-la", "-los", "-las"}) {
        const QLatin1String sufixo(pronome);
        if (w.size() > sufixo.size() && w.endsWith(sufixo) &&
            vogais.contains(w.at(w.size() - sufixo.size() - 1))) {
            return true;
        }
    }
    return false;
}

// A root ending in "al", "el", "il" or "ol" before a hyphenated clitic.
bool RaizEnL(const QString& raiz) {
    for (const char* final : {"al", "el", "il", "ol"}) {
        if (raiz.endsWith(QLatin1String(final))) {
            return true;
        }
    }
    return false;
}

bool Baleiro(const Variante& valor) {
    return valor.EsNull() || valor == QString();
}

// The rows of a query result, counted as the original did (an Integer).
int16_t ContarFilas(dao::Recordset& filas) {
    if (filas.EOF_()) {
        return 0;
    }
    filas.MoveLast();
    const long numero = filas.RecordCount();
    if (numero > std::numeric_limits<int16_t>::max()) {
        throw ErroExecucion(dao::ErroDesbordamento);
    }
    filas.MoveFirst();
    return static_cast<int16_t>(numero);
}

// CasoExcepcion from one or several root rows and one or several ending rows.
int16_t CasoPorFilas(int16_t raices, int16_t desinencias) {
    return static_cast<int16_t>((raices > 1 ? 2 : 0) + (desinencias > 1 ? 1 : 0));
}

// The verb's attributes from the verb table ("reading the verb table").
void LerTaboaVerbos(Programa& p, AnaliseEnExame& a, Emparellamento& e) {
    EstadoModTratVerbos& v = p.ModTratVerbos;
    e.RaizAcentuada = TenVogalAcentuada(a.Raiz);
    QString clave = a.Raiz;
    if (e.RaizAcentuada && a.Raiz != QStringLiteral("í")) {
        QuitarAcentos(clave);
    }
    a.Categoria = LerCampoVerbo(p, CampoVerboCategoria, clave);
    a.Modelo = LerCampoVerbo(p, CampoVerboModelo, clave);
    v.VerboConxugacion = LerCampoVerbo(p, CampoVerboConxugacion, clave);
    v.VerboClase = LerCampoVerbo(p, CampoVerboClase, clave);
}

void CargarFilaDesinencia(EstadoModTratVerbos& v, dao::Recordset& fila) {
    v.DesinenciaConxugacion = Campo(fila, "conxugacion");
    v.DesinenciaPronome = Campo(fila, "pronome");
    v.DesinenciaPersoa = Campo(fila, "persoa");
    v.DesinenciaTempo = Campo(fila, "tempo verbal").Enteiro();
    v.DesinenciaTipoVerbo = Campo(fila, "tipoverbo");
    v.DesinenciaClase = Campo(fila, "clase").Texto();
}

void CargarFilaRaiz(EstadoModTratVerbos& v, AnaliseEnExame& a, dao::Recordset& fila) {
    a.Categoria = Campo(fila, "categoria");
    a.Modelo = Campo(fila, "modelo");
    v.VerboConxugacion = Campo(fila, "conxugacion");
    v.VerboClase = Campo(fila, "clase").Texto();
}

// An ending of a pronominal verb type after a verb that is not one: the same
// form without its atonic pronoun may still be a near miss.
void RecursoPronominal(Programa& p, AnaliseEnExame& a, Emparellamento& e,
                       const Variante& tipoVerbo) {
    if (e.DesinenciaAtopada || !(tipoVerbo == QStringLiteral("p"))) {
        return;
    }
    a.Desinencia = QuitarPronomeAton(a.Desinencia);
    e.PronominalAtopada = LerDesinencia(p, a.Desinencia);
}

// The pairing tests: class (a), conjugation (b), then verb type (c). When (a)
// and (b) hold and (c) fails, the document-word check tries the pronominal
// fallback. Every row is tested; the last pairing row wins.
class Emparellar {
  public:
    Emparellar(Programa& p, AnaliseEnExame& a, Emparellamento& e, Comprobacion c)
        : p_(p),
          v_(p.ModTratVerbos),
          a_(a),
          e_(e),
          documento_(c == Comprobacion::PalabraDocumento) {}

    void Caso0() {
        LerTaboaVerbos(p_, a_, e_);
        e_.DesinenciaAtopada = LerDesinencia(p_, a_.Desinencia);
    }

    void Caso1(dao::Recordset& desinencias) {
        LerTaboaVerbos(p_, a_, e_);
        for (; !desinencias.EOF_(); desinencias.MoveNext()) {
            if (!TenLetraComun(v_.VerboClase, Campo(desinencias, "clase").Texto()) ||
                !TenLetraComun(Campo(desinencias, "conxugacion").Texto(),
                               v_.VerboConxugacion.Texto())) {
                continue;
            }
            const Variante tipoVerbo = Campo(desinencias, "tipoverbo");
            if (TenLetraComun(tipoVerbo.Texto(), a_.Categoria.Texto())) {
                CargarFilaDesinencia(v_, desinencias);
                e_.DesinenciaAtopada = true;
            } else {
                Recurso(tipoVerbo);
            }
        }
    }

    void Caso2(dao::Recordset& raices) {
        e_.DesinenciaAtopada = LerDesinencia(p_, a_.Desinencia);
        e_.RaizAcentuada = TenVogalAcentuada(a_.Raiz);
        for (; !raices.EOF_(); raices.MoveNext()) {
            if (!TenLetraComun(v_.DesinenciaClase, Campo(raices, "clase").Texto()) ||
                !TenLetraComun(v_.DesinenciaConxugacion.Texto(),
                               Campo(raices, "conxugacion").Texto())) {
                continue;
            }
            if (TenLetraComun(Campo(raices, "categoria").Texto(), v_.DesinenciaTipoVerbo.Texto())) {
                CargarFilaRaiz(v_, a_, raices);
                e_.DesinenciaAtopada = true;
                e_.RaizEmparellada = true;
            } else {
                Recurso(v_.DesinenciaTipoVerbo);
            }
        }
    }

    void Caso3(dao::Recordset& raices, dao::Recordset& desinencias) {
        e_.RaizAcentuada = TenVogalAcentuada(a_.Raiz);
        for (; !raices.EOF_(); raices.MoveNext()) {
            for (; !desinencias.EOF_(); desinencias.MoveNext()) {
                if (!TenLetraComun(Campo(desinencias, "clase").Texto(),
                                   Campo(raices, "clase").Texto()) ||
                    !TenLetraComun(Campo(desinencias, "conxugacion").Texto(),
                                   Campo(raices, "conxugacion").Texto())) {
                    continue;
                }
                const Variante tipoVerbo = Campo(desinencias, "tipoverbo");
                if (TenLetraComun(Campo(raices, "categoria").Texto(), tipoVerbo.Texto())) {
                    CargarFilaRaiz(v_, a_, raices);
                    CargarFilaDesinencia(v_, desinencias);
                    e_.DesinenciaAtopada = true;
                    e_.RaizEmparellada = true;
                } else {
                    Recurso(tipoVerbo);
                }
            }
            desinencias.MoveFirst();
        }
    }

  private:
    void Recurso(const Variante& tipoVerbo) {
        if (documento_) {
            RecursoPronominal(p_, a_, e_, tipoVerbo);
        }
    }

    Programa& p_;
    EstadoModTratVerbos& v_;
    AnaliseEnExame& a_;
    Emparellamento& e_;
    bool documento_;
};

ConcordanciaVerbal Concordancia(const EstadoModTratVerbos& v, const AnaliseEnExame& a,
                                const Emparellamento& e) {
    return ComprobarConcordanciaVerbal(v,
                                       EntradasConcordancia{
                                           .ClaseVerbo = Variante(v.VerboClase),
                                           .ClaseDesinencia = v.DesinenciaClase,
                                           .ConxugacionDesinencia = v.DesinenciaConxugacion,
                                           .ConxugacionVerbo = v.VerboConxugacion,
                                           .Pronome = v.DesinenciaPronome,
                                           .Persoa = v.DesinenciaPersoa,
                                           .Tempo = v.DesinenciaTempo,
                                           .Modelo = a.Modelo.Enteiro(),
                                           .Categoria = a.Categoria.Texto(),
                                           .RaizAcentuada = e.RaizAcentuada,
                                           .DesinenciaAcentuada = TenVogalAcentuada(a.Desinencia),
                                           .Desinencia = a.Desinencia,
                                       });
}

// The answer of the whole check so far, and whether it is final.
struct Resposta {
    bool Valida = false;
    bool Parar = false;
};

// Code 0 on a corrected analysis: its form becomes a marked suggestion.
void SuxerirCorreccion(Programa& p, const AnaliseEnExame& a) {
    QString correccion = a.Raiz + a.Desinencia;
    if (p.ModTratVerbos.EncliticoConGuion == -1) {
        correccion = EngadirGuionPronome(correccion);
    }
    if (!ExisteEnSuxestions(p, correccion)) {
        EngadirSuxestion(p, correccion);
        ++p.UltimaSuxestionMarcada;
    }
}

// The form without its atonic pronoun agrees (code 0) or agrees once the
// root's accents go (code 1): an unmarked suggestion.
void SuxerirFormaProxima(Programa& p, const AnaliseEnExame& a, ConcordanciaVerbal codigo) {
    QString raiz = a.Raiz;
    if (codigo == ConcordanciaVerbalAcento) {
        QuitarAcentos(raiz);
    } else if (codigo != ConcordanciaVerbalCorrecta) {
        return;
    }
    const QString proxima = raiz + a.Desinencia;
    if (!ExisteEnSuxestions(p, proxima)) {
        EngadirSuxestion(p, proxima);
    }
}

void Decidir(Programa& p, const AnaliseVerbal& analise, AnaliseEnExame& a, const Emparellamento& e,
             Comprobacion tipo, Resposta& resposta) {
    const EstadoModTratVerbos& v = p.ModTratVerbos;
    const bool conGuion = v.EncliticoConGuion == -1;
    if (e.DesinenciaAtopada) {
        const ConcordanciaVerbal codigo = Concordancia(v, a, e);
        if (tipo == Comprobacion::Candidata) {
            if (codigo != ConcordanciaVerbalCorrecta) {
                resposta.Valida = false;
            } else if (conGuion) {
                // A candidate with a hyphenated clitic is judged by its last
                // analysis that reaches the table.
                resposta.Valida = !RaizEnL(a.Raiz);
            } else {
                resposta = {true, true};
            }
            return;
        }
        if (codigo != ConcordanciaVerbalCorrecta) {
            return;
        }
        if (analise.Dubida) {
            SuxerirCorreccion(p, a);
        } else if (!(conGuion && RaizEnL(a.Raiz))) {
            resposta = {true, true};
        }
        return;
    }
    if (e.PronominalAtopada && tipo == Comprobacion::PalabraDocumento) {
        SuxerirFormaProxima(p, a, Concordancia(v, a, e));
    }
}

void ExaminarAnalise(Programa& p, AnaliseEnExame& a, Comprobacion tipo, Resposta& resposta) {
    EstadoModTratVerbos& v = p.ModTratVerbos;
    const AnaliseVerbal analise = v.Analises.at(v.AnaliseActual);
    Emparellamento e;
    a.Raiz = analise.Raiz;
    a.Desinencia = analise.Desinencia;
    v.RaizConsulta = a.Raiz;
    if (TenVogalAcentuadaDesdeFinal(a.Raiz)) {
        QuitarAcentos(v.RaizConsulta);
    }

    dao::QueryDef& consultaRaices = *p.ConsultaExcepcionsRaices;
    consultaRaices.Parameters(QStringLiteral("Raiz")).SetValue(v.RaizConsulta);
    const auto raices = consultaRaices.OpenRecordset();
    const int16_t numRaices = ContarFilas(*raices);
    dao::QueryDef& consultaDesinencias = *p.ConsultaExcepcionsDesinencias;
    consultaDesinencias.Parameters(QStringLiteral("Desinencia")).SetValue(a.Desinencia);
    const auto desinencias = consultaDesinencias.OpenRecordset();
    const int16_t numDesinencias = ContarFilas(*desinencias);
    if (numDesinencias == 0) {
        return;
    }
    // A root that no verb row holds gives nothing to agree with: the analysis
    // is passed over rather than judged by the case of an earlier one.
    if (numRaices == 0) {
        return;
    }
    v.CasoExcepcion = CasoPorFilas(numRaices, numDesinencias);

    Emparellar emparellar(p, a, e, tipo);
    switch (v.CasoExcepcion) {
        case 0:
            emparellar.Caso0();
            break;
        case 1:
            emparellar.Caso1(*desinencias);
            break;
        case 2:
            emparellar.Caso2(*raices);
            break;
        default:
            emparellar.Caso3(*raices, *desinencias);
            break;
    }

    if (Baleiro(a.Categoria) && Baleiro(a.Modelo)) {
        return;
    }
    // With several root rows and none of them paired, the verb cells still
    // describe another analysis' verb: no answer can come from them.
    if (v.CasoExcepcion >= 2 && !e.RaizEmparellada) {
        return;
    }
    Decidir(p, analise, a, e, tipo, resposta);
}

bool Comprobar(Programa& p, const QString& palabra, Comprobacion tipo) {
    EstadoModTratVerbos& v = p.ModTratVerbos;
    const QString w = NormalizarEncliticos(v, palabra);
    AnalizarFormaVerbal(
        p, w, tipo == Comprobacion::PalabraDocumento ? ModoPalabraDocumento : ModoCandidata);

    QString raiz;
    QString desinencia;
    Variante categoria;
    Variante modelo;
    AnaliseEnExame a =
        tipo == Comprobacion::PalabraDocumento
            ? AnaliseEnExame{v.RaizActual, v.DesinenciaActual, v.VerboCategoria, v.VerboModelo}
            : AnaliseEnExame{raiz, desinencia, categoria, modelo};
    a.Raiz.clear();
    a.Desinencia.clear();
    a.Categoria = QString();
    a.Modelo = QString();

    Resposta resposta;
    for (v.AnaliseActual = 0; v.AnaliseActual != v.NumAnalises && !resposta.Parar;
         ++v.AnaliseActual) {
        ExaminarAnalise(p, a, tipo, resposta);
    }
    LimparAnalises(p);
    return resposta.Valida;
}

// A failure inside the analysis cannot be answered: the program ends.
void FallarAnalise(Programa& p) {
    p.Servizo->MsgBox(QStringLiteral("Produciuse un erro no Sistema"), EstiloMsgBox::vbCritical,
                      QStringLiteral("Corvane Tolvek"));
    p.Servizo->End();
}

}  // namespace

QString NormalizarEncliticos(EstadoModTratVerbos& v, const QString& palabra) {
    QString w = palabra;
    const qsizetype n = w.size();
    v.EncliticoConGuion = 0;
    const bool eno = w.endsWith(QLatin1String("eno-lo")) || w.endsWith(QLatin1String("evo-lo")) ||
                     w.endsWith(QLatin1String("elle-lo"));
    if (RematanEnPronome(w)) {
        v.EncliticoConGuion = -1;
    }
    const qsizetype guion = w.indexOf(QLatin1Char('-'));
    if (eno) {
        // "nos", "vos" and "lles" lose their last letter before the clitic.
        if (guion >= 0) {
            v.EncliticoConGuion = -1;
            w = w.left(guion).trimmed() + QLatin1Char('s');
        }
    } else if (v.EncliticoConGuion == -1 && guion >= 0) {
        const QString pronome = w.mid(guion + 1, n - guion - 1);
        if (pronome == QLatin1String("la") || pronome == QLatin1String("lo") ||
            pronome == QLatin1String("los") || pronome == QLatin1String("las")) {
            w = (w.left(guion) + pronome).trimmed();
        }
    }
    return w;
}

namespace {

bool ComprobarOuFallar(Programa& p, const QString& palabra, Comprobacion tipo) {
    try {
        return Comprobar(p, palabra, tipo);
    } catch (const ErroExecucion&) {
        FallarAnalise(p);
        return false;
    }
}

}  // namespace

bool ComprobarFormaVerbal(Programa& p, const QString& palabra) {
    return ComprobarOuFallar(p, palabra, Comprobacion::PalabraDocumento);
}

bool ComprobarFormaVerbalCandidata(Programa& p, const QString& candidato) {
    return ComprobarOuFallar(p, candidato, Comprobacion::Candidata);
}

void LimparAnalises(Programa& p) {
    p.ModTratVerbos.Analises.clear();
}
