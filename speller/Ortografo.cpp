#include "speller/Ortografo.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace {

constexpr const char* kAnsi = "CP1252";
constexpr const char* kRutasHost = "UTF-8";
constexpr std::string_view kEspazos = " \t\r";

static_assert(OrtcliLonxitudeMaximaPalabra == MAXWORDLEN - 1,
              "the interface names the engine's own limit");

bool FicheiroLexible(const std::filesystem::path& ruta) {
    std::error_code erro;
    return std::filesystem::is_regular_file(ruta, erro) && std::ifstream(ruta).good();
}

// The first line that is not blank and does not begin with "#", without its
// edge blanks (a line end written on Windows included).
std::optional<std::string> RutaNomeada(std::istream& entrada) {
    std::string linea;
    while (std::getline(entrada, linea)) {
        const auto inicio = linea.find_first_not_of(kEspazos);
        if (inicio == std::string::npos || linea[inicio] == '#') {
            continue;
        }
        return linea.substr(inicio, linea.find_last_not_of(kEspazos) - inicio + 1);
    }
    return std::nullopt;
}

// The arguments of one directive of a Hunspell affix file: the first word
// after it on each line that it begins, in order (the file may begin with a
// UTF-8 byte order mark).
std::vector<std::string> ArgumentosDirectiva(const std::string& ruta, std::string_view directiva) {
    std::ifstream afixos(ruta);
    std::string linea;
    std::vector<std::string> argumentos;
    for (bool primeira = true; std::getline(afixos, linea); primeira = false) {
        if (primeira && linea.starts_with("\xEF\xBB\xBF")) {
            linea.erase(0, 3);
        }
        const std::size_t n = directiva.size();
        if (!linea.starts_with(directiva) || linea.size() <= n ||
            kEspazos.find(linea[n]) == std::string_view::npos) {
            continue;
        }
        const auto inicio = linea.find_first_not_of(kEspazos, n);
        if (inicio != std::string::npos) {
            const auto fin = linea.find_first_of(kEspazos, inicio);
            argumentos.push_back(
                linea.substr(inicio, fin == std::string::npos ? fin : fin - inicio));
        }
    }
    return argumentos;
}

// The encoding that a Hunspell affix file names in its first "SET" line, or
// the engine's own default when it names none.
std::string CodificacionAfixos(const std::string& ruta) {
    const std::vector<std::string> set = ArgumentosDirectiva(ruta, "SET");
    return set.empty() ? "ISO8859-1" : set.front();
}

// The texts of the break points that a Hunspell affix file names (its
// "BREAK" lines after the first, which gives their number), without the marks
// "^" and "$" that tie one to the word's start or end; the engine's own "-"
// when the file names none.
std::vector<std::string> PuntosCorteAfixos(const std::string& ruta) {
    const std::vector<std::string> lineas = ArgumentosDirectiva(ruta, "BREAK");
    if (lineas.empty()) {
        return {"-"};
    }
    std::vector<std::string> puntos;
    for (auto punto = lineas.begin() + 1; punto != lineas.end(); ++punto) {
        std::string_view texto = *punto;
        if (texto.starts_with('^')) {
            texto.remove_prefix(1);
        }
        if (texto.ends_with('$')) {
            texto.remove_suffix(1);
        }
        if (!texto.empty() && std::find(puntos.begin(), puntos.end(), texto) == puntos.end()) {
            puntos.emplace_back(texto);
        }
    }
    return puntos;
}

// How many times the break points stand in the word.
std::size_t ContarPuntosCorte(std::string_view palabra, const std::vector<std::string>& puntos) {
    std::size_t conta = 0;
    for (const std::string& punto : puntos) {
        for (auto pos = palabra.find(punto); pos != std::string_view::npos;
             pos = palabra.find(punto, pos + punto.size())) {
            ++conta;
        }
    }
    return conta;
}

