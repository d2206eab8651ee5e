/*
 * Parses a text file in regedit's export format into an ordered list of keys, each holding named
 * values, and lets callers set values and write the file back whole. Ler reads line by line,
 * keeping the key being filled, and hands each value to PorValor, which finds the key and value by
 * name without case, so a repeated value line replaces the earlier one in place. Rexistro rereads
 * the file at every RegOpenKeyExA and keeps a copy of the opened key under a new handle in
 * abertas_. RegQueryValueExA and RegCloseKey work only on that copy, so they need an open first
 * and see nothing written to the file afterwards.
 */
#include "platform/RexistroWindows.h"

#include "platform/Ansi.h"
#include "platform/Ficheiros.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstring>
#include <optional>

using namespace RexistroWindows;

namespace {

// Skipped when reading only on an exact match after trimming; Gardar writes it as the first line.
const QString kCabeceira = QStringLiteral("Windows Registry Editor Version 5.00");

bool IguaisSenMaiusculas(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Reads a quoted text starting at pos (on the opening quote); advances pos past
// the closing quote. Only \\ and \" are escapes.
std::optional<QString> LerCadeaEntreComillas(const QString& linea, qsizetype& pos) {
    // The caller must leave pos on the opening quote; anything else is no text at all.
    if (pos >= linea.size() || linea[pos] != QLatin1Char('"')) {
        return std::nullopt;
    }
    QString texto;
    for (++pos; pos < linea.size(); ++pos) {
        const QChar c = linea[pos];
        if (c == QLatin1Char('"')) {
            ++pos;
            return texto;
        }
        // A backslash must be followed by another backslash or a quote: "a\\b" reads as a\b, while
        // "a\n" or a backslash at the end of the line fails the whole text.
        if (c == QLatin1Char('\\')) {
            if (pos + 1 >= linea.size()) {
                return std::nullopt;
            }
            const QChar seguinte = linea[++pos];
            if (seguinte != QLatin1Char('\\') && seguinte != QLatin1Char('"')) {
                return std::nullopt;
            }
            texto.append(seguinte);
        } else {
            texto.append(c);
        }
    }
    // No closing quote before the end of the line.
    return std::nullopt;
}

// Backslashes are doubled before quotes are escaped, so the backslash added for a quote is not
// doubled again: a"b becomes "a\"b", which LerCadeaEntreComillas reads back as a"b.
QString Escapar(const QString& texto) {
    QString saida = texto;
    saida.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    saida.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QLatin1Char('"') + saida + QLatin1Char('"');
}

// "casa" gives 5 bytes, the four characters and the zero that RegQueryValueExA reports as part of
// the size.
QByteArray DatosCadea(const QString& texto) {
    return aAnsi(texto) + QByteArray(1, '\0');
}

// The four bytes are the number in the host's byte order, the same order TextoDatos reads them
// back in.
QByteArray DatosDword(uint32_t numero) {
    QByteArray datos(4, '\0');
    std::memcpy(datos.data(), &numero, 4);
    return datos;
}

std::optional<ValorRexistro> LerDatos(const QString& resto) {
    ValorRexistro valor;
    if (resto.startsWith(QLatin1Char('"'))) {
        qsizetype pos = 0;
        auto texto = LerCadeaEntreComillas(resto, pos);
        // The string must end the line: "x" followed by any other text fails, so the line counts
        // as absent.
        if (!texto || pos != resto.size()) {
            return std::nullopt;
        }
        valor.Tipo = REG_SZ;
        valor.Datos = DatosCadea(*texto);
        return valor;
    }
    if (resto.startsWith(QStringLiteral("dword:"), Qt::CaseInsensitive)) {
        const QString cifras = resto.mid(6);
        bool ok = false;
        const uint numero = cifras.toUInt(&ok, 16);
        // Exactly eight hex digits are required: dword:0000000a is 10, while dword:a is refused.
        if (!ok || cifras.size() != 8) {
            return std::nullopt;
        }
        valor.Tipo = REG_DWORD;
        valor.Datos = DatosDword(numero);
        return valor;
    }
    if (resto.startsWith(QStringLiteral("hex:"), Qt::CaseInsensitive)) {
        valor.Tipo = REG_BINARY;
        const QString lista = resto.mid(4);
        // Empty items are skipped, so "hex:" is a value with no bytes and "01,,02" is two bytes;
        // "100" is refused because it exceeds one byte.
        for (const QString& byte : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const uint b = byte.trimmed().toUInt(&ok, 16);
            if (!ok || b > 0xFF) {
                return std::nullopt;
            }
            valor.Datos.append(static_cast<char>(b));
        }
        return valor;
    }
    // Any other type prefix, such as hex(2):, makes the line absent.
    return std::nullopt;
}

// One value line: @=... or "name"=...
std::optional<ValorRexistro> LerLineaValor(const QString& linea) {
    QString nome;
    qsizetype pos = 0;
    // @ stands for the default value, whose name stays empty; otherwise the name ends at its
    // closing quote.
    if (linea.startsWith(QLatin1Char('@'))) {
        pos = 1;
    } else {
        auto lido = LerCadeaEntreComillas(linea, pos);
        if (!lido) {
            return std::nullopt;
        }
        nome = *lido;
    }
    // The = must follow the name at once; a space before it makes the line absent.
    if (pos >= linea.size() || linea[pos] != QLatin1Char('=')) {
        return std::nullopt;
    }
    auto valor = LerDatos(linea.mid(pos + 1));
    if (valor) {
        valor->Nome = nome;
    }
    return valor;
}

// A REG_DWORD of exactly four bytes is written as dword: with eight lowercase digits; a REG_DWORD
// of any other size, like REG_BINARY, is written as a hex: list and so reads back as REG_BINARY.
QString TextoDatos(const ValorRexistro& valor) {
    if (valor.Tipo == REG_DWORD && valor.Datos.size() == 4) {
        uint32_t numero = 0;
        std::memcpy(&numero, valor.Datos.constData(), 4);
        return QStringLiteral("dword:%1").arg(numero, 8, 16, QLatin1Char('0'));
    }
    if (valor.Tipo == REG_SZ) {
        QByteArray bytes = valor.Datos;
        // Only one terminating zero is dropped before escaping; bytes before it are kept.
        if (bytes.endsWith('\0')) {
            bytes.chop(1);
        }
        return Escapar(deAnsi(bytes));
    }
    QStringList bytes;
    for (char b : valor.Datos) {
        bytes << QStringLiteral("%1").arg(static_cast<unsigned char>(b), 2, 16, QLatin1Char('0'));
    }
    return QStringLiteral("hex:") + bytes.join(QLatin1Char(','));
}

// A read-only file is refused even to a superuser, as a read-only hive would be.
bool EscribiblePoloUsuario(const QString& ruta) {
    // A missing file counts as not writable.
    return QFileInfo::exists(ruta) && PermisoEscritura(ruta) == Escritura::Permitida;
}

}  // namespace

QString RexistroWindows::NomeRaiz(int32_t hKey) {
    static const QStringList nomes = {
        QStringLiteral("HKEY_CLASSES_ROOT"),     QStringLiteral("HKEY_CURRENT_USER"),
        QStringLiteral("HKEY_LOCAL_MACHINE"),    QStringLiteral("HKEY_USERS"),
        QStringLiteral("HKEY_PERFORMANCE_DATA"), QStringLiteral("HKEY_CURRENT_CONFIG"),
        QStringLiteral("HKEY_DYN_DATA"),
    };
    // Going through uint32_t makes the negative int32_t handles positive: 0x80000002 gives index
    // 2, HKEY_LOCAL_MACHINE, while 0 or 1 gives a negative index and 0x80000007 passes the end,
    // both empty.
    const int64_t indice = static_cast<int64_t>(static_cast<uint32_t>(hKey)) - 0x80000000LL;
    if (indice < 0 || indice >= nomes.size()) {
        return {};
    }
    return nomes[static_cast<qsizetype>(indice)];
}

// The default value is found by an empty name; the first match wins.
const ValorRexistro* ChaveRexistro::Buscar(const QString& nome) const {
    auto it = std::find_if(Valores.begin(), Valores.end(), [&](const ValorRexistro& v) {
        return IguaisSenMaiusculas(v.Nome, nome);
    });
    return it == Valores.end() ? nullptr : &*it;
}

FicheiroRexistro FicheiroRexistro::Ler(const QString& ruta) {
    FicheiroRexistro ficheiro;
    QFile f(ruta);
    // A missing or unreadable file yields an empty registry rather than an error.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return ficheiro;
    }
    QTextStream entrada(&f);
    entrada.setEncoding(QStringConverter::Utf8);
    ChaveRexistro* actual = nullptr;
    while (!entrada.atEnd()) {
        const QString linea = entrada.readLine().trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char(';')) || linea == kCabeceira) {
            continue;
        }
        if (linea.startsWith(QLatin1Char('['))) {
            // Cleared before any check, so value lines under a rejected section are dropped.
            actual = nullptr;
            const QString ruta = linea.mid(1, linea.size() - 2);
            // Deletion sections ([-...]) and lines without a closing bracket are ignored.
            if (!linea.endsWith(QLatin1Char(']')) || ruta.isEmpty() ||
                ruta.startsWith(QLatin1Char('-'))) {
                continue;
            }
            // The root is the text up to the first backslash and must be one of the seven root
            // names, compared without case.
            const QString raiz = ruta.section(QLatin1Char('\\'), 0, 0);
            bool raizValida = false;
            for (int32_t r = HKEY_CLASSES_ROOT; r <= HKEY_DYN_DATA; ++r) {
                raizValida = raizValida || IguaisSenMaiusculas(NomeRaiz(r), raiz);
            }
            if (!raizValida) {
                continue;
            }
            // A path seen again gets a second entry; its values still go to the first entry
            // through PorValor, and Gardar writes the second one empty.
            ficheiro.chaves_.append({ruta, {}});
            actual = &ficheiro.chaves_.last();
            continue;
        }
        auto valor = LerLineaValor(linea);
        // A parsed value before any accepted section is dropped.
        if (!actual || !valor) {
            continue;
        }
        ficheiro.PorValor(actual->Ruta, *valor);
    }
    return ficheiro;
}

