// The room's server with real sockets on loopback: the page and its refusals, phones joining,
// voting, coming back with their token, put out, and every limit held at its edge. Every wait is
// for a condition, with a bound.

#include "salen/core/beskeder.h"
#include "salen/core/graenser.h"
#include "salen/server.h"
#include "platform/core/random.h"
#include "tests/vent.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace salen;

namespace {

// A phone of our own: a socket and the messages it got.
class Telefon {
public:
    // A null origin is replaced by the server's own address, as a browser showing the room's page
    // would send it. The handlers are connected before open, so no message or closing can slip
    // past them.
    Telefon(quint16 port, const QString& sti, const QString& origin = {}, const QString& vaert = "127.0.0.1")
        : ws(origin.isNull() ? QStringLiteral("http://%1:%2").arg(vaert).arg(port) : origin)
    {
        QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString& t) {
            beskeder.push_back(QJsonDocument::fromJson(t.toUtf8()).object());
        });
        QObject::connect(&ws, &QWebSocket::disconnected, [this] { lukket = true; });
        ws.open(QUrl(QStringLiteral("ws://%1:%2%3").arg(vaert).arg(port).arg(sti)));
    }
    // Stops waiting on a closing too, so a refused phone gives its answer at once instead of using
    // up the whole wait.
    bool Forbundet() { return Vent([this] { return ws.state() == QAbstractSocket::ConnectedState || lukket; }) && !lukket; }
    void Send(const QByteArray& b) { ws.sendTextMessage(QString::fromUtf8(b)); }
    // The next message of type `type` after those already seen.
    QJsonObject Vente(const QString& type)
    {
        QJsonObject fundet;
        // Messages of other types are passed over for good, since laest moves on with each one
        // looked at. Callers must therefore ask for types in the order the server sends them;
        // asking for "spil" before "velkommen" would lose the welcome.
        Vent([&] {
            while (laest < beskeder.size())
                if (beskeder[laest++].value("type").toString() == type) {
                    fundet = beskeder[laest - 1];
                    return true;
                }
            // Reached only when the list has been read to its end, so a message sent just before
            // the closing, such as "smidt", is still found. An empty object means that the type
            // never came.
            return lukket;
        });
        return fundet;
    }
    bool Lukkes() { return Vent([this] { return lukket; }); }

    QWebSocket ws;
    std::vector<QJsonObject> beskeder;
    std::size_t laest = 0;
    bool lukket = false;
};

// An HTTP request written by hand; the status of the answer (0 when none came).
int Hent(quint16 port, const QByteArray& request, QByteArray* svar = nullptr)
{
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    // Unconnected ends the wait as well: a port nobody listens on refuses at once, and the caller
    // gets 0.
    Vent([&] { return s.state() == QAbstractSocket::ConnectedState || s.state() == QAbstractSocket::UnconnectedState; });
    if (s.state() != QAbstractSocket::ConnectedState)
        return 0;
    s.write(request);
    QByteArray ind;
    // The answer is whole when the blank line and as many bytes as Content-Length names have come.
    // With the headers ending at 60 and a length of 100, that is 60 + 4 + 100 = 164 bytes. Waiting
    // for the server to hang up instead would stall on a connection it keeps open.
    Vent([&] {
        ind += s.readAll();
        const qsizetype slut = ind.indexOf("\r\n\r\n");
        if (slut < 0)
            return s.state() != QAbstractSocket::ConnectedState;
        const qsizetype laengde = ind.indexOf("Content-Length: ");
        if (laengde < 0)
            return true;
        // 16 is the length of "Content-Length: ", so the digits run from there to the end of that
        // header line.
        const int n = ind.mid(laengde + 16, ind.indexOf("\r\n", laengde) - laengde - 16).toInt();
        return ind.size() >= slut + 4 + n;
    });
    if (svar)
        *svar = ind;
    if (!ind.startsWith("HTTP/1.1 "))
        return 0;
    // "HTTP/1.1 " takes nine characters, so the three from index 9 are the status, as 404 in
    // "HTTP/1.1 404".
    return ind.mid(9, 3).toInt();
}

