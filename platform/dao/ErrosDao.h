#pragma once
// The run-time and database engine numbers that the DAO layer and the data
// tool raise (ErroExecucion.h gives their descriptions).

#include "platform/ErroExecucion.h"

namespace dao {

constexpr int ErroArgumento = ErroChamadaNonValida;
using ::ErroAccesoRuta;
using ::ErroDesbordamento;
using ::ErroFicheiroNonAtopado;
constexpr int ErroTipos = 13;
constexpr int ErroFicheiroXaExiste = 58;
constexpr int ErroUsoNull = 94;
constexpr int ErroSenIndiceActual = 3019;
constexpr int ErroSenAddNew = 3020;
constexpr int ErroSenFilaActual = 3021;
constexpr int ErroDuplicado = 3022;
constexpr int ErroBaseNonAtopada = 3024;
constexpr int ErroSoLectura = 3027;
constexpr int ErroContrasinal = 3031;
constexpr int ErroDisco = 3043;
constexpr int ErroEnUso = 3045;
constexpr int ErroBaseDanada = 3049;
constexpr int ErroSenPermiso = 3051;
constexpr int ErroSenTaboa = 3078;
constexpr int ErroNonSoportado = 3251;
constexpr int ErroSenElemento = 3265;
constexpr int ErroNonBase = 3343;
constexpr int ErroObxectoPechado = 3420;
constexpr int ErroSenIndice = 3800;

}  // namespace dao
