// The board window full screen and on other screens, scaled to the screen, and hosting the game
// from the control panel's keyboard.

#include "appfixture.h"

#include "app/braetskaerm.h"
#include "art/art.h"
#include "game/core/standardpanel.h"
#include "game/deltagerskema/DeltagerSkema.h"
#include "game/skaleretbraet.h"
#include "game/showspmform.h"
#include "info/infoforms.h"
#include "platform/styles.h"
#include "platform/webview.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "toolkit/framed/PreFelter.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

// The board with crosses (1) and noughts (2) on the given squares.
game::TVist Maerker(std::initializer_list<std::pair<int, int>> maerker)
{
    game::TVist v;
    for (const auto& [felt, maerke] : maerker)
        v.mark[std::size_t(felt)] = maerke;
    return v;
}

QScreen* Skaerm(int i)
{
    return QGuiApplication::screens().at(i);
}

class FullScreen : public AppFixture {
protected:
    void SetUp() override
    {
        if (!braetFil.isNull()) {
            QDir().mkpath(tmp.path() + "/Nifelt/Egenskaber");
            QFile f(tmp.path() + "/Nifelt/Egenskaber/Quizbord.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(braetFil);
        }
        AppFixture::SetUp();
        ASSERT_EQ(QGuiApplication::screens().size(), 3);
    }

    QByteArray Fil() { return platform::ReadWholeFile(dataDir + "/Egenskaber/Quizbord.txt"); }
    // Where a control of the board lands on the screen, in the screen's pixels.
    QRect PaaSkaermen(QWidget* w)
    {
        const game::TBraetPlacering p = Board()->Skaleret()->Placering();
        const QRect r(w->mapTo(Board()->Braet(), QPoint(0, 0)), w->size());
        return QRect(p.Rekt.topLeft() + (QPointF(r.topLeft()) * p.Skala).toPoint(), (QSizeF(r.size()) * p.Skala).toSize());
    }

    QByteArray braetFil; // the settings file written before start, when set
};

TEST_F(FullScreen, F11CoversTheScreenWithTheBoardGrownAndComesBackPixelForPixel)
{
    auto* quizform = Board();
    const QPoint sted = quizform->pos();
    const QImage foer = quizform->grab().toImage();
    auto* felt = OnBoard<QWidget>("Baggrund5");

    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    ASSERT_TRUE(quizform->FuldSkaerm());
    EXPECT_TRUE(quizform->isFullScreen());
    EXPECT_EQ(quizform->geometry(), Skaerm(0)->geometry());
    EXPECT_EQ(quizform->Skaleret()->geometry(), quizform->rect());
    // The square and everything on it grew with the board; the controls themselves are the same.
    EXPECT_EQ(quizform->Braet()->findChild<QWidget*>("Baggrund5"), felt);
    EXPECT_EQ(PaaSkaermen(felt).size(), QSize(272, 272));
    EXPECT_EQ(Fil(), "Skaerm1\r\n1\r\n");

    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    EXPECT_FALSE(quizform->FuldSkaerm());
    EXPECT_FALSE(quizform->isFullScreen());
    EXPECT_EQ(quizform->size(), QSize(1051, 676));
    EXPECT_EQ(quizform->pos(), sted);
    EXPECT_EQ(felt->window(), quizform);
    EXPECT_EQ(quizform->grab().toImage(), foer);
    EXPECT_EQ(Fil(), "Skaerm1\r\n0\r\n");
}

// Guards against a board drawn off its place (the view's scene moved by a pixel): on every screen
// the view shows the board's corners exactly where the placement puts them.
TEST_F(FullScreen, TheViewDrawsTheBoardExactlyOnItsPlacement)
{
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* view = Board()->Skaleret();
        QGraphicsProxyWidget* proxy = Board()->Braet()->graphicsProxyWidget();
        ASSERT_NE(proxy, nullptr);
        const QRect rekt = view->Placering().Rekt;
        EXPECT_EQ(view->mapFromScene(proxy->mapToScene(QPointF(0, 0))), rekt.topLeft());
        EXPECT_EQ(view->mapFromScene(proxy->mapToScene(QPointF(1051, 676))), rekt.bottomRight() + QPoint(1, 1));
        ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    }
}