// Opens a room with the code KAFE on loopback and runs the server on a clock that stands still
// until a test moves nu. Time limits can thus be tried to the millisecond without waiting, and
// messages sent without moving nu all count as sent at the same instant.
class Server : public ::testing::Test {
protected:
    Server()
    {
        sal.Kode = "KAFE";
        server.Ur = [this] { return nu; };
        // EXPECT is used because ASSERT returns from the function it stands in, which a
        // constructor does not allow. The port is read back afterwards, since the server takes a
        // later one when the standard port is busy.
        EXPECT_TRUE(server.Aabn(kStandardPort, {}));
        port = server.Port();
    }
    QByteArray Get(const QByteArray& sti, const QByteArray& host = {}) const
    {
        // The path goes into the request as written. A URL class could tidy up "../" or "%2F"
        // before sending, and the server would never meet them.
        return "GET " + sti + " HTTP/1.1\r\nHost: " + (host.isNull() ? "127.0.0.1:" + QByteArray::number(port) : host) + "\r\n\r\n";
    }
    std::unique_ptr<Telefon> Ny(const QString& navn)
    {
        // Returns once the join has been sent, not once it has been answered, so the caller reads
        // "velkommen" or "afvist" itself. The name is put into the JSON unescaped and must hold no
        // quote or backslash.
        auto t = std::make_unique<Telefon>(port, "/KAFE/ws");
        EXPECT_TRUE(t->Forbundet());
        t->Send(R"({"type":"deltag","navn":")" + navn.toUtf8() + R"("})");
        return t;
    }

    // Milliseconds, as the server's clock gives them.
    qint64 nu = 1000;
    // Declared before server, which is built on it, so the room is made first and destroyed last.
    TSal sal;
    TSalServer server{sal};
    quint16 port = 0;
};

