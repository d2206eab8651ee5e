#include "checking/Form1.h"

#include "checking/BaseLexica.h"
#include "checking/Form4Opcions.h"
#include "checking/ModDicExternos.h"
#include "checking/ParaOCorrector.h"
#include "checking/drivers/ModWord95.h"
#include "checking/drivers/ModWp8.h"
#include "checking/drivers/Tokenizador.h"
#include "estado/Rexistro.h"
#include "platform/Ansi.h"
#include "platform/CadeasVb.h"
#include "platform/ErroExecucion.h"
#include "platform/Formas.h"
#include "platform/RexistroWindows.h"
#include "platform/Servizos.h"
#include "platform/Sistema.h"
#include "platform/Ventas.h"
#include "platform/dao/Contrasinal.h"
#include "platform/procesador/Documento.h"
#include "platform/procesador/Escritorio.h"
#include "platform/procesador/FachadaPerfectScript.h"
#include "platform/procesador/FachadaWord97.h"
#include "platform/procesador/FachadaWordBasic.h"
#include "platform/procesador/ProcesadorEnExecucion.h"
#include "suggestions/ModHeuristicas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalBlocker>
#include <optional>

namespace {

const QString kTitulo = QStringLiteral("Corvane Tolvek");
// The program's own title, on the messages that show a failure's description.
const QString kTituloPrograma = QStringLiteral("Tolvek");
const QString kAppPaths =
    QStringLiteral("Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Tolvek.exe");
constexpr qsizetype kLonxitudeNomePrograma = 10;  // "Tolvek.exe"

constexpr int kErroAplicacion = 1;
constexpr int kSenWindows = 201;
constexpr int kSenObxecto = 429;
constexpr int kSenBaseLexica = 3024;
constexpr int kFinDeFicheiro = 62;
constexpr int kSenDocumento = 5003;
constexpr int kContrasinal = 3031;

const QString kNonSePuidoAcceder = QStringLiteral("Non se puido acceder ao obxecto");

// The services while a user action runs. Whatever hands control to the user
// in the middle of the action (a message, a menu, a modal form) first writes
// the action's changes so far to the document and shows them in the word
// processor's window: the user never looks at a document older than the
// dialog says.
class ServizosNunhaAccion : public Servizos {
  public:
    ServizosNunhaAccion(Servizos& servizos, Documento* documento)
        : servizos_(servizos), documento_(documento) {}

    int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
        EscribirDocumento();
        return servizos_.MsgBox(texto, estilo, titulo);
    }
    void Beep() override { servizos_.Beep(); }
    void PorMousePointer(QWidget* forma, int punteiro) override {
        servizos_.PorMousePointer(forma, punteiro);
    }
    int MousePointer(const QWidget* forma) const override { return servizos_.MousePointer(forma); }
    QAction* PopupMenu(QMenu* menu, QWidget* forma) override {
        EscribirDocumento();
        return servizos_.PopupMenu(menu, forma);
    }
    int MostrarModal(QDialog* forma) override {
        EscribirDocumento();
        return servizos_.MostrarModal(forma);
    }
    void PorTextoPortapapeis(const QString& texto) override {
        servizos_.PorTextoPortapapeis(texto);
    }
    QString TextoPortapapeis() const override { return servizos_.TextoPortapapeis(); }
    void BaleirarPortapapeis() override { servizos_.BaleirarPortapapeis(); }
    void End() override { servizos_.End(); }

  private:
    void EscribirDocumento() {
        if (documento_) {
            documento_->EscribirAccion();
        }
    }

    Servizos& servizos_;
    Documento* documento_;
};

// The first field of a sequential file's first line: a quoted text without its
// quotes, or the text up to the first comma.
QString LerPrimeiroCampo(const QString& ruta) {
    QFile ficheiro(ruta);
    if (!ficheiro.open(QIODevice::ReadOnly)) {
        throw ErroExecucion(ErroFicheiroNonAtopado);
    }
    const QByteArray contido = ficheiro.readAll();
    if (contido.isEmpty()) {
        throw ErroExecucion(kFinDeFicheiro);
    }
    QString linea =
        deAnsi(contido.left(contido.indexOf('\n') < 0 ? contido.size() : contido.indexOf('\n')));
    if (linea.endsWith(QLatin1Char('\r'))) {
        linea.chop(1);
    }
    linea = LTrim(linea);
    if (linea.startsWith(QLatin1Char('"'))) {
        const qsizetype fin = linea.indexOf(QLatin1Char('"'), 1);
        return linea.mid(1, fin < 0 ? -1 : fin - 1);
    }
    return RTrim(linea.section(QLatin1Char(','), 0, 0));
}