TEST_F(FullScreen, CtrlF11MovesTheBoardToTheNextScreenAndRoundAgain)
{
    auto* quizform = Board();
    const QPoint sted = quizform->pos();
    // At the designed size it keeps its size and its place relative to the screen.
    ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    EXPECT_EQ(quizform->screen(), Skaerm(1));
    EXPECT_EQ(quizform->pos(), sted + QPoint(1920, 0));
    EXPECT_EQ(quizform->size(), QSize(1051, 676));
    EXPECT_EQ(Fil(), "Skaerm2\r\n0\r\n");

    // Full screen it stays full screen on each next screen.
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    EXPECT_EQ(quizform->geometry(), Skaerm(1)->geometry());
    EXPECT_EQ(quizform->Skaleret()->Placering().Rekt, QRect(241, 0, 3358, 2160));
    ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    EXPECT_TRUE(quizform->isFullScreen());
    EXPECT_EQ(quizform->geometry(), Skaerm(2)->geometry());
    EXPECT_EQ(quizform->Skaleret()->Placering().Rekt, QRect(0, 612, 1080, 695));
    EXPECT_EQ(Fil(), "Skaerm3\r\n1\r\n");
    ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    EXPECT_EQ(quizform->geometry(), Skaerm(0)->geometry());

    // Back at the designed size on the screen it is on, where it stood on its own screen.
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    EXPECT_EQ(quizform->screen(), Skaerm(0));
    EXPECT_EQ(quizform->pos(), sted);
}

// Guards against a host left without the control panel: while the board covers the panel's own
// screen the panel says how to get it back, and only then.
TEST_F(FullScreen, ThePanelSaysHowToGetBackWhileTheBoardCoversItsScreen)
{
    auto linje = [&] { return OnPanel<QLabel>("infoLinje")->text(); };
    ASSERT_EQ(m->screen(), Board()->screen());
    EXPECT_EQ(linje(), QString());
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    EXPECT_EQ(linje(), app::TBraetSkaerm::kDaekkerPanelet);
    ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    EXPECT_EQ(linje(), QString()) << "on a screen of its own";
    ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    EXPECT_EQ(linje(), app::TBraetSkaerm::kDaekkerPanelet);
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    EXPECT_EQ(linje(), QString());
}

TEST_F(FullScreen, TheCommandsWaitWhileTheBoardIsHidden)
{
    Board()->hide(); // as while the host writes a quiz
    EXPECT_FALSE(Act("aFuldSkaerm")->Execute());
    EXPECT_FALSE(Act("aNaesteSkaerm")->Execute());
    EXPECT_FALSE(Board()->isVisible());
    EXPECT_FALSE(Board()->FuldSkaerm());
}

TEST_F(FullScreen, TheKeysWorkFromTheBoardWindowToo)
{
    QApplication::setActiveWindow(Board());
    QTest::keyClick(Board(), Qt::Key_F11);
    EXPECT_TRUE(Board()->FuldSkaerm());
    QTest::keyClick(Board()->Skaleret()->viewport(), Qt::Key_F11, Qt::ControlModifier);
    EXPECT_EQ(Board()->geometry(), Skaerm(1)->geometry());
    QTest::keyClick(Board()->Skaleret()->viewport(), Qt::Key_F11);
    EXPECT_FALSE(Board()->FuldSkaerm());
    EXPECT_EQ(Board()->screen(), Skaerm(1));
}

TEST_F(FullScreen, ThePointerHidesAfterTwoSecondsAndShowsAtTheNextMovement)
{
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    auto* view = Board()->Skaleret();
    EXPECT_TRUE(view->MarkoerTimer().isActive());
    EXPECT_EQ(view->MarkoerTimer().interval(), 2000);
    EXPECT_NE(view->viewport()->cursor().shape(), Qt::BlankCursor);

    view->MarkoerTimerTimer();
    EXPECT_TRUE(view->MarkoerSkjult());
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::BlankCursor);

    view->MarkoerTimer().stop();
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 50), QPointF(50, 50), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    EXPECT_FALSE(view->MarkoerSkjult());
    EXPECT_NE(view->viewport()->cursor().shape(), Qt::BlankCursor);
    EXPECT_TRUE(view->MarkoerTimer().isActive());
}

// Counts the paints of the nine squares.
class Maler : public QObject {
public:
    std::array<int, 9> antal{};
    std::array<QWidget*, 9> felter{};
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            for (std::size_t i = 0; i < 9; ++i)
                if (o == felter[i])
                    ++antal[i];
        return false;
    }
};

