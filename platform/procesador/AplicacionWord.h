#pragma once
// "Word.Application" as the installers create it: an invisible Word of its own
// (never the running word processor the checker attaches to) with the user's
// normal template, its command bars and the organizer. b a Boolean, n a number,
// s a text; a bar or control named in a call is found by exact name.
//
// | call, as logged                          | what it does                                  |
// |------------------------------------------|-----------------------------------------------|
// | CreateObject("Word.Application")         | CrearAplicacionWord(): reads the normal       |
// |                                          | template (none yet: an empty one); 429 when   |
// |                                          | Word is not installed (no word/ folder) or    |
// |                                          | the template is not one of ours               |
// | For Each bar In CommandBars / bar.Name   | the normal template's bars, in its order      |
// | CommandBars(s) / CommandBars(n)          | the bar named s (exactly) / the n-th (from    |
// |                                          | 1); 5 when there is none                      |
// | CommandBars.Add Name:=s, Position:=n     | a new empty bar, hidden; 5 when a bar of that |
// |                                          | name exists                                   |
// | bar.Visible = b, bar.Delete              | shows or hides the bar / removes it           |
// | For Each c In bar.Controls / c.Caption   | the bar's controls, in its order              |
// | bar.Controls.Add Type:=n                 | a new control at the end, its texts empty     |
// | c.Caption, ToolTipText, Style, FaceId,   | set the control's properties                  |
// |   Visible, OnAction = ...                |                                               |
// | Options.DefaultFilePath(2)               | the user-templates folder, word/modelos; 5    |
// |                                          | for any other kind of folder                  |
// | NormalTemplate                           | "Normal.dot" (the template's name)            |
// | OrganizerCopy Source:=s, Destination:=s, | copies the macro project item of that name    |
// |   Name:=s, Object:=3                     | from a template file into the normal          |
// |                                          | template, replacing one of the same name      |
// | OrganizerDelete Source:=s, Name:=s,      | removes that item from the normal template    |
// |   Object:=3                              |                                               |
// | Quit SaveChanges:=n                      | -2 (the invisible Word answers "save") or -1: |
// |                                          | writes the normal template when it changed;   |
// |                                          | 0: drops the changes. Word has then ended     |
//
// - Every change is kept in memory until Quit with -2 or -1, which writes the whole
//   normal template to a temporary file beside it and renames it over the old one,
//   so a Word killed half-way leaves the old template whole; when that write fails
//   Quit raises 75 and Word is still running. A template without a write bit is
//   read-only for every user, the superuser too, and is never written.
// - The organizer works on project items (Object 3) only, and its destination (or
//   the source of a delete) must be the normal template: any other raises 5. A
//   source template that is missing raises 53, one that is not ours or lacks the
//   item 5.
// - After Quit every call raises 462 (the server is gone), as a late-bound call on
//   a Word that has ended does.
// - Calls that change something are logged (Chamadas), one line each, with their
//   arguments as the caller named them; reading is not logged.
//
// Template file (Normal.dot, Tolvek.dot): a JSON object of our own. A bar or
// control is written back as it was read, keys of its own included, with only
// the properties that a call set written over it: a key it lacked stays absent.
// The same holds at the top of the file. A list (CommandBars, ProjectItems, a
// bar's Controls) that ends up empty is written only when it was read empty.
//   {"CommandBars": [{"Name": "...", "Position": 1, "Visible": true,
//                     "Controls": [{"Type": 1, "Caption": "...", "ToolTipText": "...",
//                                   "Style": 3, "FaceId": 2, "Visible": true,
//                                   "OnAction": "..."}]}],
//    "ProjectItems": {"MisMacros": <anything: the item, copied whole>}}

#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// The values of the calls' numbered arguments.
namespace WordInstalador {
constexpr int msoControlButton = 1;
constexpr int msoBarTop = 1;
constexpr int msoButtonIconAndCaption = 3;
constexpr int wdUserTemplatesPath = 2;
constexpr int wdOrganizerObjectProjectItems = 3;
constexpr int wdDoNotSaveChanges = 0;
constexpr int wdSaveChanges = -1;
constexpr int wdPromptToSaveChanges = -2;
}  // namespace WordInstalador

