// The lexicon generator run as the build runs it, over a small dictionary of
// its own: the rows it writes, what it leaves out, and its loud failure when
// the speller refuses a generated form.

#include "ImprimirQt.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const char* const kAfixos = R"(SET UTF-8
FLAG num
FORBIDDENWORD 5
NEEDAFFIX 666
SFX 10 Y 2
SFX 10 0 s [^lrz] .
SFX 10 0 es [lrz] .
SFX 15 Y 1
SFX 15 o a o .
SFX 20 Y 1
SFX 20 ar amos ar .
REP 7
REP ^ventana$ ventá
REP ^Alemania$ Alemaña
REP ^casa$ fogar
REP ^ventana$ ventá
REP ^mañana$ mañá_cedo
REP ^lentilla$ lente de contacto
REP ^abag avag
)";

const char* const kEntradas =
    "18\n"
    "casa/10 po:substantivo\n"
    "neno/10,15 po:substantivo\n"
    "cantar/20 po:verbo\n"
    "cántar/666,20 st:cantar\n"
    "kxw\n"
    "Ωμέγα po:nome\n"
    "O'Neill po:antropónimo\n"
    "ventá/10 po:substantivo\n"
    "Alemaña po:topónimo\n"
    "lente/10 po:substantivo\n"
    "de po:preposición\n"
    "contacto/10 po:substantivo\n"
    "mañá po:adverbio\n"
    "Lugo po:topónimo\n"
    "Pool po:antropónimo is:ngrama_Pool_Jones\n"
    "Ramos po:antropónimo\n"
    "Ramos po:topónimo\n"
    "Casa po:antropónimo\n";

class XerarLexico : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Escribir("mini.aff", kAfixos);
        Escribir("mini.dic", kEntradas);
        // A base relative to the dictionary file's folder.
        Escribir("vornelt.lex", "# o dicionario\n\nmini\n");
    }
    void Escribir(const QString& nome, const QByteArray& texto) {
        QFile f(dir_.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    QStringList Linhas(const QString& nome) {
        QFile f(dir_.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) {
            return {QStringLiteral("(non existe)")};
        }
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    int Xerar() {
        QProcess proceso;
        proceso.start(QStringLiteral(XERAR_LEXICO),
                      {dir_.filePath("vornelt.lex"), dir_.filePath("principal.tsv"),
                       dir_.filePath("dubidas.tsv")});
        EXPECT_TRUE(proceso.waitForFinished(60000));
        erros_ = QString::fromUtf8(proceso.readAllStandardError());
        return proceso.exitCode();
    }

    QTemporaryDir dir_;
    QString erros_;
};

TEST_F(XerarLexico, EscribeAsFilasQueOCorrectorAcepta) {
    ASSERT_EQ(Xerar(), 0) << erros_.toStdString();
    // The forms of the non-verb entries and the infinitive; no conjugated
    // form, no entry without a part of speech, nothing Windows-1252 cannot
    // hold or the tokenizer would cut, no entry that is only a personal name
    // (a place name of the same spelling stays).
    EXPECT_EQ(Linhas("principal.tsv"),
              QStringList({"casa", "casas", "neno", "nenos", "nena", "cantar", "ventá", "ventás",
                           "Alemaña", "lente", "lentes", "de", "contacto", "contactos", "mañá",
                           "Lugo", "Ramos"}));
    // Whole-word pairs only, the wrong form in lower case, once each; none
    // whose wrong form the speller knows or whose right words it refuses.
    EXPECT_EQ(Linhas("dubidas.tsv"),
              QStringList({"ventana\tventá", "alemania\tAlemaña", "lentilla\tlente de contacto"}));
}

TEST_F(XerarLexico, UnhaFormaQueOCorrectorRexeitaFallaSenEscribirNada) {
    Escribir("mini.dic", QByteArray(kEntradas).replace("18\n", "19\n") + "casas/5\n");
    EXPECT_EQ(Xerar(), 1);
    EXPECT_TRUE(erros_.contains(QStringLiteral("casas"))) << erros_.toStdString();
    EXPECT_FALSE(QFile::exists(dir_.filePath("principal.tsv")));
    EXPECT_FALSE(QFile::exists(dir_.filePath("dubidas.tsv")));
}

TEST_F(XerarLexico, SenDiccionarioFalla) {
    Escribir("vornelt.lex", "non-existe\n");
    EXPECT_EQ(Xerar(), 1);
    EXPECT_FALSE(erros_.isEmpty());
    EXPECT_FALSE(QFile::exists(dir_.filePath("principal.tsv")));
}

}  // namespace
