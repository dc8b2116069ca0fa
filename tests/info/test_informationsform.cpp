// The information window with real pages in a help folder of its own: the history as the toolbar
// shows it, the status bar under the pointer, missing pages, links that leave the help folder,
// and the position file.

#include "tests/find.h"
#include "art/art.h"
#include "info/informationsform.h"
#include "platform/core/files.h"
#include "platform/core/messages.h"
#include "platform/desktop.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// Runs the real information window on a temporary help folder and works it as a host would:
// buttons are found by name, mouse events go to the view, and the page, status bar and toolbar are
// read back. SetUp writes the pages and the picture before Make builds the window on them.
// Addresses meant for the desktop are collected in opened, and messages go to a recorder, so a
// test can demand that nothing was shown. GoogleTest creates a new fixture for each test, so
// files, history and recorded messages do not carry over from one to the next.
class InformationWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both folder names end in a slash because file names are appended to them directly.
        infoDir = tmp.path() + "/Nifelt/Information/Tekstfiler/";
        optDir = tmp.path() + "/Nifelt/Egenskaber/";
        // mkpath creates the missing parents as well, so this one call also makes the help folder
        // itself.
        ASSERT_TRUE(QDir().mkpath(infoDir + "billeder"));
        ASSERT_TRUE(QDir().mkpath(optDir));
        QImage picture(48, 36, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        ASSERT_TRUE(picture.save(infoDir + "billeder/panel.png"));
        // The tests find their targets by the visible text and by the number of the picture:
        // picture 0 stands in a link, picture 1 stands alone. Mangler.html is deliberately never
        // written. Keep the wording and the order when adding to this page.
        Put("Velkommen.html",
            "<html><head><meta charset=\"utf-8\"></head><body><h1>Velkommen</h1>"
            "<p>Læs om <a href=\"Ny%20Quiz.html\">en ny quiz</a> og om <a href=\"Kontrolpanelet.html\">kontrolpanelet</a>.</p>"
            "<p><a href=\"Kontrolpanelet.html\"><img src=\"billeder/panel.png\"></a> billede i et link</p>"
            "<p><img src=\"billeder/panel.png\"> billede alene</p>"
            "<p><a href=\"https://www.nifelt.dk/\">hjemmesiden</a>, <a href=\"ftp://example.dk/fil\">ftp-filen</a>, "
            "<a href=\"../../Egenskaber/MainEgenskaber.txt\">indstillingerne</a> og <a href=\"Mangler.html\">en side der mangler</a>.</p>"
            "</body></html>");
        Put("Ny Quiz.html", "<h1>Ny quiz</h1><p>Tilbage til <a href=\"Velkommen.html\">velkomsten</a>.</p>");
        Put("Kontrolpanelet.html", "<h1>Kontrolpanelet</h1>");
        // Added in the order of the icon numbers, so that place i in the list holds icon i.
        for (int i = 0; i < art::ActionIconCount; ++i)
            images.Add(art::ActionIcon(i, 32));
        platform::SetDesktopOpener([this](const QString& s) { opened << s; });
        Make();
    }
    // The window goes first, while the opener is still in place. The opener holds a pointer to
    // this fixture, so it must be replaced before the fixture is destroyed.
    void TearDown() override
    {
        form.reset();
        platform::SetDesktopOpener({});
    }
    // Also called in the middle of a test to start with a new window on the same folders, as the
    // position file test does for each case. The window gets the address of images, not a list of
    // its own.
    void Make()
    {
        form.reset();
        form.emplace(infoDir, optDir, &images);
    }
    // Overwrites a file of the same name. An empty folder means the help folder. The bytes are on
    // disk when the function returns, because the destructor of QFile closes the file.
    void Put(const QString& name, const QByteArray& bytes, const QString& folder = {})
    {
        QFile f((folder.isEmpty() ? infoDir : folder) + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QToolButton* Button(const QString& name) { return Find<QToolButton>(&*form, name); }
    platform::TWebView* Web() { return Find<platform::TWebView>(&*form, "Web"); }
    QString Status() { return Find<QStatusBar>(&*form, "infobar")->currentMessage(); }
    // fileName decodes the last segment, so "Ny%20Quiz.html" in the address is compared as "Ny
    // Quiz.html".
    QString Page() { return QUrl(Web()->DocumentAddress()).fileName(); }
    QString Url(const QString& name) { return QUrl::fromLocalFile(infoDir + name).toString(QUrl::FullyEncoded); }

    // Sends the event straight to the viewport, so the view has handled it on return and the real
    // pointer is not involved. The point is in the coordinates of the viewport.
    void MoveTo(QPoint at)
    {
        QMouseEvent e(QEvent::MouseMove, at, Web()->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Web()->viewport(), &e);
    }
    // The press reports the button as held. The release names it as the button that changed, with
    // none held any longer, as Qt does for a real click.
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, Web()->viewport()->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(Web()->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, Web()->viewport()->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(Web()->viewport(), &release);
    }

    // The toolbar as the host sees it: the reset caption and which of first, back, forward, last
    // and reset are enabled ("FBFLR", "-" for a disabled one).
    QString Toolbar()
    {
        // The idle updates run first, so that the buttons are read as they stand after the latest
        // step.
        platform::RunIdleUpdates();
        QString k = Button("aHisClear")->text() + " ";
        // The letter is the second one of the button's name, so an enabled reset, aHisClear, shows
        // as H: two entries with the last one on show give "Nulstil: 2 FB--H".
        for (const char* name : {"aFirst", "aBack", "aForward", "aLast", "aHisClear"})
            k += Button(name)->isEnabled() ? QChar(name[1]) : QChar('-');
        return k;
    }

    QTemporaryDir tmp;
    QString infoDir, optDir;
    platform::TImageList images{32, 32};
    // Optional because the window can only be built once SetUp has filled the folders, and because
    // Make replaces it.
    std::optional<info::TinformationsForm> form;
    platform::TMessageRecorder messages;
    QStringList opened;
};

} // namespace

