// verificar-verbos --xemelgos DICIONARIO.lex VOLGA.lqd CARTAFOL_CONF CLITICAS.tsv
//     EXCEPCIONS.txt SELO
//
// The accent-twin check of the verb rows, over the built database. For every
// string of CLITICAS.tsv ("string<TAB>kind": "c" a root with an ending with
// clitics, "g" a root with an ending of the older spelling written without
// its hyphen) that the speller library refuses, the accent twins (the string
// with one written accent added, removed or moved) go to the speller; when it
// accepts one and the verb-form check accepts the string, the string is almost
// surely misspelt. Fails on any such string that EXCEPCIONS.txt does not list;
// writes SELO only on success. Exit status: 0 checked, 1 unlisted strings or
// an unreadable file, 2 wrong arguments.
//
// The exceptions file holds one string a line, "*" standing for any text,
// each with its reason in a comment ("#" begins one).

#include "data/xeradores/VerificarXemelgos.h"

#include "checking/BaseLexica.h"
#include "estado/ModSuxestions.h"
#include "platform/Servizos.h"
#include "platform/dao/Contrasinal.h"
#include "speller/libortcli.h"
#include "verbs/ModTratVerbos.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdlib>

namespace {

const QString Acentuadas = QStringLiteral("áéíóú");
const QString Simples = QStringLiteral("aeiou");

// A failure of the verb check would end the program: here it ends the check.
class ServizosVerificacion : public ServizosQt {
  public:
    int MsgBox(const QString& texto, int, const QString&) override {
        QTextStream(stderr) << "verificar-verbos: " << texto << '\n';
        std::exit(1);
    }
    [[noreturn]] void End() override { std::exit(1); }
};

// The string with one written accent added (when it has none), removed, or
// moved to another vowel.
QStringList Xemelgos(const QString& forma) {
    QStringList xemelgos;
    QList<qsizetype> acentos;
    QList<qsizetype> vogais;
    for (qsizetype i = 0; i < forma.size(); ++i) {
        if (Acentuadas.contains(forma[i])) {
            acentos << i;
        } else if (Simples.contains(forma[i])) {
            vogais << i;
        }
    }
    auto conAcento = [](QString s, qsizetype i) {
        s[i] = Acentuadas[Simples.indexOf(s[i])];
        return s;
    };
    if (acentos.isEmpty()) {
        for (qsizetype i : vogais) {
            xemelgos << conAcento(forma, i);
        }
    }
    for (qsizetype a : acentos) {
        QString sen = forma;
        sen[a] = Simples[Acentuadas.indexOf(forma[a])];
        xemelgos << sen;
        for (qsizetype i : vogais) {
            xemelgos << conAcento(sen, i);
        }
    }
    return xemelgos;
}

struct Contas {
    long Comprobadas = 0;
    long Rexeitadas = 0;  // by the speller
    long ConXemelgo = 0;  // refused, with a twin that the speller accepts
    long Atopadas = 0;    // and accepted by the verb-form check
    long Coñecidas = 0;   // listed in the exceptions file
};

}  // namespace

std::vector<QRegularExpression> LerExcepcions(QFile& ficheiro) {
    std::vector<QRegularExpression> resultado;
    QTextStream entrada(&ficheiro);
    while (!entrada.atEnd()) {
        const QString liña = entrada.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (!liña.isEmpty()) {
            resultado.emplace_back(QRegularExpression::fromWildcard(liña, Qt::CaseSensitive));
        }
    }
    return resultado;
}

bool EExcepcion(const std::vector<QRegularExpression>& excepcions, const QString& forma) {
    for (const auto& patron : excepcions) {
        if (patron.match(forma).hasMatch()) {
            return true;
        }
    }
    return false;
}

