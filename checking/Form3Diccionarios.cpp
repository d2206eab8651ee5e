#include "checking/Form3Diccionarios.h"

#include "checking/Form4Opcions.h"
#include "checking/ModDicExternos.h"
#include "platform/Ansi.h"
#include "platform/CadeasVb.h"
#include "platform/ErroExecucion.h"
#include "platform/Ficheiros.h"
#include "platform/Formas.h"
#include "platform/ListasFicheiros.h"
#include "platform/Servizos.h"
#include "platform/Sistema.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTreeWidget>

namespace {

const QString kTitulo = QStringLiteral("Corvane Tolvek");
const QString kNonValido = QStringLiteral("O Diccionario externo non é válido");
const QString kXaExiste = QStringLiteral("Xa existe ese Diccionario externo");
const QString kNomeLongo =
    QStringLiteral("O nome do Diccionario externo ten máis de 50 caracteres: cámbielle o nome");
const QString kNomeNonGardable = QStringLiteral(
    "O nome do Diccionario externo ten caracteres que non se poden gardar: cámbielle o nome");
const QString kNomeConBrancos =
    QStringLiteral("O nome do Diccionario externo comeza ou remata cun espazo: cámbielle o nome");
const QString kListaChea =
    QStringLiteral("Xa hai 254 Diccionarios externos: elimine algún antes de engadir outro");
constexpr int kAnchoForma = 5415;
constexpr int kAltoForma = 4320;
constexpr int kLadoImaxe = 16;

// The list file keeps a name in 50 Windows-1252 characters; any other name
// would come back from it as another name, and its dictionary would be lost.
bool NomeCabe(const QString& nome) {
    return nome.size() <= DicExterno::LonxitudeNome;
}
bool NomeGardable(const QString& nome) {
    return std::all_of(nome.begin(), nome.end(), [](QChar c) { return codigoAnsi(c) >= 0; });
}
// The list compares and opens names without their edge blanks: a file whose
// name has them could never be opened nor removed.
bool NomeSenBrancosNasPuntas(const QString& nome) {
    return Trim(nome) == nome;
}

}  // namespace

Form3Diccionarios::Form3Diccionarios(Programa& p, Form4Opcions& opcions, QWidget* pai)
    : QDialog(pai), p_(p), opcions_(opcions) {
    setObjectName(QStringLiteral("Form3Diccionarios"));
    setWindowTitle(QStringLiteral("Dicionarios externos"));
    CrearControis();
    ConectarEventos();
}

void Form3Diccionarios::CrearControis() {
    PorLetraOrixinal(this);
    resize(Pixels(kAnchoForma), Pixels(kAltoForma));
    Label1 = CrearControl<QLabel>(this, "Label1", QStringLiteral("Carpeta do dicionario"),
                                  {120, 120, 2775, 255}, 0);
    tvwDirectory = CrearControl<QTreeWidget>(this, "tvwDirectory", {}, {120, 360, 2535, 3210}, 1);
    tvwDirectory->setHeaderHidden(true);
    tvwDirectory->setColumnCount(1);
    tvwDirectory->setIconSize(QSize(kLadoImaxe, kLadoImaxe));
    Label2 =
        CrearControl<QLabel>(this, "Label2", QStringLiteral("Elixe o dicionario con dobre clic"),
                             {2640, 120, 2412, 252}, 2);
    filFiles = new ListaFicheiros(p_.Unidades, this);
    filFiles->setObjectName(QStringLiteral("filFiles"));
    ColocarControl(filFiles, 2640, 360, 2655, 3210, 3);
    filFiles->PorPattern(QStringLiteral("*.lqd"));
    Bot1Aplicar = CrearControl<QPushButton>(this, "Bot1Aplicar", QStringLiteral("&Aceptar"),
                                            {1800, 3840, 1692, 372}, 4);
    Bot1Aplicar->setAutoDefault(false);
    // The two hidden lists only enumerate drives and folders.
    DirFolders = new ListaCartafoles(p_.Unidades, this);
    DirFolders->setObjectName(QStringLiteral("DirFolders"));
    ColocarControl(DirFolders, 3120, 1080, 2175, 315, 5);
    DirFolders->setVisible(false);
    driDrives = new ListaUnidades(p_.Unidades, this);
    driDrives->setObjectName(QStringLiteral("driDrives"));
    ColocarControl(driDrives, 3120, 720, 2145, 315, 6);
    driDrives->setVisible(false);

    // Pictures of the platform's own style, at 16 by 16 pixels.
    const auto imaxe = [this](QStyle::StandardPixmap icona) {
        return QIcon(style()->standardIcon(icona).pixmap(kLadoImaxe, kLadoImaxe));
    };
    ilsTVWDirectory[ImaxeDisquete] = imaxe(QStyle::SP_DriveFDIcon);
    ilsTVWDirectory[ImaxeDisco] = imaxe(QStyle::SP_DriveHDIcon);
    ilsTVWDirectory[ImaxeCd] = imaxe(QStyle::SP_DriveCDIcon);
    ilsTVWDirectory[ImaxeCartafol] = imaxe(QStyle::SP_DirClosedIcon);
    ilsTVWDirectory[ImaxeCartafolAberto] = imaxe(QStyle::SP_DirOpenIcon);
    AxustarTitulos(this);
    OrdenarTabulacion(this);
}

