// The module the program loads the room's server from (nifelt-salen.so beside the program): its
// factory makes a server that opens the room on the caller's TSal, serves the page from the
// module's own resources, and lets a phone on loopback join the caller's room. This program links
// the server's library but not its factory, so the server comes from the module.

#include "salen/core/graenser.h"
#include "salen/core/serverflade.h"
#include "tests/vent.h"

#include <QTcpSocket>
#include <QWebSocket>

#include <gtest/gtest.h>

TEST(SalModul, TheProgramsModuleMakesAServerThatServesTheCallersRoom)
{
    salen::TSal sal;
    sal.Kode = "KAFE";
    QString fejl;
    const auto server = salen::NySalServer(sal, QStringLiteral(NIFELT_PROGRAM_DIR), &fejl);
    ASSERT_TRUE(server) << fejl.toStdString();
    int tal = 0;
    server->OnTal = [&] { ++tal; };
    ASSERT_TRUE(server->Aabn(salen::kStandardPort));
    EXPECT_EQ(sal.Port, server->Port());
    const QString url = server->Url();
    EXPECT_TRUE(url.startsWith("http://") && url.endsWith(":" + QString::number(server->Port()) + "/KAFE")) << url.toStdString();
    EXPECT_TRUE(server->VaertUrl().endsWith("/KAFE/#vaert=" + server->VaertNoegle().toHex()));
    EXPECT_GT(server->LavQr(url).side, 0);

    QTcpSocket side;
    side.connectToHost(QHostAddress::LocalHost, server->Port());
    const QByteArray host = "127.0.0.1:" + QByteArray::number(server->Port());
    side.write("GET /KAFE/ HTTP/1.1\r\nHost: " + host + "\r\nConnection: close\r\n\r\n");
    QByteArray svar;
    EXPECT_TRUE(Vent([&] {
        svar += side.readAll();
        return svar.contains("</html>");
    })) << svar.left(200).toStdString();
    EXPECT_TRUE(svar.startsWith("HTTP/1.1 200"));

    QWebSocket ws("http://" + QString::fromLatin1(host));
    ws.open(QUrl("ws://" + QString::fromLatin1(host) + "/KAFE/ws"));
    ASSERT_TRUE(Vent([&] { return ws.state() == QAbstractSocket::ConnectedState; }));
    ws.sendTextMessage(R"({"type":"deltag","navn":"Anna"})");
    ASSERT_TRUE(Vent([&] { return sal.AntalGaester() == 1; }));
    EXPECT_EQ(sal.Stilling().front().navn, "Anna");
    EXPECT_TRUE(Vent([&] { return server->AntalTelefoner() == 1 && tal > 0; }));

    server->Luk();
    EXPECT_FALSE(server->Aaben());
    EXPECT_TRUE(Vent([&] { return ws.state() == QAbstractSocket::UnconnectedState; }));
}
