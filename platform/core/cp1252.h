#pragma once
// Windows-1252, the single-byte code page of the quiz record and the settings files.
// Every byte value decodes to one character; a character the code page cannot represent
// is encoded as "?".

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace platform {

// The character of one code page byte.
char16_t Cp1252ToUnicode(unsigned char byte);

// The code page byte of a character, or -1 when the code page has none.
int UnicodeToCp1252(char32_t ch);

QString FromCp1252(const char* data, std::size_t size);
QString FromCp1252(const QByteArray& bytes);

// One byte per character (a surrogate pair is one character and becomes one "?").
QByteArray ToCp1252(const QString& text);

// The characters of text that the code page cannot represent, each once, in the order they first
// appear; empty when every character can be stored. A character outside the basic plane is one
// entry of two UTF-16 units.
QStringList IkkeCp1252(const QString& text);

} // namespace platform