void Form3Diccionarios::ConectarEventos() {
    connect(tvwDirectory, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        if (const int aberta = node->data(0, RolImaxeAberta).toInt()) {
            node->setIcon(0, ilsTVWDirectory[aberta]);
        }
        tvwDirectory_Expand(node);
    });
    connect(tvwDirectory, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) {
        node->setIcon(0, ilsTVWDirectory[node->data(0, RolImaxe).toInt()]);
    });
    connect(tvwDirectory, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { tvwDirectory_NodeClick(node); });
    connect(DirFolders, &ListaCartafoles::Change, this, &Form3Diccionarios::DirFolders_Change);
    connect(filFiles, &QListWidget::itemDoubleClicked, this, &Form3Diccionarios::filFiles_DblClick);
    connect(Bot1Aplicar, &QPushButton::clicked, this, &Form3Diccionarios::Bot1Aplicar_Click);
}

void Form3Diccionarios::Form_Load() {
    EncherArboreUnidades();
    // The root of C: is the root file system, always there; a failure would
    // only leave the file list empty.
    SeguirTrasErro()([&] { filFiles->PorPath(QStringLiteral("c:\\")); });
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    move(Pixels((Twips(pantalla.width()) - Twips(width())) / 2),
         Pixels((Twips(pantalla.height()) - Twips(height())) / 2));
}

void Form3Diccionarios::EncherArboreUnidades() {
    tvwDirectory->clear();
    for (int i = 0; i < driDrives->ListCount(); ++i) {
        const QString entrada = driDrives->List(i);
        const QString clave = entrada.left(1).toUpper() + QStringLiteral(":\\");
        const int imaxe = (clave == QStringLiteral("A:\\") || clave == QStringLiteral("B:\\"))
                              ? ImaxeDisquete
                          : clave == QStringLiteral("D:\\") ? ImaxeCd
                                                            : ImaxeDisco;
        EngadirMarcador(EngadirNodo(nullptr, clave, entrada, imaxe));
    }
}

QTreeWidgetItem* Form3Diccionarios::EngadirNodo(QTreeWidgetItem* pai, const QString& clave,
                                                const QString& texto, int imaxe) {
    auto* node = pai ? new QTreeWidgetItem(pai) : new QTreeWidgetItem(tvwDirectory);
    node->setText(0, texto);
    node->setData(0, RolClave, clave);
    node->setData(0, RolImaxe, imaxe);
    node->setIcon(0, ilsTVWDirectory[imaxe]);
    return node;
}

