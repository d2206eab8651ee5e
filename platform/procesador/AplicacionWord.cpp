/*
 * Keeps a Word template in memory and changes it through handle objects that installer code calls
 * as it would call Word. ModeloWord::Ler parses the JSON file into bars, controls and project
 * items, and keeps each raw object in Lido; Json writes Lido back with only the properties marked
 * in Postas laid over it. AplicacionWord holds the normal template, the changed and ended flags
 * and the call log. CommandBarsWord, BarraWord, ControlsWord and ControlWord hold only a pointer
 * to it plus a bar name and a control index, so every use looks the data up again. Changes reach
 * the disk only when Quit writes the template through Gardar.
 */
#include "platform/procesador/AplicacionWord.h"

#include "platform/ErroExecucion.h"
#include "platform/Ficheiros.h"
#include "platform/Sistema.h"
#include "platform/procesador/FachadaProcesador.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

using namespace WordInstalador;

namespace {

// CrearAplicacionWord raises this when the Word folder is missing or the normal template cannot be
// read; Comprobar raises kServidorNonDispoñible once Quit has run.
constexpr int kNonSeCreaObxecto = 429;
constexpr int kServidorNonDispoñible = 462;

const QString kNomeNormal = QStringLiteral("Normal.dot");
const QString kBarras = QStringLiteral("CommandBars");
const QString kElementos = QStringLiteral("ProjectItems");

// Every rejected call ends here; Ler passes a description that names the file, and the other
// callers pass none.
[[noreturn]] void NonValido(const QString& descricion = {}) {
    throw ErroExecucion(ErroChamadaNonValida, descricion);
}

const QString kControis = QStringLiteral("Controls");

// A key that is missing or has the wrong type takes the default given to toInt or toBool, so
// "Style": "3" reads as 0 and a missing Visible reads as true.
ModeloWord::Control LerControl(const QJsonValue& valor) {
    if (!valor.isObject()) {
        NonValido();
    }
    ModeloWord::Control c;
    // The whole object is kept so that keys with no member here survive Sobrepor unchanged.
    c.Lido = valor.toObject();
    c.Type = c.Lido.value(QLatin1String("Type")).toInt(msoControlButton);
    c.Caption = c.Lido.value(QLatin1String("Caption")).toString();
    c.ToolTipText = c.Lido.value(QLatin1String("ToolTipText")).toString();
    c.Style = c.Lido.value(QLatin1String("Style")).toInt();
    c.FaceId = c.Lido.value(QLatin1String("FaceId")).toInt();
    c.Visible = c.Lido.value(QLatin1String("Visible")).toBool(true);
    c.OnAction = c.Lido.value(QLatin1String("OnAction")).toString();
    return c;
}

ModeloWord::Barra LerBarra(const QJsonValue& valor) {
    // A bar needs a string Name, because each handle finds its bar by name.
    if (!valor.isObject() || !valor.toObject().value(QLatin1String("Name")).isString()) {
        NonValido();
    }
    ModeloWord::Barra b;
    b.Lido = valor.toObject();
    b.Name = b.Lido.value(QLatin1String("Name")).toString();
    b.Position = b.Lido.value(QLatin1String("Position")).toInt(msoBarTop);
    // Unlike a control, a bar with no Visible key reads as hidden.
    b.Visible = b.Lido.value(QLatin1String("Visible")).toBool();
    const QJsonValue controis = b.Lido.value(kControis);
    // A missing Controls key is an empty list; any other value that is not an array rejects the
    // whole bar.
    if (!controis.isUndefined() && !controis.isArray()) {
        NonValido();
    }
    for (const QJsonValue& c : controis.toArray()) {
        b.Controls.append(LerControl(c));
    }
    return b;
}

// The properties that calls set, by their keys in the file.
QJsonObject Propiedades(const ModeloWord::Control& c) {
    // These keys must be the same strings that BarraWord::Visible and ControlWord::Por put into
    // Postas; otherwise Sobrepor never writes the change.
    return {{QStringLiteral("Type"), c.Type},
            {QStringLiteral("Caption"), c.Caption},
            {QStringLiteral("ToolTipText"), c.ToolTipText},
            {QStringLiteral("Style"), c.Style},
            {QStringLiteral("FaceId"), c.FaceId},
            {QStringLiteral("Visible"), c.Visible},
            {QStringLiteral("OnAction"), c.OnAction}};
}

QJsonObject Propiedades(const ModeloWord::Barra& b) {
    return {{QStringLiteral("Name"), b.Name},
            {QStringLiteral("Position"), b.Position},
            {QStringLiteral("Visible"), b.Visible}};
}

// A new bar or control is written whole.
template <class Elemento>
void MarcarNovo(Elemento& e) {
    // A new element has an empty Lido, so every property is marked to make Sobrepor write it in
    // full.
    const QStringList claves = Propiedades(e).keys();
    e.Postas = QSet<QString>(claves.begin(), claves.end());
}

// What was read, with the properties that calls set written over it.
template <class Elemento>
QJsonObject Sobrepor(const Elemento& e) {
    // Read {"Caption":"A","Extra":1} with Caption set to "B" gives {"Caption":"B","Extra":1};
    // Style is not in Postas, so it stays absent even though the struct holds 0.
    QJsonObject o = e.Lido;
    const QJsonObject propiedades = Propiedades(e);
    for (auto p = propiedades.begin(); p != propiedades.end(); ++p) {
        if (e.Postas.contains(p.key())) {
            o.insert(p.key(), p.value());
        }
    }
    return o;
}

// Puts a list, rebuilt from memory, over the member that was read. An empty
// list is written only where the file held it empty: one that the calls
// emptied goes, as it was before they filled it, so that removing what an
// install added gives back a template without the member it lacked.
template <class Lista>
void PorLista(QJsonObject& o, const QString& clave, const Lista& lista) {
    if (!lista.isEmpty()) {
        o.insert(clave, lista);
    } else if (o.value(clave) != QJsonValue(lista)) {
        o.remove(clave);
    }
}

QJsonObject JsonBarra(const ModeloWord::Barra& b) {
    QJsonObject o = Sobrepor(b);
    // A control inside may have changed, so the list is rebuilt (each untouched
    // control as read).
    QJsonArray controis;
    for (const ModeloWord::Control& c : b.Controls) {
        controis.append(Sobrepor(c));
    }
    PorLista(o, kControis, controis);
    return o;
}

// Absolute and cleaned, so "modelos/../modelos/Normal.dot" matches the absolute path; the
// comparison is by exact text, and links are not followed.
QString RutaComparable(const QString& ruta) {
    return QDir::cleanPath(QFileInfo(ruta).absoluteFilePath());
}

}  // namespace

