// The help browser's view: what it reports while pages load and the pointer moves, and which
// addresses it opens, hands to the desktop or refuses.

#include "platform/desktop.h"
#include "platform/webview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace platform;

namespace platform {

// googletest finds this by argument-dependent lookup, so it has to stand in the namespace of
// TWebElement; elsewhere a failed comparison would print raw bytes. Position is not printed, and
// the comparisons below set it to -1 first.
inline void PrintTo(const TWebElement& e, std::ostream* os)
{
    *os << e.TagName.toStdString() << " " << e.Href.toStdString() << " in " << e.ParentTagName.toStdString() << " "
        << e.ParentHref.toStdString();
}

} // namespace platform

namespace {

// Gives each test a small help folder and a view whose callbacks, together with the desktop
// opener, all write to the one list events. A test can therefore check not only what was reported
// but in which order.
class WebView : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The help folder lies one level below the temporary folder, which leaves room for files
        // that exist but are outside the help folder.
        root = tmp.path() + "/Tekstfiler";
        ASSERT_TRUE(QDir().mkpath(root + "/billeder"));
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(root + "/billeder/p.png"));
        // A real picture beside the help folder: when the view answers it with no bytes, that
        // cannot be because the file is missing.
        ASSERT_TRUE(picture.save(tmp.path() + "/udenfor.png"));
        // The tests find their places by the words and by picture number: picture 0 is inside a
        // link, picture 1 stands alone. Neither Mangler.html nor ../hemmelig.txt is ever written,
        // and the tests count on that.
        Put("a.html", "<html><head><meta charset=\"utf-8\"></head><body>"
                      "<p>Første linje går til <a href=\"b.html\">side bæ</a>.</p>"
                      "<p><a href=\"b.html\"><img src=\"billeder/p.png\" width=\"40\" height=\"30\"></a> i et link</p>"
                      "<p><img src=\"billeder/p.png\" width=\"40\" height=\"30\"> alene</p>"
                      "<p><a href=\"https://www.nifelt.dk/\">nettet</a> og <a href=\"ftp://example.dk/x\">ftp</a> "
                      "og <a href=\"../hemmelig.txt\">udenfor</a> og <a href=\"Mangler.html\">mangler</a></p>"
                      "</body></html>");
        Put("b.html", "<p>Side b</p>");
        view.SetHelpRoot(root);
        // The pointer test uses the point (250, 390) as a place below the text, so a smaller view
        // or a longer page would break that case.
        view.resize(500, 400);
        view.show();
        view.OnBeforeNavigate = [this](const QString& a) { events << "before " + a; };
        view.OnDocumentComplete = [this](const QString& a) { events << "complete " + a; };
        view.OnRefused = [this](const QString& a) { events << "refused " + a; };
        // The opener is set for the whole program and not on the view. Replacing it also keeps a
        // test from starting a real browser.
        SetDesktopOpener([this](const QString& a) { events << "desktop " + a; });
    }
    // The opener captures this fixture, so it must be taken away before the fixture is destroyed,
    // or a later call would use a dead object.
    void TearDown() override { SetDesktopOpener({}); }

    void Put(const QString& name, const QByteArray& html)
    {
        QFile f(root + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
    }
    // The full encoding is the form the view reports: "Ny Quiz.html" becomes "Ny%20Quiz.html".
    QString Url(const QString& name) { return QUrl::fromLocalFile(root + "/" + name).toString(QUrl::FullyEncoded); }

    // Delivers the event straight to the viewport, so its handlers have run when this returns and
    // the test can look at events at once.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::NoButton, Qt::KeyboardModifiers mods = {})
    {
        // Qt wants the buttons held down after the event: the pressed one for a press, none for a
        // release or a move.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent e(type, at, view.viewport()->mapToGlobal(at), button, buttons, mods);
        QApplication::sendEvent(view.viewport(), &e);
    }
    void Click(QPoint at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = {})
    {
        Send(QEvent::MouseButtonPress, at, button, mods);
        Send(QEvent::MouseButtonRelease, at, button, mods);
    }

    // Declared before view, so the folder is removed only after the view is gone.
    QTemporaryDir tmp;
    QString root;
    TWebView view;
    QStringList events;
};

} // namespace

