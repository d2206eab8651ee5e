#include "checking/Form4Opcions.h"

#include "checking/Form3Diccionarios.h"
#include "checking/ModDicExternos.h"
#include "checking/ParaOCorrector.h"
#include "platform/CadeasVb.h"
#include "platform/ErroExecucion.h"
#include "platform/Formas.h"
#include "platform/Servizos.h"
#include "platform/Sistema.h"

#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

namespace {

const QString kTitulo = QStringLiteral("Corvane Tolvek");
constexpr int kAnchoForma = 5028;
constexpr int kAltoForma = 4500;
constexpr int kAltoConPanel = 7020;
const QString kPanelOculto = QStringLiteral("&Dicionario >>");
const QString kPanelVisible = QStringLiteral("&Dicionario <<");
const QString kCampoTermo = QStringLiteral("termo");
constexpr int kTeclaEnter = 13;
// The form's sizes are its outer sizes, title bar and borders included, as the
// original toolkit gave them; Qt sizes the inside. Without this the user
// dictionary panel, meant to lie below the lower edge, would show its top.
constexpr int kMarcoAlto = 405;

// An item of the user dictionary list. The list keeps the order of the
// table's index (letters compared without case), and words that differ only in
// case keep a fixed order among themselves.
class ItemPalabra : public QListWidgetItem {
  public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& outro) const override {
        const int orde = dao::CompararGalego(text(), outro.text());
        return orde != 0 ? orde < 0 : text() < outro.text();
    }
};

void EngadirPalabra(QListWidget* lista, const QString& palabra) {
    lista->addItem(new ItemPalabra(palabra));
}

dao::Recordset& TaboaAberta(const std::unique_ptr<dao::Recordset>& taboa) {
    if (!taboa) {
        throw ErroExecucion(ErroObxectoNonEstablecido);
    }
    return *taboa;
}

}  // namespace

Form4Opcions::Form4Opcions(Programa& p, QWidget* pai) : QDialog(pai), p_(p) {
    setObjectName(QStringLiteral("Form4Opcions"));
    setWindowTitle(QStringLiteral("Configuración do Tolvek"));
    CrearControis();
    ConectarEventos();
}

void Form4Opcions::ConectarEventos() {
    const auto alActivar = [this](QRadioButton* opcion, void (Form4Opcions::*manexador)()) {
        connect(opcion, &QRadioButton::toggled, this, [this, manexador](bool activa) {
            if (activa) {
                (this->*manexador)();
            }
        });
    };
    alActivar(Check4Sux1, &Form4Opcions::Check4Sux1_Click);
    alActivar(Check4Sux2, &Form4Opcions::Check4Sux2_Click);
    alActivar(Check4Sux3, &Form4Opcions::Check4Sux3_Click);
    connect(Bot4Pechar, &QPushButton::clicked, this, &Form4Opcions::Bot4Pechar_Click);
    connect(Bot1Agregar, &QPushButton::clicked, this, &Form4Opcions::Bot1Agregar_Click);
    connect(Bot1Eliminar, &QPushButton::clicked, this, &Form4Opcions::Bot1Eliminar_Click);
    connect(Bot4Mais, &QPushButton::clicked, this, &Form4Opcions::Bot4Mais_Click);
    connect(Text4Engadir, &QLineEdit::textChanged, this, &Form4Opcions::Text4Engadir_Change);
    connect(Text4Engadir, &QLineEdit::returnPressed, this,
            [this] { Text4Engadir_KeyPress(kTeclaEnter); });
    connect(Bot4EngadirDic, &QPushButton::clicked, this, &Form4Opcions::Bot4EngadirDic_Click);
    connect(Bot4ElimDic, &QPushButton::clicked, this, &Form4Opcions::Bot4ElimDic_Click);
    ConectarClickLista(L1Diccionarios, this, &Form4Opcions::L1Diccionarios_Click);
    connect(L1Diccionarios, &QListWidget::itemChanged, this,
            &Form4Opcions::L1Diccionarios_ItemCheck);
}

void Form4Opcions::Form_Load() {
    // The data control bound to the user dictionary is not built: nothing reads
    // through it.
    resize(Pixels(kAnchoForma), Pixels(kAltoForma - kMarcoAlto));
    const QRect pantalla = QGuiApplication::primaryScreen()->geometry();
    const int alto = Twips(pantalla.height());
    const int ancho = Twips(pantalla.width());
    move(Pixels((ancho - kAnchoForma) / 2), Pixels((alto - 1500 - kAltoForma) / 2));
}

void Form4Opcions::Check4Sux1_Click() {
    p_.NivelSuxestions = NivelSuxestionsComplexas;
    Label4Explic->setText(ExplicacionComplexas);
}

