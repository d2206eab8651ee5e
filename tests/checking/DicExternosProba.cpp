/*
 * Tests the external-dictionary list kept in diccionarios.ovk in the program folder, together with
 * the opening of the dictionaries it names. The file is a run of 306-byte records (a status byte,
 * a 255-byte path and a 50-byte name, ANSI and blank-padded), which Rexistro builds. The first
 * fixture checks the round trip of that file: records are read, counted up to 254, looked up by
 * name and written back byte for byte. The second fixture copies a sample database into the data
 * folder and checks what AbrirDicExternos shows and changes, which words BuscarEnDicExternos
 * finds, and what the list widget shows.
 */
#include "checking/ModDicExternos.h"

#include "CartafolProba.h"
#include "platform/Ansi.h"
#include "platform/ErroExecucion.h"

#include <gtest/gtest.h>
#include <QFile>

namespace {

QByteArray Rexistro(uint8_t estado, const QString& ruta, const QString& nome) {
    // leftJustified with truncation pads with blanks or cuts to exactly 255 and 50 bytes, so every
    // record is 1 + 255 + 50 = 306 bytes, even with the one-byte 'ñ' of "Coruña".
    QByteArray bytes(1, static_cast<char>(estado));
    bytes += aAnsi(ruta).leftJustified(255, ' ', true);
    bytes += aAnsi(nome).leftJustified(50, ' ', true);
    return bytes;
}

class ListaDicExternos : public ::testing::Test {
  protected:
    // A fresh "instalacion" folder for each test; both Escribir and RutaListaDicExternos resolve
    // to diccionarios.ovk inside it.
    void SetUp() override { p_.RutaPrograma = sistema_.CrearCartafol("instalacion"); }
    QString Ruta() const { return RutaListaDicExternos(p_); }
    void Escribir(const QByteArray& bytes) {
        sistema_.EscribirFicheiro("instalacion/diccionarios.ovk", bytes);
    }

