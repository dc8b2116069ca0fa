// The room kept on disk: written and read back whole, a damaged file refused, the port setting,
// the standings as a sheet.

#include "salen/core/graenser.h"
#include "salen/core/salfil.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace salen;

namespace {

// Builds a state with something in each part the tests compare: three guests with ids 0 to 2, one
// of them put out, points, a contestant's role, an open vote and one entry of history. Bo stays in
// gaester after SmidUd(1), which is why Cai is still at index 2.
TSalTilstand EnSal()
{
    TSal sal;
    sal.Kode = "KAFE";
    sal.Port = 8481;
    for (const char* n : {"Anna", "Bo", "Cai"})
        sal.Deltag(n);
    sal.SmidUd(1);
    TSalTilstand t = sal.Tilstand();
    t.gaester[0].point = 7;
    t.gaester[2].rolle = TRolle::Deltager2; // a contestant keeps the role through a crash
    t.aabenNoegle = QByteArray(32, 'k');
    t.stemmer = {{0, TStemme::Enig}, {2, TStemme::Uenig}};
    t.historik.push_back({QByteArray(32, 'h'), {{0, TStemme::Uenig}}, {0}});
    return t;
}

TEST(RoomFile, KeepsTheWholeRoomAndRefusesADamagedOne)
{
    const TSalTilstand t = EnSal();
    const QByteArray fil = SkrivSal(t);
    const auto tilbage = LaesSal(fil);
    ASSERT_TRUE(tilbage);
    EXPECT_EQ(*tilbage, t);

    QByteArray aendret = fil;
    // One flipped bit leaves the length as it was, so a check of the size alone would let this
    // copy through.
    aendret[40] = char(aendret[40] ^ 1);
    const QByteArray damaged[] = {QByteArray(), fil.left(fil.size() - 1), fil.left(20), aendret,
                                  "Nifelt salen\n" + QByteArray(40, '\0')};
    for (const QByteArray& d : damaged)
        EXPECT_FALSE(LaesSal(d)) << d.size();

    // Every cut of the file is refused.
    for (qsizetype n = 0; n < fil.size(); n += 7)
        EXPECT_FALSE(LaesSal(fil.left(n))) << n;
}

TEST(RoomFile, IsWrittenBesideTheKeptGameAndRemovedWhenTheRoomCloses)
{
    QTemporaryDir dir;
    const TSalTilstand t = EnSal();
    GemSal(dir.path(), t);
    EXPECT_TRUE(QFile::exists(dir.path() + "/Salen.dat"));
    const auto h = HentSal(dir.path());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->kode, "KAFE");
    TSal sal;
    sal.Gendan(*h);
    EXPECT_EQ(sal.Deltag("", t.gaester[0].token).svar, TSal::TDeltag::Igen);
    // This TSal is new, so Bo's exclusion can come only from the restored state.
    EXPECT_EQ(sal.Deltag("Bo").svar, TSal::TDeltag::Udelukket);
    EXPECT_TRUE(sal.StemmerAabne());
    FjernSal(dir.path());
    EXPECT_FALSE(HentSal(dir.path()));
}

TEST(RoomFile, ReadsThePortFromTheSettingsFile)
{
    struct Case {
        QByteArray indhold;
        quint16 port;
    };
    // 70000 does not fit in a quint16 and would wrap to 4464, a usable port, if it were merely cut
    // down.
    const Case cases[] = {
        {"8490\n", 8490}, {" 9000 \r\nx\n", 9000}, {"", kStandardPort}, {"80\n", kStandardPort},
        {"70000\n", kStandardPort}, {"abc\n", kStandardPort},
    };
    QTemporaryDir dir;
    EXPECT_EQ(LaesPort(dir.path()), kStandardPort);
    for (const Case& c : cases) {
        QFile f(dir.path() + "/Salen.txt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.indhold);
        f.close();
        EXPECT_EQ(LaesPort(dir.path()), c.port) << c.indhold.toStdString();
    }
}

TEST(RoomFile, WritesTheStandingsAsASheet)
{
    TSal sal;
    for (const char* n : {"Bo", "-A1", "Anna"})
        sal.Deltag(n);
    TSalTilstand t = sal.Tilstand();
    t.gaester[0].point = 2;
    t.gaester[2].point = 2;
    sal.Gendan(t);
    // Equal points share a place and the next one is skipped: 2, 2, 0 gives 1, 1, 3. Anna precedes
    // Bo although Bo joined first, and the apostrophe makes a spreadsheet take -A1 as text.
    EXPECT_EQ(StillingCsv(sal), QByteArray("\xEF\xBB\xBFPlads;Navn;Point\r\n1;Anna;2\r\n1;Bo;2\r\n3;'-A1;0\r\n"));
}

} // namespace
