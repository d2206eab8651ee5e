#pragma once
// Lets GoogleTest print Qt texts readably in its failure messages.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