TEST_F(InformationWindow, TheHistoryFollowsTheTopicsAndTheMovesThroughIt)
{
    struct Skridt {
        const char* hvad;
        std::function<void()> goer;
        QString side; // the page on show afterwards
        QString toolbar;
    };
    // The button is looked up when the step runs. QAbstractButton::click does nothing on a
    // disabled button, so a step relies on the idle updates that Toolbar ran at the end of the
    // step before.
    auto click = [this](const char* name) { return [this, name] { Button(name)->click(); }; };
    // The steps share one window. The link is clicked with Ny Quiz on show, first of three;
    // Velkommen moves from the middle to the end, so the count stays 3 and forward and last go
    // off. A missing page counts as a visit, and its name in capitals is the same entry. Reset
    // empties the history but leaves the page on show, which is therefore not entry 0 afterwards.
    const std::vector<Skridt> skridt = {
        {"Velkommen", click("infoBut01"), "Velkommen.html", "Nulstil: 1 -----"},
        {"Ny Quiz", click("infoBut03"), "Ny Quiz.html", "Nulstil: 2 FB--H"},
        {"Velkommen again", click("infoBut01"), "Velkommen.html", "Nulstil: 2 FB--H"},
        {"Kontrolpanelet", click("infoBut02"), "Kontrolpanelet.html", "Nulstil: 3 FB--H"},
        {"back", click("aBack"), "Velkommen.html", "Nulstil: 3 FBFLH"},
        {"back again", click("aBack"), "Ny Quiz.html", "Nulstil: 3 --FLH"},
        {"forward", click("aForward"), "Velkommen.html", "Nulstil: 3 FBFLH"},
        {"last", click("aLast"), "Kontrolpanelet.html", "Nulstil: 3 FB--H"},
        {"first", click("aFirst"), "Ny Quiz.html", "Nulstil: 3 --FLH"},
        {"a link from the first page", [this] { Click(Web()->PointOfText("velkomsten")); }, "Velkommen.html",
         "Nulstil: 3 FB--H"},
        {"a missing page", [this] { form->LoadHjemmeside("mangler.html"); }, "mangler.html", "Nulstil: 4 FB--H"},
        {"the same name in capitals", [this] { form->LoadHjemmeside("MANGLER.HTML"); }, "MANGLER.HTML", "Nulstil: 4 FB--H"},
        {"reset", click("aHisClear"), "MANGLER.HTML", "Nulstil: 0 -----"},
        {"the next page is the first entry", click("infoBut03"), "Ny Quiz.html", "Nulstil: 1 -----"},
        {"another", click("infoBut01"), "Velkommen.html", "Nulstil: 2 FB--H"},
        {"close and open again", [this] { form->close(); form->HelpInfoNew("Kontrolpanelet"); }, "Kontrolpanelet.html",
         "Nulstil: 1 -----"},
    };
    for (const Skridt& s : skridt) {
        s.goer();
        EXPECT_EQ(Page(), s.side) << s.hvad;
        EXPECT_EQ(Toolbar(), s.toolbar) << s.hvad;
    }
    // Closing empties the history by itself, without the reset button.
    form->close();
    EXPECT_EQ(Toolbar(), "Nulstil: 0 -----");
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(InformationWindow, TheStatusBarShowsTheAddressOfALinkOrOfAPictureInALink)
{
    form->HelpInfoNew("Velkommen");
    struct Case {
        const char* hvad;
        std::function<QPoint()> hvor;
        QString status;
    };
    // Places with and without an address alternate, so an address left standing from the case
    // before would be noticed. The points are functions because they are looked up on the page
    // only when their turn comes.
    const std::vector<Case> cases = {
        {"a link", [this] { return Web()->PointOfText("en ny quiz"); }, QUrl(Url("Ny Quiz.html")).toDisplayString()},
        {"plain text", [this] { return Web()->PointOfText("Læs om"); }, ""},
        {"a picture in a link", [this] { return Web()->PointOfPicture(0); }, QUrl(Url("Kontrolpanelet.html")).toDisplayString()},
        {"a bare picture", [this] { return Web()->PointOfPicture(1); }, ""},
        {"a web link", [this] { return Web()->PointOfText("hjemmesiden"); }, "https://www.nifelt.dk/"},
    };
    for (const Case& c : cases) {
        MoveTo(c.hvor());
        EXPECT_EQ(Status(), c.status) << c.hvad;
        // globalUrl has to follow the pointer too: it is empty exactly where the status bar is.
        EXPECT_EQ(form->globalUrl().isEmpty(), c.status.isEmpty()) << c.hvad;
    }
}

TEST_F(InformationWindow, AMissingPageIsToldInTheWindowAndRecorded)
{
    // SetUp wrote this page, so it is taken away before the window first asks for it.
    QFile::remove(infoDir + "Kontrolpanelet.html");
    form->HelpInfoNew("Kontrolpanelet");
    EXPECT_TRUE(Web()->toPlainText().contains("Hjælpesiden Kontrolpanelet.html findes ikke")) << Web()->toPlainText().toStdString();
    EXPECT_EQ(Toolbar(), "Nulstil: 1 -----");
    EXPECT_EQ(form->statusTip(), "Kontrolpanelet.html"); // the page's name is the window's hint
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(InformationWindow, LinksOutOfTheHelpFolderGoToTheDesktopOrAreRefused)
{
    struct Case {
        const char* link;
        QStringList opened;
        QString status;
    };
    // Only the web link reaches the desktop. The relative link climbs two folders from
    // Nifelt/Information/Tekstfiler to Nifelt and ends in Nifelt/Egenskaber, outside the help
    // folder, so it is refused like the ftp address.
    const std::vector<Case> cases = {
        {"hjemmesiden", {"https://www.nifelt.dk/"}, ""},
        {"ftp-filen", {}, "Nifelt åbner ikke denne adresse: ftp://example.dk/fil"},
        {"indstillingerne", {}, "Nifelt åbner ikke denne adresse: " + QUrl::fromLocalFile(tmp.path() + "/Nifelt/Egenskaber/MainEgenskaber.txt").toDisplayString()},
    };
    for (const Case& c : cases) {
        form->HelpInfoNew("Velkommen");
        // Cleared after the page has loaded, so that only what the click itself opens is counted.
        opened.clear();
        Click(Web()->PointOfText(c.link));
        EXPECT_EQ(opened, c.opened) << c.link;
        EXPECT_EQ(Page(), "Velkommen.html") << c.link; // the page stays
        // An empty status in the table means that it is not checked for this case.
        if (!c.status.isEmpty()) {
            EXPECT_EQ(Status(), c.status) << c.link;
        }
    }
    EXPECT_FALSE(Web()->toPlainText().contains("Sky")); // the settings file was not shown
}

TEST_F(InformationWindow, ALinkAskingForANewWindowOpensInThisWindow)
{
    form->HelpInfoNew("Velkommen");
    const QPoint link = Web()->PointOfText("kontrolpanelet");
    // The pointer is put on the link before the click, as it would be with a real mouse.
    MoveTo(link);
    Click(link, Qt::MiddleButton);
    EXPECT_EQ(Page(), "Kontrolpanelet.html");
    EXPECT_EQ(Toolbar(), "Nulstil: 2 FB--H");
}

TEST_F(InformationWindow, ThePositionFileGivesDefaultsForWhatIsMissingAndStaysOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The file stores the outer height, while height() is without the frame, so the frame is added
    // before the two are compared.
    const int frame = info::TinformationsForm::kRammeHoejde;
    struct Case {
        const char* hvad;
        std::optional<QByteArray> fil;
        QPoint pos;
        int ydreHoejde;
    };
    // Each line falls back on its own: a file with only "30" keeps x = 30 and takes 40 and 580 for
    // the rest. A height of 200 is raised to 570. A position off the screen is pulled in to the
    // edge: right() is the last pixel inside, so on a screen from 0 to 1919 a window 580 wide gets
    // x = 1919 + 1 - 580 = 1340.
    const std::vector<Case> cases = {
        {"no file", std::nullopt, {20, 40}, 580},
        {"a whole file", QByteArray("30\r\n50\r\n575\r\n"), {30, 50}, 575},
        {"too few lines", QByteArray("30\r\n"), {30, 40}, 580},
        {"not numbers", QByteArray("x\r\ny\r\nz\r\n"), {20, 40}, 580},
        {"an empty file", QByteArray(), {20, 40}, 580},
        {"too low", QByteArray("30\r\n50\r\n200\r\n"), {30, 50}, 570},
        {"from a screen that is gone", QByteArray("5000\r\n-3000\r\n575\r\n"), {screen.right() + 1 - 580, screen.top()}, 575},
    };
    for (const Case& c : cases) {
        // Removes the file of the case before; nullopt leaves it missing, which is a different
        // case from a file with no bytes.
        QFile::remove(optDir + "Information.txt");
        if (c.fil)
            Put("Information.txt", *c.fil, optDir);
        // A new window for each case, so that no position is carried over from the previous one.
        Make();
        form->HelpInfoNew("Velkommen");
        EXPECT_EQ(form->pos(), c.pos) << c.hvad;
        EXPECT_EQ(form->height() + frame, c.ydreHoejde) << c.hvad;
        EXPECT_EQ(form->width(), info::TinformationsForm::kClientWidth) << c.hvad;
    }
    EXPECT_TRUE(messages.Shown.empty()); // a damaged file is no error for the host

    form->move(40, 60);
    form->close();
    EXPECT_EQ(platform::ReadWholeFile(optDir + "Information.txt"),
              QByteArray("40\r\n60\r\n") + QByteArray::number(form->height() + frame) + "\r\n");
}

TEST_F(InformationWindow, APositionFileThatCannotBeWrittenIsReportedAndTheWindowStillCloses)
{
    form->HelpInfoNew("Velkommen");
    form->HelpInfoNew("Ny Quiz");
    // Without its folder the position file cannot be created, so the write on closing is bound to
    // fail.
    ASSERT_TRUE(QDir(optDir).removeRecursively());
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(messages.Errors().size(), 1u);
    // The failed write must not cut the closing short: the two visited pages are still cleared
    // from the history.
    EXPECT_EQ(Toolbar(), "Nulstil: 0 -----");
}

// An evening of help pages must not pile up: a closed window lets go of its page and the pictures
// read for it, and the next opening shows its page in full again.
TEST_F(InformationWindow, AClosedWindowKeepsNoPageAndTheNextOpeningShowsItsPage)
{
    // A picture the document holds (read, or decoded) as against an empty answer of the view.
    auto Kept = [this](const QUrl& url) {
        // A picture that is not there is recognised only by an empty QByteArray. Bytes with
        // content, or a value of another type such as a decoded image, count as kept.
        const QVariant v = Web()->document()->resource(QTextDocument::ImageResource, url);
        return v.typeId() != QMetaType::QByteArray || !v.toByteArray().isEmpty();
    };
    const QUrl picture = QUrl::fromLocalFile(infoDir + "billeder/panel.png");
    form->HelpInfoNew("Velkommen");
    ASSERT_FALSE(Web()->PointOfPicture(0).isNull());
    EXPECT_TRUE(Kept(picture));

    form->close();
    EXPECT_FALSE(Web()->HasDocument());
    EXPECT_TRUE(Web()->document()->isEmpty());
    EXPECT_EQ(Web()->DocumentAddress(), "");
    // Not kept: asked for again, the picture would have to be read again, and it is gone now.
    const QString saved = tmp.path() + "/panel.png";
    // With the file still in place the view could read the picture again when asked, and Kept
    // would be true even though nothing had been held.
    ASSERT_TRUE(QFile::rename(picture.toLocalFile(), saved));
    EXPECT_FALSE(Kept(picture));
    ASSERT_TRUE(QFile::rename(saved, picture.toLocalFile()));

    // The same window object is used again, without Make, so this shows that letting go of the
    // page does not spoil the next opening.
    form->HelpInfoNew("Velkommen");
    EXPECT_EQ(Page(), "Velkommen.html");
    EXPECT_FALSE(Web()->PointOfPicture(0).isNull());
    EXPECT_FALSE(Web()->PointOfText("en ny quiz").isNull());
    EXPECT_TRUE(messages.Shown.empty());
}