TEST_F(Server, ServesOnlyThePageAndItsResourcesToItsOwnAddresses)
{
    const QByteArray p = QByteArray::number(port);
    struct Case {
        QByteArray request;
        int status;
    };
    // The last two cases stand on either side of the header limit. With a four-digit port the
    // served request is 50 bytes of fixed text and 8132 of filling, 8182 in all and so under 8192;
    // in the refused one the filling alone is 8192. The POST carries a correct Host, so that its
    // method is what gets it refused.
    const Case cases[] = {
        {Get("/KAFE"), 301},
        {Get("/KAFE/"), 200},
        {Get("/kafe/"), 200},
        {Get("/KAFE/salen.js"), 200},
        {Get("/KAFE/salen.css"), 200},
        {Get("/"), 404}, // the room's code is required
        {Get("/ABCD"), 404},
        {Get("/KAFE/../../etc/passwd"), 404},
        {Get("/KAFE/salen.js/../index.html"), 404},
        {Get("/KAFE/web/index.html"), 404},
        {Get("/KAFE%2Fsalen.js"), 404},
        {Get("/KAFE/", "evil.example:" + p), 421}, // another name for this address: DNS rebinding
        {Get("/KAFE", "127.0.0.1:1"), 421},
        {Get("/KAFE", "127.0.0.1"), 421},
        {Get("/KAFE/", "localhost:" + p), 200},
        {"GET /KAFE HTTP/1.1\r\n\r\n", 421},
        {"POST /KAFE HTTP/1.1\r\nHost: 127.0.0.1:" + p + "\r\nContent-Length: 0\r\n\r\n", 405},
        {"GET /KAFE HTTP/1.1\r\nHost: 127.0.0.1:" + p + "\r\nX: " + QByteArray(8 * 1024, 'a') + "\r\n\r\n", 431},
        {"GET /KAFE/ HTTP/1.1\r\nHost: 127.0.0.1:" + p + "\r\nX: " + QByteArray(8 * 1024 - 60, 'a') + "\r\n\r\n", 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hent(port, c.request), c.status) << c.request.left(60).toStdString();
    QByteArray svar;
    ASSERT_EQ(Hent(port, Get("/KAFE/"), &svar), 200);
    EXPECT_TRUE(svar.contains("text/html"));
    EXPECT_TRUE(svar.contains("Content-Security-Policy"));
}

TEST_F(Server, RefusesSocketsFromOtherPagesOrWithoutTheCode)
{
    const QString p = QString::number(port);
    struct Case {
        QString sti, origin;
        bool forbundet;
    };
    const Case cases[] = {
        {"/KAFE/ws", "http://127.0.0.1:" + p, true},
        {"/kafe/ws", "http://127.0.0.1:" + p, true},
        {"/KAFE/ws", "http://evil.example", false},
        {"/KAFE/ws", "http://127.0.0.1:1", false},
        {"/KAFE/ws", "", false},
        {"/ws", "http://127.0.0.1:" + p, false},
        {"/ABCD/ws", "http://127.0.0.1:" + p, false},
    };
    for (const Case& c : cases) {
        // The string handed on must not be null, because Telefon would then put in the server's
        // own address and the case would be accepted.
        Telefon t(port, c.sti, c.origin.isEmpty() ? QString("") : c.origin);
        if (c.forbundet) {
            EXPECT_TRUE(t.Forbundet()) << c.sti.toStdString() << " " << c.origin.toStdString();
            // The answered ping shows that the server reads from the socket, which a completed
            // handshake alone does not prove.
            t.Send(R"({"type":"ping"})");
            EXPECT_FALSE(t.Vente("pong").isEmpty());
        } else {
            EXPECT_TRUE(t.Lukkes()) << c.sti.toStdString() << " " << c.origin.toStdString();
        }
    }
}

TEST_F(Server, APhoneJoinsVotesComesBackWithItsTokenAndCanBePutOut)
{
    auto anna = Ny("Anna");
    const QJsonObject velkommen = anna->Vente("velkommen");
    ASSERT_EQ(velkommen.value("navn").toString(), "Anna");
    const QString token = velkommen.value("token").toString();
    // The token travels as hex, two characters for each byte.
    EXPECT_EQ(token.size(), 2 * kTokenBytes);
    EXPECT_EQ(anna->Vente("spil").value("mig").toObject().value("plads").toInt(), 1);
    EXPECT_TRUE(Vent([&] { return server.AntalTelefoner() == 1; }));

    // A taken name is refused in Danish.
    auto igen = Ny("anna");
    // "anna" clashes with "Anna", so names are compared without regard to case.
    EXPECT_EQ(igen->Vente("afvist").value("tekst").toString(), TSal::Tekst(TSal::TDeltag::Optaget));

    // The board shows a prompt: the vote is taken and shown back.
    game::TVist v;
    // These fields open the vote in the room, but the phones hear of it only when Skub sends the
    // new state out.
    v.spmVist = true;
    v.prompt = "Er Bo enig eller uenig i Person1's svar?";
    v.domAktiv = true;
    sal.Vis(v, true);
    server.Skub();
    EXPECT_TRUE(anna->Vente("spil").value("vist").toObject().value("aaben").toBool());
    anna->Send(R"({"type":"stem","stemme":"enig"})");
    // No Skub is called here: taking a vote makes the server send the voter a new "spil" by
    // itself.
    EXPECT_EQ(anna->Vente("spil").value("mig").toObject().value("stemme").toString(), "enig");
    EXPECT_EQ(sal.Enige(), 1);
    // The verdict: a right answer, so Anna judged right.
    v.domAktiv = false;
    v.spmVist = false;
    // A verdict reaches the room as a change in what the board shows: the prompt goes away and an
    // answer label appears. Anna voted enig, which matches a right answer, and goes from 0 points
    // to 1.
    v.svarLabel = "Svar 1.1";
    sal.Vis(v, true);
    server.Skub();
    // Taken out once, because the points and the verdict belong to the same message and a second
    // Vente would wait for another.
    const QJsonObject mig = anna->Vente("spil").value("mig").toObject();
    EXPECT_EQ(mig.value("point").toInt(), 1);
    EXPECT_TRUE(mig.value("dom").toObject().value("rigtig").toBool());

    // The phone reloads: a new socket with the token, the same guest and points.
    anna.reset();
    // The server learns of the closing through the event loop. Waiting for it makes the next join
    // a return after a loss, not a second phone beside the first.
    EXPECT_TRUE(Vent([&] { return server.AntalTelefoner() == 0; }));
    auto tilbage = std::make_unique<Telefon>(port, "/KAFE/ws");
    ASSERT_TRUE(tilbage->Forbundet());
    tilbage->Send(R"({"type":"deltag","token":")" + token.toLatin1() + R"("})");
    EXPECT_EQ(tilbage->Vente("velkommen").value("navn").toString(), "Anna");
    EXPECT_EQ(tilbage->Vente("spil").value("mig").toObject().value("point").toInt(), 1);

    // Put out: told, closed, and neither the token nor the name gets in again.
    server.SmidUd(0);
    EXPECT_FALSE(tilbage->Vente("smidt").isEmpty());
    EXPECT_TRUE(tilbage->Lukkes());
    auto forsoeg = std::make_unique<Telefon>(port, "/KAFE/ws");
    ASSERT_TRUE(forsoeg->Forbundet());
    forsoeg->Send(R"({"type":"deltag","token":")" + token.toLatin1() + R"("})");
    EXPECT_FALSE(forsoeg->Vente("smidt").isEmpty());
    // Sent on the same socket: a refused token is answered with "smidt" but leaves the socket
    // open, so the name can be tried after it.
    forsoeg->Send(R"({"type":"deltag","navn":"Anna"})");
    EXPECT_EQ(forsoeg->Vente("afvist").value("tekst").toString(), TSal::Tekst(TSal::TDeltag::Udelukket));
}

TEST_F(Server, AFullRoomSaysSo)
{
    // The guests are put straight into the room without sockets, because the limit on sockets from
    // one address would stop real phones long before the room was full.
    for (int i = 0; i < kMaksGaester; ++i)
        sal.Deltag(QStringLiteral("G%1").arg(i));
    auto t = Ny("En til");
    EXPECT_EQ(t->Vente("afvist").value("tekst").toString(), "Salen er fuld");
}

TEST_F(Server, ClosesASocketAtEachLimit)
{
    struct Case {
        const char* hvad;
        std::function<void(Telefon&)> goer;
        bool lukkes;
    };
    const QByteArray ping = R"({"type":"ping"})";
    // The fixed text around the filling is 22 bytes, so 1024 - 22 gives a message of exactly 1024
    // bytes and 1024 - 21 one of 1025. Cases that should survive wait for their answers, so that
    // all their messages are counted before the clock moves on.
    const Case cases[] = {
        {"a message of 1 KB", [&](Telefon& t) {
             t.Send(R"({"type":"ping","x":")" + QByteArray(1024 - 22, 'x') + R"("})");
             Vent([&] { return t.beskeder.size() == 1 || t.lukket; });
         }, false},
        {"a message over 1 KB", [&](Telefon& t) { t.Send(R"({"type":"ping","x":")" + QByteArray(1024 - 21, 'x') + R"("})"); }, true},
        {"a binary message", [&](Telefon& t) { t.ws.sendBinaryMessage("x"); }, true},
        {"a message not of ours", [&](Telefon& t) { t.Send("rm -rf /"); }, true},
        {"ten messages in a second", [&](Telefon& t) {
             for (int i = 0; i < 10; ++i)
                 t.Send(ping);
             Vent([&] { return t.beskeder.size() == 10 || t.lukket; });
         }, false},
        {"eleven messages in a second", [&](Telefon& t) { for (int i = 0; i < 11; ++i) t.Send(ping); }, true},
        {"eleven messages over a second", [&](Telefon& t) {
             // Each answer is awaited before the clock moves, or several messages would be stamped
             // with the same time. The eleventh is sent 10 * 100 = 1000 ms after the first, which
             // by then no longer counts.
             for (int i = 0; i < 11; ++i) {
                 t.Send(ping);
                 Vent([&] { return t.beskeder.size() == std::size_t(i + 1); });
                 nu += 100;
             }
         }, false},
        {"silent for 60 s", [&](Telefon&) { nu += kTavsMs; server.Tjek(); }, true},
        {"silent for just under 60 s", [&](Telefon&) { nu += kTavsMs - 1; server.Tjek(); }, false},
    };
    for (const Case& c : cases) {
        Telefon t(port, "/KAFE/ws");
        ASSERT_TRUE(t.Forbundet()) << c.hvad;
        c.goer(t);
        // A ping a while after it: answered when the socket lives.
        nu += 2000;
        if (!t.lukket)
            t.ws.sendTextMessage(QString::fromUtf8(ping));
        if (c.lukkes)
            EXPECT_TRUE(t.Lukkes()) << c.hvad;
        else
            EXPECT_TRUE(Vent([&] { return t.beskeder.size() >= 1 && t.beskeder.back().value("type") == "pong"; }) && !t.lukket) << c.hvad;
    }
}

TEST_F(Server, TakesEightSocketsFromOneAddressAndNoMore)
{
    std::vector<std::unique_ptr<Telefon>> t;
    for (int i = 0; i < kMaksSoklerPrAdresse; ++i) {
        t.push_back(std::make_unique<Telefon>(port, "/KAFE/ws"));
        ASSERT_TRUE(t.back()->Forbundet()) << i;
    }
    Telefon niende(port, "/KAFE/ws");
    EXPECT_TRUE(niende.Lukkes());
    // One closes: there is room for another.
    t.pop_back();
    // Without this wait the next phone could arrive while the closed one is still counted, and be
    // refused.
    EXPECT_TRUE(Vent([&] { return server.AntalSokler() == kMaksSoklerPrAdresse - 1; }));
    Telefon ny(port, "/KAFE/ws");
    EXPECT_TRUE(ny.Forbundet());
}

// A flood of connections, and requests that never finish their headers.
TEST_F(Server, BoundsTheConnectionsFromOneAddressAndClosesThoseThatSendNothing)
{
    std::vector<std::unique_ptr<QTcpSocket>> aabne;
    auto ny = [&] {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, port);
        // Connected on this side does not mean accepted by the server: the system completes
        // connections that are still in the listening queue. That is why the server's own count is
        // awaited below.
        EXPECT_TRUE(Vent([&] { return s->state() == QAbstractSocket::ConnectedState; }));
        return s;
    };
    for (int i = 0; i < kMaksForbindelserPrAdresse; ++i)
        aabne.push_back(ny());
    ASSERT_TRUE(Vent([&] { return server.AntalForbindelser() == kMaksForbindelserPrAdresse; }));
    // One more is closed at once (it may never be seen connected).
    QTcpSocket en_til;
    bool aabnet = false, lukket = false;
    QObject::connect(&en_til, &QTcpSocket::connected, [&] { aabnet = true; });
    QObject::connect(&en_til, &QTcpSocket::disconnected, [&] { lukket = true; });
    en_til.connectToHost(QHostAddress::LocalHost, port);
    // Two outcomes count as refused: a connection that opened and was then closed, or one that
    // went back to unconnected without ever opening.
    EXPECT_TRUE(Vent([&] { return lukket || (!aabnet && en_til.state() == QAbstractSocket::UnconnectedState); }));
    EXPECT_EQ(server.AntalForbindelser(), kMaksForbindelserPrAdresse);

    // Half a request, then silence: closed after 60 s, not before.
    aabne.front()->write("GET /KAFE/ HTTP/1.1\r\nHost: 127.0.0.1");
    Vent([&] { return aabne.front()->bytesToWrite() == 0; });
    struct Case {
        qint64 efter;
        bool lukket;
    };
    // The steps add up: the first check comes kTavsMs - 1 after the connection was opened, the
    // second at exactly kTavsMs, so the limit itself already closes.
    for (const Case c : {Case{kTavsMs - 1, false}, Case{1, true}}) {
        nu += c.efter;
        server.Tjek();
        if (c.lukket)
            EXPECT_TRUE(Vent([&] { return aabne.front()->state() == QAbstractSocket::UnconnectedState; }));
        else
            EXPECT_EQ(aabne.front()->state(), QAbstractSocket::ConnectedState);
    }
    aabne.clear();
    nu += 1;
    server.Tjek();
    EXPECT_TRUE(Vent([&] {
        // Tjek is repeated inside the wait because the closings arrive one by one through the
        // event loop, and a single call could come before some of them.
        server.Tjek();
        return server.AntalForbindelser() == 0;
    }));
    EXPECT_EQ(Hent(port, Get("/KAFE/")), 200);
}

