/*
 * Serves the phone page over HTTP and carries the game's messages over web sockets, all on one
 * port. A connection passes TTcp, which counts it, then THttp, which checks and answers its
 * request. An upgraded one is handed to NySokkel, and from then on Besked reads what it sends. The
 * three classes share TSalServer's lists of connections and sockets. Aabn must succeed before
 * requests are answered, and Luk undoes it. Calls that close a socket or run a callback can change
 * the socket list, so pointers into it are looked up again afterwards.
 */
#include "salen/server.h"

#include "salen/core/beskeder.h"
#include "salen/core/graenser.h"
#include "salen/qr.h"

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QWebSocket>

#include <algorithm>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stands outside salen and the
// constructor calls it.
static void InitSalenResources()
{
    Q_INIT_RESOURCE(salen);
}

namespace salen {

namespace {

// Sockets that have not joined yet count too; beyond this the server takes no more.
constexpr int kMaksSokler = kMaksGaester + 50;
// Silence is measured only at each sweep, so a silent connection can live up to this much longer
// than kTavsMs.
constexpr int kTjekMs = 5000;

// One servable resource: sti is what follows the room's code in the path, resurse the embedded
// file, type the Content-Type sent. An empty sti is the page itself and is matched as "/" in
// handleRequest.
struct TFil {
    const char* sti;
    const char* resurse;
    const char* type;
};
constexpr TFil kFiler[] = {
    {"", ":/salen/web/index.html", "text/html; charset=utf-8"},
    {"/salen.css", ":/salen/web/salen.css", "text/css; charset=utf-8"},
    {"/salen.js", ":/salen/web/salen.js", "text/javascript; charset=utf-8"},
};

// Gives an empty array when the resource cannot be opened.
QByteArray LaesResurse(const char* navn)
{
    QFile f(QString::fromLatin1(navn));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The image type of a portrait by its first bytes; nullptr for anything else.
const char* BilledType(const QByteArray& b)
{
    if (b.startsWith("\x89PNG\r\n\x1a\n"))
        return "image/png";
    if (b.startsWith("\xff\xd8\xff"))
        return "image/jpeg";
    if (b.startsWith("GIF87a") || b.startsWith("GIF89a"))
        return "image/gif";
    if (b.startsWith("BM"))
        return "image/bmp";
    return nullptr;
}

} // namespace

// Takes the connections for the HTTP side, a bounded number from each address, and keeps each
// one's last activity, so a connection that sends nothing (or its headers a byte a minute) is
// closed like a silent socket.
class TTcp : public QTcpServer {
public:
    // The parent passed by Aabn is the THttp, so the listening server goes away with it.
    TTcp(TSalServer& s, QObject* parent) : QTcpServer(parent), s_(s) {}

protected:
    // Runs for each accepted connection before a byte of it is read. One over the limits is
    // dropped here, before the HTTP server hears of it.
    void incomingConnection(qintptr handle) override
    {
        auto* socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        const QHostAddress fra = socket->peerAddress();
        if (!s_.TagImod(fra)) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        // The time is set at arrival, so a connection that never sends anything still grows old
        // and is found by Tjek.
        s_.forbindelser_.push_back({socket, fra, s_.Ur()});
        QPointer<QTcpSocket> p(socket);
        // Any arriving data renews the time. The entry is searched for by socket each time,
        // because the vector moves its elements when it grows or is swept.
        connect(socket, &QTcpSocket::readyRead, &s_, [this, p] {
            for (TSalServer::TForbindelse& f : s_.forbindelser_)
                if (f.s == p)
                    f.sidst = s_.Ur();
        });
        // Overriding incomingConnection replaces the step that queues the socket. Without this
        // call the HTTP server would never be given the connection.
        addPendingConnection(socket);
    }

private:
    TSalServer& s_;
};

// The HTTP side: every request is answered here, from a fixed table; nothing of a request's
// path reaches a file name.
class THttp : public QAbstractHttpServer {
public:
    explicit THttp(TSalServer& s) : s_(s) {}

protected:
    // The checks run from the general to the particular: header size, Host, method, then path.
    // Returning true tells Qt the request is dealt with, so each branch writes its answer first,
    // except the socket upgrade, which must leave the connection unwritten.
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        // The 4 stands for the colon, space and line end around each header: a name of 4 bytes
        // with a value of 10 counts as 18.
        qsizetype hoveder = 0;
        for (const auto& [navn, vaerdi] : request.headers())
            hoveder += navn.size() + vaerdi.size() + 4;
        if (hoveder > kMaksHoveder) {
            makeResponder(request, socket).write(QHttpServerResponder::StatusCode::RequestHeaderFieldsTooLarge);
            return true;
        }
        // A missing Host arrives as an empty value and is refused by GyldigHost. The Origin test
        // below compares against this same value, so it must be checked first.
        const QByteArray host = request.value("Host");
        if (!s_.GyldigHost(host)) {
            makeResponder(request, socket).write(QByteArrayLiteral("Forkert adresse"), "text/plain; charset=utf-8",
                       QHttpServerResponder::StatusCode::MisdirectedRequest);
            return true;
        }
        if (request.method() != QHttpServerRequest::Method::Get) {
            makeResponder(request, socket).write(QHttpServerResponder::StatusCode::MethodNotAllowed);
            return true;
        }
        const QString sti = request.url().path(QUrl::FullyEncoded);
        const QString rod = u'/' + s_.sal_.Kode;
        // The code matches in either case. The test for an empty code matters: rod would be just
        // "/" and every path would seem to lie in the room. A longer word that merely begins with
        // the code leaves a rest without a leading slash, which matches nothing below and ends as
        // not found.
        if (!s_.sal_.Kode.isEmpty() && sti.startsWith(rod, Qt::CaseInsensitive)) {
            const QString rest = sti.mid(rod.size());
            if (rest.isEmpty()) {
                // The page's resources are named relative to the room's folder.
                makeResponder(request, socket).write(QByteArray(), {{"Location", (rod + u'/').toUtf8()}},
                                                     QHttpServerResponder::StatusCode::MovedPermanently);
                return true;
            }
            if (rest == u"/ws") {
                // The socket: Qt's own upgrade takes it from here (a request taken, nothing
                // written), for the page's own origin only.
                if (request.value("Upgrade").compare("websocket", Qt::CaseInsensitive) == 0
                    && request.value("Origin") == "http://" + host)
                    return true;
                makeResponder(request, socket).write(QHttpServerResponder::StatusCode::Forbidden);
                return true;
            }
            // "/person/" is 8 characters, so size 9 leaves exactly one digit at index 8:
            // "/person/3" asks for seat 3, while "/person/12" and "/person/0" fall through to not
            // found.
            if (rest.startsWith(u"/person/") && rest.size() == 9 && rest[8] >= u'1' && rest[8] <= u'9') {
                // A portrait by its seat: the page never learns a file's name.
                const QByteArray billede = s_.Portraet ? s_.Portraet(rest[8].digitValue()) : QByteArray();
                const char* type = BilledType(billede);
                // No Portraet callback, an empty picture and bytes of an unknown type all end here
                // alike.
                if (!type) {
                    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
                    return true;
                }
                makeResponder(request, socket).write(billede,
                           {{"Content-Type", type},
                            {"Cache-Control", "no-store"},
                            {"X-Content-Type-Options", "nosniff"}});
                return true;
            }
            for (const TFil& f : kFiler) {
                if (rest == (f.sti[0] == 0 ? QStringLiteral("/") : QLatin1String(f.sti))) {
                    makeResponder(request, socket).write(LaesResurse(f.resurse),
                               {{"Content-Type", f.type},
                                {"Cache-Control", "no-store"},
                                {"X-Content-Type-Options", "nosniff"},
                                {"Referrer-Policy", "no-referrer"},
                                {"Content-Security-Policy",
                                 "default-src 'self'; connect-src 'self'; img-src 'self' data:; frame-ancestors 'none'"}});
                    return true;
                }
            }
        }
        makeResponder(request, socket).write(QByteArrayLiteral("Siden findes ikke"), "text/plain; charset=utf-8",
                   QHttpServerResponder::StatusCode::NotFound);
        return true;
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    TSalServer& s_;
};

// The lambda shares ownership of the timer, so the clock lives as long as Ur does. Ur gives
// milliseconds since construction, and every time stored in the connection and socket lists comes
// from it. The sweep timer is only prepared here; Aabn starts it.
TSalServer::TSalServer(TSal& sal, QObject* parent) : QObject(parent), sal_(sal)
{
    InitSalenResources();
    auto ur = std::make_shared<QElapsedTimer>();
    ur->start();
    Ur = [ur] { return ur->elapsed(); };
    tjekTimer_.setInterval(kTjekMs);
    connect(&tjekTimer_, &QTimer::timeout, this, [this] { Tjek(); });
}

// Defined here and not in the header because http_ can only be destroyed where THttp is a complete
// type.
TSalServer::~TSalServer()
{
    Luk();
}

// Decides which addresses may be listened on. The 12-bit prefix covers 172.16 through 172.31, and
// the 7-bit one covers both fc and fd addresses. Whatever is neither loopback nor in these ranges
// gives false.
bool TSalServer::Tilladt(const QHostAddress& a)
{
    if (a.isLoopback())
        return true;
    if (a.protocol() == QAbstractSocket::IPv4Protocol)
        return a.isInSubnet(QHostAddress("10.0.0.0"), 8) || a.isInSubnet(QHostAddress("172.16.0.0"), 12)
            || a.isInSubnet(QHostAddress("192.168.0.0"), 16);
    if (a.protocol() == QAbstractSocket::IPv6Protocol)
        return a.isInSubnet(QHostAddress("fc00::"), 7) || a.isInSubnet(QHostAddress("fe80::"), 10);
    return false;
}

// Collects from interfaces that are up and not loopback. The sort is stable, so addresses of one
// family keep the system's order; the first one matters, since VistAdresse shows it.
QList<QHostAddress> TSalServer::LokaleAdresser()
{
    QList<QHostAddress> ud;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || (i.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (!e.ip().isLoopback() && Tilladt(e.ip()))
                ud << e.ip();
    }
    // IPv4 first: it is what a phone on the same Wi-Fi reaches most surely.
    std::stable_sort(ud.begin(), ud.end(), [](const QHostAddress& a, const QHostAddress& b) {
        return a.protocol() == QAbstractSocket::IPv4Protocol && b.protocol() != QAbstractSocket::IPv4Protocol;
    });
    return ud;
}

// Closes whatever was open first, so a failed call leaves the server closed. A port counts only
// when every address could listen on it; otherwise the next one is tried.
bool TSalServer::Aabn(quint16 port, const QList<QHostAddress>& adresser)
{
    Luk();
    QList<QHostAddress> alle;
    for (const QHostAddress& a : adresser)
        if (Tilladt(a) && !a.isLoopback() && !alle.contains(a))
            alle << a;
    // Loopback goes last so that the front of the list is a local address whenever there is one;
    // Lokal and VistAdresse rely on that.
    alle << QHostAddress(QHostAddress::LocalHost);
    const bool ipv6 = std::any_of(QNetworkInterface::allAddresses().cbegin(), QNetworkInterface::allAddresses().cend(),
                                  [](const QHostAddress& a) { return a == QHostAddress(QHostAddress::LocalHostIPv6); });
    // Added only under this condition because a single address that cannot listen rejects the port
    // for all of them.
    if (ipv6)
        alle << QHostAddress(QHostAddress::LocalHostIPv6);
    // Above kSidstePort the range is 20 ports, the first included: 20000 tries up to 20019, and
    // 65530 stops at 65535. The loop counts in int, as a quint16 would wrap after 65535 and never
    // end.
    const int sidste = port <= kSidstePort ? kSidstePort : std::min(65535, port + 19);
    for (int p = port; p <= sidste; ++p) {
        auto http = std::make_unique<THttp>(*this);
        std::vector<QTcpServer*> servere;
        bool ok = true;
        for (const QHostAddress& a : alle) {
            auto* t = new TTcp(*this, http.get());
            t->setMaxPendingConnections(64);
            if (!t->listen(a, quint16(p))) {
                ok = false;
                break;
            }
            servere.push_back(t);
        }
        // The THttp of this round is destroyed here together with its TTcp children, which frees
        // the addresses that did listen before the next port is tried.
        if (!ok)
            continue;
        for (QTcpServer* t : servere)
            http->bind(t);
        connect(http.get(), &QAbstractHttpServer::newWebSocketConnection, this, [this] { NySokkel(); });
        http_ = std::move(http);
        servere_ = std::move(servere);
        adresser_ = alle;
        port_ = quint16(p);
        sal_.Port = port_;
        // Each opening makes a new key, so a host link from an earlier opening no longer works.
        vaertNoegle_ = NyVaertNoegle();
        tjekTimer_.start();
        return true;
    }
    return false;
}

// Asked before the new connection is recorded, hence the strict comparisons: with the new one
// added, each count can just reach its limit. Entries whose socket has been deleted do not count,
// even before Tjek removes them.
bool TSalServer::TagImod(const QHostAddress& fra) const
{
    int fraSamme = 0, alle = 0;
    for (const TForbindelse& f : forbindelser_) {
        if (!f.s)
            continue;
        ++alle;
        fraSamme += f.fra == fra;
    }
    return fraSamme < kMaksForbindelserPrAdresse && alle < kMaksForbindelser;
}

int TSalServer::AntalForbindelser() const
{
    return int(std::count_if(forbindelser_.begin(), forbindelser_.end(), [](const TForbindelse& f) { return !f.s.isNull(); }));
}

// May be called when nothing is open. The list is swapped out first, so OnTal at the end already
// sees a server without sockets; it is called only if there were some.
void TSalServer::Luk()
{
    tjekTimer_.stop();
    std::vector<TSokkel> sokler;
    sokler.swap(sokler_);
    for (TSokkel& s : sokler) {
        // Cut off first, so that closing does not call back into Besked or Fjern.
        s.ws->disconnect(this);
        s.ws->close(QWebSocketProtocol::CloseCodeGoingAway);
        s.ws->deleteLater();
    }
    // These are plain pointers to servers that belong to http_, so they are dropped before it is
    // destroyed.
    servere_.clear();
    http_.reset();
    forbindelser_.clear();
    adresser_.clear();
    port_ = 0;
    vaertNoegle_.fill('\0');
    vaertNoegle_.clear();
    if (!sokler.empty() && OnTal)
        OnTal();
}

QString TSalServer::Url(const QHostAddress& a) const
{
    QString vaert = a.toString();
    // An IPv6 address needs brackets, or its colons would run into the one before the port. A
    // scope names an interface of this computer and means nothing on a phone, so it is left out.
    if (a.protocol() == QAbstractSocket::IPv6Protocol) {
        vaert = QHostAddress(a.toIPv6Address()).toString(); // without the scope
        vaert = u'[' + vaert + u']';
    }
    return QStringLiteral("http://%1:%2/%3").arg(vaert).arg(port_).arg(sal_.Kode);
}

QHostAddress TSalServer::VistAdresse() const
{
    return Lokal() ? adresser_.front() : QHostAddress(QHostAddress::LocalHost);
}

TQrKode TSalServer::LavQr(const QString& tekst) const
{
    // The qualified name is needed: plain LavQr would find this method and call itself.
    return salen::LavQr(tekst);
}

// The key stands after "#", a part browsers do not send in the request. The server therefore gets
// it only when the page sends it as a message, which Besked handles under Vaert.
QString TSalServer::VaertUrl(const QHostAddress& a) const
{
    return Url(a) + QStringLiteral("/#vaert=") + TokenTekst(vaertNoegle_);
}

bool TSalServer::VaertForbundet() const
{
    return std::any_of(sokler_.begin(), sokler_.end(), [](const TSokkel& s) { return s.vaert; });
}

// Takes a Host apart into name and port and compares both with what is listened on. A Host without
// a port is refused, as is everything while the server is closed and port_ is 0.
bool TSalServer::GyldigHost(const QByteArray& host) const
{
    if (port_ == 0 || host.isEmpty() || host.size() > 80)
        return false;
    QByteArray navn;
    QByteArray port;
    // With "[::1]:8480" the bracket closes at index 4, which gives the name "::1" and the port
    // "8480". The brackets keep the address's own colons from being taken for the port's.
    if (host.startsWith('[')) {
        const qsizetype slut = host.indexOf(']');
        if (slut < 0 || host.mid(slut + 1, 1) != ":")
            return false;
        navn = host.mid(1, slut - 1);
        port = host.mid(slut + 2);
    } else {
        const qsizetype kolon = host.lastIndexOf(':');
        if (kolon < 0)
            return false;
        navn = host.left(kolon);
        port = host.mid(kolon + 1);
    }
    bool ok = false;
    if (port.toUInt(&ok) != port_ || !ok)
        return false;
    if (navn.compare("localhost", Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress a;
    if (!a.setAddress(QString::fromLatin1(navn)))
        return false;
    // A browser's Host carries no scope, so the own address is compared without one. The tolerant
    // comparison also accepts an IPv4 address written in its IPv6-mapped form.
    for (const QHostAddress& egen : adresser_) {
        QHostAddress uden = egen;
        uden.setScopeId({});
        if (uden.isEqual(a, QHostAddress::TolerantConversion))
            return true;
    }
    return false;
}

// Empties the queue of upgraded sockets, since one signal may find several waiting. Address,
// origin and path are tested again on the socket itself, together with the limits per address and
// in all.
void TSalServer::NySokkel()
{
    while (http_ && http_->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> ws = http_->nextPendingWebSocketConnection();
        if (!ws)
            continue;
        QWebSocket* w = ws.release();
        // release gives up the pointer's ownership, so the socket becomes this object's child and
        // is otherwise freed through deleteLater.
        w->setParent(this);
        const QByteArray host = w->request().rawHeader("Host");
        const QString sti = w->requestUrl().path();
        const QHostAddress fra = w->peerAddress();
        const int fraSamme = int(std::count_if(sokler_.begin(), sokler_.end(), [&](const TSokkel& s) { return s.fra == fra; }));
        const bool ok = GyldigHost(host) && w->origin() == QStringLiteral("http://") + QString::fromLatin1(host)
                     && !sal_.Kode.isEmpty() && sti.compare(u'/' + sal_.Kode + QStringLiteral("/ws"), Qt::CaseInsensitive) == 0
                     && fraSamme < kMaksSoklerPrAdresse && int(sokler_.size()) < kMaksSokler;
        if (!ok) {
            w->close(QWebSocketProtocol::CloseCodePolicyViolated);
            w->deleteLater();
            continue;
        }
        w->setMaxAllowedIncomingFrameSize(quint64(kMaksBesked));
        w->setMaxAllowedIncomingMessageSize(quint64(kMaksBesked));
        // Starts as neither guest nor host; only Besked changes that. It already counts against
        // the socket limits and grows silent from now on.
        sokler_.push_back({w, fra, -1, false, Ur(), {}});
        connect(w, &QWebSocket::textMessageReceived, this, [this, w](const QString& t) { Besked(w, t); });
        connect(w, &QWebSocket::binaryMessageReceived, this, [this, w] { Fjern(w); });
        connect(w, &QWebSocket::pong, this, [this, w] {
            if (TSokkel* s = Find(w))
                s->sidst = Ur();
        });
        connect(w, &QWebSocket::disconnected, this, [this, w] { Fjern(w); });
    }
}

// The pointer holds only until sokler_ next gains or loses an element.
TSalServer::TSokkel* TSalServer::Find(QWebSocket* ws)
{
    for (TSokkel& s : sokler_)
        if (s.ws == ws)
            return &s;
    return nullptr;
}

// Harmless for a socket already removed. The entry is erased and the signals cut before abort, so
// the disconnected signal cannot lead back here. deleteLater is needed because the call often
// comes from one of the socket's own signals. OnTal hears only of guests and the host, not of
// sockets that never joined.
void TSalServer::Fjern(QWebSocket* ws)
{
    const auto it = std::find_if(sokler_.begin(), sokler_.end(), [ws](const TSokkel& s) { return s.ws == ws; });
    if (it == sokler_.end())
        return;
    const bool gaest = it->id >= 0 || it->vaert;
    sokler_.erase(it);
    ws->disconnect(this);
    if (ws->state() != QAbstractSocket::UnconnectedState)
        ws->abort();
    ws->deleteLater();
    if (gaest && OnTal)
        OnTal();
}

void TSalServer::Send(const TSokkel& s, const QByteArray& b)
{
    s.ws->sendTextMessage(QString::fromUtf8(b));
}

// Handles one text message: the rate and size are checked before it is parsed, and a breach or an
// invalid message removes the socket. After a Fjern the pointer s is dead, so those branches
// return at once.
void TSalServer::Besked(QWebSocket* ws, const QString& tekst)
{
    TSokkel* s = Find(ws);
    if (!s)
        return;
    const qint64 nu = Ur();
    s->sidst = nu;
    s->tider.push_back(nu);
    // Keeps the times of the latest messages, the new one included. With a limit of 10, an
    // eleventh message 900 ms after the first closes the socket; 1000 ms after, the oldest time is
    // dropped and ten remain.
    if (int(s->tider.size()) > kMaksBeskederPrSekund) {
        if (nu - s->tider.front() < 1000) {
            Fjern(ws);
            return;
        }
        s->tider.pop_front();
    }
    // Measured again in UTF-8, where a character can take several bytes.
    const QByteArray bytes = tekst.toUtf8();
    if (bytes.size() > kMaksBesked) {
        Fjern(ws);
        return;
    }
    const TIndBesked b = LaesBesked(bytes);
    switch (b.art) {
    case TIndBesked::TArt::Ugyldig:
        Fjern(ws);
        return;
    case TIndBesked::TArt::Ping:
        Send(*s, Pong());
        return;
    case TIndBesked::TArt::Deltag: {
        if (s->id >= 0)
            return; // one guest per socket
        const TSal::TDeltagSvar d = sal_.Deltag(b.navn, b.token);
        // Ok and Igen both give a guest's id to go on with. On any other answer the socket stays
        // open without an id, so the phone can try again.
        if (d.svar != TSal::TDeltag::Ok && d.svar != TSal::TDeltag::Igen) {
            // A token the host put out is told so; the phone forgets it.
            Send(*s, d.svar == TSal::TDeltag::Udelukket && !b.token.isEmpty() ? Smidt() : Afvist(TSal::Tekst(d.svar)));
            return;
        }
        // The id is set before OnTal runs, so AntalTelefoner already counts this phone.
        s->id = d.id;
        Send(*s, Velkommen(*sal_.Gaest(d.id)));
        Send(*s, SpilBesked(sal_, d.id, FaellesVist(sal_)));
        if (OnTal)
            OnTal();
        return;
    }
    case TIndBesked::TArt::Vaert: {
        if (vaertNoegle_.isEmpty() || !SammeNoegle(b.noegle, vaertNoegle_)) {
            Fjern(ws);
            return;
        }
        // One phone holds the host's keys: the one before is told and let go.
        std::vector<QWebSocket*> foer;
        // Only collected here and closed afterwards, because closing can run Fjern and erase from
        // the list being walked.
        for (TSokkel& a : sokler_)
            if (a.vaert && a.ws != ws) {
                a.vaert = false;
                Send(a, Overtaget());
                foer.push_back(a.ws);
            }
        for (QWebSocket* w : foer) {
            // Pushes the notice out before the close follows it.
            w->flush();
            w->close(QWebSocketProtocol::CloseCodeNormal);
        }
        // Closing the others may have moved the elements, so s can no longer be used and the
        // socket is looked up afresh.
        if (TSokkel* v = Find(ws)) {
            v->vaert = true;
            SendVaert();
        }
        if (OnTal)
            OnTal();
        return;
    }
    case TIndBesked::TArt::Tast:
        Tast(*s, b.tast, b.nr);
        return;
    case TIndBesked::TArt::Stem: {
        // A contestant gives the verdict; the room's vote is the guests'.
        const TGaest* g = s->id >= 0 ? sal_.Gaest(s->id) : nullptr;
        if (g && g->rolle != TRolle::Gaest) {
            Send(*s, Nej(QStringLiteral("Du giver dommen som deltager og stemmer ikke med salen.")));
            return;
        }
        // A socket that has not joined, or a vote the room does not take, gets no reply. A vote
        // taken is shown back to the guest who gave it.
        if (s->id >= 0 && sal_.Stem(s->id, b.stemme)) {
            SendTil(s->id);
            if (OnTal)
                OnTal();
        }
        return;
    }
    }
}

// The host's key outranks the guest's own role; a socket that has not joined, or whose guest was
// put out, counts as a plain guest. Maa judges role, key and number against the current state, and
// only a permitted key reaches OnTast.
void TSalServer::Tast(TSokkel& s, TTast tast, int nr)
{
    const TGaest* g = s.id >= 0 ? sal_.Gaest(s.id) : nullptr;
    const TRolle rolle = s.vaert ? TRolle::Vaert : g && !g->udsmidt ? g->rolle : TRolle::Gaest;
    const TAfslag a = Maa(rolle, tast, nr, Stand ? Stand() : TStand{});
    // Kept because s may be gone once OnTast has run; the reply below goes through Find.
    QWebSocket* ws = s.ws;
    if (a != TAfslag::Ingen) {
        Send(s, Nej(Tekst(a)));
        return;
    }
    // The command may show a new picture (and so push to every phone, s among them).
    const bool koert = OnTast && OnTast(rolle, rolle == TRolle::Vaert || !g ? QString() : g->navn, tast, nr);
    // Also the answer when no OnTast is set.
    if (!koert)
        if (TSokkel* igen = Find(ws))
            Send(*igen, Nej(QStringLiteral("Det kan ikke trykkes nu.")));
}

// PanelVist's bytes are put into the message as they are, so they must form a complete JSON value.
// Without that callback nothing is sent.
void TSalServer::SendVaert()
{
    if (!PanelVist)
        return;
    const QByteArray b = QByteArrayLiteral("{\"type\":\"vaert\",\"panel\":") + PanelVist() + '}';
    for (const TSokkel& s : sokler_)
        if (s.vaert)
            Send(s, b);
}

// A guest may have several sockets open under the same id, and each gets the message.
void TSalServer::SendTil(int id)
{
    const QByteArray faelles = FaellesVist(sal_);
    const QByteArray b = SpilBesked(sal_, id, faelles);
    for (const TSokkel& s : sokler_)
        if (s.id == id)
            Send(s, b);
}

// The shared part is built once and combined with each guest's own. Sockets that have not joined
// get nothing, unless they hold the host's key.
void TSalServer::Skub()
{
    if (sokler_.empty())
        return;
    const QByteArray faelles = FaellesVist(sal_);
    for (const TSokkel& s : sokler_)
        if (s.id >= 0)
            Send(s, SpilBesked(sal_, s.id, faelles));
    SendVaert();
}

// The guest is put out in the room first, then told. The sockets are gathered before closing,
// since closing can change the list.
void TSalServer::SmidUd(int id)
{
    sal_.SmidUd(id);
    std::vector<QWebSocket*> ud;
    for (const TSokkel& s : sokler_)
        if (s.id == id) {
            Send(s, Smidt());
            ud.push_back(s.ws);
        }
    for (QWebSocket* w : ud) {
        if (TSokkel* s = Find(w)) {
            // Without an id the socket drops out of AntalTelefoner and of the Skub below, even
            // while its closing is still under way.
            s->id = -1;
            w->flush();
        }
        w->close(QWebSocketProtocol::CloseCodeNormal);
    }
    Skub();
    if (OnTal)
        OnTal();
}

// Counts guests, not sockets: ids 3, 3 and 5 give 2.
int TSalServer::AntalTelefoner() const
{
    std::vector<int> ider;
    for (const TSokkel& s : sokler_)
        if (s.id >= 0)
            ider.push_back(s.id);
    std::sort(ider.begin(), ider.end());
    return int(std::unique(ider.begin(), ider.end()) - ider.begin());
}

void TSalServer::Tjek()
{
    const qint64 nu = Ur();
    // Connections gone are forgotten; silent ones are closed (a phone's socket pings).
    forbindelser_.erase(std::remove_if(forbindelser_.begin(), forbindelser_.end(),
                                       [](const TForbindelse& f) { return f.s.isNull() || f.s->state() == QAbstractSocket::UnconnectedState; }),
                        forbindelser_.end());
    // The sweep above has removed entries whose socket is gone, so f.s can be used here. Aborted
    // ones stay in the list until the next sweep.
    for (const TForbindelse& f : forbindelser_)
        if (nu - f.sidst >= kTavsMs)
            f.s->abort();
    // Fjern erases from sokler_, so the silent sockets are collected before any is removed.
    std::vector<QWebSocket*> tavse;
    for (const TSokkel& s : sokler_)
        if (nu - s.sidst >= kTavsMs)
            tavse.push_back(s.ws);
    for (QWebSocket* w : tavse)
        Fjern(w);
}

} // namespace salen