    CartafolSistemaProba sistema_;
    Programa p_;
};

// With no file, reading creates an empty one and counts zero records, and saving zero records
// keeps the file empty.
TEST_F(ListaDicExternos, SenFicheiroCreaoBaleiro) {
    LerDicExternos(p_);
    EXPECT_EQ(p_.NumDicExternos, 0);
    EXPECT_TRUE(QFile::exists(Ruta()));
    GardarDicExternos(p_);
    EXPECT_EQ(LerFicheiro(Ruta()), QByteArray());
}

TEST_F(ListaDicExternos, TresRexistrosEUnAnacoSeConservanByteABbyte) {
    QByteArray bytes = Rexistro(1, "C:\\Termos\\a.lqd", "a.lqd") +
                       Rexistro(0, "C:\\Termos\\Coruña.lqd", "Coruña.lqd") + Rexistro(2, "", "");
    // A 100-byte tail shorter than a record, filled with i*7 (wrapping as char). The read count
    // ignores it, yet saving must write it back unchanged.
    QByteArray anaco(100, '\0');
    for (int i = 0; i < anaco.size(); ++i) {
        anaco[i] = static_cast<char>(i * 7);
    }
    bytes += anaco;
    ASSERT_EQ(bytes.size(), 306 * 3 + 100);
    Escribir(bytes);

    LerDicExternos(p_);
    ASSERT_EQ(p_.NumDicExternos, 3);
    // Entries are indexed from 1. Status byte 1 reads as EstadoDicActivo and 2 as EstadoDicLibre,
    // and the name keeps its full 50-character padding.
    EXPECT_EQ(p_.DicExternos[1].Estado, EstadoDicActivo);
    EXPECT_EQ(p_.DicExternos[2].Nome.trimmed(), "Coruña.lqd");
    EXPECT_EQ(p_.DicExternos[2].Nome.size(), 50);
    EXPECT_EQ(p_.DicExternos[3].Estado, EstadoDicLibre);

    GardarDicExternos(p_);
    EXPECT_EQ(LerFicheiro(Ruta()), bytes);
}

// 254 records are accepted; a 255th makes LerDicExternos throw run-time error 6.
TEST_F(ListaDicExternos, MaisDe254RexistrosDesborda) {
    QByteArray bytes;
    for (int i = 0; i < 254; ++i) {
        bytes += Rexistro(0, "", QStringLiteral("d%1.lqd").arg(i));
    }
    Escribir(bytes);
    LerDicExternos(p_);
    EXPECT_EQ(p_.NumDicExternos, 254);

    Escribir(bytes + Rexistro(0, "", "outro.lqd"));
    try {
        LerDicExternos(p_);
        FAIL() << "esperaba o desbordamento";
    } catch (const ErroExecucion& e) {
        EXPECT_EQ(e.Numero(), 6);
    }
}

TEST_F(ListaDicExternos, GardaSoAteNumDicExternosEAliñaONome) {
    Escribir(Rexistro(0, "", "a.lqd") + Rexistro(0, "", "b.lqd"));
    LerDicExternos(p_);
    // Saving writes only records 1 to NumDicExternos over the start of the file, so record 2
    // ("b.lqd") is still in the file from the read. The trimmed name is padded to 50 again, and
    // EstadoDicLibre is written as byte 2.
    p_.NumDicExternos = 1;
    p_.DicExternos[1].Nome = TextoFixo("  novo.lqd", 50).trimmed();
    p_.DicExternos[1].Estado = EstadoDicLibre;
    GardarDicExternos(p_);
    EXPECT_EQ(LerFicheiro(Ruta()), Rexistro(2, "", "novo.lqd") + Rexistro(0, "", "b.lqd"));
}

TEST_F(ListaDicExternos, BuscarIndicePorNomeSenBrancos) {
    Escribir(Rexistro(2, "", "") + Rexistro(1, "", "a.lqd") + Rexistro(0, "", "  b.lqd"));
    LerDicExternos(p_);
    const struct {
        QString Nome;
        int Indice;
    } casos[] = {{"a.lqd", 2}, {"b.lqd ", 3}, {"B.lqd", 0}, {"c.lqd", 0}, {"", 1}};
    for (const auto& c : casos) {
        EXPECT_EQ(BuscarIndiceDicExterno(p_, c.Nome), c.Indice) << c.Nome.toStdString();
    }
}

}  // namespace

#include "ProgramaProba.h"

#include <QListWidget>

