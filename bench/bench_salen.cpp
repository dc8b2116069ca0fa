// The room at its size, in one run on loopback with clients of our own (a socket each, from
// addresses 127.0.0.2 and up, eight to an address): 250 guests join; a board step pushed to all
// of them, p50 and p99 until the last phone has it; 250 votes within a second and the time from
// the last until the control panel's count is right; resident memory with 250 guests against
// none; the full-screen board's repaint (1920 x 1080) during the vote storm against without; and
// with the 250 guests still in, a contestant's tap (a person chosen, a verdict given) until the
// board has changed, p50 and p99.
//   bench_salen

#include "app/forms.h"
#include "app/salen.h"
#include "game/quizform.h"
#include "game/skaleretbraet.h"
#include "platform/core/datafolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QRandomGenerator>
#include <QScreen>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Reads the VmRSS line of the kernel's status text: from "VmRSS:   51200 kB" the six characters of
// the label are cut and the first word of the rest gives 51200. Without the file or the line the
// answer is 0.
long RssKb()
{
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// A phone of our own: the socket's handshake and frames written by hand, so that each can come
// from an address of its choosing.
class TKlient {
public:
    // Only starts the connection; the handshake goes on in the event loop, so the caller must run
    // events until aaben is true. The handlers capture this, so the object must not move in
    // memory; main holds each one by unique_ptr.
    TKlient(const QHostAddress& fra, quint16 port, const QString& kode) : port_(port), kode_(kode)
    {
        s_.bind(fra);
        QObject::connect(&s_, &QTcpSocket::connected, [this] {
            s_.write("GET /" + kode_.toLatin1() + "/ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port_)
                     + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                       "Sec-WebSocket-Version: 13\r\nOrigin: http://127.0.0.1:" + QByteArray::number(port_) + "\r\n\r\n");
        });
        QObject::connect(&s_, &QTcpSocket::readyRead, [this] { Laes(); });
        s_.connectToHost(QHostAddress::LocalHost, port);
    }
    // Sends one whole text frame (0x81 is final plus text). A length under 126 sits in the second
    // byte beside the mask bit, so 40 bytes give 0xA8; longer texts put 126 there and two length
    // bytes after it, high one first, 300 becoming 0x01 0x2C. Two bytes reach 65535, so tekst must
    // not be longer.
    void Send(const QByteArray& tekst)
    {
        QByteArray f;
        f.append(char(0x81));
        if (tekst.size() < 126)
            f.append(char(0x80 | tekst.size()));
        else {
            f.append(char(0x80 | 126));
            f.append(char(tekst.size() >> 8));
            f.append(char(tekst.size() & 0xff));
        }
        // A client's frames have to be masked. The four bytes are sent and used in the order they
        // lie in memory, so the machine's byte order makes no difference.
        const quint32 maske = QRandomGenerator::global()->generate();
        const char* m = reinterpret_cast<const char*>(&maske);
        f.append(m, 4);
        for (qsizetype i = 0; i < tekst.size(); ++i)
            f.append(char(tekst[i] ^ m[i % 4]));
        s_.write(f);
    }
    bool aaben = false;
    QByteArray sidst; // the last text message
    QByteArray nej; // the last refusal
    int beskeder = 0;

private:
    // TCP may deliver half a frame or several at once, so the bytes gather in buf_ and complete
    // pieces are taken off its front: first the HTTP answer up to its blank line, then frame after
    // frame. What remains waits for the next readyRead.
    void Laes()
    {
        buf_ += s_.readAll();
        if (!aaben) {
            const qsizetype slut = buf_.indexOf("\r\n\r\n");
            if (slut < 0)
                return;
            aaben = buf_.startsWith("HTTP/1.1 101");
            buf_.remove(0, slut + 4);
        }
        while (buf_.size() >= 2) {
            // A server's frames carry no mask, so the header is 2, 4 or 10 bytes by the form of
            // the length. Bytes 0x01 0x2C after a 126 give n = 300, and the frame is taken once
            // 304 bytes are there.
            qsizetype n = quint8(buf_[1]) & 0x7f;
            qsizetype hoved = 2;
            if (n == 126) {
                if (buf_.size() < 4)
                    return;
                n = (qsizetype(quint8(buf_[2])) << 8) | quint8(buf_[3]);
                hoved = 4;
            } else if (n == 127) {
                if (buf_.size() < 10)
                    return;
                n = 0;
                for (int i = 2; i < 10; ++i)
                    n = (n << 8) | quint8(buf_[i]);
                hoved = 10;
            }
            if (buf_.size() < hoved + n)
                return;
            // Opcode 1 is text; other frames, pings among them, are dropped without a reply and
            // not counted in beskeder.
            if ((quint8(buf_[0]) & 0x0f) == 1) {
                sidst = buf_.mid(hoved, n);
                // sidst is overwritten by the next message, so a refusal is kept apart for main's
                // error text.
                if (sidst.startsWith("{\"tekst\"") || sidst.contains("\"type\":\"nej\""))
                    nej = sidst;
                ++beskeder;
            }
            buf_.remove(0, hoved + n);
        }
    }

    QTcpSocket s_;
    quint16 port_;
    QString kode_;
    QByteArray buf_;
};

// Waits by running the event loop, since the clients' sockets live on this thread and would stand
// still in a plain sleep. The condition is tested first, so one already met returns at once; false
// means that more than ms milliseconds went by.
template <class F>
bool Vent(F ok, int ms = 20000)
{
    QElapsedTimer t;
    t.start();
    while (!ok()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Sorts a copy of its own and picks index p * n, capped at the last. Of 60 values p = 0.5 takes
// index 30 and p = 0.99 index 59, the largest; p = 1.0 would be 60 and is capped. No values give
// 0.
double Andel(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir tmp;
    const QString config = tmp.path() + "/skaerme.json";
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 2;
    f.write(R"({"synchronousWindowSystemEvents": true, "windowFrameMargins": false, "screens": [
        {"name": "HD", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    // Qt reads this when QApplication is made, so the screen file must be written and closed and
    // the variable set before that.
    setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    platform::InstallDataFolder(NIFELT_BENCH_DATA_DIR, tmp.path() + "/Nifelt");
    std::optional<app::TForms> forms;
    forms.emplace(tmp.path() + "/Nifelt");
    forms->mainform()->show();
    QCoreApplication::processEvents();
    app::TSalen& salen = forms->Salen();
    if (!salen.Aabn())
        return 1;
    game::Tquizform* braet = forms->quizform();
    braet->VisFuldSkaerm(QGuiApplication::screens().at(0));
    QCoreApplication::processEvents();
    QWidget* flade = braet->Skaleret()->viewport();
    QImage skaerm(flade->size(), QImage::Format_ARGB32_Premultiplied);
    // render() paints straight into the image, so the time returned, in milliseconds, covers the
    // whole repaint and waits for no paint event.
    auto tegn = [&] {
        QElapsedTimer t;
        t.start();
        flade->render(&skaerm);
        return double(t.nsecsElapsed()) / 1e6;
    };
    std::vector<double> rolig;
    for (int i = 0; i < 30; ++i)
        rolig.push_back(tegn());

    const int antal = 250;
    // Taken after the windows are up and drawn, so that the later difference leaves out what they
    // cost.
    const long rssFoer = RssKb();
    std::vector<std::unique_ptr<TKlient>> k;
    const quint16 port = salen.Server().Port();
    for (int i = 0; i < antal; ++i)
        k.push_back(std::make_unique<TKlient>(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i / 8)), port, salen.Sal().Kode));
    if (!Vent([&] { return std::all_of(k.begin(), k.end(), [](const auto& c) { return c->aaben; }); }))
        return std::printf("the sockets did not open\n"), 1;
    for (int i = 0; i < antal; ++i)
        k[std::size_t(i)]->Send(QStringLiteral(R"({"type":"deltag","navn":"Gæst %1"})").arg(i).toUtf8());
    if (!Vent([&] { return std::all_of(k.begin(), k.end(), [](const auto& c) { return c->beskeder >= 2; }); }))
        return std::printf("the guests did not join (%d)\n", salen.Sal().AntalGaester()), 1;
    QCoreApplication::processEvents();
    const long rssEfter = RssKb();

    // Board steps.
    std::vector<double> skub;
    game::TVist v;
    for (int trin = 0; trin < 60; ++trin) {
        v.spilInfo1 = QStringLiteral("Trin %1").arg(trin);
        // The quotes make the match whole, so that "Trin 1" is not found in "Trin 10".
        const QByteArray maerke = "\"Trin " + QByteArray::number(trin) + "\"";
        QElapsedTimer t;
        t.start();
        salen.Braet().Vis(v);
        // A step that some phone never gets is not skipped but enters the figures as the full 20
        // seconds.
        Vent([&] { return std::all_of(k.begin(), k.end(), [&](const auto& c) { return c->sidst.contains(maerke); }); });
        skub.push_back(double(t.nsecsElapsed()) / 1e6);
    }

    // The vote storm: the prompt, then 250 votes spread over a second, the board repainted every
    // 16 ms meanwhile.
    v.spmVist = true;
    v.spm = "Hvilken by er den største på Fyn?";
    v.svar = "Det må være Odense.";
    v.prompt = "Er Anna enig eller uenig i Havbo's svar?";
    v.domAktiv = true;
    salen.Braet().Vis(v);
    Vent([&] { return std::all_of(k.begin(), k.end(), [](const auto& c) { return c->sidst.contains("\"aaben\":true"); }); });
    auto* status = forms->mainform()->findChild<QLabel*>("salStatus");
    // Both places of %1 become 250, so the text is met when the guests are all counted and have
    // all voted.
    const QString maal = QStringLiteral("Salen: %1 telefoner · %1 har stemt").arg(antal);
    std::vector<double> storm;
    QElapsedTimer ur;
    ur.start();
    qint64 naesteTegning = 0;
    for (int i = 0; i < antal; ++i) {
        k[std::size_t(i)]->Send(i % 3 ? R"({"type":"stem","stemme":"enig"})" : R"({"type":"stem","stemme":"uenig"})");
        if (i == antal - 1)
            break; // timed from here
        // Due times count from the start of the storm, so a slow repaint does not push back all
        // later votes: the second vote is due at 3 ms and the last at 957 ms.
        const qint64 til = (qint64(i) + 1) * 1000 / (antal + 10);
        while (ur.elapsed() < til) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            if (ur.elapsed() >= naesteTegning) {
                storm.push_back(tegn());
                naesteTegning = ur.elapsed() + 16;
            }
        }
    }
    QElapsedTimer efterSidste;
    efterSidste.start();
    Vent([&] { return status->text() == maal; });
    const double taelling = double(efterSidste.nsecsElapsed()) / 1e6;
    const double stormTid = double(ur.elapsed());

    std::printf("guests joined: %d\n", salen.Sal().AntalGaester());
    // The goals are just printed; missing one does not change the exit code.
    std::printf("board step to the last of %d phones: p50 %.2f ms, p99 %.2f ms (goal p99 <= 100 ms)\n", antal,
                Andel(skub, 0.5), Andel(skub, 0.99));
    std::printf("%d votes in %.0f ms; the panel's count right %.2f ms after the last (goal <= 50 ms): \"%s\"\n", antal,
                stormTid, taelling, status->text().toUtf8().constData());
    std::printf("resident memory: %ld KB with none, %ld KB with %d guests and their clients: +%.1f MB (goal <= +30 MB)\n",
                rssFoer, rssEfter, antal, double(rssEfter - rssFoer) / 1024.0);
    std::printf("full-screen board repaint: median %.2f ms, max %.2f ms quiet; median %.2f ms, p99 %.2f ms, max %.2f ms during the storm (%zu repaints)\n",
                Andel(rolig, 0.5), Andel(rolig, 1.0), Andel(storm, 0.5), Andel(storm, 0.99), Andel(storm, 1.0), storm.size());
    // Contestants' taps, through the control panel's own commands: two new guests play each game
    // (a phone sends at most ten messages a second).
    v = {};
    salen.Braet().Vis(v);
    forms->Store().KbFilnavn = QStringLiteral("Danmark rundt");
    if (!forms->Forloeb().HentQuiz())
        return std::printf("the quiz did not load\n"), 1;
    forms->LoadPanel();
    std::vector<double> valg, dom;
    // Game spil takes guests 2 * spil and 2 * spil + 1, so the 50 games use guests 0 to 99 of the
    // 250.
    for (int spil = 0; spil < 50; ++spil) {
        forms->Forloeb().AfslutSpil();
        const int a = 2 * spil, b = 2 * spil + 1;
        const QString navnA = salen.Sal().Gaest(a)->navn, navnB = salen.Sal().Gaest(b)->navn;
        forms->Forloeb().NytSpil(navnA, navnB);
        salen.GivRoller(a, b, navnA, navnB);
        forms->mainform()->TimerTimer();
        QCoreApplication::processEvents();
        // Whose turn: the contestant whose phone was told so (the guests joined in any order).
        TKlient* fundet = nullptr;
        const QByteArray navn = forms->Forloeb().Spil().Spiller[forms->Forloeb().Spil().Tur].Str().toUtf8();
        // The name is part of the match because phones of earlier games may still hold an old
        // message with minTur true. The text has to follow the key order of the server's message
        // exactly.
        Vent([&] {
            for (const auto& c : k)
                if (c->sidst.contains("\"minTur\":true,\"navn\":\"" + navn + "\""))
                    fundet = c.get();
            return fundet != nullptr;
        }, 2000);
        if (!fundet)
            return std::printf("no phone has the turn\n"), 1;
        TKlient& paa = *fundet;
        const int felt = 1 + spil % 9;
        QElapsedTimer t;
        t.start();
        paa.Send(R"({"type":"tast","tast":"person","nr":)" + QByteArray::number(felt) + "}");
        if (!Vent([&] { return forms->Forloeb().Fase() == game::TFase::Spoergsmaal; }, 2000))
            return std::printf("the tap chose nobody in game %d: phase %d, %s, %d sockets\n", spil, int(forms->Forloeb().Fase()), paa.nej.constData(), salen.Server().AntalSokler()), 1;
        valg.push_back(double(t.nsecsElapsed()) / 1e6);
        // Called by hand in place of the timer: three steps carry the game from the question to
        // waiting for the verdict.
        for (int i = 0; i < 3; ++i)
            forms->mainform()->spilTimerTimer();
        if (forms->Forloeb().Fase() != game::TFase::VenterDom)
            return std::printf("no prompt\n"), 1;
        QCoreApplication::processEvents();
        // Restarted after the pending events are handled, so that work left over from showing the
        // prompt is not counted in the verdict's time.
        t.restart();
        paa.Send(spil % 2 ? R"({"type":"tast","tast":"enig"})" : R"({"type":"tast","tast":"uenig"})");
        if (!Vent([&] { return forms->Forloeb().Fase() != game::TFase::VenterDom; }, 2000))
            return std::printf("the verdict was not given\n"), 1;
        dom.push_back(double(t.nsecsElapsed()) / 1e6);
        // Every phone has the step before the next tap.
        QCoreApplication::processEvents();
    }
    std::printf("a contestant's tap until the board has changed, %d guests in: person chosen p50 %.2f ms, p99 %.2f ms; "
                "verdict p50 %.2f ms, p99 %.2f ms (goal p99 <= 100 ms)\n",
                salen.Sal().AntalGaester(), Andel(valg, 0.5), Andel(valg, 0.99), Andel(dom, 0.5), Andel(dom, 0.99));
    forms->Forloeb().AfslutSpil();

    // The clients go first, then the server, then the windows, all while QApplication still
    // exists.
    k.clear();
    salen.Luk();
    forms.reset();
    return 0;
}
