// verificar-verbos --xemelgos [--todas-as-raices[=CONXUGACIONS]] [--achados=FICHEIRO]
//     DICIONARIO.lex VOLGA.lqd CARTAFOL_CONF CLITICAS.tsv EXCEPCIONS.txt SELO
//
// The accent-twin check of the verb rows, over the built database. It judges
// the strings of CLITICAS.tsv ("string<TAB>kind": "c" a root with an ending
// with clitics, "g" a root with an ending of the older spelling written
// without its hyphen), and with --todas-as-raices every string of every root
// (CadeasXemelgos.h), or of the roots of the conjugations whose codes follow
// "=". A string that the verb-form check accepts and the speller library
// refuses while it accepts one of its accent twins (the string with one
// written accent added, removed or moved) is almost surely misspelt. Prints
// the counts, and those of such findings by class; fails on any finding that
// EXCEPCIONS.txt does not list; writes SELO only on success. --achados writes
// every finding to FICHEIRO, one a line: string, twin, root + ending, class,
// whether it is listed. Exit status: 0 checked, 1 unlisted strings or an
// unreadable file, 2 wrong arguments.
//
// The exceptions file holds one string a line, "*" standing for any text,
// each with its reason in a comment ("#" begins one).

#include "data/xeradores/VerificarXemelgos.h"

#include "data/xeradores/CadeasXemelgos.h"

#include "checking/BaseLexica.h"
#include "estado/ModSuxestions.h"
#include "platform/Servizos.h"
#include "platform/dao/Contrasinal.h"
#include "speller/libortcli.h"
#include "verbs/ModTratVerbos.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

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

bool Aceptada(QStringEncoder& ansi, const QString& forma) {
    QByteArray bytes = ansi.encode(forma);
    return SpellCheck(bytes.data()) == CodigoSpellCheckCorrecta;
}

// What a string came to. The verb check goes first: it refuses most strings,
// and costs far less than the speller. From PrimeiroXemelgo on, the place in
// Xemelgos(forma) of the first twin that the speller accepts.
enum Veredicto : uint8_t {
    RexeitadaPolaAnalise,
    AceptadaPoloCorrector,
    SenXemelgo,
    PrimeiroXemelgo,
};

uint8_t Xulgar(Programa& p, QStringEncoder& ansi, const QString& forma) {
    BaleirarSuxestions(p);
    if (!ComprobarFormaVerbal(p, forma)) {
        return RexeitadaPolaAnalise;
    }
    if (Aceptada(ansi, forma)) {
        return AceptadaPoloCorrector;
    }
    const QStringList xemelgos = Xemelgos(forma);
    const qsizetype maximo = std::min<qsizetype>(xemelgos.size(), UINT8_MAX - PrimeiroXemelgo + 1);
    for (qsizetype i = 0; i < maximo; ++i) {
        if (Aceptada(ansi, xemelgos[i])) {
            return static_cast<uint8_t>(PrimeiroXemelgo + i);
        }
    }
    return SenXemelgo;
}

// Opens a copy of the database in a folder of its own: the checker opens it
// exclusively. False when the copy cannot be made.
bool AbrirCopia(Programa& p, Servizos& servizos, const QString& volga, const QString& cartafol,
                const QString& conf) {
    if (!QDir().mkpath(cartafol) ||
        !QFile::copy(volga, QDir(cartafol).filePath(QStringLiteral("volga.lqd")))) {
        return false;
    }
    p.Servizo = &servizos;
    p.Rutas[1] = cartafol;
    p.Contrasinal = LerContrasinalConf(conf);
    AbrirBaseLexica(p);
    // Corrections from the doubt tables never accept a word.
    p.NivelSuxestions = NivelSuxestionsSimples;
    return true;
}

struct Entrada {
    QString Volga;
    QString Cartafol;  // for the copies of the database
    QString Conf;
};

