// Which persons of a panel the board cannot show, and when a panel can be saved.

#include "authoring/core/panelregler.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Runs two panel rules over tables of cases. UdenBraetBillede is given a temporary picture folder
// and must return the names it has no usable picture for; PanelKlar judges the list of names
// alone.
TEST(PanelRules, ThePersonsWithoutABoardPictureAreNamedInPanelOrder)
{
    QTemporaryDir dir;
    for (const char* f : {"Bo.bmp", "Anne.Marie.bmp", "Kim.jpg", "Lis.jpeg", "Mads.png", "Nis.ico", "Ole.gif",
                          "Christoffer-Wilhelmsen.bmp", "Sekstentegn12345.bmp"}) {
        // The files stay empty, so the expected results rest on file names, not picture contents.
        QFile file(dir.filePath(f));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    struct Case { QStringList panel; QStringList uden; const char* why; };
    // Christoffer-Wilhelmsen has 22 characters and is cut to Christoffer-Wilh, which matches no
    // file here, so the full name is reported. BO must be reported even where the file system
    // ignores letter case.
    const Case cases[] = {
        {{"Bo", "Sekstentegn12345"}, {}, "a bitmap each; 16 characters is still whole"},
        {{"Anne"}, {"Anne"}, "only a bitmap of a longer name"},
        {{"Kim", "Lis", "Mads"}, {}, "a photo shows as well: .jpg, .jpeg, .png"},
        {{"Nis", "Ole"}, {"Nis", "Ole"}, "an icon or another kind of picture does not"},
        {{"Christoffer-Wilhelmsen"}, {"Christoffer-Wilhelmsen"}, "stored cut to 16 characters"},
        {{"BO"}, {"BO"}, "the board opens the file under the name as stored"},
        {{"", "Bo", ""}, {}, "empty seats are not persons"},
        {{"Nis", "Bo", "Anne"}, {"Nis", "Anne"}, "in panel order"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(authoring::UdenBraetBillede(k.panel, dir.path()), k.uden) << k.why;
}

TEST(PanelRules, APanelIsReadyWithNineNamedPersons)
{
    const QStringList ni{"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    // Blanking the fifth name keeps the length at nine, so counting entries alone would accept
    // this panel.
    QStringList hul = ni;
    hul[4] = QString();
    struct Case { QStringList panel; bool klar; const char* why; };
    const Case cases[] = {
        {ni, true, "nine names"},
        {ni.mid(0, 8), false, "eight"},
        {ni + QStringList{"J"}, false, "ten"},
        {hul, false, "nine entries, one of them empty"},
        {QStringList(9, QString()), false, "a quiz without a panel"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(authoring::PanelKlar(k.panel), k.klar) << k.why;
}
