// tolvek-base SOURCE.sql FILE.lqd [TABLE=ROWS.tsv ...]: builds a protected
// database file from SQL text, then loads generated rows into the named tables,
// with the password setting (TOLVEK_CONTRASINAL, else tolvek.conf beside this
// program). Exit status: 0 built, 1 failed, 2 wrong arguments.

#include "platform/ErroExecucion.h"
#include "platform/dao/ConstruirBase.h"
#include "platform/dao/Contrasinal.h"
#include "platform/dao/ErrosDao.h"

#include <QCoreApplication>
#include <QTextStream>

// Checks the arguments, then hands the source, the destination, the password read for this
// program's folder and the table loads to ConstruirBase, and turns its errors into one line on
// standard error. Each argument after the second is split at its last '=', so "a=b=c" loads file
// "c" into table "a=b". An argument with no '=' or with '=' first (lastIndexOf gives -1 or 0)
// empties the list; its size then differs from the argument count minus three, and the usage line
// is printed. An SQL error names the source when it carries no file of its own.
int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    QTextStream erros(stderr);
    const QStringList argumentos = QCoreApplication::arguments();
    std::vector<CargaTaboa> cargas;
    for (qsizetype i = 3; i < argumentos.size(); ++i) {
        const qsizetype igual = argumentos[i].lastIndexOf(QLatin1Char('='));
        if (igual <= 0) {
            cargas.clear();
            break;
        }
        cargas.push_back({argumentos[i].left(igual), argumentos[i].mid(igual + 1)});
    }
    if (argumentos.size() < 3 || cargas.size() != static_cast<size_t>(argumentos.size() - 3)) {
        erros << "Uso: tolvek-base FONTE.sql FICHEIRO.lqd [TABOA=FILAS.tsv ...]\n";
        return 2;
    }
    const QString& fonte = argumentos[1];
    const QString& destino = argumentos[2];
    try {
        ConstruirBase(fonte, destino, LerContrasinal(QCoreApplication::applicationDirPath()),
                      cargas);
    } catch (const ErroFonteSql& erro) {
        erros << (erro.Ficheiro().isEmpty() ? fonte : erro.Ficheiro()) << ':' << erro.Linha()
              << ": " << erro.Mensaxe() << '\n';
        return 1;
    } catch (const ErroExecucion& erro) {
        switch (erro.Numero()) {
            case dao::ErroFicheiroXaExiste:
                erros << "tolvek-base: " << destino << " xa existe; non se sobrescribe\n";
                break;
            case dao::ErroFicheiroNonAtopado:
                erros << "tolvek-base: " << erro.Descricion() << '\n';
                break;
            case dao::ErroContrasinal:
                erros << "tolvek-base: falta un contrasinal válido (TOLVEK_CONTRASINAL ou "
                         "contrasinal= en tolvek.conf)\n";
                break;
            default:
                erros << "tolvek-base: " << destino << ": " << erro.Descricion() << '\n';
        }
        return 1;
    }
    return 0;
}