QString MensaxePorNumero(int numero) {
    switch (numero) {
        case kErroAplicacion:
            return QStringLiteral("Xa ten o Tolvek activo");
        case kSenWindows:
            return QStringLiteral("Non se atopa o directorio de Windows");
        case kSenObxecto:
            return QStringLiteral("Non esta aberto o procesador ou non se atopa.");
        case kSenBaseLexica:
            return QStringLiteral("Non existe ou non se atopa o diccionario principal.");
        default:
            return QStringLiteral("Erro de inicialización da aplicación");
    }
}

}  // namespace

Form1::Form1(Programa& p, Escritorio& escritorio, QWidget* pai)
    : QDialog(pai), p_(p), escritorio_(escritorio) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitulo);
    CrearControis();
    ConectarEventos();
}

Form1::~Form1() = default;

void Form1::ConectarEventos() {
    connect(Bot1Mais, &QPushButton::clicked, this, &Form1::Bot1Mais_Click);
    connect(Bot1Sair, &QPushButton::clicked, this, &Form1::Bot1Sair_Click);
    connect(Bot1Seguir, &QPushButton::clicked, this, &Form1::Bot1Seguir_Click);
    connect(Bot1Cambiar, &QPushButton::clicked, this, &Form1::Bot1Cambiar_Click);
    connect(Bot1CambiarTodas, &QPushButton::clicked, this, &Form1::Bot1CambiarTodas_Click);
    connect(Bot1Engadir, &QPushButton::clicked, this, &Form1::Bot1Engadir_Click);
    connect(Bot1IgnorarTodas, &QPushButton::clicked, this, &Form1::Bot1IgnorarTodas_Click);
    connect(Bot1Deter, &QPushButton::clicked, this, &Form1::Bot1Deter_Click);
    ConectarClickLista(List1, this, &Form1::List1_Click);
    connect(List1, &QListWidget::itemDoubleClicked, this, &Form1::List1_DblClick);
    connect(Mnu1, &QAction::triggered, this, &Form1::Mnu1_Click);
    connect(Mnu2, &QAction::triggered, this, &Form1::Mnu2_Click);
    // Bot1Comenzar has no Click: a mouse press starts a check.
    Bot1Comenzar->installEventFilter(this);
}

bool Form1::eventFilter(QObject* obxecto, QEvent* evento) {
    if (obxecto == Bot1Comenzar && evento->type() == QEvent::MouseButtonPress &&
        Bot1Comenzar->isEnabled()) {
        const auto* rato = static_cast<QMouseEvent*>(evento);
        const int16_t boton = rato->button() == Qt::LeftButton     ? 1
                              : rato->button() == Qt::RightButton  ? 2
                              : rato->button() == Qt::MiddleButton ? 4
                                                                   : 0;
        const QPointF posicion = rato->position();
        Bot1Comenzar_MouseDown(boton, 0, static_cast<float>(Twips(static_cast<int>(posicion.x()))),
                               static_cast<float>(Twips(static_cast<int>(posicion.y()))));
        return true;
    }
    return QDialog::eventFilter(obxecto, evento);
}

bool Form1::Form1_Initialize() {
    try {
        // Another instance holds the lock of the host folder. Only a lock held
        // by a live process means that; a lock that cannot be written at all
        // is a fault of the folder, named in the message.
        const QString sistema = Sistema::Cartafol();
        instancia_ = std::make_unique<QLockFile>(UnirRuta(sistema, QStringLiteral("tolvek.lock")));
        instancia_->setStaleLockTime(0);
        if (!instancia_->tryLock(0)) {
            const QLockFile::LockError motivo = instancia_->error();
            instancia_.reset();
            if (motivo == QLockFile::LockFailedError) {
                throw ErroExecucion(kErroAplicacion);
            }
            throw ErroExecucion(
                ErroAccesoRuta,
                QStringLiteral("Non se pode crear o bloqueo en %1 (TOLVEK_SISTEMA): o "
                               "cartafol non existe ou non se pode escribir")
                    .arg(sistema));
        }
        QString cartafolWindows;
        if (GetWindowsDirectoryA(cartafolWindows, 256) == 0) {
            throw ErroExecucion(kSenWindows);
        }
        const QString valor =
            LerValorRexistro(RexistroWindows::HKEY_LOCAL_MACHINE, kAppPaths, QString());
        RutaProgramaConBarra = Left(valor, valor.size() - kLonxitudeNomePrograma);
        p_.RutaPrograma = Left(valor, valor.size() - kLonxitudeNomePrograma - 1);
        p_.Rutas[1] = LerPrimeiroCampo(UnirRuta(p_.RutaPrograma, QStringLiteral("rdw.ovk")));
        p_.Contrasinal = LerContrasinal(p_.RutaPrograma);
        if (p_.Contrasinal.isEmpty()) {
            // Said as missing: the database would only call it wrong.
            throw ErroExecucion(
                kContrasinal,
                QStringLiteral("Falta o contrasinal: nin TOLVEK_CONTRASINAL nin a liña "
                               "contrasinal= en %1")
                    .arg(UnirRuta(p_.RutaPrograma, QStringLiteral("tolvek.conf"))));
        }
        AbrirBaseLexica(p_);
        return true;
    } catch (const ErroExecucion& erro) {
        FallarInicio(erro);
        return false;
    }
}