void FicheiroRexistro::PorCadea(const QString& chave, const QString& nome, const QString& valor) {
    PorValor(chave, {nome, REG_SZ, DatosCadea(valor)});
}

void FicheiroRexistro::PorDword(const QString& chave, const QString& nome, uint32_t valor) {
    PorValor(chave, {nome, REG_DWORD, DatosDword(valor)});
}

// Key paths and value names match without case; a replaced value keeps its position and a new key
// or value goes last, so Gardar keeps the file's order.
void FicheiroRexistro::PorValor(const QString& chave, ValorRexistro valor) {
    auto it = std::find_if(chaves_.begin(), chaves_.end(), [&](const ChaveRexistro& c) {
        return IguaisSenMaiusculas(c.Ruta, chave);
    });
    if (it == chaves_.end()) {
        chaves_.append({chave, {}});
        it = chaves_.end() - 1;
    }
    auto existente = std::find_if(
        it->Valores.begin(), it->Valores.end(),
        [&](const ValorRexistro& v) { return IguaisSenMaiusculas(v.Nome, valor.Nome); });
    if (existente != it->Valores.end()) {
        *existente = std::move(valor);
    } else {
        it->Valores.append(std::move(valor));
    }
}

bool FicheiroRexistro::Gardar(const QString& ruta) const {
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves the old file as it was.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) {
        return false;
    }
    QTextStream saida(&f);
    saida.setEncoding(QStringConverter::Utf8);
    saida << kCabeceira << "\n";
    for (const ChaveRexistro& chave : chaves_) {
        saida << "\n[" << chave.Ruta << "]\n";
        for (const ValorRexistro& valor : chave.Valores) {
            saida << (valor.Nome.isEmpty() ? QStringLiteral("@") : Escapar(valor.Nome)) << '='
                  << TextoDatos(valor) << "\n";
        }
    }
    saida.flush();
    return f.commit();
}