void Form4Opcions::Check4Sux2_Click() {
    p_.NivelSuxestions = NivelSuxestionsSimples;
    Label4Explic->setText(ExplicacionSimples);
}

void Form4Opcions::Check4Sux3_Click() {
    p_.NivelSuxestions = NivelSuxestionsNingunha;
    Label4Explic->setText(
        QStringLiteral("Non ofrece suxestións, funciona só como detector de erros."));
    p_.Suxestions = QStringList{QString()};
}

void Form4Opcions::Bot4Pechar_Click() {
    Descargar();
}

void Form4Opcions::closeEvent(QCloseEvent* evento) {
    descargado_ = true;
    evento->accept();
}

void Form4Opcions::reject() {
    // Hidden without unloading, the next opening would fill the old lists again.
    close();
}

void Form4Opcions::Descargar() {
    descargado_ = true;
    done(QDialog::Rejected);
}

void Form4Opcions::L1Diccionarios_Click() {
    Bot1Agregar->setEnabled(true);
    const QListWidgetItem* item = L1Diccionarios->currentItem();
    const uint8_t k = item ? BuscarIndiceDicExterno(p_, item->text()) : 0;
    if (k != 0) {
        Bot1Eliminar->setEnabled(p_.DicExternos[k].Estado != EstadoDicActivo);
    }
}

void Form4Opcions::L1Diccionarios_ItemCheck(QListWidgetItem* item) {
    const uint8_t k = BuscarIndiceDicExterno(p_, item->text());
    if (k == 0) {
        return;
    }
    DicExterno& dic = p_.DicExternos[k];
    if (item->checkState() == Qt::Checked) {
        if (dic.Estado == EstadoDicActivo) {
            return;
        }
        try {
            AbrirDicExterno(p_, k);
        } catch (const ErroExecucion&) {
            // Deleted or locked since the list was filled: it stays inactive.
            const QSignalBlocker bloqueo(L1Diccionarios);
            item->setCheckState(Qt::Unchecked);
            p_.Servizo->MsgBox(QStringLiteral("Non se pode abrir o dicionario ") + Trim(dic.Nome),
                               EstiloMsgBox::vbInformation, kTitulo);
            return;
        }
        dic.Estado = EstadoDicActivo;
        ++p_.NumDicExternosActivos;
        Bot1Eliminar->setEnabled(false);
    } else {
        if (dic.Estado != EstadoDicActivo) {
            return;
        }
        dic.Estado = EstadoDicInactivo;
        PecharDicExterno(p_, k);
        --p_.NumDicExternosActivos;
        Bot1Eliminar->setEnabled(true);
    }
}

void Form4Opcions::Bot1Agregar_Click() {
    // The chooser is loaded for this showing only and unloaded however it closes.
    Form3Diccionarios escolla(p_, *this, this);
    escolla.Form_Load();
    p_.Servizo->MostrarModal(&escolla);
    escolla.Descargar();
}

void Form4Opcions::Bot4Mais_Click() {
    if (Bot4Mais->text() == kPanelOculto) {
        resize(Pixels(kAnchoForma), Pixels(kAltoConPanel - kMarcoAlto));
        Bot4Mais->setText(kPanelVisible);
        MostrarPanel();
    } else {
        resize(Pixels(kAnchoForma), Pixels(kAltoForma - kMarcoAlto));
        Bot4Mais->setText(kPanelOculto);
    }
}

void Form4Opcions::MostrarPanel() {
    SeguirTrasErro erro;
    dao::Recordset* taboa = nullptr;
    erro([&] {
        taboa = &TaboaAberta(p_.TaboaSecundaria);
        taboa->MoveFirst();
    });
    if (erro.Number == 0) {
        // An empty table leaves the list as it was.
        List4DicPersoal->clear();
        erro([&] {
            for (; !taboa->EOF_(); taboa->MoveNext()) {
                const Variante termo = taboa->Fields(kCampoTermo).Value();
                if (!termo.EsNull()) {
                    EngadirPalabra(List4DicPersoal, termo.Texto());
                }
            }
        });
    }
    if (!List4DicPersoal->currentItem() && List4DicPersoal->count() > 0) {
        List4DicPersoal->setCurrentRow(0);
    }
    Text4Engadir->setFocus();
}

void Form4Opcions::Text4Engadir_Change() {
    DesmarcarTodos(List4DicPersoal);
    const QString texto = Text4Engadir->text();
    if (texto.isEmpty()) {
        return;
    }
    if (const std::optional<int> indice = BuscarPrefixo(texto, List4DicPersoal)) {
        List4DicPersoal->item(*indice)->setSelected(true);
    }
}