void Form1::FallarInicio(const ErroExecucion& erro) {
    p_.Servizo->MsgBox(erro.Descricion() + QLatin1Char(' ') + QString::number(erro.Numero()),
                       EstiloMsgBox::vbOKOnly, kTituloPrograma);
    p_.Servizo->MsgBox(MensaxePorNumero(erro.Numero()), EstiloMsgBox::vbInformation, kTitulo);
    Rematar();
}

bool Form1::Form1_Load(const QString& linea) {
    try {
        QString dicionario = RutaProgramaConBarra + QStringLiteral("vornelt.lex");
        p_.Corrector.SpellInit(dicionario);
        p_.Servizo->PorMousePointer(this, Punteiro::vbHourglass);
        QString modo = Trim(linea);
        if (modo.isEmpty()) {
            modo = QStringLiteral("3");
        }
        Anexar(modo);
        p_.Servizo->BaleirarPortapapeis();
        Centrar();
        LerDicExternos(p_);
        AbrirDicExternos(p_);
        BotonsInactivo();
        p_.CorreccionIniciada = Falso;
        Form4Opcions& opcions = Opcions();
        opcions.Check4Sux1->setChecked(true);
        opcions.Check4Sux2->setChecked(false);
        opcions.Check4Sux3->setChecked(false);
        Mnu1->setChecked(true);
        Mnu2->setChecked(false);
        p_.ModoComezo = ModoComezoDocumento;
        p_.NivelSuxestions = NivelSuxestionsComplexas;
        IniciarTaboasHeuristicas(p_);
        p_.Servizo->PorMousePointer(this, Punteiro::vbDefault);
        return true;
    } catch (const ErroExecucion& erro) {
        FallarCarga(erro);
        return false;
    }
}

void Form1::Anexar(const QString& modo) {
    if (modo == QStringLiteral("0")) {
        p_.TipoProcesador = TipoProcesadorWordPerfect;
        p_.ObxProcesador =
            escritorio_.CrearObxectoProcesador(QStringLiteral("wordperfect.perfectscript"));
        QWidget* venta = escritorio_.FindWindowA(QStringLiteral("WordPerfect.8.32"));
        if (!venta) {
            throw ErroExecucion(kSenObxecto);
        }
        SetParent(this, venta);
    } else if (modo == QStringLiteral("1") || modo == QStringLiteral("3")) {
        p_.TipoProcesador = TipoProcesadorWord97;
        p_.ObxProcesador = escritorio_.CrearObxectoProcesador(QStringLiteral("word.application"));
    } else if (modo == QStringLiteral("2")) {
        p_.TipoProcesador = TipoProcesadorWord95;
        p_.ObxProcesador = escritorio_.CrearObxectoProcesador(QStringLiteral("word.basic"));
        QWidget* venta = escritorio_.FindWindowA(QStringLiteral("OpusApp"));
        if (!venta) {
            throw ErroExecucion(kSenObxecto);
        }
        SetParent(this, venta);
    } else {
        throw ErroExecucion(kErroAplicacion);
    }
}

void Form1::Centrar() {
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    const float alto = static_cast<float>(Twips(pantalla.height()) - Twips(height()));
    const float ancho = static_cast<float>(Twips(pantalla.width()) - Twips(width()));
    move(Pixels(static_cast<int>(ancho / 2)), Pixels(static_cast<int>(alto / 2)));
}

void Form1::FallarCarga(const ErroExecucion& erro) {
    // In the load step 1 means an unknown command line, not a second instance.
    const QString mensaxe = MensaxePorNumero(erro.Numero() == kErroAplicacion ? 0 : erro.Numero());
    p_.Servizo->MsgBox(mensaxe, EstiloMsgBox::vbInformation, kTitulo);
    if (mensaxe == MensaxePorNumero(0)) {
        p_.Servizo->MsgBox(erro.Descricion(), EstiloMsgBox::vbOKOnly, kTituloPrograma);
    }
    p_.Servizo->PorMousePointer(this, Punteiro::vbDefault);
    Rematar();
}

void Form1::BotonsInactivo() {
    Bot1Comenzar->setEnabled(true);
    for (QPushButton* b :
         {Bot1Seguir, Bot1Cambiar, Bot1IgnorarTodas, Bot1CambiarTodas, Bot1Engadir, Bot1Deter}) {
        b->setEnabled(false);
    }
}

Form4Opcions& Form1::Opcions() {
    if (!opcions_ || opcions_->Descargado()) {
        opcions_ = std::make_unique<Form4Opcions>(p_);
        opcions_->Form_Load();
    }
    return *opcions_;
}

void Form1::closeEvent(QCloseEvent* evento) {
    Form1_Unload();
    evento->accept();
}

void Form1::reject() {
    // A dialog's Escape would only hide it, leaving the program running with
    // its locks held and the dictionary list unsaved.
    close();
}

