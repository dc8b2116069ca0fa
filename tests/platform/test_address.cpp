// The help browser's address rules: the address test, and which addresses open in the help
// window, go to the desktop or are refused. A file outside the help folder must never open.

#include "platform/core/address.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

TEST(Address, TheAddressTestAcceptsWellFormedAddressesOnly)
{
    // An encoded space in a path is accepted, while a bare space in the host name and an IPv6
    // bracket that is never closed are not.
    const std::vector<std::pair<QString, bool>> cases = {
        {"", false},
        {"   ", false},
        {"Velkommen.html", false}, // no scheme: not an address
        {"file:///home/x/Nifelt/Information/Tekstfiler/Ny%20Quiz.html", true},
        {"https://www.nifelt.dk/sendmail.asp?strEmne=Nifelt", true},
        {"mailto:vaert@example.dk", true},
        {"http://exa mple.dk/", false},
        {"https://[::1", false},
    };
    for (const auto& [address, ok] : cases)
        EXPECT_EQ(IsURL(address), ok) << address.toStdString();
}

// Builds a small tree on disk with a settings folder beside the help folder's parent, so that the
// paths leading out of the help folder end at a file that really exists. A refusal then cannot
// come from the file being missing.
class HelpFolder : public ::testing::Test {
protected:
    HelpFolder()
    {
        // The help folder lies two levels below the top folder, which is why "/../../Egenskaber"
        // in the cases reaches the settings.
        root = tmp.path() + "/Nifelt/Information/Tekstfiler";
        EXPECT_TRUE(QDir().mkpath(root + "/billeder"));
        EXPECT_TRUE(QDir().mkpath(tmp.path() + "/Nifelt/Egenskaber"));
        // Opening for writing creates each file empty, which is enough because the tests look at
        // paths and not at contents. The folders have to be made first, since QFile does not
        // create them.
        for (const QString& f : {root + "/Velkommen.html", root + "/billeder/panel.png", tmp.path() + "/Nifelt/Egenskaber/MainEgenskaber.txt"}) {
            QFile file(f);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    TAddressTarget Where(const QString& address) { return ClassifyAddress(QUrl(address), root + "/"); }
    // fromLocalFile keeps ".." steps in the path, so they reach ClassifyAddress unresolved.
    QString FileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(); }

    // Deletes the tree when the fixture is destroyed. gtest makes a new fixture for each TEST_F,
    // so links made in one test are not there in another.
    QTemporaryDir tmp;
    QString root;
};

TEST_F(HelpFolder, OnlyFilesInsideTheHelpFolderOpenAndWebAndMailGoToTheDesktop)
{
    struct Case {
        QString address;
        TAddressKind kind;
        QString path;
    };
    // A help file's path comes back cleaned and with the spelling on disk: velkommen.HTML becomes
    // Velkommen.html. "%2e%2e" is ".." in encoded form and has to count as such. TekstfilerX
    // starts with the same letters as the help folder, so a plain prefix comparison without the
    // separator would let it in.
    const std::vector<Case> cases = {
        {FileUrl(root + "/Velkommen.html"), TAddressKind::HelpFile, root + "/Velkommen.html"},
        {FileUrl(root + "/Mangler.html"), TAddressKind::HelpFile, root + "/Mangler.html"}, // missing: still ours
        {FileUrl(root + "/velkommen.HTML"), TAddressKind::HelpFile, root + "/Velkommen.html"}, // letter case
        {FileUrl(root + "/billeder/panel.png"), TAddressKind::HelpFile, root + "/billeder/panel.png"},
        {FileUrl(root + "/billeder/../Velkommen.html") + "#afsnit", TAddressKind::HelpFile, root + "/Velkommen.html"},
        {"https://www.nifelt.dk/", TAddressKind::Desktop, {}},
        {"http://example.dk/side", TAddressKind::Desktop, {}},
        {"mailto:vaert@example.dk", TAddressKind::Desktop, {}},
        // Refused: out of the folder, another host, other schemes, a folder, the empty address.
        {FileUrl(root + "/../../Egenskaber/MainEgenskaber.txt"), TAddressKind::Refused, {}},
        // A page outside that is missing is refused too, not shown as a missing help page.
        {FileUrl(root + "/../Mangler.html"), TAddressKind::Refused, {}},
        {"file://" + root + "/%2e%2e/Mangler.html", TAddressKind::Refused, {}},
        {"file://" + root + "/%2e%2e/%2e%2e/Egenskaber/MainEgenskaber.txt", TAddressKind::Refused, {}},
        {FileUrl(tmp.path() + "/Nifelt/Information/TekstfilerX/side.html"), TAddressKind::Refused, {}},
        {FileUrl(root), TAddressKind::Refused, {}},
        {FileUrl(root + "/billeder"), TAddressKind::Refused, {}},
        {"file://server/share/Velkommen.html", TAddressKind::Refused, {}},
        {"javascript:alert(1)", TAddressKind::Refused, {}},
        {"ftp://example.dk/fil", TAddressKind::Refused, {}},
        {"data:text/html,<b>x</b>", TAddressKind::Refused, {}},
        {"https:///uden-vaert", TAddressKind::Refused, {}},
        {"mailto:", TAddressKind::Refused, {}},
        {"Velkommen.html", TAddressKind::Refused, {}},
    };
    for (const Case& c : cases) {
        const TAddressTarget t = Where(c.address);
        EXPECT_EQ(int(t.Kind), int(c.kind)) << c.address.toStdString();
        // For desktop and refused addresses this checks that the path is left empty.
        EXPECT_EQ(t.Path, c.path) << c.address.toStdString();
    }
    // The part after # is handed over separately and without the #, so it does not become part of
    // the file name.
    EXPECT_EQ(Where(FileUrl(root + "/Velkommen.html") + "#afsnit").Fragment, "afsnit");
}

TEST_F(HelpFolder, ASymbolicLinkInsideTheFolderDoesNotLeadOutOfIt)
{
    // ASSERT rather than EXPECT: without the link the name would be a missing page inside the
    // folder, which counts as a help file, and the checks below would fail for a misleading
    // reason.
    ASSERT_TRUE(QFile::link(tmp.path() + "/Nifelt/Egenskaber/MainEgenskaber.txt", root + "/indstillinger.html"));
    ASSERT_TRUE(QFile::link(tmp.path() + "/Nifelt/Egenskaber", root + "/ud"));
    EXPECT_EQ(Where(FileUrl(root + "/indstillinger.html")).Kind, TAddressKind::Refused);
    // Here the file itself is no link but a folder above it is, so looking at the last name alone
    // would not reveal that the path leads out.
    EXPECT_EQ(Where(FileUrl(root + "/ud/MainEgenskaber.txt")).Kind, TAddressKind::Refused);
}