TEST_F(WebView, APageLoadsBetweenBeforeNavigationAndDocumentComplete)
{
    view.Navigate(root + "/a.html");
    EXPECT_EQ(events, QStringList({"before " + Url("a.html"), "complete " + Url("a.html")}));
    EXPECT_TRUE(view.HasDocument());
    EXPECT_TRUE(view.toPlainText().contains("Første linje går til side bæ."));
    events.clear();
    view.Navigate("b.html"); // a relative name is a page of the help folder
    EXPECT_EQ(events, QStringList({"before " + Url("b.html"), "complete " + Url("b.html")}));
}

TEST_F(WebView, AMissingPageShowsADanishNoticeAndStillCompletes)
{
    // A missing page goes through the same two events as a found one, and the address stays that
    // of the page asked for; only the text shows the difference.
    view.Navigate(root + "/Ny Quiz.html");
    EXPECT_EQ(events, QStringList({"before " + Url("Ny Quiz.html"), "complete " + Url("Ny Quiz.html")}));
    EXPECT_TRUE(view.toPlainText().contains("Hjælpesiden Ny Quiz.html findes ikke i hjælpemappen"));
    EXPECT_EQ(view.DocumentAddress(), Url("Ny Quiz.html"));
}

// Guards against the installed program telling the host to start ./run.sh, which only a build
// folder has: it names its package's folder instead.
TEST(MissingPageAdvice, AMissingPagesAdviceFitsHowTheProgramRuns)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    // Both layouts lie under one root, so the advice has to be chosen from the program folder
    // passed in, not from which folders exist.
    for (const char* mappe : {"usr/bin", "usr/share/nifelt/Nifelt", "build/app", "build/data/Nifelt"})
        ASSERT_TRUE(QDir().mkpath(root + "/" + mappe));
    const QString installeret = GenopretHjaelpRaad(root + "/usr/bin");
    EXPECT_TRUE(installeret.contains("pakken <b>nifelt</b>")) << installeret.toStdString();
    EXPECT_TRUE(installeret.contains(root + "/usr/share/nifelt/Nifelt/Information/Tekstfiler")) << installeret.toStdString();
    EXPECT_FALSE(installeret.contains("run.sh"));
    // The second folder does not exist and fits neither layout; it gets the advice of a build
    // folder.
    for (const QString& bygget : {root + "/build/app", root + "/et/andet/sted"}) {
        const QString raad = GenopretHjaelpRaad(bygget);
        EXPECT_TRUE(raad.contains("<b>./run.sh</b>")) << raad.toStdString();
        EXPECT_FALSE(raad.contains("nifelt</b>"));
    }
}