void Form1::Bot1Sair_Click() {
    close();
}

void Form1::Bot1Mais_Click() {
    Form4Opcions& opcions = Opcions();
    EncherListaDicExternos(p_, opcions.L1Diccionarios);
    QListWidget* lista = opcions.L1Diccionarios;
    if (p_.CorreccionIniciada) {
        lista->setEnabled(false);
        opcions.Bot1Eliminar->setEnabled(false);
        opcions.Bot1Agregar->setEnabled(false);
    } else if (lista->count() == 0) {
        opcions.Bot1Eliminar->setEnabled(false);
        lista->setEnabled(false);
    } else {
        opcions.Bot1Agregar->setEnabled(true);
        if (!lista->currentItem()) {
            lista->setCurrentRow(0);
        } else {
            QListWidgetItem* item = lista->currentItem();
            const uint8_t k = BuscarIndiceDicExterno(p_, item->text());
            const QSignalBlocker bloqueo(lista);
            if (p_.DicExternos[k].Estado == EstadoDicActivo) {
                opcions.Bot1Eliminar->setEnabled(false);
                item->setCheckState(Qt::Checked);
            } else {
                opcions.Bot1Eliminar->setEnabled(true);
                item->setCheckState(Qt::Unchecked);
            }
            lista->setEnabled(true);
        }
    }
    switch (p_.NivelSuxestions) {
        case NivelSuxestionsSimples:
            opcions.Check4Sux2->setChecked(true);
            opcions.Label4Explic->setText(ExplicacionSimples);
            break;
        case NivelSuxestionsComplexas:
            opcions.Check4Sux1->setChecked(true);
            opcions.Label4Explic->setText(ExplicacionComplexas);
            break;
        case NivelSuxestionsNingunha:
            opcions.Check4Sux3->setChecked(true);
            opcions.Label4Explic->setText(
                QStringLiteral("Non xera suxestións, funcionando só como detector de erros."));
            break;
        default:
            break;
    }
    p_.Servizo->MostrarModal(&opcions);
}

void Form1::Form1_Unload() {
    if (rematado_) {
        return;
    }
    SeguirTrasErro seguir;
    seguir([&] { GardarDicExternos(p_); });
    seguir([&] { CerrarBasesDatos(p_); });
    seguir([&] { p_.Servizo->PorMousePointer(this, Punteiro::vbDefault); });
    // Released, not closed: the word processor keeps running with its document.
    p_.ObxProcesador = {};
    Rematar();
}

void Form1::Rematar() {
    rematado_ = true;
    opcions_.reset();
    instancia_.reset();
    QCoreApplication::quit();
}

void Form1::CrearControis() {
    PorLetraOrixinal(this);
    setFixedSize(Pixels(5265), Pixels(2775));

    Label1 = CrearControl<QLabel>(this, "Label1", QStringLiteral("Palabra actual:"),
                                  {120, 120, 1092, 252}, 8);
    Text1PActual = CrearControl<QLineEdit>(this, "Text1PActual", {}, {1320, 120, 2172, 285}, 7);
    Label2 = CrearControl<QLabel>(this, "Label2", QStringLiteral("Cambiar por :"),
                                  {120, 480, 1212, 252}, 10);
    Text1Cambiar = CrearControl<QLineEdit>(this, "Text1Cambiar", {}, {1320, 480, 2172, 285}, 9);
    Label3 = CrearControl<QLabel>(this, "Label3", QStringLiteral("Suxestións:"),
                                  {120, 840, 1092, 252}, 11);
    List1 = CrearControl<QListWidget>(this, "List1", {}, {1320, 840, 2172, 1035}, 12);

    Bot1Seguir = CrearControl<QPushButton>(this, "Bot1Seguir", QStringLiteral("&Ignorar"),
                                           {3720, 120, 1452, 375}, 6);
    Bot1Cambiar = CrearControl<QPushButton>(this, "Bot1Cambiar", QStringLiteral("C&ambiar"),
                                            {3720, 480, 1452, 375}, 5);
    Bot1Engadir = CrearControl<QPushButton>(this, "Bot1Engadir", QStringLiteral("&Engadir"),
                                            {3720, 840, 1452, 375}, 4);
    Bot1IgnorarTodas = CrearControl<QPushButton>(
        this, "Bot1IgnorarTodas", QStringLiteral("I&gnorar sempre"), {3720, 1320, 1452, 372}, 2);
    Bot1CambiarTodas = CrearControl<QPushButton>(
        this, "Bot1CambiarTodas", QStringLiteral("Cambiar &sempre"), {3720, 1800, 1452, 375}, 3);
    Bot1Comenzar = CrearControl<QPushButton>(this, "Bot1Comenzar", QStringLiteral("&Comezar"),
                                             {120, 2280, 1092, 375}, 1);
    Bot1Deter = CrearControl<QPushButton>(this, "Bot1Deter", QStringLiteral("&Deter"),
                                          {1320, 2280, 1092, 375}, 0);
    Bot1Sair = CrearControl<QPushButton>(this, "Bot1Sair", QStringLiteral("Saí&r"),
                                         {2520, 2280, 1092, 372}, 14);
    Bot1Mais = CrearControl<QPushButton>(this, "Bot1Mais", QStringLiteral("&Opcións..."),
                                         {3720, 2280, 1452, 372}, 13);

    // No button is a default button: Enter must not act on the stopped word.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
    }

    MnuComenzar = new QMenu(QStringLiteral("MenuComenzar"), this);
    MnuComenzar->setObjectName(QStringLiteral("MnuComenzar"));
    Mnu1 = MnuComenzar->addAction(QStringLiteral("Comezo do documento"));
    Mnu1->setObjectName(QStringLiteral("Mnu1"));
    Mnu2 = MnuComenzar->addAction(QStringLiteral("Posición do cursor"));
    Mnu2->setObjectName(QStringLiteral("Mnu2"));
    Mnu1->setCheckable(true);
    Mnu2->setCheckable(true);

    AxustarTitulos(this);
    OrdenarTabulacion(this);
}