// One template file read into memory.
struct ModeloWord {
    struct Control {
        int Type = WordInstalador::msoControlButton;
        QString Caption;
        QString ToolTipText;
        int Style = 0;
        int FaceId = 0;
        bool Visible = true;
        QString OnAction;
        QJsonObject Lido;      // the control as read (empty for a new one)
        QSet<QString> Postas;  // the properties set since it was read
    };
    struct Barra {
        QString Name;
        int Position = WordInstalador::msoBarTop;
        bool Visible = false;
        QList<Control> Controls;
        QJsonObject Lido;
        QSet<QString> Postas;
    };

    QList<Barra> CommandBars;
    QJsonObject ProjectItems;
    QJsonObject Lido;  // the file as read

    // 53 when the file is missing or unreadable, 5 when it is not a template.
    static ModeloWord Ler(const QString& ruta);
    QByteArray Json() const;
    // Temporary file and rename; false when it cannot be written or is
    // read-only (PodeSubstituirse).
    bool Gardar(const QString& ruta) const;
};

class AplicacionWord;

class ControlWord {
  public:
    QString Caption() const;
    void Caption(const QString& texto);
    void ToolTipText(const QString& texto);
    void Style(int estilo);
    void FaceId(int icona);
    void Visible(bool visible);
    void OnAction(const QString& macro);

  private:
    friend class ControlsWord;
    ControlWord(AplicacionWord& word, QString barra, int indice)
        : word_(&word), barra_(std::move(barra)), indice_(indice) {}
    ModeloWord::Control& Datos() const;
    void Por(const QString& propiedade, const QString& valor,
             const std::function<void(ModeloWord::Control&)>& cambio);

    AplicacionWord* word_;
    QString barra_;  // the bar and place it was reached by
    int indice_;
};

class ControlsWord {
  public:
    int Count() const;
    ControlWord Item(int indice) const;  // from 1
    ControlWord Add(int Type);

  private:
    friend class BarraWord;
    ControlsWord(AplicacionWord& word, QString barra) : word_(&word), barra_(std::move(barra)) {}

    AplicacionWord* word_;
    QString barra_;
};

// A bar is reached by its name, as the installers reach it; a deleted bar's
// object raises 5 at its next use.
class BarraWord {
  public:
    QString Name() const;
    bool Visible() const;
    void Visible(bool visible);
    ControlsWord Controls() const { return ControlsWord(*word_, nome_); }
    void Delete();

  private:
    friend class CommandBarsWord;
    BarraWord(AplicacionWord& word, QString nome) : word_(&word), nome_(std::move(nome)) {}

    AplicacionWord* word_;
    QString nome_;
};

class CommandBarsWord {
  public:
    int Count() const;
    BarraWord Item(int indice) const;  // from 1
    BarraWord operator()(const QString& nome) const;
    BarraWord Add(const QString& Name, int Position);

  private:
    friend class AplicacionWord;
    explicit CommandBarsWord(AplicacionWord& word) : word_(&word) {}

    AplicacionWord* word_;
};

class AplicacionWord {
  public:
    AplicacionWord(const AplicacionWord&) = delete;
    AplicacionWord& operator=(const AplicacionWord&) = delete;

    CommandBarsWord CommandBars() { return CommandBarsWord(*this); }
    QString DefaultFilePath(int tipo);  // Options.DefaultFilePath(tipo)
    QString NormalTemplate();
    void OrganizerCopy(const QString& Source, const QString& Destination, const QString& Name,
                       int Object);
    void OrganizerDelete(const QString& Source, const QString& Name, int Object);
    void Quit(int SaveChanges);

    const QStringList& Chamadas() const { return chamadas_; }

  private:
    friend std::shared_ptr<AplicacionWord> CrearAplicacionWord();
    friend class CommandBarsWord;
    friend class BarraWord;
    friend class ControlsWord;
    friend class ControlWord;

    AplicacionWord(QString rutaNormal, ModeloWord normal);

    // 462 once Word has quit.
    void Comprobar() const;
    // Logs a change, after Comprobar.
    void Chamada(const QString& chamada);
    ModeloWord::Barra* BuscarBarra(const QString& nome);
    ModeloWord::Barra& Barra(const QString& nome);  // 5 when absent
    bool EModeloNormal(const QString& ruta) const;

    QString rutaNormal_;
    ModeloWord normal_;
    bool cambiado_ = false;
    bool rematado_ = false;
    QStringList chamadas_;
};

// CreateObject("Word.Application") for the installers.
std::shared_ptr<AplicacionWord> CrearAplicacionWord();

// How a program creates its Word, so that tests can watch or refuse it.
using CrearWord = std::function<std::shared_ptr<AplicacionWord>()>;
