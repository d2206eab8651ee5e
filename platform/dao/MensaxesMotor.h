#pragma once
// The database engine's failures in Galician, for the data tool. The engine
// reports in English: a text it is known to give keeps the names it carries
// ("no such table: t" becomes "non existe a táboa «t»"), and any other is told
// by its result code alone, so no English reaches the user.

#include <QString>

namespace dao {

// codigo: the engine's result code (extended or primary); textoMotor: its
// message for that failure.
QString MensaxeMotor(int codigo, const QString& textoMotor);

}  // namespace dao