ModeloWord ModeloWord::Ler(const QString& ruta) {
    QFile ficheiro(ruta);
    // A file that cannot be opened raises ErroFicheiroNonAtopado; a parse error or a value of the
    // wrong shape raises NonValido with a message that names the path.
    if (!ficheiro.open(QIODevice::ReadOnly)) {
        throw ErroExecucion(ErroFicheiroNonAtopado,
                            QStringLiteral("Non se atopa o modelo %1").arg(ruta));
    }
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson(ficheiro.readAll(), &erro);
    const QString nonEModelo = QStringLiteral("%1 non é un modelo de Word").arg(ruta);
    if (erro.error != QJsonParseError::NoError || !documento.isObject()) {
        NonValido(nonEModelo);
    }
    ModeloWord modelo;
    // The whole document is kept so that top-level keys other than the two lists are written back
    // by Json.
    modelo.Lido = documento.object();
    const QJsonValue barras = modelo.Lido.value(kBarras);
    const QJsonValue elementos = modelo.Lido.value(kElementos);
    if ((!barras.isUndefined() && !barras.isArray()) ||
        (!elementos.isUndefined() && !elementos.isObject())) {
        NonValido(nonEModelo);
    }
    // LerBarra raises without a description; this turns that into the error that names the file.
    try {
        for (const QJsonValue& b : barras.toArray()) {
            modelo.CommandBars.append(LerBarra(b));
        }
    } catch (const ErroExecucion&) {
        NonValido(nonEModelo);
    }
    // A missing ProjectItems becomes an empty object, which PorLista then leaves out when writing.
    modelo.ProjectItems = elementos.toObject();
    return modelo;
}