void Form4Opcions::Text4Engadir_KeyPress(int keyAscii) {
    if (keyAscii == kTeclaEnter) {
        Bot4EngadirDic_Click();
        Text4Engadir->clear();
    }
}

void Form4Opcions::DesmarcarTodos(QListWidget* lista) {
    for (int i = 0; i < lista->count(); ++i) {
        lista->item(i)->setSelected(false);
    }
}

std::optional<int> Form4Opcions::BuscarPrefixo(const QString& texto, const QListWidget* lista) {
    // The list's order compares letters without case, so the items that begin
    // with the text, with case, lie among those that begin with it without
    // case: a contiguous run that the halving finds.
    int baixo = 0;
    int alto = lista->count();
    while (baixo < alto) {
        const int medio = baixo + (alto - baixo) / 2;
        if (dao::CompararGalego(lista->item(medio)->text(), texto) < 0) {
            baixo = medio + 1;
        } else {
            alto = medio;
        }
    }
    for (int i = baixo; i < lista->count(); ++i) {
        const QString item = lista->item(i)->text();
        if (dao::CompararGalego(item.left(texto.size()), texto) != 0) {
            break;
        }
        if (item.startsWith(texto)) {
            return i;
        }
    }
    return std::nullopt;
}

void Form4Opcions::Bot4EngadirDic_Click() {
    const QString w = Trim(Text4Engadir->text());
    if (w.isEmpty()) {
        return;
    }
    // The same refusals as the checking dialog's own add button.
    if (const auto motivo = MotivoNonEngadirAoDicPersoal(w)) {
        AvisarPanel(*motivo);
        return;
    }
    QString minusculas = w.toLower();
    try {
        dao::Recordset& taboa = TaboaAberta(p_.TaboaSecundaria);
        // The index holds a word once: one already there is not offered again.
        taboa.Seek(QStringLiteral("="), minusculas);
        if (!taboa.NoMatch()) {
            AvisarPanel(QStringLiteral("Xa existe esa palabra no Dicionario do usuario"));
            return;
        }
        p_.Corrector.SpellAddUdr(minusculas);
        try {
            taboa.AddNew();
            taboa.Fields(kCampoTermo).SetValue(minusculas);
            taboa.Update();
        } catch (const ErroExecucion&) {
            // The speller must not keep a word that the table refused.
            SeguirTrasErro()([&] { p_.Corrector.SpellDelUdr(minusculas); });
            throw;
        }
        p_.Corrector.SpellAddUdr(minusculas);
    } catch (const ErroExecucion&) {
        AvisarPanel(QStringLiteral("Non se puido engadir a palabra ao Dicionario do usuario"));
        return;
    }
    EngadirPalabra(List4DicPersoal, w);
    List4DicPersoal->setCurrentRow(0);
    Text4Engadir->clear();
}

void Form4Opcions::Bot4ElimDic_Click() {
    try {
        dao::Recordset& taboa = TaboaAberta(p_.TaboaSecundaria);
        int i = 0;
        while (i < List4DicPersoal->count()) {
            QListWidgetItem* item = List4DicPersoal->item(i);
            if (!item->isSelected()) {
                ++i;
                continue;
            }
            taboa.Seek(QStringLiteral("="), Trim(item->text()));
            if (taboa.NoMatch()) {
                ++i;
                continue;
            }
            taboa.Delete();
            QString texto = item->text();
            delete List4DicPersoal->takeItem(i);
            p_.Corrector.SpellDelUdr(texto);
        }
    } catch (const ErroExecucion&) {
        AvisarPanel(QStringLiteral("Non se puido suprimir a palabra do Dicionario do usuario"));
    }
}

void Form4Opcions::AvisarPanel(const QString& texto) {
    p_.Servizo->MsgBox(texto, EstiloMsgBox::vbInformation, kTitulo);
}

void Form4Opcions::Bot1Eliminar_Click() {
    try {
        QListWidgetItem* item = L1Diccionarios->currentItem();
        const uint8_t k = item ? BuscarIndiceDicExterno(p_, item->text()) : 0;
        if (k == 0) {
            throw ErroExecucion(ErroChamadaNonValida);
        }
        {
            // The list would make the next item current and selected, and a
            // second press would remove that one too: nothing stays selected.
            const QSignalBlocker bloqueo(L1Diccionarios);
            delete L1Diccionarios->takeItem(L1Diccionarios->row(item));
            L1Diccionarios->setCurrentItem(nullptr);
            L1Diccionarios->clearSelection();
            Bot1Eliminar->setEnabled(false);
        }
        DicExterno& dic = p_.DicExternos[k];
        dic.Estado = EstadoDicLibre;
        const QString ruta = RutaDicExterno(p_, k);
        ComprobarQueNonEstaEnUso(ruta, CadeaConexion(p_));
        if (!QFile::remove(ruta)) {
            throw ErroExecucion(QFile::exists(ruta) ? ErroPermisoDenegado : 53);
        }
        if (L1Diccionarios->count() == 0) {
            Bot1Eliminar->setEnabled(false);
            L1Diccionarios->setEnabled(false);
        }
    } catch (const ErroExecucion&) {
        p_.Servizo->MsgBox(QStringLiteral("Non se pode eliminar o dicionario"),
                           EstiloMsgBox::vbInformation, kTitulo);
    }
}