void Form1::ExecutarAccion(const std::function<void()>& pasos, const QString& mensaxeErro) {
    // The action's changes reach the file once, before control returns to the
    // user; what was done before a failure stays, and is written too.
    std::optional<ErroExecucion> fallo;
    {
        Documento* documento = DocumentoProcesador();
        ServizosNunhaAccion servizos(*p_.Servizo, documento);
        Servizos* propios = std::exchange(p_.Servizo, &servizos);
        const auto restaurar = qScopeGuard([&] { p_.Servizo = propios; });
        AccionDocumento accion(documento);
        try {
            pasos();
        } catch (const ErroExecucion& erro) {
            fallo = erro;
        }
        try {
            accion.Rematar();
        } catch (const ErroExecucion& erro) {
            fallo = fallo.value_or(erro);
        }
    }
    if (!fallo) {
        return;
    }
    QString mensaxe = fallo->Numero() == kSenDocumento
                          ? QStringLiteral("Debe ter un documento activo")
                          : mensaxeErro;
    // A failure that says why (a character the document's encoding cannot
    // hold, say) tells the user so.
    if (fallo->Numero() != kSenDocumento && !fallo->Descricion().isEmpty() &&
        fallo->Descricion() != DescricionErro(fallo->Numero())) {
        mensaxe += QStringLiteral(":\n") + fallo->Descricion();
    }
    p_.Servizo->MsgBox(mensaxe, EstiloMsgBox::vbInformation, kTitulo);
    Error_Documento_No_Abierto();
}

Documento* Form1::DocumentoProcesador() const {
    ProcesadorEnExecucion* procesador = escritorio_.Procesador();
    return procesador ? &procesador->documento() : nullptr;
}

bool Form1::Rexeitar(const QString& mensaxe) {
    p_.Servizo->MsgBox(mensaxe, EstiloMsgBox::vbInformation, kTitulo);
    return false;
}

bool Form1::SeleccionEAPalabra() {
    const QString palabra = Trim(Text1PActual->text());
    const Documento* documento = DocumentoProcesador();
    // The word itself, not the same letters inside a longer word.
    const CopiaTokenizador copia = p_.TipoProcesador == TipoProcesadorWordPerfect
                                       ? CopiaTokenizador::Wp8
                                       : CopiaTokenizador::Word95;
    if (documento && documento->TextoDe(documento->Seleccion()) == palabra &&
        EPalabraEnteira(*documento, documento->Seleccion(), copia)) {
        return true;
    }
    return Rexeitar(QStringLiteral("Non se cambiou nada: no documento non está seleccionada "
                                   "a palabra «%1».")
                        .arg(palabra));
}

bool Form1::CabeNoCorrector(const QString& texto, const QString& accion) {
    const std::optional<QString> motivo = MotivoNonCabeNoCorrector(texto, accion);
    return !motivo || Rexeitar(*motivo);
}

void Form1::PorOcupado() {
    p_.Servizo->PorMousePointer(this, Punteiro::vbHourglass);
    setEnabled(false);
}

void Form1::ChamarCorrector() {
    if (p_.TipoProcesador == TipoProcesadorWord97) {
        CorrixirWord97(p_, *this);
    } else if (p_.TipoProcesador == TipoProcesadorWord95) {
        CorrixirWord95(p_, *this);
    } else if (p_.TipoProcesador == TipoProcesadorWordPerfect) {
        CorrixirWp8(p_, *this);
    }
}

void Form1::Bot1Seguir_Click() {
    ExecutarAccion(
        [&] {
            Text1Cambiar->clear();
            List1->clear();
            PorOcupado();
            if (p_.TipoProcesador == TipoProcesadorWordPerfect) {
                repaint();
            }
            ChamarCorrector();
        },
        kNonSePuidoAcceder);
}

