#pragma once
// The room kept on disk beside the kept game, so that a game picked up after a crash keeps its
// room: the code, the port, the guests with their tokens and points, the open votes and the
// verdicts that can be taken back. Written atomically after every change, removed when the host
// closes the room. Also the room's settings file and the standings as a spreadsheet.

#include "salen/core/sal.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace salen {

inline const QString kSalFil = QStringLiteral("Salen.dat");
inline const QString kSalIndstillinger = QStringLiteral("Salen.txt");

QString SalSti(const QString& optDir);

QByteArray SkrivSal(const TSalTilstand& t);
// Nothing for a file that is not a room of ours (damaged, cut short, of another version).
std::optional<TSalTilstand> LaesSal(const QByteArray& bytes);

// Throws platform::EInOutError.
void GemSal(const QString& optDir, const TSalTilstand& t);
std::optional<TSalTilstand> HentSal(const QString& optDir);
void FjernSal(const QString& optDir);

// The port from the settings file's first line ("8480" when there is no file or no port in it).
quint16 LaesPort(const QString& optDir);

// The standings as a sheet: UTF-8 with a byte-order mark, ";" between fields, CR LF, the header
// row Plads;Navn;Point.
QByteArray StillingCsv(const TSal& sal);

} // namespace salen
