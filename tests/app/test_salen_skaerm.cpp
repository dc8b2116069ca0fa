// The room on the board: its QR code decodes from a picture of the full-screen board at
// 1920 x 1080, large and small, for the longest addresses; and the small one, the tally and the
// top five leave every pixel of the persons, the score table and the question display as it was.

#include "appfixture.h"

#include "app/salen.h"
#include "game/saltavle.h"
#include "game/skaleretbraet.h"
#include "salen/qr.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

class RoomOnBoard : public AppFixture {
protected:
    game::TSalTavle Tavle(const QString& adresse, bool stor)
    {
        game::TSalTavle t;
        t.aaben = true;
        t.adresse = adresse;
        t.note = app::TSalen::kSammeWifi;
        const salen::TQrKode qr = salen::LavQr(adresse);
        t.qrSide = qr.side;
        t.qr = qr.moduler;
        t.stor = stor;
        return t;
    }
};

TEST_F(RoomOnBoard, TheQrCodeDecodesFromTheFullScreenBoard)
{
    const QString zbar = QStandardPaths::findExecutable("zbarimg");
    if (zbar.isEmpty())
        GTEST_SKIP() << "zbarimg (Debian zbar-tools) is missing";
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    QWidget* flade = Board()->Skaleret()->viewport();
    ASSERT_EQ(flade->size(), QSize(1920, 1080));
    struct Case {
        QString adresse;
        bool stor;
        bool spmVist = false;
    };
    const Case cases[] = {
        {"http://192.168.100.200:8499/KAFE", true},
        {"http://192.168.100.200:8499/KAFE", false, true},
        {"http://192.168.100.200:8499/KAFE", false},
        {"http://[fd12:3456:789a:1:ffff:eeee:dddd:abcd]:8499/KAFE", true},
        {"http://[fd12:3456:789a:1:ffff:eeee:dddd:abcd]:8499/KAFE", false},
    };
    for (const Case& c : cases) {
        game::TSalTavle t = Tavle(c.adresse, c.stor);
        t.spmVist = c.spmVist;
        Board()->VisSal(t);
        QImage billede(flade->size(), QImage::Format_RGB32);
        flade->render(&billede);
        const QString fil = tmp.path() + "/braet.png";
        ASSERT_TRUE(billede.save(fil));
        QProcess p;
        p.start(zbar, {"-q", "--raw", fil});
        ASSERT_TRUE(p.waitForFinished(30000));
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), c.adresse) << c.stor;
    }
}

TEST_F(RoomOnBoard, DuringAGameTheRoomCoversNothingOfTheGame)
{
    const QImage uden = Board()->grab().toImage();
    game::TSalTavle t = Tavle("http://192.168.100.200:8499/KAFE", false);
    t.optaelling = true;
    t.enige = 180;
    t.uenige = 70;
    for (const char* navn : {"Abcdefghijklmnop", "WWWWWWWWWWWWWWWW", "Søren Ærø-Å", "O'Neill Jr.", "1234567890123456"})
        t.top.emplace_back(navn, 99);
    Board()->VisSal(t);
    const QImage med = Board()->grab().toImage();
    // The left panel (score table, right answer, information, points), the persons and the
    // question display's place over them stay as they were.
    const QRect dele[] = {{0, 0, 290, 676}, game::TSalOverlay::PersonOmraade(), {295, 0, 756, 110}};
    for (const QRect& r : dele)
        EXPECT_EQ(uden.copy(r), med.copy(r)) << r.x() << "," << r.y();
    // The strips beside the persons are drawn on.
    EXPECT_NE(uden.copy(game::TSalOverlay::HoejreStrimmel()), med.copy(game::TSalOverlay::HoejreStrimmel()));
    EXPECT_NE(uden.copy(game::TSalOverlay::VenstreStrimmel()), med.copy(game::TSalOverlay::VenstreStrimmel()));

    // While a question is asked the display covers the right panel: the code goes below the
    // points line, and the right panel stays as it was.
    t.spmVist = true;
    Board()->VisSal(t);
    const QImage spm = Board()->grab().toImage();
    const QRect hoejre(295, 0, 756, 676);
    EXPECT_EQ(uden.copy(hoejre), spm.copy(hoejre));
    EXPECT_EQ(uden.copy(0, 0, 290, 556), spm.copy(0, 0, 290, 556));
    EXPECT_NE(uden.copy(game::TSalOverlay::UnderPoint()), spm.copy(game::TSalOverlay::UnderPoint()));
}

} // namespace