void Form4Opcions::CrearControis() {
    PorLetraOrixinal(this);
    Frame2 = CrearControl<QGroupBox>(this, "Frame2", QStringLiteral("Niveis de suxestións"),
                                     {120, 120, 4572, 1452}, 3);
    Check4Sux1 = CrearControl<QRadioButton>(
        Frame2, "Check4Sux1", QStringLiteral("Suxestións complexas"), {120, 240, 1932, 432}, 5);
    Check4Sux2 = CrearControl<QRadioButton>(
        Frame2, "Check4Sux2", QStringLiteral("Suxestións simples"), {120, 720, 1812, 192}, 6);
    Check4Sux3 = CrearControl<QRadioButton>(Frame2, "Check4Sux3", QStringLiteral("Sen suxestións"),
                                            {120, 1080, 1812, 252}, 7);
    Frame4 = CrearControl<QGroupBox>(Frame2, "Frame4", QStringLiteral("Explicacións"),
                                     {2280, 240, 2172, 1092}, 11);
    Label4Explic = CrearControl<QLabel>(Frame4, "Label4Explic", {}, {120, 240, 1932, 732}, 12);
    Label4Explic->setWordWrap(true);
    Label4Explic->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Frame1 = CrearControl<QGroupBox>(this, "Frame1", QStringLiteral("Dicionarios externos"),
                                     {120, 1680, 4572, 1815}, 0);
    L1Diccionarios =
        CrearControl<QListWidget>(Frame1, "L1Diccionarios", {}, {240, 360, 1812, 1185}, 4);
    L1Diccionarios->setSortingEnabled(false);
    Bot1Agregar = CrearControl<QPushButton>(Frame1, "Bot1Agregar", QStringLiteral("&Engadir"),
                                            {2760, 480, 1212, 375}, 2);
    Bot1Eliminar = CrearControl<QPushButton>(Frame1, "Bot1Eliminar", QStringLiteral("E&liminar"),
                                             {2760, 1200, 1212, 375}, 1);

    Bot4Mais = CrearControl<QPushButton>(this, "Bot4Mais", QStringLiteral("&Dicionario >>"),
                                         {360, 3600, 1212, 372}, 10);
    Bot4Pechar = CrearControl<QPushButton>(this, "Bot4Pechar", QStringLiteral("&Aceptar"),
                                           {2880, 3600, 1212, 372}, 8);

    Frame3 = CrearControl<QGroupBox>(this, "Frame3", QStringLiteral("Dicionario do usuario"),
                                     {120, 4200, 4572, 2295}, 9);
    Label1 = CrearControl<QLabel>(Frame3, "Label1", QStringLiteral("Atopar/ Engadir a palabra:"),
                                  {240, 360, 1932, 252}, 17);
    Text4Engadir = CrearControl<QLineEdit>(Frame3, "Text4Engadir", {}, {2280, 360, 2052, 288}, 14);
    List4DicPersoal =
        CrearControl<QListWidget>(Frame3, "List4DicPersoal", {}, {2280, 840, 2052, 1230}, 13);
    List4DicPersoal->setSortingEnabled(true);
    List4DicPersoal->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Bot4ElimDic = CrearControl<QPushButton>(Frame3, "Bot4ElimDic", QStringLiteral("&Suprimir"),
                                            {720, 840, 1212, 372}, 15);
    Bot4EngadirDic = CrearControl<QPushButton>(Frame3, "Bot4EngadirDic", QStringLiteral("Engadir"),
                                               {720, 1440, 1212, 372}, 16);

    for (QPushButton* b : findChildren<QPushButton*>()) {
        b->setAutoDefault(false);
    }
    AxustarTitulos(this);
    // Every explanation that the label may show, the opening's own included.
    AxustarTextoEnvolvido(
        Label4Explic,
        {ExplicacionSimples, ExplicacionComplexas,
         QStringLiteral("Non ofrece suxestións, funciona só como detector de erros."),
         QStringLiteral("Non xera suxestións, funcionando só como detector de erros.")});
    OrdenarTabulacion(this);
}
