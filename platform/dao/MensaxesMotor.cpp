/*
 * Turns a failure of the SQLite engine into a Galician message. MensaxeMotor tries each known
 * English text in list order against the engine's whole message, and the first pattern that
 * matches fills its Galician model through Encher, which cuts each capture at its first line
 * break. A message that matches none falls back to a fixed text chosen by the primary part of the
 * result code.
 */
#include "platform/dao/MensaxesMotor.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QRegularExpression>
#include <algorithm>
#include <vector>

namespace dao {

namespace {

// An English text of the engine and its Galician form; %1, %2, %3 take the
// pattern's captures.
struct TextoSabido {
    QRegularExpression Patron;
    QString Galego;
};

// Built once, on the first call, and shared by every later call. Each pattern is anchored at both
// ends, so it must match the whole message. DotMatchesEverythingOption lets a capture run across
// line breaks.
const std::vector<TextoSabido>& TextosSabidos() {
    const auto texto = [](const char* patron, const char* galego) {
        return TextoSabido{
            QRegularExpression(QLatin1Char('^') + QString::fromUtf8(patron) + QLatin1Char('$'),
                               QRegularExpression::DotMatchesEverythingOption),
            QString::fromUtf8(galego)};
    };
    // Order matters because MensaxeMotor takes the first match. The pattern for a token of only
    // spaces, or none, must come before the general near pattern; otherwise such a message would
    // give an empty quote instead of the unfinished-statement text.
    static const std::vector<TextoSabido> textos = {
        texto(R"re(near "\s*": syntax error)re", "sentenza sen rematar"),
        texto(R"re(near "(.*)": syntax error)re", "erro de sintaxe preto de «%1»"),
        texto(R"re(unrecognized token: "(.*)")re", "elemento non recoñecido: «%1»"),
        texto(R"re(no such table: (.*))re", "non existe a táboa «%1»"),
        texto(R"re(no such column: (.*))re", "non existe a columna «%1»"),
        texto(R"re(no such index: (.*))re", "non existe o índice «%1»"),
        texto(R"re(no such function: (.*))re", "non existe a función «%1»"),
        texto(R"re(no such collation sequence: (.*))re", "non existe a colación «%1»"),
        texto(R"re(table (.*) has (\d+) columns but (\d+) values were supplied)re",
              "a táboa «%1» ten %2 columnas, pero déronse %3 valores"),
        texto(R"re((\d+) values for (\d+) columns)re", "%1 valores para %2 columnas"),
        texto(R"re(table (.*) has no column named (.*))re", "a táboa «%1» non ten a columna «%2»"),
        texto(R"re(table (.*) already exists)re", "a táboa «%1» xa existe"),
        texto(R"re(index (.*) already exists)re", "o índice «%1» xa existe"),
        texto(R"re(there is already (?:a table named|an index named|another table or index )re"
              R"re(with this name:) (.*))re",
              "xa hai unha táboa ou un índice chamado «%1»"),
        texto(R"re(duplicate column name: (.*))re", "columna repetida: «%1»"),
        texto(R"re(wrong number of arguments to function (.*)\(\))re",
              "número de argumentos incorrecto para a función «%1»"),
        texto(R"re(UNIQUE constraint failed: (.*))re", "valor repetido en «%1», que non os admite"),
        texto(R"re(NOT NULL constraint failed: (.*))re",
              "falta o valor de «%1», que non admite Null"),
        texto(R"re(CHECK constraint failed: (.*))re", "a fila non cumpre a condición «%1»"),
        texto(R"re(FOREIGN KEY constraint failed)re", "referencia a unha fila que non existe"),
        texto(R"re(cannot modify (.*) because it is a view)re",
              "non se pode escribir na vista «%1»"),
        texto(R"re(no such savepoint: (.*))re", "non existe o punto de gardado «%1»"),
        texto(R"re(cannot start a transaction within a transaction)re",
              "a fonte non pode abrir unha transacción propia"),
        texto(R"re(cannot (VACUUM|ATTACH|DETACH) .*within .*transaction)re",
              "a fonte non pode usar %1, pois corre nunha soa transacción"),
    };
    return textos;
}

// An extended result code keeps its primary code in its low byte.
constexpr int MascaraCodigoPrimario = 0xff;

// The Galician text for a result code whose English text is not known.
QString MensaxeCodigo(int codigo) {
    // Masking keeps the primary code, so an extended code lands on its family:
    // SQLITE_CONSTRAINT_UNIQUE is 2067, and 2067 & 0xff = 19, which is SQLITE_CONSTRAINT.
    switch (codigo & MascaraCodigoPrimario) {
        case SQLITE_CONSTRAINT:
            return QStringLiteral("a fila non cumpre unha restrición da táboa");
        case SQLITE_MISMATCH:
            return QStringLiteral("o valor non é do tipo da columna");
        case SQLITE_TOOBIG:
            return QStringLiteral("texto ou valor demasiado grande");
        case SQLITE_NOMEM:
            return QStringLiteral("non hai memoria abonda");
        case SQLITE_FULL:
            return QStringLiteral("o disco está cheo");
        case SQLITE_IOERR:
            return QStringLiteral("erro de disco ao escribir a base");
        case SQLITE_INTERRUPT:
            return QStringLiteral("a fonte supera o límite de pasos");
        case SQLITE_AUTH:
            return QStringLiteral("operación non permitida");
        default:
            // The text shows the code as given, extended part included, not the masked value.
            return QStringLiteral("o motor de datos rexeita a sentenza (código %1)").arg(codigo);
    }
}

// A captured text up to its first line break: an unclosed quote makes the
// engine name the whole rest of the source as one token.
QString PrimeiraLinha(const QString& capturado) {
    // Either kind of line break ends the text, so a CRLF source is cut at its CR.
    const auto salto = std::find_if(capturado.begin(), capturado.end(), [](QChar c) {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
    // With no break the capture is returned whole. Otherwise only the part before the break is
    // kept, and an ellipsis shows that text was dropped.
    return salto == capturado.end()
               ? capturado
               : capturado.left(salto - capturado.begin()) + QStringLiteral("…");
}

// The model with %N replaced by capture N, in one pass, so a name that holds
// "%2" is not read as a place to fill.
QString Encher(const QString& modelo, const QRegularExpressionMatch& partes) {
    QString saida;
    for (qsizetype i = 0; i < modelo.size(); ++i) {
        // Only one digit is read after %, so a model has at most nine places. A % that is not
        // followed by a digit, or that ends the model, is copied as it stands.
        if (modelo[i] == QLatin1Char('%') && i + 1 < modelo.size() && modelo[i + 1].isDigit()) {
            // The pre-increment steps past the digit so that it is not copied too. The inserted
            // capture is never scanned again.
            saida += PrimeiraLinha(partes.captured(modelo[++i].digitValue()));
        } else {
            saida += modelo[i];
        }
    }
    return saida;
}

}  // namespace

QString MensaxeMotor(int codigo, const QString& textoMotor) {
    for (const TextoSabido& texto : TextosSabidos()) {
        const QRegularExpressionMatch partes = texto.Patron.match(textoMotor);
        if (partes.hasMatch()) {
            return Encher(texto.Galego, partes);
        }
    }
    return MensaxeCodigo(codigo);
}

}  // namespace dao
