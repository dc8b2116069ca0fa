#pragma once
// The room's server: the phone page, its two resources and one socket per phone, on one port, in
// the program's event loop. It listens only on the computer's local network addresses (IPv4
// private ranges, IPv6 unique-local and link-local) and on loopback, never on a public address,
// and holds every limit at the edge:
//   - the address to open is http://ADDRESS:PORT/CODE; without the room's code nothing is served;
//   - a request whose Host is not one of the server's own addresses is refused (no DNS
//     rebinding), as is a socket whose Origin is not the page's;
//   - request headers over 8 KB are refused; only the page, its resources and the socket exist;
//   - at most 8 sockets from one address; a message over 1 KB, a binary message or more than 10
//     messages within a second closes that socket; a socket silent for 60 s is closed;
//   - a key pressed on a phone is checked against the phone's role here, before the program
//     sees it; a wrong host's key closes the socket, and one phone at a time holds the right one.
// What a phone sends is read as one of the room's messages and nothing else. The program knows it
// as its TSalServerFlade, from the module nifelt-salen.so (salmodul.cpp).

#include "salen/core/roller.h"
#include "salen/core/sal.h"
#include "salen/core/serverflade.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QString>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QWebSocket;
class QTcpServer;

namespace salen {

class THttp;
class TTcp;

class TSalServer : public QObject, public TSalServerFlade {
    Q_OBJECT
public:
    explicit TSalServer(TSal& sal, QObject* parent = nullptr);
    ~TSalServer() override;

    // The computer's addresses the room may listen on, loopback excluded.
    static QList<QHostAddress> LokaleAdresser();
    // True for the addresses above (and loopback).
    static bool Tilladt(const QHostAddress& a);

    // Listens on loopback and adresser (those not allowed are left out) on port, or the next free
    // port up to 8499 (19 further when port lies above it). False when no port was free.
    bool Aabn(quint16 port, const QList<QHostAddress>& adresser);
    // The same on LokaleAdresser().
    bool Aabn(quint16 port) override { return Aabn(port, LokaleAdresser()); }
    void Luk() override;
    bool Aaben() const override { return !servere_.empty(); }
    quint16 Port() const override { return port_; }
    // The addresses listened on, loopback last.
    QList<QHostAddress> Adresser() const { return adresser_; }
    // http://ADDRESS:PORT/CODE for a; the board shows the first local one.
    QString Url(const QHostAddress& a) const;
    bool Lokal() const override { return !adresser_.isEmpty() && !adresser_.front().isLoopback(); }
    QString Url() const override { return Url(VistAdresse()); }

    void Skub() override;
    void SkubVaert() override { SendVaert(); }
    void SmidUd(int id) override;

    // --- the game's keys on phones ---
    const QByteArray& VaertNoegle() const override { return vaertNoegle_; }
    // The link with the host's key for a.
    QString VaertUrl(const QHostAddress& a) const;
    QString VaertUrl() const override { return VaertUrl(VistAdresse()); }
    bool VaertForbundet() const override;

    int AntalTelefoner() const override;
    int AntalSokler() const override { return int(sokler_.size()); }
    // Open connections of any kind.
    int AntalForbindelser() const;

    TQrKode LavQr(const QString& tekst) const override;

    // Closes the sockets that were silent too long; runs from a timer every few seconds.
    void Tjek();

private:
    struct TSokkel {
        QWebSocket* ws = nullptr;
        QHostAddress fra;
        int id = -1; // the guest, once joined
        bool vaert = false; // gave the host's key
        qint64 sidst = 0;
        std::deque<qint64> tider; // the last messages' times
    };
    friend class THttp;
    friend class TTcp;
    // A connection arrived from fra: false when that address, or the server, has too many.
    bool TagImod(const QHostAddress& fra) const;
    struct TForbindelse {
        QPointer<QTcpSocket> s;
        QHostAddress fra;
        qint64 sidst = 0;
    };
    std::vector<TForbindelse> forbindelser_;
    bool GyldigHost(const QByteArray& host) const;
    // The first local address listened on, else loopback.
    QHostAddress VistAdresse() const;
    void NySokkel();
    void Besked(QWebSocket* ws, const QString& tekst);
    void Send(const TSokkel& s, const QByteArray& b);
    void SendTil(int id);
    void SendVaert();
    void Tast(TSokkel& s, TTast tast, int nr);
    void Fjern(QWebSocket* ws);
    TSokkel* Find(QWebSocket* ws);

    TSal& sal_;
    std::unique_ptr<THttp> http_;
    std::vector<QTcpServer*> servere_;
    QList<QHostAddress> adresser_;
    quint16 port_ = 0;
    std::vector<TSokkel> sokler_;
    QTimer tjekTimer_;
    QByteArray vaertNoegle_;
};

} // namespace salen
