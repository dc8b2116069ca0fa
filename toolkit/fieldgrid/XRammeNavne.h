#pragma once
// Frame settings by name: enumeration values by their names ("rtUd", "reBegge", ...) and
// TXRamme properties set from a JSON object of property names and values (types by name or
// position, colours as numbers, Booleans as true/false). Properties left out keep their values.

#include "toolkit/fieldgrid/XRamme.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace toolkit::fieldgrid {

std::optional<TRammeType> RammeTypeFraNavn(const QString& navn);
std::optional<TRammeRetning> RammeRetningFraNavn(const QString& navn);

// Sets every property the object names. An unknown name or a value of the wrong kind throws
// std::invalid_argument naming it; properties set before it stay set.
void AnvendXRammeJson(TXRamme& ramme, const QJsonObject& egenskaber);

} // namespace toolkit::fieldgrid
