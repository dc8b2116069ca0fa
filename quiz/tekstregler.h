#pragma once
// What a quiz's texts may hold, with the refusals in the words the host reads wherever a text
// comes from (a spreadsheet, a JSON file): every character in Windows-1252, no more bytes than
// the field holds, and a person's name that can be a portrait's file name.

#include <QString>

#include <cstddef>

namespace quiz {

// Why the text cannot be stored in a field of kapacitet characters; empty when it can.
QString TekstAfvisning(const QString& tekst, std::size_t kapacitet);

// Why the name cannot be a person's (PersonNavnTilladt); empty when it can, and for no name.
QString PersonNavnAfvisning(const QString& navn);

} // namespace quiz
