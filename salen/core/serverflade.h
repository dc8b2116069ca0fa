#pragma once
// The room's server as the program sees it: the phone page, its socket and the room's QR code,
// behind an interface of Qt Core alone. The server itself (salen::TSalServer, on Qt Network, Qt
// HTTP Server, Qt WebSockets and libqrencode) is the module nifelt-salen.so, loaded when the room
// first opens, so the program's start loads none of those libraries. Tests and benchmarks that
// link the server (the object library nifelt_salen_fabrik) get it without the module.

#include "salen/core/roller.h"
#include "salen/core/sal.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace salen {

// A QR code: the modules, dark or light, row by row.
struct TQrKode {
    int side = 0; // modules per side, without the quiet zone
    std::vector<std::uint8_t> moduler; // side * side, 1 for dark
};

class TSalServerFlade {
public:
    virtual ~TSalServerFlade() = default;

    // Listens on the computer's local network addresses and loopback on port, or the next free
    // port up to 8499 (19 further when port lies above it). False when no port was free.
    virtual bool Aabn(quint16 port) = 0;
    virtual void Luk() = 0;
    virtual bool Aaben() const = 0;
    virtual quint16 Port() const = 0;
    // True when the first address listened on is a local network's (not loopback): phones on the
    // same network can join.
    virtual bool Lokal() const = 0;
    // http://ADDRESS:PORT/CODE of the first local address, else of loopback: what the board shows.
    virtual QString Url() const = 0;
    // The same with the host's key: the link for the host's phone.
    virtual QString VaertUrl() const = 0;

    // The board showed a new picture, or the standings changed: every phone gets it.
    virtual void Skub() = 0;
    // The control panel changed: the host's phone gets it.
    virtual void SkubVaert() = 0;
    // The host put guest id out: the phone is told, its sockets close.
    virtual void SmidUd(int id) = 0;
    // The host's key of this opening of the room (a new one each time it opens); empty while
    // closed. Shown only in the link on the control panel, never logged.
    virtual const QByteArray& VaertNoegle() const = 0;
    virtual bool VaertForbundet() const = 0;
    // Phones in the room: guests with an open socket.
    virtual int AntalTelefoner() const = 0;
    // Open sockets, joined or not.
    virtual int AntalSokler() const = 0;

    // tekst as a QR code; empty (side 0) when it cannot be encoded.
    virtual TQrKode LavQr(const QString& tekst) const = 0;

    // The game as the rules need it.
    std::function<TStand()> Stand;
    // A phone pressed a key its role may press now: the program runs the control panel's
    // command. navn is the guest's name (empty for the host's phone). False when the command
    // was not enabled.
    std::function<bool(TRolle rolle, const QString& navn, TTast tast, int nr)> OnTast;
    // What the control panel shows, as the JSON object the host's phone gets.
    std::function<QByteArray()> PanelVist;
    // The portrait of seat n (1..9), as image bytes; empty for none.
    std::function<QByteArray(int n)> Portraet;
    // Runs when the number of phones or votes changed.
    std::function<void()> OnTal;
    // The clock in milliseconds; tests set their own.
    std::function<qint64()> Ur;
};

// The module's file name and its factory's name.
inline constexpr const char* kSalModul = "nifelt-salen.so";
inline constexpr const char* kSalFabrik = "nifelt_ny_salserver";

// A new, closed server for sal: the one linked into this program when it is (tests, benchmarks),
// else the module's, found from the program's folder. Null when the module is missing or cannot
// be loaded; fejl then says why, in Danish.
std::unique_ptr<TSalServerFlade> NySalServer(TSal& sal, const QString& programDir, QString* fejl);

} // namespace salen

// The factory of the module (and of nifelt_salen_fabrik): a new server the caller owns.
extern "C" salen::TSalServerFlade* nifelt_ny_salserver(salen::TSal& sal);