int VerificarXemelgos(const QStringList& argumentos) {
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    if (argumentos.size() != 7) {
        erros << "Uso: verificar-verbos --xemelgos DICIONARIO.lex VOLGA.lqd CARTAFOL_CONF "
                 "CLITICAS.tsv EXCEPCIONS.txt SELO\n";
        return 2;
    }
    QByteArray lex = QFile::encodeName(argumentos[1]);
    if (SpellInit(lex.data()) != OrtcliFeito) {
        erros << "verificar-verbos: o corrector non carga " << argumentos[1] << '\n';
        return 1;
    }
    QTemporaryDir cartafol;
    QFile cliticas(argumentos[4]);
    QFile ficheiroExcepcions(argumentos[5]);
    if (!cartafol.isValid() ||
        !QFile::copy(argumentos[2], cartafol.filePath(QStringLiteral("volga.lqd"))) ||
        !cliticas.open(QIODevice::ReadOnly | QIODevice::Text) ||
        !ficheiroExcepcions.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erros << "verificar-verbos: non se pode ler " << argumentos[2] << ", " << argumentos[4]
              << " ou " << argumentos[5] << '\n';
        return 1;
    }
    const auto excepcions = LerExcepcions(ficheiroExcepcions);

    ServizosVerificacion servizos;
    Programa p;
    p.Servizo = &servizos;
    p.Rutas[1] = cartafol.path();
    p.Contrasinal = LerContrasinalConf(argumentos[3]);
    AbrirBaseLexica(p);
    // Corrections from the doubt tables never accept a word.
    p.NivelSuxestions = NivelSuxestionsSimples;

    QStringEncoder ansi("Windows-1252");
    auto aceptada = [&ansi](const QString& forma) {
        QByteArray bytes = ansi.encode(forma);
        return SpellCheck(bytes.data()) == CodigoSpellCheckCorrecta;
    };
    Contas actuais;
    Contas antigas;
    QStringList sen_explicacion;
    while (!cliticas.atEnd()) {
        const QStringList campos =
            QString::fromUtf8(cliticas.readLine()).trimmed().split(QLatin1Char('\t'));
        if (campos.size() != 2) {
            continue;
        }
        const QString& forma = campos[0];
        Contas& contas = campos[1] == QLatin1String("g") ? antigas : actuais;
        ++contas.Comprobadas;
        if (aceptada(forma)) {
            continue;
        }
        ++contas.Rexeitadas;
        QString xemelgo;
        for (const QString& x : Xemelgos(forma)) {
            if (aceptada(x)) {
                xemelgo = x;
                break;
            }
        }
        if (xemelgo.isEmpty()) {
            continue;
        }
        ++contas.ConXemelgo;
        BaleirarSuxestions(p);
        if (!ComprobarFormaVerbal(p, forma)) {
            continue;
        }
        ++contas.Atopadas;
        if (EExcepcion(excepcions, forma)) {
            ++contas.Coñecidas;
        } else {
            sen_explicacion << forma + QStringLiteral(" (") + xemelgo + QLatin1Char(')');
        }
    }
    CerrarBasesDatos(p);

    for (const auto& [nome, c] :
         {std::pair{"con clíticos", actuais}, std::pair{"da escrita antiga sen guión", antigas}}) {
        saida << "verificar-verbos: " << c.Comprobadas << " formas " << nome << "; " << c.Rexeitadas
              << " rexeitadas polo corrector, " << c.ConXemelgo
              << " cun xemelgo de acento que acepta, " << c.Atopadas
              << " aceptadas pola análise verbal (" << c.Coñecidas << " nas excepcións)\n";
    }
    if (!sen_explicacion.isEmpty()) {
        saida << "verificar-verbos: " << sen_explicacion.size() << " aceptadas sen explicación\n";
        for (const QString& s : sen_explicacion) {
            erros << "  a análise verbal acepta " << s << '\n';
        }
        return 1;
    }
    return EscribirSelo(argumentos[6], actuais.Atopadas, antigas.Atopadas);
}

int EscribirSelo(const QString& ruta, qsizetype primeiro, qsizetype segundo) {
    QFile selo(ruta);
    if (!selo.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        QTextStream(stderr) << "verificar-verbos: non se pode escribir " << ruta << '\n';
        return 1;
    }
    QTextStream(&selo) << primeiro << ' ' << segundo << '\n';
    return 0;
}