namespace {

class DicExternosAbertos : public ::testing::Test {
  protected:
    // The data folder (Rutas[1]) gets termos-exemplo.lqd and a second copy named b.lqd; Lista
    // writes the list file and reads it into the program.
    void SetUp() override {
        proba_.CopiarBase("termos-exemplo.lqd");
        QFile::copy(proba_.P.Rutas[1] + "/termos-exemplo.lqd", proba_.P.Rutas[1] + "/b.lqd");
    }
    void Lista(const QByteArray& bytes) {
        proba_.Sistema.EscribirFicheiro("instalacion/diccionarios.ovk", bytes);
        LerDicExternos(proba_.P);
    }
    ProgramaProba proba_;
};

TEST_F(DicExternosAbertos, OActivoSenFicheiroQuedaLibreCunhaMensaxe) {
    // Three entries: an active one whose file is missing, an inactive b.lqd, and an active entry
    // whose name has leading blanks, which still opens.
    Lista(Rexistro(1, "C:\\x\\perdido.lqd", "perdido.lqd") + Rexistro(0, "C:\\x\\b.lqd", "b.lqd") +
          Rexistro(1, "", "  termos-exemplo.lqd"));
    Programa& p = proba_.P;
    AbrirDicExternos(p);
    ASSERT_EQ(proba_.Servizos.Mensaxes.size(), 1);
    EXPECT_EQ(proba_.Servizos.Mensaxes[0],
              (MensaxeMostrada{"Non se atopa o Diccionario " + TextoFixo("perdido.lqd", 50), 64,
                               "Corvane Tolvek"}));
    // The missing entry becomes free with a blank name. When saved it keeps its path but writes an
    // empty name with status 2.
    EXPECT_EQ(p.DicExternos[1].Estado, EstadoDicLibre);
    EXPECT_EQ(p.DicExternos[1].Nome, QString(50, ' '));
    EXPECT_EQ(p.NumDicExternosActivos, 1);
    EXPECT_EQ(p.BasesDicExternos[2], nullptr);  // inactive: opened, then closed
    EXPECT_NE(p.BasesDicExternos[3], nullptr);

    // Words of the active dictionary only, in any case.
    EXPECT_TRUE(BuscarEnDicExternos(p, "teclado"));
    EXPECT_FALSE(BuscarEnDicExternos(p, "casa"));

    // The list shows only the entries that still have a name, checked when active; filling it
    // leaves the active count unchanged.
    QListWidget lista;
    EncherListaDicExternos(p, &lista);
    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.item(0)->text().trimmed(), "b.lqd");
    EXPECT_EQ(lista.item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(lista.item(1)->text().trimmed(), "termos-exemplo.lqd");
    EXPECT_EQ(lista.item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(p.NumDicExternosActivos, 1);

    GardarDicExternos(p);
    EXPECT_EQ(LerFicheiro(RutaListaDicExternos(p)), Rexistro(2, "C:\\x\\perdido.lqd", "") +
                                                        Rexistro(0, "C:\\x\\b.lqd", "b.lqd") +
                                                        Rexistro(1, "", "termos-exemplo.lqd"));
}

TEST_F(DicExternosAbertos, DousActivosBuscaNoSegundo) {
    Lista(Rexistro(2, "", "") + Rexistro(1, "", "b.lqd") + Rexistro(1, "", "termos-exemplo.lqd"));
    Programa& p = proba_.P;
    // b.lqd loses its words, so only the second active dictionary holds them.
    AbrirDicExternos(p);
    // Deleting every row of the first active dictionary (entry 2) leaves the word only in entry 3.
    // Finding "TECLADO" there shows that the search goes on past the first active dictionary and
    // ignores case.
    p.TaboasDicExternos[2]->MoveFirst();
    while (!p.TaboasDicExternos[2]->EOF_()) {
        p.TaboasDicExternos[2]->Delete();
        p.TaboasDicExternos[2]->MoveNext();
    }
    EXPECT_EQ(p.NumDicExternosActivos, 2);
    EXPECT_TRUE(BuscarEnDicExternos(p, "TECLADO"));
    EXPECT_FALSE(BuscarEnDicExternos(p, "casa"));
}

TEST_F(DicExternosAbertos, SenRexistrosNingunhaPalabra) {
    // An empty list file: no entries, no list items, and no word found.
    Lista(QByteArray());
    AbrirDicExternos(proba_.P);
    QListWidget lista;
    EncherListaDicExternos(proba_.P, &lista);
    EXPECT_EQ(lista.count(), 0);
    EXPECT_FALSE(BuscarEnDicExternos(proba_.P, "teclado"));
}

}  // namespace

namespace {

TEST_F(DicExternosAbertos, NomeQueSaeDoCartafolDeDatosNonSeAbre) {
    QFile::copy(proba_.P.Rutas[1] + "/termos-exemplo.lqd",
                proba_.P.RutaPrograma + "/termos-exemplo.lqd");
    // Names that climb out of the data folder with ".." are not opened, even when the file exists
    // beyond it. Each gives one message and becomes free, leaving no active dictionary.
    Lista(Rexistro(1, "", "../instalacion/termos-exemplo.lqd") + Rexistro(1, "", ".."));
    Programa& p = proba_.P;
    AbrirDicExternos(p);
    EXPECT_EQ(proba_.Servizos.Mensaxes.size(), 2);
    EXPECT_EQ(p.DicExternos[1].Estado, EstadoDicLibre);
    EXPECT_EQ(p.DicExternos[2].Estado, EstadoDicLibre);
    EXPECT_EQ(p.NumDicExternosActivos, 0);
    EXPECT_FALSE(BuscarEnDicExternos(p, "teclado"));
}

}  // namespace