TEST_F(Server, TakesTheNextFreePortAndClosingEndsEveryConnection)
{
    TSal anden;
    anden.Kode = "HUSK";
    TSalServer naeste(anden);
    // The port is held by the fixture's server, which forces a move to another one. The public
    // address is passed in to show that Aabn leaves it out even when asked for it.
    ASSERT_TRUE(naeste.Aabn(port, {QHostAddress("8.8.8.8")}));
    EXPECT_GT(naeste.Port(), port); // the next free one (another test may hold one between)
    // A public address is never listened on.
    for (const QHostAddress& a : naeste.Adresser())
        EXPECT_TRUE(TSalServer::Tilladt(a)) << a.toString().toStdString();
    EXPECT_FALSE(TSalServer::Tilladt(QHostAddress("8.8.8.8")));
    EXPECT_FALSE(TSalServer::Tilladt(QHostAddress("2001:db8::1")));
    EXPECT_TRUE(TSalServer::Tilladt(QHostAddress("192.168.1.20")));
    EXPECT_TRUE(TSalServer::Tilladt(QHostAddress("fd12::1")));
    EXPECT_TRUE(TSalServer::Tilladt(QHostAddress("fe80::1")));
    EXPECT_FALSE(TSalServer::Tilladt(QHostAddress("172.32.0.1")));

    auto t = Ny("Anna");
    EXPECT_FALSE(t->Vente("velkommen").isEmpty());
    // A code no other test's room has: once closed, the freed port may be taken by a room of a test
    // running beside this one, which answers with its own code, never with ours.
    sal.Kode = "LUKT";
    // The new code is answered at once, so the server reads sal.Kode for each request and keeps no
    // copy from when it opened.
    EXPECT_EQ(Hent(port, Get("/LUKT")), 301);
    server.Luk();
    EXPECT_TRUE(t->Lukkes());
    EXPECT_EQ(server.Port(), 0);
    // 0 means that nobody answered on the port, 404 that another room has taken it.
    const int efter = Hent(port, Get("/LUKT"));
    EXPECT_TRUE(efter == 0 || efter == 404) << efter;
}

