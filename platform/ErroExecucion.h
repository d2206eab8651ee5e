#pragma once
// Run-time failures as the original run time numbered them. Platform modules
// throw ErroExecucion with the number the original platform would raise; a
// handler that "traps every failure" catches it and reads Numero.
//
// | number | meaning                                   |
// |--------|-------------------------------------------|
// | 1      | raised by the program itself (no text)    |
// | 5      | invalid procedure call or argument        |
// | 6      | overflow                                  |
// | 13     | type mismatch                             |
// | 48     | a library cannot be loaded                |
// | 53     | file not found                            |
// | 58     | file already exists                       |
// | 62     | input past end of file                    |
// | 68     | device unavailable                        |
// | 70     | permission denied                         |
// | 75     | path or file access error                 |
// | 76     | path not found                            |
// | 91     | object variable not set (Nothing)         |
// | 94     | invalid use of Null                       |
// | 429    | cannot create the automation object       |
// | 438    | object lacks that property or method      |
// | 453    | no such function in the library           |
// | 3019   | operation invalid without a current index |
// | 3020   | Update without AddNew                     |
// | 3021   | no current record                         |
// | 3022   | duplicate key in a unique index           |
// | 3024   | database file not found                   |
// | 3027   | database or object is read-only           |
// | 3031   | wrong password                            |
// | 3043   | disk or network error                     |
// | 3045   | file already in use (exclusive)           |
// | 3049   | database damaged or not recognised        |
// | 3051   | file cannot be opened (permission)        |
// | 3078   | no such table                             |
// | 3251   | operation not supported by this object    |
// | 3265   | no such item in a collection              |
// | 3343   | not a database                            |
// | 3420   | object closed or no longer valid          |
// | 3800   | no such index                             |
// | 5003   | no active document                        |

#include <QString>
#include <exception>
#include <string>
#include <utility>

// The numbers of the table that more than one module raises or traps by name.
inline constexpr int ErroChamadaNonValida = 5;
inline constexpr int ErroDesbordamento = 6;
inline constexpr int ErroFicheiroNonAtopado = 53;
inline constexpr int ErroPermisoDenegado = 70;
inline constexpr int ErroAccesoRuta = 75;
inline constexpr int ErroObxectoNonEstablecido = 91;

class ErroExecucion : public std::exception {
  public:
    // An empty description takes the run time's own text for the number.
    explicit ErroExecucion(int numero, QString descricion = {});

    int Numero() const noexcept { return numero_; }
    const QString& Descricion() const noexcept { return descricion_; }
    const char* what() const noexcept override { return texto_.c_str(); }

  private:
    int numero_;
    QString descricion_;
    std::string texto_;
};

// The run time's description of a failure number ("Erro definido pola
// aplicación ou polo obxecto" for 1 and 201, which the program raises itself);
// empty for a number it does not know.
QString DescricionErro(int numero);

// "On Error Resume Next": each step runs, a failing step is skipped, and the
// number of the last failure stays readable (as Err.Number) until Clear.
// Only ErroExecucion is swallowed; anything else is a bug and propagates.
class SeguirTrasErro {
  public:
    template <class Paso>
    void operator()(Paso&& paso) {
        try {
            std::forward<Paso>(paso)();
        } catch (const ErroExecucion& erro) {
            Number = erro.Numero();
            Description = erro.Descricion();
        }
    }
    void Clear() {
        Number = 0;
        Description.clear();
    }

    int Number = 0;
    QString Description;
};