// A child with empty text: the node has not been read yet.
void Form3Diccionarios::EngadirMarcador(QTreeWidgetItem* node) {
    new QTreeWidgetItem(node);
}

void Form3Diccionarios::tvwDirectory_NodeClick(QTreeWidgetItem* node) {
    try {
        filFiles->PorPath(node->data(0, RolClave).toString());
    } catch (const ErroExecucion&) {
        // A node that cannot be read now can be opened again later; one read
        // before keeps what it showed.
        if (node->childCount() == 0) {
            EngadirMarcador(node);
        }
    }
}

void Form3Diccionarios::tvwDirectory_Expand(QTreeWidgetItem* node) {
    PorPunteiro(Punteiro::vbHourglass);
    if (node->childCount() == 0) {
        EngadirMarcador(node);
    }
    if (node->child(0)->text(0).isEmpty()) {
        delete node->takeChild(0);
        try {
            LerCartafol(node);
        } catch (const ErroExecucion&) {
            if (node->childCount() == 0) {
                EngadirMarcador(node);
                node->setExpanded(false);
            }
        }
    }
    PorPunteiro(Punteiro::vbDefault);
}

void Form3Diccionarios::LerCartafol(QTreeWidgetItem* node) {
    const QString ruta = node->data(0, RolClave).toString();
    DirFolders->PorPath(ruta);
    QStringList subcartafoles;
    for (int i = 0; i < DirFolders->ListCount(); ++i) {
        subcartafoles.append(DirFolders->List(i));
    }
    for (const QString& completo : subcartafoles) {
        const QString nome = Mid(completo, ruta.size() + 1);
        QTreeWidgetItem* fillo =
            EngadirNodo(node, ruta + nome + QLatin1Char('\\'), nome, ImaxeCartafol);
        // A subfolder that cannot be read shows nothing inside; its siblings
        // are still listed.
        SeguirTrasErro()([&] {
            DirFolders->PorPath(fillo->data(0, RolClave).toString());
            if (filFiles->ListCount() > 0 || DirFolders->ListCount() > 0) {
                EngadirMarcador(fillo);
                fillo->setData(0, RolImaxeAberta, ImaxeCartafolAberto);
            }
        });
    }
    // Back on the node's folder once, rather than after every subfolder: the
    // file list ends showing the opened folder either way.
    DirFolders->PorPath(ruta);
}

void Form3Diccionarios::DirFolders_Change() {
    // The folder list has just read this folder, so only a folder removed
    // in between fails here, and the file list then keeps what it showed.
    SeguirTrasErro()([&] { filFiles->PorPath(DirFolders->Path()); });
}

