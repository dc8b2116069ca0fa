#pragma once
// The messages between the room and the phones: JSON text over the socket, one object per
// message, with "type" naming it.
//
// From a phone:  {"type":"deltag","navn":"...","token":"<32 hex digits, optional>"}
//                {"type":"stem","stemme":"enig"|"uenig"}
//                {"type":"tast","tast":"person"|"enig"|"uenig"|"vis"|"fortryd"|"lyd"|"runde2","nr":1..9}
//                {"type":"vaert","noegle":"<32 hex digits>"}    the host's phone
//                {"type":"ping"}
// To a phone:    {"type":"velkommen","navn":"...","token":"..."}
//                {"type":"afvist","tekst":"..."}
//                {"type":"smidt","tekst":"..."}
//                {"type":"spil","vist":{...},"mig":{...}}  the board's picture and the guest's own
//                {"type":"nej","tekst":"..."}      a key pressed that does nothing, and why
//                {"type":"vaert","panel":{...}}   the host's phone: what the control panel shows
//                {"type":"overtaget","tekst":"..."}  another phone took the host's key
//                {"type":"pong"}

#include "salen/core/sal.h"

#include <QByteArray>
#include <QString>

namespace salen {

struct TIndBesked {
    enum class TArt { Ugyldig, Deltag, Stem, Ping, Tast, Vaert };
    TArt art = TArt::Ugyldig;
    QString navn;
    QByteArray token; // the raw 16 bytes; empty when none or not well formed
    TStemme stemme = TStemme::Ingen;
    TTast tast = TTast::Person;
    int nr = 0; // the person, 1..9, for TTast::Person
    QByteArray noegle; // the host's key, 16 bytes; empty when not well formed
};

// A message from a phone; Ugyldig for anything that is not one of ours (too long, not JSON, an
// unknown type, fields of the wrong kind).
TIndBesked LaesBesked(const QByteArray& tekst);

QByteArray Velkommen(const TGaest& g);
QByteArray Afvist(const QString& tekst);
QByteArray Smidt();
QByteArray Pong();
QByteArray Nej(const QString& tekst);
QByteArray Overtaget();
// The board's picture as the JSON object every phone gets; made once per step for all phones.
QByteArray FaellesVist(const TSal& sal);
// The message for guest id: the shared picture and the guest's vote, points and place.
QByteArray SpilBesked(const TSal& sal, int id, const QByteArray& faellesVist);

const char* RolleTekst(TRolle r);
QString TokenTekst(const QByteArray& token);

} // namespace salen