TEST_F(FullScreen, ACrossRepaintsOnlyItsSquare)
{
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    Board()->Skaleret()->viewport()->repaint();
    QCoreApplication::processEvents();
    Maler maler;
    for (int n = 1; n <= 9; ++n) {
        maler.felter[std::size_t(n - 1)] = Find<QWidget>(Board()->Braet(), QString("Baggrund%1").arg(n));
        maler.felter[std::size_t(n - 1)]->installEventFilter(&maler);
    }
    // The first repaint after the board went full screen covers it all.
    maler.felter[4]->update();
    QCoreApplication::processEvents();
    maler.antal = {};
    Board()->Vis(Maerker({{5, 1}}));
    QCoreApplication::processEvents(); // the board repaints the area the cross changed
    EXPECT_EQ(maler.antal, (std::array<int, 9>{0, 0, 0, 0, 1, 0, 0, 0, 0}));
}

// Guards against the labels of the board vanishing on a large screen, where their glyphs are
// larger than the glyph cache draws correctly: each name and heading leaves ink on the 4K board.
TEST_F(FullScreen, EveryLabelIsDrawnOnTheBoardOfA4KScreen)
{
    ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute()); // 3840 x 2160
    auto* view = Board()->Skaleret();
    const QImage skaerm = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    struct Case {
        const char* label;
        bool hvid; // white letters (the names on green) or dark ones
    };
    for (const Case& c : {Case{"quiznavnLabel", false}, Case{"navnLabel1", true}, Case{"navnLabel9", true}}) {
        auto* label = Find<QLabel>(Board()->Braet(), c.label);
        ASSERT_FALSE(label->text().isEmpty()) << c.label;
        const QRect r = PaaSkaermen(label);
        int blaek = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb px = skaerm.pixel(x, y);
                const int lys = qGray(px);
                blaek += c.hvid ? (lys > 230 && qGreen(px) > 230) : lys < 90;
            }
        // A word at some 90 pixels leaves thousands of pixels of ink.
        EXPECT_GT(blaek, 2000) << c.label;
    }
}

// A portrait and a cross on the full-screen board are drawn afresh at the size they land in,
// not enlarged from their small pictures: the screen shows exactly the drawing at that size.
TEST_F(FullScreen, PicturesAreDrawnAtTheScreensResolution)
{
    Board()->Vis(Maerker({{1, 1}}));
    ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute()); // 3840 x 2160
    auto* view = Board()->Skaleret();
    const QImage skaerm = view->grab().toImage().convertToFormat(QImage::Format_RGB32);

    auto* portraet = Find<platform::TImage>(Board()->Braet(), "personImg2");
    const QRect p = PaaSkaermen(portraet);
    const QImage tegnet = art::Portrait(game::kStandardPanel[1], p.width(), p.height()).convertToFormat(QImage::Format_RGB32);
    // The figure's own pixels (not pure white) agree with the drawing at that size.
    int ens = 0, figur = 0;
    for (int y = 0; y < p.height(); y += 3)
        for (int x = 0; x < p.width(); x += 3) {
            const QRgb t = tegnet.pixel(x, y);
            if (t == qRgb(255, 255, 255))
                continue;
            ++figur;
            const QRgb s = skaerm.pixel(p.x() + x, p.y() + y);
            if (std::abs(qRed(s) - qRed(t)) <= 8 && std::abs(qGreen(s) - qGreen(t)) <= 8 && std::abs(qBlue(s) - qBlue(t)) <= 8)
                ++ens;
        }
    ASSERT_GT(figur, 1000);
    EXPECT_GT(ens, figur * 9 / 10);
    EXPECT_EQ(p.size(), QSize(342, 320));
}

// What lies below the board's panels is not painted at full screen (millions of pixels per fill),
// so the panels, the divider, the question display and the margin must cover every pixel: a
// repaint into a picture filled with a colour the board never uses leaves none of it.
TEST_F(FullScreen, TheFullScreenBoardPaintsEveryPixel)
{
    ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    QWidget* flade = Board()->Skaleret()->viewport();
    auto udeladte = [flade] {
        QImage billede(flade->size(), QImage::Format_RGB32);
        billede.fill(Qt::magenta);
        flade->render(&billede);
        int n = 0;
        for (int y = 0; y < billede.height(); ++y)
            for (int x = 0; x < billede.width(); ++x)
                n += billede.pixel(x, y) == qRgb(255, 0, 255);
        return n;
    };
    Board()->Vis(Maerker({{1, 1}, {5, 2}}));
    EXPECT_EQ(udeladte(), 0) << "persons";
    auto* visning = Board()->Braet()->findChild<game::TshowSpmForm*>();
    ASSERT_NE(visning, nullptr);
    game::TVist spm;
    spm.spm = "Hvilken by ligger ved Limfjorden?";
    spm.spmVist = true;
    visning->Vis(spm);
    EXPECT_EQ(udeladte(), 0) << "question display";
}