TEST_F(WebView, ReportsTheElementUnderThePointerOncePerElement)
{
    view.Navigate(root + "/a.html");
    int mouseOvers = 0;
    view.SetMouseOverHandler([&] { ++mouseOvers; });
    struct Case {
        const char* hvad;
        QPoint at;
        TWebElement expected;
    };
    // The expected element is the innermost one and its parent. A picture in a link has no address
    // of its own: the address is in ParentHref. Neighbouring rows name different elements, so each
    // first move must give a new mouse-over.
    const std::vector<Case> cases = {
        {"a link", view.PointOfText("side bæ"), {"A", Url("b.html"), "P", {}}},
        {"a picture in a link", view.PointOfPicture(0), {"IMG", {}, "A", Url("b.html")}},
        {"a bare picture", view.PointOfPicture(1), {"IMG", {}, "P", {}}},
        {"plain text", view.PointOfText("Første"), {"P", {}, "BODY", {}}},
        {"a web link", view.PointOfText("nettet"), {"A", "https://www.nifelt.dk/", "P", {}}},
        {"below the text", QPoint(250, 390), {"BODY", {}, {}, {}}},
    };
    for (const Case& c : cases) {
        // A null point is the corner (0, 0); moving there would test some other element than the
        // row names.
        ASSERT_FALSE(c.at.isNull()) << c.hvad;
        const int before = mouseOvers;
        Send(QEvent::MouseMove, c.at);
        TWebElement got = view.EventSource();
        // The table cannot foresee Position, so it is set to the same value on both sides.
        got.Position = -1;
        EXPECT_EQ(got, c.expected) << c.hvad;
        // What the last move stored and what a direct question about the same point gives must
        // agree.
        EXPECT_EQ(got, [&] { TWebElement e = view.ElementAt(c.at); e.Position = -1; return e; }()) << c.hvad;
        EXPECT_EQ(mouseOvers, before + 1) << c.hvad;
        Send(QEvent::MouseMove, c.at); // the same element again: no new mouse-over
        EXPECT_EQ(mouseOvers, before + 1) << c.hvad;
    }
    view.Navigate(root + "/b.html"); // a new document has no handler until one is set
    Send(QEvent::MouseMove, view.PointOfText("Side"));
    // Still one call for each row: the move over the new page added none.
    EXPECT_EQ(mouseOvers, int(cases.size()));
}

TEST_F(WebView, LinksOpenInsideGoToTheDesktopOrAreRefused)
{
    struct Case {
        const char* link;
        QStringList events;
    };
    // The address decides the outcome: a page in the help folder opens, even when its file is
    // missing, https goes to the desktop, and ftp or a path that climbs out of the folder is
    // refused.
    const std::vector<Case> cases = {
        {"side bæ", {"before " + Url("b.html"), "complete " + Url("b.html")}},
        {"nettet", {"desktop https://www.nifelt.dk/"}},
        {"ftp", {"refused ftp://example.dk/x"}},
        {"udenfor", {"refused " + QUrl::fromLocalFile(tmp.path() + "/hemmelig.txt").toDisplayString()}},
        {"mangler", {"before " + Url("Mangler.html"), "complete " + Url("Mangler.html")}},
    };
    for (const Case& c : cases) {
        // A followed link leaves a.html, so it is loaded again for each row, and the events of
        // that load are cleared before the click.
        view.Navigate(root + "/a.html");
        events.clear();
        Click(view.PointOfText(c.link));
        EXPECT_EQ(events, c.events) << c.link;
    }
}

TEST_F(WebView, ALinkAskingForANewWindowIsOfferedToTheWindowAndNotFollowed)
{
    view.Navigate(root + "/a.html");
    int asked = 0;
    // Returning false declines the new window. The link must then not open in this view either, so
    // events stays empty.
    view.OnNewWindow = [&] { ++asked; return false; };
    events.clear();
    Click(view.PointOfText("side bæ"), Qt::MiddleButton);
    Click(view.PointOfText("side bæ"), Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(events.isEmpty()) << events.join(" | ").toStdString();
    Click(view.PointOfText("Første"), Qt::MiddleButton); // not on a link: no request
    EXPECT_EQ(asked, 2);
}

TEST_F(WebView, PicturesAndStyleSheetsComeOnlyFromTheHelpFolder)
{
    view.Navigate(root + "/a.html");
    const QByteArray inside = view.loadResource(QTextDocument::ImageResource, QUrl("billeder/p.png")).toByteArray();
    EXPECT_FALSE(inside.isEmpty());
    // Three ways out of the help folder: a relative path that climbs, the full path of a file that
    // exists, and a web address.
    for (const QUrl& url : {QUrl("../udenfor.png"), QUrl::fromLocalFile(tmp.path() + "/udenfor.png"), QUrl("https://example.dk/p.png")}) {
        const QVariant v = view.loadResource(QTextDocument::ImageResource, url);
        EXPECT_TRUE(v.isValid()) << url.toString().toStdString(); // answered, so nothing else fetches it
        EXPECT_TRUE(v.toByteArray().isEmpty()) << url.toString().toStdString();
    }
}