namespace {

// The replace row: the selected word in the document becomes r.
void SubstituirSeleccion(Programa& p, const QString& r) {
    if (p.TipoProcesador == TipoProcesadorWord97) {
        p.ObxProcesador.Word97().selection().Range().Text(r);
    } else if (p.TipoProcesador == TipoProcesadorWord95) {
        p.ObxProcesador.WordBasic().insertar(r);
    } else if (p.TipoProcesador == TipoProcesadorWordPerfect) {
        p.ObxProcesador.PerfectScript().Type(r);
        p.ObxProcesador.PerfectScript().quit();
    }
}

}  // namespace

void Form1::Bot1Cambiar_Click() {
    if (!Trim(Text1Cambiar->text()).isEmpty() && !SeleccionEAPalabra()) {
        return;
    }
    ExecutarAccion(
        [&] {
            List1->clear();
            const QString r = Trim(Text1Cambiar->text());
            p_.Servizo->PorMousePointer(this, Punteiro::vbHourglass);
            if (!r.isEmpty()) {
                SubstituirSeleccion(p_, r);
            }
            Text1Cambiar->clear();
            setEnabled(false);
            ChamarCorrector();
        },
        QStringLiteral("Erro ao intentar cambiar unha palabra"));
}

void Form1::Bot1CambiarTodas_Click() {
    // The pair reaches the speller in Windows-1252: a character it cannot hold
    // would go as "?", and the pair then change other words too.
    if (const QString r = Trim(Text1Cambiar->text()); !r.isEmpty()) {
        const QString palabra = Trim(Text1PActual->text());
        const QString accion = QStringLiteral("cambiar sempre «%1» por «%2»").arg(palabra, r);
        if (!SeleccionEAPalabra() ||
            (p_.TipoProcesador == TipoProcesadorWord97 &&
             !(CabeNoCorrector(palabra, accion) && CabeNoCorrector(r, accion)))) {
            return;
        }
    }
    ExecutarAccion(
        [&] {
            List1->clear();
            QString r = Trim(Text1Cambiar->text());
            p_.Servizo->PorMousePointer(this, Punteiro::vbHourglass);
            if (!r.isEmpty()) {
                // Only the Word 97 verdict replaces change-list words in the
                // document; the others change just this occurrence.
                if (p_.TipoProcesador == TipoProcesadorWord97) {
                    const QString parada = Trim(Text1PActual->text());
                    const QString clave = parada.toLower();
                    QString palabra = clave;
                    p_.Corrector.SpellAddChg(TipoParCambioSubstituir, palabra, r);
                    p_.MaiusculasParadaCambios.insert(clave, PatronMaiusculasDe(parada));
                }
                SubstituirSeleccion(p_, r);
            }
            Text1Cambiar->clear();
            setEnabled(false);
            ChamarCorrector();
        },
        kNonSePuidoAcceder);
}

void Form1::Bot1Engadir_Click() {
    if (const auto motivo = MotivoNonEngadirAoDicPersoal(Trim(Text1PActual->text()))) {
        Rexeitar(*motivo);
        return;
    }
    ExecutarAccion(
        [&] {
            const QString w = Trim(Text1PActual->text());
            if (!w.isEmpty()) {
                // A word already there (the key is unique) is left as it is.
                dao::Recordset& taboa = *p_.TaboaSecundaria;
                taboa.Seek(QStringLiteral("="), w.toLower());
                if (taboa.NoMatch()) {
                    taboa.AddNew();
                    taboa.Fields(QStringLiteral("termo")).SetValue(w.toLower());
                    taboa.Update();
                }
            }
            Text1Cambiar->clear();
            List1->clear();
            PorOcupado();
            QString minusculas = w.toLower();
            p_.Corrector.SpellAddUdr(minusculas);
            ChamarCorrector();
        },
        kNonSePuidoAcceder);
}

void Form1::Bot1IgnorarTodas_Click() {
    const QString palabra = Trim(Text1PActual->text());
    if (!CabeNoCorrector(palabra, QStringLiteral("ignorar sempre «%1»").arg(palabra))) {
        return;
    }
    ExecutarAccion(
        [&] {
            QString w = Trim(Text1PActual->text()).toLower();
            QString outra = w;
            p_.Corrector.SpellAddChg(TipoParCambioIgnorar, w, outra);
            Text1Cambiar->clear();
            List1->clear();
            PorOcupado();
            ChamarCorrector();
        },
        kNonSePuidoAcceder);
}

