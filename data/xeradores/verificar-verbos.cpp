// verificar-verbos DICIONARIO.lex FORMAS.tsv EXCEPCIONS.txt SELO
// verificar-verbos --xemelgos ... (the accent-twin check, VerificarXemelgos.h)
//
// Asks the speller library about every verb form without clitics that the
// generated verb tables declare valid (first field of each line of FORMAS.tsv)
// and fails when it refuses one that the list of known exceptions does not
// name. Writes SELO (a stamp the database build depends on) only on success.
// Exit status: 0 checked, 1 a refused form or an unreadable file, 2 wrong arguments.
//
// The exceptions file holds one form a line, "*" standing for any text; a "#"
// begins a comment.

#include "data/xeradores/VerificarXemelgos.h"
#include "speller/libortcli.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringEncoder>
#include <QTextStream>

int main(int argc, char** argv) {
    QCoreApplication aplicacion(argc, argv);
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    QStringList argumentos = QCoreApplication::arguments();
    if (argumentos.size() > 1 && argumentos[1] == QLatin1String("--xemelgos")) {
        argumentos.removeAt(1);
        return VerificarXemelgos(argumentos);
    }
    if (argumentos.size() != 5) {
        erros << "Uso: verificar-verbos DICIONARIO.lex FORMAS.tsv EXCEPCIONS.txt SELO\n";
        return 2;
    }
    QByteArray lex = QFile::encodeName(argumentos[1]);
    if (SpellInit(lex.data()) != OrtcliFeito) {
        erros << "verificar-verbos: o corrector non carga " << argumentos[1] << '\n';
        return 1;
    }
    QFile formas(argumentos[2]);
    QFile ficheiroExcepcions(argumentos[3]);
    if (!formas.open(QIODevice::ReadOnly | QIODevice::Text) ||
        !ficheiroExcepcions.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erros << "verificar-verbos: non se pode ler " << argumentos[2] << " ou " << argumentos[3]
              << '\n';
        return 1;
    }
    const auto excepcions = LerExcepcions(ficheiroExcepcions);

    QStringEncoder ansi("Windows-1252");
    long comprobadas = 0;
    long coñecidas = 0;
    QStringList discrepancias;
    while (!formas.atEnd()) {
        const QString liña = QString::fromUtf8(formas.readLine()).trimmed();
        if (liña.isEmpty()) {
            continue;
        }
        const QStringList campos = liña.split(QLatin1Char('\t'));
        const QString& forma = campos[0];
        QByteArray bytes = ansi.encode(forma);
        ++comprobadas;
        if (SpellCheck(bytes.data()) == CodigoSpellCheckCorrecta) {
            continue;
        }
        if (EExcepcion(excepcions, forma)) {
            ++coñecidas;
        } else {
            discrepancias << (campos.size() >= 4
                                  ? forma + QStringLiteral(" (") + campos[1] +
                                        QStringLiteral(" + ") + campos[2] + QStringLiteral(", ") +
                                        campos[3] + QLatin1Char(')')
                                  : forma);
        }
    }
    saida << "verificar-verbos: " << comprobadas
          << " formas verbais sen clíticos comprobadas co corrector; " << coñecidas
          << " rexeitadas das excepcións coñecidas, " << discrepancias.size()
          << " rexeitadas sen explicación\n";
    if (!discrepancias.isEmpty()) {
        for (const QString& d : discrepancias) {
            erros << "  o corrector rexeita " << d << '\n';
        }
        return 1;
    }
    return EscribirSelo(argumentos[4], comprobadas, coñecidas);
}
