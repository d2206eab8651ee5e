#pragma once
// The database password is a setting, never a constant of the code. It is read
// from the environment variable TOLVEK_CONTRASINAL when that is set and not
// empty, else from the line "contrasinal=VALUE" of tolvek.conf in the install
// folder (the value is the rest of the line, kept as written). The password is
// never logged or shown; callers pass it on only inside a connect string.

#include <QString>

// The setting as the checker and the data tool read it; empty when neither
// place sets it (opening a protected file then fails with 3031).
QString LerContrasinal(const QString& cartafolInstalacion);

// Only the environment variable; empty when unset.
QString LerContrasinalEntorno();

// Only the "contrasinal=" line of tolvek.conf in the folder; empty when the
// file or the line is missing.
QString LerContrasinalConf(const QString& cartafolInstalacion);
