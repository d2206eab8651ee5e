#pragma once
// Windows-1252, the code page of the original system: character classes are
// decided by a character's code in it, and texts crossing into the speller
// library or into fixed-length file fields are stored in it.

#include <QByteArray>
#include <QChar>
#include <QString>

// The character's Windows-1252 code (0-255), or -1 when the code page cannot
// hold it. The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the C1 controls of the same number, as Windows does.
int codigoAnsi(QChar c);

// The character of a Windows-1252 code (0-255).
QChar caracterAnsi(unsigned char codigo);

// Text to Windows-1252 bytes; a character the code page cannot hold becomes "?".
QByteArray aAnsi(const QString& texto);

// Windows-1252 bytes to text.
QString deAnsi(const QByteArray& bytes);