TEST_F(Server, FuzzedRequestsAndHandshakesLeaveItServing)
{
    // Mutated requests (bounded), then a good one is still answered.
    platform::RandSeed(35);
    const QByteArray gode[] = {
        Get("/KAFE"),
        "GET /KAFE/ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
            + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
              "Sec-WebSocket-Version: 13\r\nOrigin: http://127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n",
    };
    std::vector<std::unique_ptr<QTcpSocket>> aabne;
    for (int i = 0; i < 150; ++i) {
        // Takes the page request and the WebSocket handshake in turn, so both ways into the server
        // get 75 damaged requests.
        QByteArray b = gode[i % 2];
        const int n = 1 + platform::Random(6);
        for (int k = 0; k < n; ++k) {
            // One to six bytes are overwritten. A position can be drawn twice, or get the value it
            // already had, so some requests may stay valid.
            const int p = platform::Random(int(b.size()));
            b[p] = char(platform::Random(256));
        }
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, port);
        if (Vent([&] { return s->state() == QAbstractSocket::ConnectedState; }))
            s->write(b);
        aabne.push_back(std::move(s));
        // At most six connections stay open between rounds, since the server bounds them per
        // address and would otherwise turn the later requests away unread. The oldest is dropped
        // only after its bytes have been handed to the system.
        if (aabne.size() > 6) {
            Vent([&] { return aabne.front()->bytesToWrite() == 0; });
            aabne.erase(aabne.begin());
        }
    }
    aabne.clear();
    EXPECT_EQ(Hent(port, Get("/KAFE/")), 200);
}

} // namespace