// Lower case over the letters of Windows-1252.
std::string MinusculasAnsi(std::string texto) {
    for (char& c : texto) {
        const auto u = static_cast<unsigned char>(c);
        if ((u >= 'A' && u <= 'Z') || (u >= 0xC0 && u <= 0xDE && u != 0xD7)) {
            c = static_cast<char>(u + 0x20);
        } else if (u == 0x8A || u == 0x8C || u == 0x8E) {  // Š Œ Ž
            c = static_cast<char>(u + 0x10);
        } else if (u == 0x9F) {  // Ÿ
            c = static_cast<char>(0xFF);
        }
    }
    return texto;
}

}  // namespace

Conversor::Conversor(const char* destino, const char* orixe) : cd_(iconv_open(destino, orixe)) {}

Conversor::~Conversor() {
    if (Valido()) {
        iconv_close(cd_);
    }
}

std::optional<std::string> Conversor::Converter(std::string_view texto) {
    constexpr auto kFallo = static_cast<std::size_t>(-1);
    // Four bytes a character hold any of the encodings a dictionary uses.
    std::string saida(texto.size() * 4 + 4, '\0');
    char* entrada = const_cast<char*>(texto.data());
    std::size_t porLer = texto.size();
    char* destino = saida.data();
    std::size_t libre = saida.size();
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd_, &entrada, &porLer, &destino, &libre) == kFallo ||
        iconv(cd_, nullptr, nullptr, &destino, &libre) == kFallo) {
        return std::nullopt;
    }
    saida.resize(saida.size() - libre);
    return saida;
}

Ortografo::Diccionario::Diccionario(std::unique_ptr<Hunspell> motor)
    : Motor(std::move(motor)),
      AoDiccionario(Motor->get_dict_encoding().c_str(), kAnsi),
      DesdeDiccionario(kAnsi, Motor->get_dict_encoding().c_str()) {}

int32_t Ortografo::SpellInit(const char* rutaLex) {
    // A load still running ends before anything of it is dropped.
    carga_ = {};
    diccionario_.reset();
    puntosCorte_.clear();
    memoria_.Baleirar();
    palabrasUsuario_.clear();
    paresIgnorar_.clear();
    paresCambio_.clear();
    if (rutaLex == nullptr || *rutaLex == '\0') {
        return OrtcliArgumentoNonValido;
    }
    const std::optional<std::string> rutaHost = Conversor(kRutasHost, kAnsi).Converter(rutaLex);
    if (!rutaHost || !FicheiroLexible(*rutaHost)) {
        return OrtcliLexIlexible;
    }
    const std::filesystem::path lex(*rutaHost);
    std::ifstream ficheiro(lex);
    const std::optional<std::string> nomeada = RutaNomeada(ficheiro);
    if (!nomeada) {
        return ficheiro.bad() ? OrtcliLexIlexible : OrtcliLexSenRuta;
    }
    // An absolute path replaces the folder.
    const std::string base = (lex.parent_path() / *nomeada).string();
    if (!FicheiroLexible(base + ".aff") || !FicheiroLexible(base + ".dic")) {
        return OrtcliDiccionarioAusente;
    }
    const std::string codificacion = CodificacionAfixos(base + ".aff");
    puntosCorte_ = PuntosCorteAfixos(base + ".aff");
    if (!Conversor(codificacion.c_str(), kAnsi).Valido() ||
        !Conversor(kAnsi, codificacion.c_str()).Valido()) {
        return OrtcliCodificacionNonSoportada;
    }
    auto cargar = [base] {
        return std::make_unique<Hunspell>((base + ".aff").c_str(), (base + ".dic").c_str());
    };
    try {
        carga_ = std::async(std::launch::async, cargar);
    } catch (const std::system_error&) {
        // No thread to be had: the first call that needs the dictionary loads it.
        carga_ = std::async(std::launch::deferred, cargar);
    }
    return OrtcliFeito;
}

Ortografo::Diccionario* Ortografo::Cargado() {
    if (carga_.valid()) {
        try {
            auto diccionario = std::make_unique<Diccionario>(carga_.get());
            // The encoding was read ahead of the engine; should the engine
            // have found another that cannot be converted, no word is judged.
            if (diccionario->AoDiccionario.Valido() && diccionario->DesdeDiccionario.Valido()) {
                diccionario_ = std::move(diccionario);
            }
        } catch (const std::exception&) {
            diccionario_.reset();
        }
    }
    return diccionario_.get();
}

