/*
 * Tests the file helpers. FileCopy must copy a file's bytes to a destination, whether the
 * destination is new or already present, leave it readable and writable by the owner alone, and
 * leave no other file beside it. On a bad source or a missing destination folder it must report a
 * numbered error without creating the destination. PermisoEscritura and PodeSubstituirse are
 * checked against a table of modes set in turn on one file, and one expected result depends on
 * whether the process runs as superuser.
 */
#include "platform/Ficheiros.h"

#include "CartafolProba.h"
#include "ErroProba.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <QDir>
#include <QTemporaryDir>

namespace {

// All nine read, write and execute bits of owner, group and other. It serves as a mask so the
// check after the copy ignores Qt's extra user bits, which mirror one of these triplets.
constexpr QFile::Permissions kPermisosUnix =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::WriteGroup |
    QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
// Mode 0644. It is set on both files before each copy so the test can see the copy drop the group
// and other read bits.
constexpr QFile::Permissions kLexibleParaTodos =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;

TEST(FileCopy, CopiaEReemprazaSoParaODonoSenDeixarRestos) {
    QTemporaryDir dir;
    const QString orixe = dir.filePath("orixe.lqd");
    const QString destino = dir.filePath("datos/destino.lqd");
    QDir().mkpath(dir.filePath("datos"));
    const QByteArray contido(200000, 'x');
    // Two rounds. In the first the destination does not exist yet. In the second it holds other
    // bytes, so both creating and replacing are checked.
    for (const QByteArray& antes : {QByteArray(), QByteArray("vello")}) {
        QFile f(orixe);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contido);
        f.close();
        if (!antes.isEmpty()) {
            QFile d(destino);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(antes);
        }
        // In the first round the destination does not exist yet, so this call has nothing to
        // change there.
        QFile::setPermissions(orixe, kLexibleParaTodos);
        QFile::setPermissions(destino, kLexibleParaTodos);
        // The expected 0 is the success case: FileCopy raised no numbered error.
        EXPECT_EQ(NumeroErro([&] { FileCopy(orixe, destino); }), 0);
        EXPECT_EQ(LerFicheiro(destino), contido);
        // Only owner read and write may remain, whatever mode the source or an old destination
        // had. The streamed text tells which round failed.
        EXPECT_EQ(QFile::permissions(destino) & kPermisosUnix, QFile::ReadOwner | QFile::WriteOwner)
            << (antes.isEmpty() ? "nova" : "sobre outra");
        // The destination must be the only file in its folder afterwards, so no temporary or
        // partial file may be left over.
        EXPECT_EQ(QDir(dir.filePath("datos")).entryList(QDir::Files), QStringList{"destino.lqd"});
    }
}

TEST(FileCopy, Fallos) {
    QTemporaryDir dir;
    const QString orixe = dir.filePath("orixe.lqd");
    QFile f(orixe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // A missing source and a folder given as source both give 53. A destination in a folder that
    // does not exist gives 75.
    EXPECT_EQ(NumeroErro([&] { FileCopy(dir.filePath("non.lqd"), dir.filePath("d.lqd")); }), 53);
    EXPECT_EQ(NumeroErro([&] { FileCopy(dir.path(), dir.filePath("d.lqd")); }), 53);
    EXPECT_EQ(NumeroErro([&] { FileCopy(orixe, dir.filePath("non/d.lqd")); }), 75);
    // None of the failing calls may leave a destination file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("d.lqd")));
}

// The superuser may write any file, but one without a write bit is read-only
// for it too; a missing file may always be replaced.
TEST(PermisoEscritura, SenBitDeEscrituraESoDeLecturaParaTodos) {
    QTemporaryDir dir;
    // Only the 0466 case depends on this, because the superuser is not stopped by the owner's
    // missing write bit when others have one.
    const bool superusuario = ::geteuid() == 0;
    const struct {
        const char* Caso;
        QFile::Permissions Permisos;
        Escritura Esperada;
    } casos[] = {
        {"0644", kLexibleParaTodos, Escritura::Permitida},
        {"0600", QFile::ReadOwner | QFile::WriteOwner, Escritura::Permitida},
        {"0200", QFile::WriteOwner, Escritura::Permitida},
        {"0444", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, Escritura::SoLectura},
        {"0400", QFile::ReadOwner, Escritura::SoLectura},
        {"0000", {}, Escritura::SoLectura},
        // Only others may write it: the owner may not, the superuser may.
        {"0466",
         QFile::ReadOwner | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther |
             QFile::WriteOther,
         superusuario ? Escritura::Permitida : Escritura::SenPermiso},
    };
    const QString ruta = dir.filePath("f.txt");
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // One file is reused for every case. ASSERT stops the loop if a mode cannot be set, so no
    // later case runs on a wrong mode.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ASSERT_TRUE(QFile::setPermissions(ruta, c.Permisos));
        EXPECT_EQ(PermisoEscritura(ruta), c.Esperada);
        // PodeSubstituirse must agree with PermisoEscritura: true only for Permitida, false for
        // both SoLectura and SenPermiso.
        EXPECT_EQ(PodeSubstituirse(ruta), c.Esperada == Escritura::Permitida);
    }
    EXPECT_TRUE(PodeSubstituirse(dir.filePath("non.txt")));
}

}  // namespace