QByteArray ModeloWord::Json() const {
    QJsonObject o = Lido;
    QJsonArray barras;
    // The bar list is rebuilt from CommandBars, so deleted bars drop out and added bars appear in
    // their order.
    for (const Barra& b : CommandBars) {
        barras.append(JsonBarra(b));
    }
    PorLista(o, kBarras, barras);
    PorLista(o, kElementos, ProjectItems);
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

bool ModeloWord::Gardar(const QString& ruta) const {
    // Renaming over a read-only template would hide that it is one.
    if (!PodeSubstituirse(ruta)) {
        return false;
    }
    // Creates the folder when the template is being written for the first time; the result of
    // mkpath is not checked, and a failure shows up when open fails.
    QDir().mkpath(QFileInfo(ruta).absolutePath());
    // QSaveFile writes to a temporary file and renames it only on commit, so a failed write leaves
    // the old file in place.
    QSaveFile ficheiro(ruta);
    if (!ficheiro.open(QIODevice::WriteOnly)) {
        return false;
    }
    ficheiro.write(Json());
    return ficheiro.commit();
}

// --- the application

std::shared_ptr<AplicacionWord> CrearAplicacionWord() {
    // With no Word folder, Word counts as not installed.
    if (!QFileInfo(Sistema::CartafolWord()).isDir()) {
        throw ErroExecucion(kNonSeCreaObxecto);
    }
    const QString ruta = UnirRuta(Sistema::CartafolModelos(), kNomeNormal);
    // With no template yet, this empty model has an empty Lido, so Json writes only what the calls
    // add.
    ModeloWord normal;
    if (QFileInfo::exists(ruta)) {
        // Word would not start over a normal template it cannot read; we refuse
        // rather than write a new one over the user's file.
        try {
            normal = ModeloWord::Ler(ruta);
        } catch (const ErroExecucion& erro) {
            throw ErroExecucion(kNonSeCreaObxecto, erro.Descricion());
        }
    }
    // The constructor is private to this class and its friends, so std::make_shared cannot reach
    // it and new is used.
    return std::shared_ptr<AplicacionWord>(new AplicacionWord(ruta, std::move(normal)));
}

AplicacionWord::AplicacionWord(QString rutaNormal, ModeloWord normal)
    : rutaNormal_(std::move(rutaNormal)), normal_(std::move(normal)) {}

void AplicacionWord::Comprobar() const {
    if (rematado_) {
        throw ErroExecucion(kServidorNonDispoñible,
                            QStringLiteral("O servidor remoto non existe ou non está dispoñible"));
    }
}

void AplicacionWord::Chamada(const QString& chamada) {
    Comprobar();
    // Callers log before they check their arguments, so a call that is then rejected still appears
    // in Chamadas; after Quit nothing is logged, because Comprobar raises first.
    chamadas_.append(chamada);
}

ModeloWord::Barra* AplicacionWord::BuscarBarra(const QString& nome) {
    // Matching is exact and the first bar wins, so of two bars with the same name in the file only
    // the first can be reached.
    for (ModeloWord::Barra& b : normal_.CommandBars) {
        if (b.Name == nome) {
            return &b;
        }
    }
    return nullptr;
}

ModeloWord::Barra& AplicacionWord::Barra(const QString& nome) {
    Comprobar();
    ModeloWord::Barra* barra = BuscarBarra(nome);
    if (!barra) {
        NonValido();
    }
    return *barra;
}

bool AplicacionWord::EModeloNormal(const QString& ruta) const {
    return RutaComparable(ruta) == RutaComparable(rutaNormal_);
}

QString AplicacionWord::DefaultFilePath(int tipo) {
    Comprobar();
    // Only wdUserTemplatesPath (2) is answered; any other kind of folder raises.
    if (tipo != wdUserTemplatesPath) {
        NonValido();
    }
    return Sistema::CartafolModelos();
}

QString AplicacionWord::NormalTemplate() {
    Comprobar();
    return kNomeNormal;
}

void AplicacionWord::OrganizerCopy(const QString& Source, const QString& Destination,
                                   const QString& Name, int Object) {
    Chamada(QStringLiteral("OrganizerCopy Source:=%1, Destination:=%2, Name:=%3, Object:=%4")
                .arg(Literal(Source), Literal(Destination), Literal(Name), Literal(Object)));
    if (Object != wdOrganizerObjectProjectItems || !EModeloNormal(Destination)) {
        NonValido();
    }
    // When the source is the normal template, the in-memory copy is used so that unsaved changes
    // count; any other source is read from disk on each call, and errors from Ler pass through.
    const QJsonObject elementos =
        EModeloNormal(Source) ? normal_.ProjectItems : ModeloWord::Ler(Source).ProjectItems;
    if (!elementos.contains(Name)) {
        NonValido();
    }
    // insert replaces an item of the same name, and the value is copied whole, whatever it holds.
    normal_.ProjectItems.insert(Name, elementos.value(Name));
    cambiado_ = true;
}

void AplicacionWord::OrganizerDelete(const QString& Source, const QString& Name, int Object) {
    Chamada(QStringLiteral("OrganizerDelete Source:=%1, Name:=%2, Object:=%3")
                .arg(Literal(Source), Literal(Name), Literal(Object)));
    if (Object != wdOrganizerObjectProjectItems || !EModeloNormal(Source) ||
        !normal_.ProjectItems.contains(Name)) {
        NonValido();
    }
    normal_.ProjectItems.remove(Name);
    cambiado_ = true;
}

void AplicacionWord::Quit(int SaveChanges) {
    Chamada(QStringLiteral("Quit SaveChanges:=%1").arg(SaveChanges));
    // Any other value raises without ending Word.
    if (SaveChanges != wdDoNotSaveChanges && SaveChanges != wdSaveChanges &&
        SaveChanges != wdPromptToSaveChanges) {
        NonValido();
    }
    // The template is written only when something changed, so a read-only template that was never
    // changed still lets Quit succeed; when Gardar fails, rematado_ stays false and the caller can
    // still call Quit with 0.
    if (SaveChanges != wdDoNotSaveChanges && cambiado_ && !normal_.Gardar(rutaNormal_)) {
        throw ErroExecucion(ErroAccesoRuta);
    }
    rematado_ = true;
}

// --- command bars

int CommandBarsWord::Count() const {
    word_->Comprobar();
    return static_cast<int>(word_->normal_.CommandBars.size());
}

BarraWord CommandBarsWord::Item(int indice) const {
    // Indexes start at 1: with two bars, Item(0) and Item(3) raise; Count also raises 462 after
    // Quit.
    if (indice < 1 || indice > Count()) {
        NonValido();
    }
    // The handle keeps the name rather than the position, so later uses reach the first bar of
    // that name.
    return BarraWord(*word_, word_->normal_.CommandBars[indice - 1].Name);
}

BarraWord CommandBarsWord::operator()(const QString& nome) const {
    // Called only so that a missing name raises before a handle is made.
    word_->Barra(nome);
    return BarraWord(*word_, nome);
}

BarraWord CommandBarsWord::Add(const QString& Name, int Position) {
    word_->Chamada(QStringLiteral("CommandBars.Add Name:=%1, Position:=%2")
                       .arg(Literal(Name), Literal(Position)));
    // An empty name or one already in use is rejected after it has been logged.
    if (Name.isEmpty() || word_->BuscarBarra(Name)) {
        NonValido();
    }
    ModeloWord::Barra barra;
    barra.Name = Name;
    barra.Position = Position;
    // The new bar keeps the struct defaults (hidden, no controls), and MarcarNovo makes sure Name,
    // Position and Visible are all written.
    MarcarNovo(barra);
    word_->normal_.CommandBars.append(barra);
    word_->cambiado_ = true;
    return BarraWord(*word_, Name);
}

QString BarraWord::Name() const {
    return word_->Barra(nome_).Name;
}

bool BarraWord::Visible() const {
    return word_->Barra(nome_).Visible;
}

void BarraWord::Visible(bool visible) {
    word_->Chamada(
        QStringLiteral("CommandBars(%1).Visible = %2").arg(Literal(nome_), Literal(visible)));
    ModeloWord::Barra& barra = word_->Barra(nome_);
    barra.Visible = visible;
    barra.Postas.insert(QStringLiteral("Visible"));
    word_->cambiado_ = true;
}

void BarraWord::Delete() {
    word_->Chamada(QStringLiteral("CommandBars(%1).Delete").arg(Literal(nome_)));
    word_->Barra(nome_);  // 5 when it is gone
    auto& barras = word_->normal_.CommandBars;
    for (qsizetype i = 0; i < barras.size(); ++i) {
        if (barras[i].Name == nome_) {
            barras.removeAt(i);  // the first of that name, as it is found
            break;
        }
    }
    word_->cambiado_ = true;
}

int ControlsWord::Count() const {
    return static_cast<int>(word_->Barra(barra_).Controls.size());
}

ControlWord ControlsWord::Item(int indice) const {
    if (indice < 1 || indice > Count()) {
        NonValido();
    }
    return ControlWord(*word_, barra_, indice);
}

ControlWord ControlsWord::Add(int Type) {
    word_->Chamada(QStringLiteral("CommandBars(%1).Controls.Add Type:=%2")
                       .arg(Literal(barra_), Literal(Type)));
    ModeloWord::Barra& barra = word_->Barra(barra_);
    ModeloWord::Control control;
    control.Type = Type;
    MarcarNovo(control);
    barra.Controls.append(control);
    word_->cambiado_ = true;
    // The handle's index is the size after the append, for example 3 when the bar already held two
    // controls.
    return ControlWord(*word_, barra_, static_cast<int>(barra.Controls.size()));
}

ModeloWord::Control& ControlWord::Datos() const {
    // The bar is looked up again by name, so a deleted bar raises here, and a bar added later
    // under the same name is the one this handle then reaches.
    auto& controis = word_->Barra(barra_).Controls;
    if (indice_ > controis.size()) {
        NonValido();  // the control was removed with its bar
    }
    return controis[indice_ - 1];
}

QString ControlWord::Caption() const {
    return Datos().Caption;
}

void ControlWord::Por(const QString& propiedade, const QString& valor,
                      const std::function<void(ModeloWord::Control&)>& cambio) {
    word_->Chamada(QStringLiteral("CommandBars(%1).Controls(%2).%3 = %4")
                       .arg(Literal(barra_), Literal(indice_), propiedade, valor));
    // The log line is added before the control is looked up, so a call on a control that has gone
    // is logged and then raises.
    ModeloWord::Control& control = Datos();
    cambio(control);
    // The property name goes into Postas, so it must match a key from Propiedades for Sobrepor to
    // write the new value.
    control.Postas.insert(propiedade);
    word_->cambiado_ = true;
}

void ControlWord::Caption(const QString& texto) {
    // Each lambda captures the argument by reference; this is fine because Por runs it before
    // returning.
    Por(QStringLiteral("Caption"), Literal(texto), [&](auto& c) { c.Caption = texto; });
}
void ControlWord::ToolTipText(const QString& texto) {
    Por(QStringLiteral("ToolTipText"), Literal(texto), [&](auto& c) { c.ToolTipText = texto; });
}
void ControlWord::Style(int estilo) {
    Por(QStringLiteral("Style"), Literal(estilo), [&](auto& c) { c.Style = estilo; });
}
void ControlWord::FaceId(int icona) {
    Por(QStringLiteral("FaceId"), Literal(icona), [&](auto& c) { c.FaceId = icona; });
}
void ControlWord::Visible(bool visible) {
    Por(QStringLiteral("Visible"), Literal(visible), [&](auto& c) { c.Visible = visible; });
}
void ControlWord::OnAction(const QString& macro) {
    Por(QStringLiteral("OnAction"), Literal(macro), [&](auto& c) { c.OnAction = macro; });
}