std::optional<std::string> Ortografo::Clave(const char* palabra) {
    if (Cargado() == nullptr || palabra == nullptr || *palabra == '\0') {
        return std::nullopt;
    }
    return MinusculasAnsi(palabra);
}

int16_t Ortografo::SpellCheck(const char* palabra) {
    Diccionario* diccionario = Cargado();
    if (diccionario == nullptr || palabra == nullptr || *palabra == '\0') {
        return CodigoSpellCheckRexeitada;
    }
    const std::string_view texto(palabra);
    if (const std::optional<int16_t> lembrada = memoria_.Buscar(texto)) {
        return *lembrada;
    }
    const int16_t resposta = ComprobarSenMemoria(*diccionario, palabra);
    memoria_.Gardar(texto, resposta);
    return resposta;
}

int16_t Ortografo::ComprobarSenMemoria(Diccionario& diccionario, const char* palabra) {
    const std::string clave = MinusculasAnsi(palabra);
    if (paresCambio_.contains(clave)) {
        return CodigoSpellCheckCambio;
    }
    if (paresIgnorar_.contains(clave) || palabrasUsuario_.contains(clave)) {
        return CodigoSpellCheckCorrecta;
    }
    const std::optional<std::string> enDiccionario = diccionario.AoDiccionario.Converter(palabra);
    return enDiccionario && ParaOMotor(*enDiccionario) && diccionario.Motor->spell(*enDiccionario)
               ? CodigoSpellCheckCorrecta
               : CodigoSpellCheckRexeitada;
}

bool Ortografo::ParaOMotor(std::string_view enDiccionario) const {
    return ContarPuntosCorte(enDiccionario, puntosCorte_) < kMaximoPuntosCorte;
}

std::string Ortografo::SpellSuggestChar(const char* palabra) {
    const std::optional<std::string> clave = Clave(palabra);
    if (!clave) {
        return {};
    }
    if (const auto par = paresCambio_.find(*clave); par != paresCambio_.end()) {
        return par->second;
    }
    const std::optional<std::string> enDiccionario = diccionario_->AoDiccionario.Converter(palabra);
    if (!enDiccionario || !ParaOMotor(*enDiccionario)) {
        return {};
    }
    std::string lista;
    for (const std::string& suxestion : diccionario_->Motor->suggest(*enDiccionario)) {
        const std::optional<std::string> ansi = diccionario_->DesdeDiccionario.Converter(suxestion);
        if (!ansi || ansi->empty() || ansi->find(' ') != std::string::npos) {
            continue;
        }
        if (!lista.empty()) {
            lista += ' ';
        }
        lista += *ansi;
    }
    return lista;
}

template <class Accion>
int32_t Ortografo::ConClave(const char* palabra, Accion&& accion) {
    if (Cargado() == nullptr) {
        return OrtcliSenDiccionario;
    }
    const std::optional<std::string> clave = Clave(palabra);
    if (!clave) {
        return OrtcliArgumentoNonValido;
    }
    // Every change of the lists may change an answer that was remembered.
    memoria_.Baleirar();
    return accion(*clave);
}

int32_t Ortografo::SpellAddUdr(const char* palabra) {
    return ConClave(palabra, [this](const std::string& clave) {
        palabrasUsuario_.insert(clave);
        return OrtcliFeito;
    });
}

int32_t Ortografo::SpellDelUdr(const char* palabra) {
    return ConClave(palabra, [this](const std::string& clave) {
        palabrasUsuario_.erase(clave);
        return OrtcliFeito;
    });
}

int32_t Ortografo::SpellAddChg(int32_t tipo, const char* palabra, const char* outra) {
    return ConClave(palabra, [&](const std::string& clave) {
        if (outra == nullptr) {
            return OrtcliArgumentoNonValido;
        }
        switch (tipo) {
            case TipoParCambioIgnorar:
                paresIgnorar_.insert(clave);
                return OrtcliFeito;
            case TipoParCambioSubstituir:
                paresCambio_.insert_or_assign(clave, outra);
                return OrtcliFeito;
            default:
                return OrtcliArgumentoNonValido;
        }
    });
}