// An exact path match, unlike ExisteChave, which also accepts a key that only has keys below it.
const ChaveRexistro* FicheiroRexistro::BuscarChave(const QString& ruta) const {
    auto it = std::find_if(chaves_.begin(), chaves_.end(), [&](const ChaveRexistro& c) {
        return IguaisSenMaiusculas(c.Ruta, ruta);
    });
    return it == chaves_.end() ? nullptr : &*it;
}

bool FicheiroRexistro::ExisteChave(const QString& ruta) const {
    // The trailing backslash keeps "...\Soft" from matching "...\Software".
    const QString prefixo = ruta + QLatin1Char('\\');
    return std::any_of(chaves_.begin(), chaves_.end(), [&](const ChaveRexistro& c) {
        return IguaisSenMaiusculas(c.Ruta, ruta) || c.Ruta.startsWith(prefixo, Qt::CaseInsensitive);
    });
}

Rexistro::Rexistro(QString ruta) : ruta_(std::move(ruta)) {}

long Rexistro::RegOpenKeyExA(int32_t hKey, const QString& subClave, uint32_t /*opcions*/,
                             uint32_t acceso, int32_t* resultado) {
    // The root is checked before the file is read, so an unknown root gives 6 even when the file
    // is missing.
    const QString raiz = NomeRaiz(hKey);
    if (raiz.isEmpty()) {
        return ERROR_INVALID_HANDLE;
    }
    const FicheiroRexistro ficheiro = FicheiroRexistro::Ler(ruta_);
    // An empty subClave opens the root itself, which exists only when some key under it is in the
    // file.
    const QString ruta = subClave.isEmpty() ? raiz : raiz + QLatin1Char('\\') + subClave;
    if (!ficheiro.ExisteChave(ruta)) {
        return ERROR_FILE_NOT_FOUND;
    }
    // Any bit of KEY_ALL_ACCESS outside KEY_READ needs a writable file: KEY_READ alone passes,
    // while KEY_ALL_ACCESS leaves 0xD0026 and needs write permission.
    if ((acceso & ~KEY_READ & KEY_ALL_ACCESS) != 0 && !EscribiblePoloUsuario(ruta_)) {
        return ERROR_ACCESS_DENIED;
    }
    // A key present only as the parent of others is opened as a copy with no values.
    const ChaveRexistro* chave = ficheiro.BuscarChave(ruta);
    // Handles count up from 1 and are never reused within one Rexistro.
    const int32_t manexador = seguinte_++;
    abertas_[manexador] = chave ? *chave : ChaveRexistro{ruta, {}};
    *resultado = manexador;
    return ERROR_SUCCESS;
}

long Rexistro::RegQueryValueExA(int32_t hKey, const QString& nomeValor, uint32_t* tipo, char* datos,
                                uint32_t* tamano) {
    const auto it = abertas_.find(hKey);
    if (it == abertas_.end()) {
        return ERROR_INVALID_HANDLE;
    }
    // The value is looked up in the copy taken when the key was opened.
    const ValorRexistro* valor = it->second.Buscar(nomeValor);
    if (!valor) {
        return ERROR_FILE_NOT_FOUND;
    }
    if (tipo) {
        *tipo = valor->Tipo;
    }
    const auto necesario = static_cast<uint32_t>(valor->Datos.size());
    // tamano must point to a number in every case. "casa" needs 5 bytes: with tamano 4 nothing is
    // copied, tamano becomes 5 and 234 is returned.
    if (datos && *tamano < necesario) {
        *tamano = necesario;
        return ERROR_MORE_DATA;
    }
    if (datos) {
        std::memcpy(datos, valor->Datos.constData(), necesario);
    }
    *tamano = necesario;
    return ERROR_SUCCESS;
}

long Rexistro::RegCloseKey(int32_t hKey) {
    // erase returns how many entries it removed, so an unknown or already closed handle gives 6.
    return abertas_.erase(hKey) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}