void Form3Diccionarios::filFiles_DblClick() {
    const QString nome = filFiles->FileName();
    const QString ruta = filFiles->Path();
    const QString nomeCompleto =
        ruta.endsWith(QLatin1Char('\\')) ? ruta + nome : ruta + QLatin1Char('\\') + nome;

    SeguirTrasErro erro;
    PorPunteiro(Punteiro::vbHourglass);
    erro([&] { ProbarDicionario(nomeCompleto); });
    PorPunteiro(Punteiro::vbDefault);
    bool existe = false;
    erro([&] { existe = EstaNaListaDeOpcions(nome); });
    if (erro.Number != 0) {
        Avisar(kNonValido);
        return;
    }
    if (existe) {
        Avisar(kXaExiste);
        return;
    }
    // The list file could not keep this name, or has no room: nothing is copied.
    if (!NomeCabe(nome)) {
        Avisar(kNomeLongo);
        return;
    }
    if (!NomeGardable(nome)) {
        Avisar(kNomeNonGardable);
        return;
    }
    if (!NomeSenBrancosNasPuntas(nome)) {
        Avisar(kNomeConBrancos);
        return;
    }
    int libre = 0;
    for (int k = 1; k <= p_.NumDicExternos && libre == 0; ++k) {
        if (p_.DicExternos[k].Estado == EstadoDicLibre) {
            libre = k;
        }
    }
    if (libre == 0 && p_.NumDicExternos >= MaximoDicExternos) {
        Avisar(kListaChea);
        return;
    }

    PorPunteiro(Punteiro::vbHourglass);
    erro([&] { CopiarAoCartafolDeDatos(nomeCompleto, nome); });
    PorPunteiro(Punteiro::vbDefault);
    if (erro.Number != 0) {
        Avisar(kXaExiste);
        return;
    }
    GardarRexistro(nomeCompleto, nome, libre);
    QListWidget* lista = opcions_.L1Diccionarios;
    const QSignalBlocker bloqueo(lista);
    auto* item = new QListWidgetItem(nome, lista);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

// A dictionary opens exclusively with the database password and has the
// table of terms with its index; the test keeps nothing open.
void Form3Diccionarios::ProbarDicionario(const QString& nomeCompleto) {
    auto base =
        dao::OpenDatabase(p_.Unidades.RutaHost(nomeCompleto), true, false, CadeaConexion(p_));
    auto taboa = base->OpenRecordset(TaboaTermos, dao::dbOpenTable);
    taboa->Index(IndiceTermos);
    taboa.reset();
    base->Close();
}

bool Form3Diccionarios::EstaNaListaDeOpcions(const QString& nome) const {
    const QListWidget* lista = opcions_.L1Diccionarios;
    for (int i = 0; i < lista->count(); ++i) {
        if (Trim(lista->item(i)->text()) == nome) {
            return true;
        }
    }
    return false;
}

void Form3Diccionarios::CopiarAoCartafolDeDatos(const QString& nomeCompleto, const QString& nome) {
    const QString destino = UnirRuta(p_.Rutas[1], nome);
    ComprobarQueNonEstaEnUso(destino, CadeaConexion(p_));
    FileCopy(p_.Unidades.RutaHost(nomeCompleto), destino);
}

void Form3Diccionarios::GardarRexistro(const QString& nomeCompleto, const QString& nome,
                                       int libre) {
    const DicExterno dic{EstadoDicInactivo, TextoFixo(nomeCompleto, DicExterno::LonxitudeRuta),
                         TextoFixo(nome, DicExterno::LonxitudeNome)};
    if (libre != 0) {
        p_.DicExternos[libre] = dic;
        return;
    }
    ++p_.NumDicExternos;
    const std::size_t tamano = static_cast<std::size_t>(p_.NumDicExternos) + 1;
    p_.DicExternos.resize(tamano);
    p_.BasesDicExternos.resize(tamano);
    p_.TaboasDicExternos.resize(tamano);
    p_.DicExternos[p_.NumDicExternos] = dic;
}

void Form3Diccionarios::Bot1Aplicar_Click() {
    Descargar();
}

void Form3Diccionarios::closeEvent(QCloseEvent* evento) {
    Descargar();
    evento->accept();
}

void Form3Diccionarios::Descargar() {
    if (descargado_) {
        return;
    }
    descargado_ = true;
    Form_Unload();
    done(QDialog::Accepted);
}

void Form3Diccionarios::Form_Unload() {
    QListWidget* lista = opcions_.L1Diccionarios;
    if (lista->count() == 0) {
        opcions_.Bot1Eliminar->setEnabled(false);
        lista->setEnabled(false);
        return;
    }
    if (!lista->currentItem()) {
        // Through the list's Click, which sets both buttons.
        lista->setCurrentRow(0);
    } else if (const uint8_t k = BuscarIndiceDicExterno(p_, lista->currentItem()->text())) {
        opcions_.Bot1Eliminar->setEnabled(p_.DicExternos[k].Estado != EstadoDicActivo);
    }
    lista->setEnabled(true);
}

void Form3Diccionarios::Avisar(const QString& texto) {
    p_.Servizo->MsgBox(texto, EstiloMsgBox::vbInformation, kTitulo);
}

void Form3Diccionarios::PorPunteiro(int punteiro) {
    p_.Servizo->PorMousePointer(this, punteiro);
}