// One process of XulgarEnParalelo: the strings parte, parte + partes, ...
[[noreturn]] void XulgarParte(const CadeasXemelgos& cadeas, uint8_t* veredictos, std::size_t parte,
                              std::size_t partes, const Entrada& entrada) {
    ServizosVerificacion servizos;
    Programa p;
    if (!AbrirCopia(p, servizos, entrada.Volga,
                    QDir(entrada.Cartafol).filePath(QString::number(parte)), entrada.Conf)) {
        QTextStream(stderr) << "verificar-verbos: non se pode copiar " << entrada.Volga << '\n';
        _exit(1);
    }
    QStringEncoder ansi("Windows-1252");
    for (std::size_t i = parte; i < cadeas.Cadeas.size(); i += partes) {
        veredictos[i] = Xulgar(p, ansi, cadeas.Forma(cadeas.Cadeas[i]));
    }
    CerrarBasesDatos(p);
    _exit(0);
}

// The verdict of every string, judged in as many processes as the machine has
// cores: the speller library holds one dictionary a process, loaded here
// before the processes start so that they share it. Nothing when one failed.
std::optional<std::vector<uint8_t>> XulgarEnParalelo(const CadeasXemelgos& cadeas,
                                                     const Entrada& entrada) {
    QStringEncoder ansi("Windows-1252");
    Aceptada(ansi, QStringLiteral("a"));
    const std::size_t tamaño = std::max<std::size_t>(cadeas.Cadeas.size(), 1);
    void* memoria =
        mmap(nullptr, tamaño, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memoria == MAP_FAILED) {
        return std::nullopt;
    }
    auto* veredictos = static_cast<uint8_t*>(memoria);
    const auto partes = static_cast<std::size_t>(std::max(1, QThread::idealThreadCount()));
    std::fflush(nullptr);
    std::vector<pid_t> fillos;
    bool ben = true;
    for (std::size_t parte = 0; parte < partes && ben; ++parte) {
        const pid_t fillo = fork();
        if (fillo == 0) {
            XulgarParte(cadeas, veredictos, parte, partes, entrada);
        }
        ben = fillo > 0;
        if (ben) {
            fillos.push_back(fillo);
        }
    }
    for (pid_t fillo : fillos) {
        int estado = 0;
        ben = waitpid(fillo, &estado, 0) == fillo && WIFEXITED(estado) &&
              WEXITSTATUS(estado) == 0 && ben;
    }
    std::optional<std::vector<uint8_t>> resultado;
    if (ben) {
        resultado.emplace(veredictos, veredictos + cadeas.Cadeas.size());
    }
    munmap(memoria, tamaño);
    return resultado;
}

struct Contas {
    long Comprobadas = 0;
    long Aceptadas = 0;   // by the verb-form check
    long Rexeitadas = 0;  // of those, by the speller
    long Atopadas = 0;    // of those, with a twin that the speller accepts
    long Coñecidas = 0;   // of those, listed in the exceptions file
};

// Findings are counted by the kind of ending, the root's conjugation, the
// ending's tense and whether the root carries a written accent.
using Clase = std::tuple<TipoClitico, QChar, uint8_t, bool>;

QString NomeClase(const Clase& clase) {
    static const std::array<const char*, 14> tempos = {"",
                                                       "presente",
                                                       "copretérito",
                                                       "pretérito",
                                                       "antepretérito",
                                                       "futuro",
                                                       "pospretérito",
                                                       "presente de subxuntivo",
                                                       "pretérito de subxuntivo",
                                                       "infinitivo",
                                                       "futuro de subxuntivo",
                                                       "imperativo",
                                                       "xerundio",
                                                       "participio"};
    const auto& [tipo, conxugacion, tempo, acentuada] = clase;
    QString nome = tipo == TipoClitico::ObxectoDirecto
                       ? QStringLiteral("clítico de obxecto directo")
                   : tipo == TipoClitico::Outro ? QStringLiteral("outro clítico")
                                                : QStringLiteral("escrita antiga sen guión");
    if (conxugacion.isNull()) {
        return nome + QStringLiteral(", sen fila na base que a forme");
    }
    return nome + QStringLiteral(", conxugación ") + conxugacion + QStringLiteral(", ") +
           QString::fromUtf8(tempo < tempos.size() ? tempos[tempo] : "?") +
           (acentuada ? QStringLiteral(", raíz con acento") : QStringLiteral(", raíz sen acento"));
}