void Form1::Bot1Deter_Click() {
    ExecutarAccion(
        [&] {
            List1->setEnabled(true);
            List1->clear();
            Text1Cambiar->clear();
            Text1PActual->clear();
            BaleirarTexto(p_);
            p_.FinTexto = Falso;
            BotonsInactivo();
            setEnabled(true);
            p_.Servizo->PorMousePointer(this, Punteiro::vbDefault);
            if (p_.TipoProcesador == TipoProcesadorWord97) {
                p_.ObxProcesador.Word97().selection().Collapse(wdCollapseStart);
            } else if (p_.TipoProcesador == TipoProcesadorWord95) {
                p_.ObxProcesador.WordBasic().palabraizquierda(1, 0);
            } else if (p_.TipoProcesador == TipoProcesadorWordPerfect) {
                p_.ObxProcesador.PerfectScript().PosBlockBeg();
                p_.ObxProcesador.PerfectScript().quit();
            }
        },
        kNonSePuidoAcceder);
}

void Form1::List1_Click() {
    QListWidgetItem* item = List1->currentItem();
    if (List1->count() == 0 || !item) {
        return;
    }
    QString texto = item->text();
    if (texto.contains(QLatin1Char('+'))) {
        texto = texto.mid(1);
    }
    Text1Cambiar->setText(texto);
}

void Form1::List1_DblClick() {
    Bot1Cambiar_Click();
}

void Form1::Mnu1_Click() {
    Mnu1->setChecked(true);
    Mnu2->setChecked(false);
    p_.ModoComezo = ModoComezoDocumento;
}

void Form1::Mnu2_Click() {
    Mnu2->setChecked(true);
    Mnu1->setChecked(false);
    p_.ModoComezo = ModoComezoCursor;
}

void Form1::Error_Documento_No_Abierto() {
    p_.FinTexto = Falso;
    BotonsInactivo();
    setEnabled(true);
    List1->clear();
    Text1Cambiar->clear();
    Text1PActual->clear();
    BaleirarTexto(p_);
    p_.Servizo->PorMousePointer(this, Punteiro::vbDefault);
}

void Form1::AmosarPalabra(const QString& palabra) {
    Text1PActual->setText(palabra);
}

void Form1::PunteiroNormal() {
    p_.Servizo->PorMousePointer(this, Punteiro::vbDefault);
}

void Form1::AmosarParado() {
    PunteiroNormal();
    setEnabled(true);
}

void Form1::AmosarInactivo() {
    p_.FinTexto = Falso;
    List1->setEnabled(true);
    BotonsInactivo();
    setEnabled(true);
    List1->clear();
    Text1Cambiar->clear();
    Text1PActual->clear();
}

void Form1::Bot1Comenzar_MouseDown(int16_t button, int16_t /*shift*/, float /*x*/, float /*y*/) {
    const QString tipo = p_.TipoProcesador;
    const bool tipoConecido = tipo == TipoProcesadorWord97 || tipo == TipoProcesadorWord95 ||
                              tipo == TipoProcesadorWordPerfect;
    ExecutarAccion(
        [&] {
            EscollerModoComezo(button);
            p_.Servizo->PorMousePointer(this, Punteiro::vbHourglass);
            p_.CorreccionIniciada = Verdadeiro;
            p_.FinTexto = Falso;
            for (QPushButton* b : {Bot1Comenzar, Bot1Seguir, Bot1Cambiar, Bot1IgnorarTodas,
                                   Bot1CambiarTodas, Bot1Engadir, Bot1Deter}) {
                b->setEnabled(true);
            }
            setEnabled(false);
            // The external dictionaries cannot change once a check has started.
            Form4Opcions& opcions = Opcions();
            opcions.L1Diccionarios->setEnabled(false);
            opcions.Bot1Agregar->setEnabled(false);
            opcions.Bot1Eliminar->setEnabled(false);
            List1->clear();
            TomarTexto();
            if (!tipoConecido) {
                return;
            }
            // WordPerfect's steps go on past a failure, as its driver does.
            SeguirTrasErro seguir;
            const auto paso = [&](const std::function<void()>& f) {
                if (tipo == TipoProcesadorWordPerfect) {
                    seguir(f);
                } else {
                    f();
                }
            };
            paso([&] {
                Bot1Comenzar->setEnabled(false);
                p_.Servizo->PorMousePointer(this, Punteiro::vbHourglass);
            });
            paso([&] { ChamarCorrector(); });
        },
        kNonSePuidoAcceder);
}

void Form1::EscollerModoComezo(int16_t button) {
    constexpr int16_t kBotonEsquerdo = 1;
    const auto menu = [&] { p_.Servizo->PopupMenu(MnuComenzar, this); };
    if (p_.TipoProcesador == TipoProcesadorWord97) {
        // The first find of the check starts at the selection's start (a find
        // passes over a selection equal to its text).
        p_.PrimeiraBusca = Verdadeiro;
        if (p_.ObxProcesador.Word97().selection().Type() == wdSelectionIP &&
            button == kBotonEsquerdo) {
            menu();
        } else {
            p_.ModoComezo = ModoComezoDocumento;
        }
    } else if (p_.TipoProcesador == TipoProcesadorWordPerfect) {
        FachadaPerfectScript& wp = p_.ObxProcesador.PerfectScript();
        if (wp.EnvSelectedTextSize() == 0 && button == kBotonEsquerdo) {
            menu();
        } else {
            p_.ModoComezo = ModoComezoDocumento;
        }
        wp.quit();
    } else if (p_.TipoProcesador == TipoProcesadorWord95) {
        FachadaWordBasic& wb = p_.ObxProcesador.WordBasic();
        seleccionWord95_ = wb.ObtenerPosIniSel() != wb.ObtenerPosFinalSel();
        if (button == kBotonEsquerdo && !seleccionWord95_) {
            menu();
        } else {
            p_.ModoComezo = ModoComezoDocumento;
        }
        p_.PrimeiraBusca = Verdadeiro;
    }
}

