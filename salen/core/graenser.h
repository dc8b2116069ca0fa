#pragma once
// The room's limits. The server holds them at the edge; the rules hold those that are theirs.

#include <QtGlobal>

namespace salen {

constexpr int kMaksGaester = 250; // guests in the room
constexpr int kMaksSoklerPrAdresse = 8; // open sockets from one address
constexpr qsizetype kMaksBesked = 1024; // bytes of one message from a phone
constexpr int kMaksBeskederPrSekund = 10; // messages from one socket within a second
constexpr qsizetype kMaksHoveder = 8 * 1024; // bytes of a request's headers
constexpr qint64 kTavsMs = 60 * 1000; // a socket silent this long is closed
// Connections of any kind (page requests and sockets) from one address, and in all: a page load
// opens a few, a reload a few more while the old ones linger.
constexpr int kMaksForbindelserPrAdresse = 32;
constexpr int kMaksForbindelser = 600;
constexpr int kMaksNavn = 16; // characters of a guest's name
constexpr quint16 kStandardPort = 8480;
constexpr quint16 kSidstePort = 8499;
constexpr int kTokenBytes = 16; // 128 random bits
constexpr int kTopAntal = 5; // the standings the board shows

} // namespace salen