struct WithFile : FullScreen {
    WithFile(QByteArray fil) { braetFil = std::move(fil); }
};
struct StartOnScreen2 : WithFile {
    StartOnScreen2() : WithFile("Skaerm2\r\n1\r\n") {}
};
struct StartOnUnknownScreen : WithFile {
    StartOnUnknownScreen() : WithFile("HDMI-9\r\n0\r\n") {}
};

TEST_F(StartOnScreen2, TheBoardStartsWhereItWasLeft)
{
    EXPECT_TRUE(Board()->FuldSkaerm());
    EXPECT_EQ(Board()->geometry(), Skaerm(1)->geometry());
}

TEST_F(StartOnUnknownScreen, AScreenThatIsGoneLeavesTheBoardWhereItOpens)
{
    EXPECT_FALSE(Board()->FuldSkaerm());
    EXPECT_EQ(Board()->screen(), Skaerm(0));
    EXPECT_EQ(Board()->size(), QSize(1051, 676));
}

} // namespace

namespace {

// The font a control shows with.
struct TSkrift {
    QString familie;
    int pixels = 0;
    int vaegt = 0;
    bool operator==(const TSkrift&) const = default;
};

TSkrift Skrift(const QWidget* w)
{
    const QFontInfo fi(w->font());
    return {fi.family(), fi.pixelSize(), fi.weight()};
}

void PrintTo(const TSkrift& s, std::ostream* os)
{
    *os << s.familie.toStdString() << " " << s.pixels << " px, weight " << s.vaegt;
}

QString Navn(const QWidget* w)
{
    QString navn = w->objectName().isEmpty() ? QString(w->metaObject()->className()) : w->objectName();
    if (auto* l = qobject_cast<const QLabel*>(w))
        navn += " \"" + l->text() + "\"";
    return navn;
}

} // namespace

// Guards against the board's texts losing their fonts in the scaling view: the question display's
// prompt came out in a small default font in full screen and after it. Every control of both
// panels and the question display keeps its font through a round trip and a style switch, and in
// full screen its text is drawn at the designed size times the scale.
TEST_F(FullScreen, EveryTextKeepsItsFontInFullScreenAndAfter)
{
    auto* visning = Board()->Braet()->findChild<game::TshowSpmForm*>();
    ASSERT_NE(visning, nullptr);
    // Every control but the parts Qt makes inside its own (the scroll area of a text box).
    QList<QWidget*> kontroller = Board()->Braet()->findChildren<QWidget*>();
    kontroller.removeIf([](const QWidget* w) { return w->objectName().startsWith("qt_"); });
    std::vector<TSkrift> foer;
    for (QWidget* w : kontroller)
        foer.push_back(Skrift(w));
    const auto samme = [&](const char* hvornaar) {
        for (qsizetype i = 0; i < kontroller.size(); ++i)
            EXPECT_EQ(Skrift(kontroller[i]), foer[std::size_t(i)]) << hvornaar << ": " << Navn(kontroller[i]).toStdString();
    };

    // The texts measured: the prompt and the question display's heading, a name on the board,
    // the quiz name and an information line.
    struct Tekst {
        QLabel* label;
        QString tekst;
    };
    const Tekst tekster[] = {
        {Find<QLabel>(visning, "infoLabel"), "Er Anna enig eller uenig i Melva's svar?"},
        {Find<QLabel>(visning, "spilInfo1"), "Anna valgte Melva"},
        {OnBoard("navnLabel1"), "Orvine"},
        {OnBoard("quiznavnLabel"), "Danmark rundt"},
        {OnBoard("spilInfo2"), "Bo har bolle"},
    };
    // The height of each text's ink, drawn by grab as the screen shows it.
    const auto hoejder = [&](const std::function<QImage()>& grab, const std::function<QRect(QWidget*)>& sted) {
        std::vector<int> h;
        for (const Tekst& t : tekster) {
            const bool paaVisning = visning->isAncestorOf(t.label);
            game::TVist vist;
            vist.spmVist = true;
            if (paaVisning)
                visning->Vis(vist);
            t.label->setText(t.tekst);
            const QImage med = grab().copy(sted(t.label));
            t.label->clear();
            const QImage uden = grab().copy(sted(t.label));
            h.push_back(Blaek(med, uden).height());
            if (paaVisning)
                visning->Vis(game::TVist{});
        }
        return h;
    };
    const auto vindue = [this] { return Board()->grab().toImage(); };
    const auto iVinduet = [this](QWidget* w) { return QRect(w->mapTo(Board(), QPoint(0, 0)), w->size()); };
    const std::vector<int> designet = hoejder(vindue, iVinduet);

    for (int gang = 0; gang < 2; ++gang) {
        // The second trip after a style switch, which resolves the controls' fonts again.
        if (gang == 1) {
            platform::ApplyStyle("Jet");
            samme("a style switch");
        }
        ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
        samme("full screen");
        const double skala = Board()->Skaleret()->Placering().Skala;
        const std::vector<int> fuld = hoejder([this] { return Board()->Skaleret()->grab().toImage(); },
                                              [this](QWidget* w) { return PaaSkaermen(w); });
        for (std::size_t i = 0; i < designet.size(); ++i) {
            ASSERT_GT(designet[i], 10) << tekster[i].tekst.toStdString();
            EXPECT_NEAR(fuld[i], designet[i] * skala, 3 + designet[i] * skala * 0.06) << tekster[i].tekst.toStdString();
        }
        ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
        samme("after full screen");
        EXPECT_EQ(hoejder(vindue, iVinduet), designet);
    }
}