void Form1::LerPortapapeis() {
    PorTextoRestante(p_, p_.Servizo->TextoPortapapeis());
    p_.Servizo->BaleirarPortapapeis();
}

void Form1::TomarTexto() {
    if (p_.TipoProcesador == TipoProcesadorWord97) {
        SelectionWord97& seleccion = p_.ObxProcesador.Word97().selection();
        if (p_.ModoComezo == ModoComezoDocumento && seleccion.Type() == wdSelectionIP) {
            p_.AmbitoCorreccion = AmbitoCorreccionDocumento;
            p_.ObxProcesador.Word97().ActiveDocument().Range().Copy();
            LerPortapapeis();
            seleccion.HomeKey(wdStory);
        } else if (p_.ModoComezo == ModoComezoDocumento) {
            seleccion.Copy();
            LerPortapapeis();
            p_.AmbitoCorreccion = AmbitoCorreccionSeleccion;
        } else {
            p_.AmbitoCorreccion = AmbitoCorreccionSeleccion;
            seleccion.MoveEnd(wdStory);
            seleccion.Copy();
            LerPortapapeis();
            seleccion.Collapse(wdCollapseStart);
        }
    } else if (p_.TipoProcesador == TipoProcesadorWord95) {
        FachadaWordBasic& wb = p_.ObxProcesador.WordBasic();
        if (p_.ModoComezo == ModoComezoDocumento && !seleccionWord95_) {
            wb.principiodedocumento(0);
            wb.findedocumento(1);
            wb.edicióncopiar();
            wb.carácterizquierda();
            LerPortapapeis();
            p_.AmbitoCorreccion = AmbitoCorreccionDocumento;
        } else if (p_.ModoComezo == ModoComezoDocumento) {
            wb.edicióncopiar();
            wb.carácterizquierda();
            LerPortapapeis();
            p_.AmbitoCorreccion = AmbitoCorreccionSeleccion;
        } else {
            wb.carácterizquierda(1, 0);
            wb.palabraizquierda(1, 0);
            wb.findedocumento(1);
            wb.edicióncopiar();
            wb.carácterizquierda();
            LerPortapapeis();
            p_.AmbitoCorreccion = AmbitoCorreccionSeleccion;
        }
    } else if (p_.TipoProcesador == TipoProcesadorWordPerfect) {
        TomarTextoWordPerfect();
    }
}

void Form1::TomarTextoWordPerfect() {
    // From here on a failing step is skipped and the next one runs.
    SeguirTrasErro seguir;
    FachadaPerfectScript* wp = nullptr;
    seguir([&] { wp = &p_.ObxProcesador.PerfectScript(); });
    if (!wp) {
        seguir([&] { LerPortapapeis(); });
        return;
    }
    int seleccionados = 0;
    if (p_.ModoComezo == ModoComezoDocumento) {
        seguir([&] { seleccionados = wp->EnvSelectedTextSize(); });
    }
    if (p_.ModoComezo == ModoComezoDocumento && seleccionados == 0) {
        seguir([&] { wp->quit(); });
        p_.AmbitoCorreccion = AmbitoCorreccionDocumento;
        seguir([&] { wp->SelectAll(); });
        seguir([&] { wp->EditCopy(); });
        seguir([&] { wp->posdoctop(); });
        seguir([&] { wp->SelectMode(0); });
        seguir([&] { wp->SearchInSelection(0); });
        seguir([&] { wp->quit(); });
        seguir([&] { LerPortapapeis(); });
    } else if (p_.ModoComezo == ModoComezoDocumento) {
        seguir([&] { wp->EditCopy(); });
        seguir([&] { wp->SearchInSelection(1); });
        seguir([&] { wp->posselecttop(); });
        seguir([&] { wp->quit(); });
        seguir([&] { LerPortapapeis(); });
        p_.AmbitoCorreccion = AmbitoCorreccionSeleccion;
    } else {
        p_.AmbitoCorreccion = AmbitoCorreccionSeleccion;
        seguir([&] { wp->SelectDocBottom(); });
        seguir([&] { wp->EditCopy(); });
        seguir([&] { wp->PosBlockBeg(); });
        seguir([&] { wp->quit(); });
        seguir([&] { LerPortapapeis(); });
    }
}