struct Opcions {
    // Whether every root of a conjugation is checked, not only those of
    // CLITICAS.tsv.
    std::function<bool(QChar)> TodaARaiz = [](QChar) { return false; };
    QString Achados;
    QStringList Posicionais;
};

std::optional<Opcions> LerOpcions(const QStringList& argumentos) {
    static const QString todas = QStringLiteral("--todas-as-raices");
    static const QString achados = QStringLiteral("--achados=");
    Opcions o;
    for (const QString& a : argumentos.mid(1)) {
        if (a == todas) {
            o.TodaARaiz = [](QChar) { return true; };
        } else if (a.startsWith(todas + u'=') && a.size() > todas.size() + 1) {
            o.TodaARaiz = [codigos = a.mid(todas.size() + 1)](QChar c) {
                return codigos.contains(c);
            };
        } else if (a.startsWith(achados) && a.size() > achados.size()) {
            o.Achados = a.mid(achados.size());
        } else if (a.startsWith(u"--")) {
            return std::nullopt;
        } else {
            o.Posicionais << a;
        }
    }
    if (o.Posicionais.size() != 6) {
        return std::nullopt;
    }
    return o;
}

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
    const auto opcions = LerOpcions(argumentos);
    if (!opcions) {
        erros << "Uso: verificar-verbos --xemelgos [--todas-as-raices[=CONXUGACIONS]] "
                 "[--achados=FICHEIRO] DICIONARIO.lex VOLGA.lqd CARTAFOL_CONF CLITICAS.tsv "
                 "EXCEPCIONS.txt SELO\n";
        return 2;
    }
    const QStringList& posicionais = opcions->Posicionais;
    QByteArray lex = QFile::encodeName(posicionais[0]);
    if (SpellInit(lex.data()) != OrtcliFeito) {
        erros << "verificar-verbos: o corrector non carga " << posicionais[0] << '\n';
        return 1;
    }
    QTemporaryDir cartafol;
    const Entrada entrada{posicionais[1], cartafol.path(), posicionais[2]};
    QFile cliticas(posicionais[3]);
    QFile ficheiroExcepcions(posicionais[4]);
    QFile ficheiroAchados(opcions->Achados);
    if (!cartafol.isValid() || !cliticas.open(QIODevice::ReadOnly | QIODevice::Text) ||
        !ficheiroExcepcions.open(QIODevice::ReadOnly | QIODevice::Text)) {
        erros << "verificar-verbos: non se pode ler " << posicionais[3] << " ou " << posicionais[4]
              << '\n';
        return 1;
    }
    if (!opcions->Achados.isEmpty() &&
        !ficheiroAchados.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        erros << "verificar-verbos: non se pode escribir " << opcions->Achados << '\n';
        return 1;
    }
    const auto excepcions = LerExcepcions(ficheiroExcepcions);
    // "string<TAB>kind": true for the older spelling.
    QHash<QString, bool> listadas;
    while (!cliticas.atEnd()) {
        const QStringList campos =
            QString::fromUtf8(cliticas.readLine()).trimmed().split(QLatin1Char('\t'));
        if (campos.size() == 2) {
            listadas.insert(campos[0], campos[1] == QLatin1String("g"));
        }
    }

    CadeasXemelgos cadeas;
    {
        ServizosVerificacion servizos;
        Programa p;
        if (!AbrirCopia(p, servizos, entrada.Volga, entrada.Cartafol, entrada.Conf)) {
            erros << "verificar-verbos: non se pode ler " << entrada.Volga << '\n';
            return 1;
        }
        cadeas = CadeasDasRaices(p, [&](QChar conxugacion, const QString& forma) {
            return opcions->TodaARaiz(conxugacion) || listadas.contains(forma);
        });
        CerrarBasesDatos(p);
    }
    // The listed strings that no rows of the database make are checked too.
    const std::size_t feitas = cadeas.Cadeas.size();
    for (auto l = listadas.cbegin(); l != listadas.cend(); ++l) {
        if (!cadeas.Contén(l.key(), feitas)) {
            cadeas.Engadir(l.key(), l.value() ? TipoClitico::EscritaAntiga : TipoClitico::Outro);
        }
    }

    const auto veredictos = XulgarEnParalelo(cadeas, entrada);
    if (!veredictos) {
        erros << "verificar-verbos: un proceso da comprobación fallou\n";
        return 1;
    }
    Contas actuais;
    Contas antigas;
    std::map<Clase, Contas> porClase;
    QStringList sen_explicacion;
    QTextStream achados(&ficheiroAchados);
    for (std::size_t i = 0; i < cadeas.Cadeas.size(); ++i) {
        const auto& raiz = cadeas.Raices[cadeas.Cadeas[i].Raiz];
        const auto& desinencia = cadeas.Desinencias[cadeas.Cadeas[i].Desinencia];
        const uint8_t veredicto = (*veredictos)[i];
        Contas& contas = desinencia.Tipo == TipoClitico::EscritaAntiga ? antigas : actuais;
        ++contas.Comprobadas;
        if (veredicto == RexeitadaPolaAnalise) {
            continue;
        }
        ++contas.Aceptadas;
        if (veredicto == AceptadaPoloCorrector) {
            continue;
        }
        ++contas.Rexeitadas;
        if (veredicto == SenXemelgo) {
            continue;
        }
        const Clase clase{desinencia.Tipo, raiz.Conxugacion, desinencia.Tempo, raiz.Acentuada};
        const QString forma = raiz.Texto + desinencia.Texto;
        const QString xemelgo = Xemelgos(forma)[veredicto - PrimeiroXemelgo];
        const bool coñecida = EExcepcion(excepcions, forma);
        for (Contas* k : {&contas, &porClase[clase]}) {
            ++k->Atopadas;
            k->Coñecidas += coñecida ? 1 : 0;
        }
        if (!coñecida) {
            sen_explicacion << forma + QStringLiteral(" (") + xemelgo + QLatin1Char(')');
        }
        if (ficheiroAchados.isOpen()) {
            achados << forma << '\t' << xemelgo << '\t' << raiz.Texto << " + " << desinencia.Texto
                    << '\t' << NomeClase(clase) << '\t'
                    << (coñecida ? "nas excepcións" : "sen explicación") << '\n';
        }
    }

    for (const auto& [nome, c] :
         {std::pair{"con clíticos", actuais}, std::pair{"da escrita antiga sen guión", antigas}}) {
        saida << "verificar-verbos: " << c.Comprobadas << " formas " << nome << "; " << c.Aceptadas
              << " aceptadas pola análise verbal, " << c.Rexeitadas
              << " delas rexeitadas polo corrector, " << c.Atopadas
              << " cun xemelgo de acento que acepta (" << c.Coñecidas << " nas excepcións)\n";
    }
    saida << "verificar-verbos: achados por clase (nas excepcións):\n";
    for (const auto& [clase, c] : porClase) {
        saida << qSetFieldWidth(8) << c.Atopadas << qSetFieldWidth(0) << " (" << c.Coñecidas << ") "
              << NomeClase(clase) << '\n';
    }
    if (!sen_explicacion.isEmpty()) {
        saida << "verificar-verbos: " << sen_explicacion.size() << " aceptadas sen explicación\n";
        for (const QString& s : sen_explicacion) {
            erros << "  a análise verbal acepta " << s << '\n';
        }
        return 1;
    }
    return EscribirSelo(posicionais[5], actuais.Atopadas, antigas.Atopadas);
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
