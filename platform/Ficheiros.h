#pragma once
// File statements of the original run time, over host paths, and the check
// that every writer of a user's file makes first.

#include <QString>

// FileCopy: copies a file, replacing the target. The copy is written beside
// the target under a temporary name and put in its place only when whole, so
// a failure leaves the target as it was and nothing half-written. The copy is
// the owner's only (mode 0600), whatever the source's or the old target's mode,
// as the program's data files are. Raises 53 when the source is missing and 75
// when a file cannot be read or written.
void FileCopy(const QString& orixe, const QString& destino);

// Whether an existing file may be written, and why not. A file without any
// write bit is read-only for every user, the superuser too, who could
// otherwise write it; one whose write bits leave the user out is refused too.
enum class Escritura { Permitida, SoLectura, SenPermiso };
Escritura PermisoEscritura(const QString& ruta);

// Whether a file may be replaced: it is missing, or it may be written.
bool PodeSubstituirse(const QString& ruta);