namespace {

// The keys a phone pressed, as the program got them.
struct Tryk {
    // For the host's phone the role is Vaert and the name is empty; nr is 0 for a key without a
    // number.
    TRolle rolle;
    QString navn;
    TTast tast;
    int nr;
    bool operator==(const Tryk&) const = default;
};

// Stands in for the program around the server: Stand tells whose turn it is and in which phase,
// OnTast receives the keys the server lets through, and PanelVist gives the host's view. A test
// sets stand, sends a key from a phone and then looks in tryk to see whether it got through.
class ServerRoles : public Server {
protected:
    ServerRoles()
    {
        server.Stand = [this] { return stand; };
        server.OnTast = [this](TRolle r, const QString& navn, TTast t, int nr) {
            // Recorded before kan is returned, so a key the panel turns down is listed too. An
            // empty tryk therefore means that the server stopped the key itself.
            tryk.push_back({r, navn, t, nr});
            return kan;
        };
        server.PanelVist = [] { return QByteArrayLiteral(R"({"spm":"Hvor bor Havbo?"})"); };
    }
    // A guest who joined (and, with rolle, was given a contestant's role).
    std::unique_ptr<Telefon> Deltager(const QString& navn, TRolle rolle = TRolle::Gaest)
    {
        auto t = Ny(navn);
        const QJsonObject v = t->Vente("velkommen");
        EXPECT_FALSE(v.isEmpty());
        // Reads off the first state, so that a later Vente("spil") finds a newer one.
        t->Vente("spil");
        if (rolle != TRolle::Gaest)
            sal.GivRolle(*sal.FindToken(QByteArray::fromHex(v.value("token").toString().toLatin1())), rolle);
        return t;
    }
    std::unique_ptr<Telefon> Vaert(const QByteArray& noegleHex)
    {
        auto t = std::make_unique<Telefon>(port, "/KAFE/ws");
        EXPECT_TRUE(t->Forbundet());
        // The answer is left to the caller, because tests also send wrong keys here and expect the
        // socket to close.
        t->Send(R"({"type":"vaert","noegle":")" + noegleHex + R"("})");
        return t;
    }
    QByteArray Noegle() const { return server.VaertNoegle().toHex(); }

    // The first contestant is in turn and a choice is awaited, unless a test says otherwise.
    TStand stand{game::TFase::VenterValg, TRolle::Deltager1, {}};
    std::vector<Tryk> tryk;
    bool kan = true;
};

QByteArray TastBesked(const char* tast, int nr = 0)
{
    // A nr of 0 is left out: ("person", 3) gives {"type":"tast","tast":"person","nr":3}, while
    // ("lyd") gives {"type":"tast","tast":"lyd"}.
    return R"({"type":"tast","tast":")" + QByteArray(tast) + '"' + (nr ? ",\"nr\":" + QByteArray::number(nr) : QByteArray()) + '}';
}