// Guards against the board creeping up the screen (by the title bar at each trip, with a window
// manager) and against it landing elsewhere after a trip over the screens.
TEST_F(FullScreen, RoundTripsLeaveTheBoardExactlyWhereItWas)
{
    auto* quizform = Board();
    const QRect ramme = quizform->frameGeometry();
    const QRect klient = quizform->geometry();
    ASSERT_NE(ramme, klient) << "the screens give windows a frame";
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
        ASSERT_TRUE(quizform->isFullScreen());
        ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    }
    EXPECT_EQ(quizform->frameGeometry(), ramme);
    EXPECT_EQ(quizform->geometry(), klient);

    // Full screen over all three screens and back to the first, then the designed size again.
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    ASSERT_EQ(quizform->screen(), Skaerm(0));
    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    EXPECT_EQ(quizform->frameGeometry(), ramme);

    // At the designed size there and back over the screens.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Act("aNaesteSkaerm")->Execute());
    EXPECT_EQ(quizform->frameGeometry(), ramme);
}

// Guards against Esc on the full-screen board ending the game: it leaves full screen, as in a
// presentation, and asks nothing. In the control panel Esc asks, and Enter or Esc keep the game.
TEST_F(FullScreen, EscLeavesFullScreenOnTheBoardAndAsksInTheControlPanel)
{
    ScriptGame("Danmark rundt", "Anna", "Bo");
    platform::TScriptedRandom rnd({0});
    Act("aSelectQuiz")->Execute();
    m->TimerTimer();
    ASSERT_TRUE(m->quizOn());
    platform::RunIdleUpdates();
    ASSERT_TRUE(Act("aEndQuiz")->isEnabled());

    ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    QApplication::setActiveWindow(Board());
    QTest::keyClick(Board()->Skaleret()->viewport(), Qt::Key_Escape);
    EXPECT_FALSE(Board()->FuldSkaerm());
    EXPECT_TRUE(m->quizOn());
    EXPECT_TRUE(questions.empty());
    // At the designed size Esc on the board is the panel's command again.
    answerJa = false;
    QApplication::setActiveWindow(Board());
    QTest::keyClick(Board(), Qt::Key_Escape);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(m->quizOn()) << "the host said Nej";

    QApplication::setActiveWindow(m);
    QTest::keyClick(OnPanel<QWidget>("delBut1"), Qt::Key_Escape);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[1].first, "Vil du afslutte den igangværende quiz?");
    EXPECT_EQ(questions[1].second, platform::TStandardSvar::Nej);
    EXPECT_TRUE(m->quizOn());
    answerJa = true;
    QTest::keyClick(OnPanel<QWidget>("delBut1"), Qt::Key_Escape);
    EXPECT_FALSE(m->quizOn());
    // Without a game Esc asks nothing.
    QTest::keyClick(OnPanel<QWidget>("delBut1"), Qt::Key_Escape);
    EXPECT_EQ(questions.size(), 3u);
}

// With window frames the board opens beside the control panel's frame, not its client area.
TEST_F(FullScreen, TheBoardOpensBesideTheControlPanelsFrame)
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    ASSERT_GT(m->frameGeometry().width(), m->width());
    EXPECT_EQ(Board()->x(), m->frameGeometry().width() + 160);
    EXPECT_EQ(Board()->y(), 60);
}