TEST_F(ServerRoles, EachSocketPressesOnlyWhatItsRoleMayAndAHostileGuestNothing)
{
    auto gaest = Deltager("Gæst");
    auto anna = Deltager("Anna", TRolle::Deltager1);
    auto bo = Deltager("Bo", TRolle::Deltager2);
    auto vaert = Vaert(Noegle());
    EXPECT_EQ(vaert->Vente("vaert").value("panel").toObject().value("spm").toString(), "Hvor bor Havbo?");
    auto ukendt = std::make_unique<Telefon>(port, "/KAFE/ws"); // never joined
    ASSERT_TRUE(ukendt->Forbundet());

    struct Case {
        Telefon* fra;
        QByteArray besked;
        game::TFase fase;
        std::optional<Tryk> koert; // nothing: the phone is told why not
    };
    using game::TFase;
    // Deltager1 stays in turn throughout and only the phase changes. Anna's "enig" is thus refused
    // while a choice is awaited, although her "uenig" runs in the verdict phase. The clock stands
    // still in this test, so a phone given more than ten messages would be closed for its pace;
    // gaest already sends seven.
    const Case cases[] = {
        // The hostile guest (and a socket that never joined) sends every key: none runs.
        {gaest.get(), TastBesked("person", 1), TFase::VenterValg, {}},
        {gaest.get(), TastBesked("enig"), TFase::VenterDom, {}},
        {gaest.get(), TastBesked("fortryd"), TFase::VenterValg, {}},
        {gaest.get(), TastBesked("runde2"), TFase::VenterRunde2, {}},
        {gaest.get(), TastBesked("vis"), TFase::VenterValg, {}},
        {ukendt.get(), TastBesked("person", 2), TFase::VenterValg, {}},
        {ukendt.get(), TastBesked("lyd"), TFase::VenterValg, {}},
        // The contestant in turn chooses and judges; the other one cannot.
        {anna.get(), TastBesked("person", 3), TFase::VenterValg, Tryk{TRolle::Deltager1, "Anna", TTast::Person, 3}},
        {bo.get(), TastBesked("person", 4), TFase::VenterValg, {}},
        {anna.get(), TastBesked("uenig"), TFase::VenterDom, Tryk{TRolle::Deltager1, "Anna", TTast::Uenig, 0}},
        {bo.get(), TastBesked("enig"), TFase::VenterDom, {}},
        {anna.get(), TastBesked("fortryd"), TFase::VenterValg, {}},
        {anna.get(), TastBesked("enig"), TFase::VenterValg, {}},
        // The host's phone presses any key.
        {vaert.get(), TastBesked("fortryd"), TFase::VenterValg, Tryk{TRolle::Vaert, "", TTast::Fortryd, 0}},
        {vaert.get(), TastBesked("person", 9), TFase::VenterValg, Tryk{TRolle::Vaert, "", TTast::Person, 9}},
        {vaert.get(), TastBesked("runde2"), TFase::VenterRunde2, Tryk{TRolle::Vaert, "", TTast::Runde2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.besked.toStdString());
        tryk.clear();
        // Set before sending, because the server asks for it when the key arrives.
        stand.fase = c.fase;
        c.fra->Send(c.besked);
        if (c.koert) {
            EXPECT_TRUE(Vent([&] { return !tryk.empty(); }));
            ASSERT_EQ(tryk.size(), 1u);
            EXPECT_EQ(tryk[0], *c.koert);
        } else {
            // The refusal is awaited first. Checked straight after sending, tryk would be empty
            // simply because the key had not arrived yet.
            EXPECT_FALSE(c.fra->Vente("nej").value("tekst").toString().isEmpty());
            EXPECT_TRUE(tryk.empty());
        }
    }
    // With the room's votes open, a contestant cannot vote on their own verdict; a guest can.
    game::TVist prompt;
    prompt.spmVist = true;
    prompt.prompt = "Er Anna enig eller uenig i Havbo's svar?";
    prompt.domAktiv = true;
    sal.Vis(prompt, true);
    anna->Send(R"({"type":"stem","stemme":"enig"})");
    EXPECT_FALSE(anna->Vente("nej").isEmpty());
    gaest->Send(R"({"type":"stem","stemme":"enig"})");
    EXPECT_TRUE(Vent([&] { return sal.AntalStemmer() == 1; }));
    // The one vote counted above is thus the guest's, and Anna's was not stored.
    EXPECT_EQ(sal.Stemme(sal.Holder(TRolle::Deltager1)), TStemme::Ingen);
    // A key the control panel has not enabled runs nothing and the phone is told.
    kan = false;
    stand.fase = game::TFase::VenterValg;
    anna->Send(TastBesked("person", 2));
    EXPECT_EQ(anna->Vente("nej").value("tekst").toString(), "Det kan ikke trykkes nu.");
    // The host's phone gets what the control panel shows after every step; the guests do not.
    server.Skub();
    EXPECT_FALSE(vaert->Vente("vaert").isEmpty());
    // beskeder keeps what Vente passed over as well, so this covers all that these phones received
    // during the test.
    for (const Telefon* t : {gaest.get(), anna.get(), bo.get(), ukendt.get()})
        for (const QJsonObject& b : t->beskeder)
            EXPECT_NE(b.value("type").toString(), "vaert");
    EXPECT_FALSE(gaest->lukket || anna->lukket || bo->lukket);
}

TEST_F(ServerRoles, AWrongHostsKeyClosesTheSocket)
{
    QByteArray enBitForkert = server.VaertNoegle();
    // Changes one bit and keeps the length, so the content of the key has to be compared.
    enBitForkert[0] = char(enBitForkert[0] ^ 1);
    const QByteArray forkerte[] = {
        R"({"type":"vaert","noegle":")" + enBitForkert.toHex() + R"("})",
        R"({"type":"vaert","noegle":")" + Noegle().left(30) + R"("})",
        R"({"type":"vaert","noegle":")" + Noegle().toUpper() + R"("})",
        R"({"type":"vaert"})",
        R"({"type":"vaert","noegle":1})",
    };
    for (const QByteArray& b : forkerte) {
        SCOPED_TRACE(b.toStdString());
        Telefon t(port, "/KAFE/ws");
        ASSERT_TRUE(t.Forbundet());
        t.Send(b);
        // A key press that is not allowed is answered with "nej", but a wrong host's key costs the
        // socket.
        EXPECT_TRUE(t.Lukkes());
        EXPECT_FALSE(server.VaertForbundet());
    }
}

TEST_F(ServerRoles, ASecondHostsPhoneTakesOverAndAReopenedRoomHasANewKey)
{
    const QByteArray noegle = Noegle();
    EXPECT_EQ(server.VaertNoegle().size(), kTokenBytes);
    EXPECT_TRUE(server.VaertUrl(QHostAddress(QHostAddress::LocalHost)).endsWith("/KAFE/#vaert=" + noegle));
    auto foerste = Vaert(noegle);
    ASSERT_FALSE(foerste->Vente("vaert").isEmpty());
    auto anden = Vaert(noegle);
    ASSERT_FALSE(anden->Vente("vaert").isEmpty());
    EXPECT_FALSE(foerste->Vente("overtaget").value("tekst").toString().isEmpty());
    EXPECT_TRUE(foerste->Lukkes());
    anden->Send(TastBesked("lyd"));
    EXPECT_TRUE(Vent([&] { return !tryk.empty(); }));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(tryk.at(0), (Tryk{TRolle::Vaert, "", TTast::Lyd, 0}));

    // Opened again, the room has a new key; the old one closes the socket.
    server.Luk();
    EXPECT_TRUE(server.VaertNoegle().isEmpty());
    ASSERT_TRUE(server.Aabn(kStandardPort, {}));
    // The reopened room may get another port, and Vaert connects to the one kept in the fixture.
    port = server.Port();
    EXPECT_NE(Noegle(), noegle);
    auto gammel = Vaert(noegle);
    EXPECT_TRUE(gammel->Lukkes());
}

TEST_F(ServerRoles, AContestantWhoLosesTheConnectionGetsTheRoleBackWithTheToken)
{
    auto anna = Deltager("Anna", TRolle::Deltager1);
    const int id = sal.Holder(TRolle::Deltager1);
    // Taken from the room because Deltager has already read the welcome that carried it.
    const QString token = TokenTekst(sal.Gaest(id)->token);
    anna.reset();
    EXPECT_TRUE(Vent([&] { return server.AntalTelefoner() == 0; }));
    // Meanwhile the role stays the guest's; the host's keys are the program's and work on.
    EXPECT_EQ(sal.Holder(TRolle::Deltager1), id);
    auto igen = std::make_unique<Telefon>(port, "/KAFE/ws");
    ASSERT_TRUE(igen->Forbundet());
    igen->Send(R"({"type":"deltag","token":")" + token.toLatin1() + R"("})");
    // The role comes back with the token alone; the test does not call GivRolle again for the new
    // socket.
    const QJsonObject mig = igen->Vente("spil").value("mig").toObject();
    EXPECT_EQ(mig.value("rolle").toString(), "deltager1");
    igen->Send(TastBesked("person", 7));
    EXPECT_TRUE(Vent([&] { return !tryk.empty(); }));
    EXPECT_EQ(tryk.at(0), (Tryk{TRolle::Deltager1, "Anna", TTast::Person, 7}));
    // Given back to the keys, the phone is a guest again.
    sal.GivRolle(id, TRolle::Gaest);
    tryk.clear();
    igen->Send(TastBesked("person", 6));
    EXPECT_EQ(igen->Vente("nej").value("tekst").toString(), Tekst(TAfslag::IkkeDin));
    EXPECT_TRUE(tryk.empty());
}

TEST_F(ServerRoles, PortraitsAreServedBySeatNumberOnly)
{
    server.Portraet = [](int n) {
        // Seat 3 gives bytes that begin with the PNG signature, seat 4 gives bytes that are no
        // image, and other seats give nothing.
        return n == 3 ? QByteArrayLiteral("\x89PNG\r\n\x1a\nbillede") : n == 4 ? QByteArrayLiteral("<script>") : QByteArray();
    };
    QByteArray svar;
    EXPECT_EQ(Hent(port, Get("/KAFE/person/3"), &svar), 200);
    EXPECT_TRUE(svar.endsWith("\x89PNG\r\n\x1a\nbillede"));
    EXPECT_TRUE(svar.contains("Content-Type: image/png"));
    // Only images leave the computer; a file that is not one is not served.
    for (const QByteArray sti : {"/KAFE/person/4", "/KAFE/person/0", "/KAFE/person/10", "/KAFE/person/../3", "/KAFE/person/3.jpg", "/KAFE/person/3/",
                                 "/ANDEN/person/3"})
        EXPECT_EQ(Hent(port, Get(sti)), 404) << sti.toStdString();
}

} // namespace
