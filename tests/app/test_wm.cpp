// The board window's place under a real window manager, which frames a window again only some
// time after it leaves full screen.

#include "appfixture.h"

#include <QScreen>
#include <QWindow>

#include <cstdlib>
#include <QTest>

namespace {

class UnderWindowManager : public AppFixture {};

// Guards against the board creeping up by its title bar at every trip to full screen and back:
// just out of full screen the window manager has not framed it yet, so a place given with the
// frame is read without it.
TEST_F(UnderWindowManager, TheBoardComesBackExactlyWhereItWasAfterFullScreen)
{
    auto* braet = Board();
    // Framed and placed by the window manager, which may start after the windows.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(braet));
    ASSERT_TRUE(QTest::qWaitFor([braet] { return braet->frameGeometry().top() < braet->geometry().top(); }, 10000))
        << "no window manager frames the board";
    braet->move(400, 300);
    ASSERT_TRUE(QTest::qWaitFor([braet] { return braet->frameGeometry().topLeft() == QPoint(400, 300); }, 10000));
    const QRect ramme = braet->frameGeometry();
    const QRect klient = braet->geometry();

    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
        // Full screen as the window manager shows it: without its frame.
        ASSERT_TRUE(QTest::qWaitFor([braet] { return braet->frameGeometry() == braet->screen()->geometry(); }, 10000));
        ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
        // Back at its size with its frame, where it was.
        EXPECT_TRUE(QTest::qWaitFor([&] { return braet->frameGeometry() == ramme && braet->geometry() == klient; }, 10000))
            << "frame at " << braet->frameGeometry().y() << ", was " << ramme.y();
    }
}

// Guards against a dialog opening about 10 pixels lower the first time than later: before it had
// been framed its client area was centred, later its frame.
TEST_F(UnderWindowManager, ADialogOpensAtTheSamePlaceEveryTime)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return m->frameGeometry().top() < m->geometry().top(); }, 10000))
        << "no window manager frames the control panel";
    for (const char* navn : {"deltagerform", "egenskabsform"}) {
        auto* d = Find<QDialog>(m, navn);
        std::vector<QRect> steder;
        for (int gang = 0; gang < 2; ++gang) {
            d->show();
            ASSERT_TRUE(QTest::qWaitFor([d] { return d->frameGeometry() != d->geometry(); }, 10000)) << navn;
            // Where it settles once the window manager has framed and placed it: its frame centred
            // on the free part of the screen (a window manager that is slow under load may take a
            // while; one that puts it elsewhere fails here with the place it chose).
            const QRect fri = d->screen()->availableGeometry();
            EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(d->frameGeometry().center().y() - fri.center().y()) <= 1; }, 10000))
                << navn << " opening " << gang << " at " << d->frameGeometry().y();
            steder.push_back(d->frameGeometry());
            d->hide();
            ASSERT_TRUE(QTest::qWaitFor([d] { return !d->windowHandle() || !d->windowHandle()->isExposed(); }, 10000)) << navn;
        }
        EXPECT_EQ(steder[0], steder[1]) << navn;
    }
}

// The board opens beside the control panel's frame, as wide as the window manager makes it.
TEST_F(UnderWindowManager, TheBoardOpensBesideTheControlPanelsFrame)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return m->frameGeometry().width() > m->width(); }, 10000))
        << "no window manager frames the control panel";
    EXPECT_TRUE(QTest::qWaitFor([this] { return Board()->x() == m->frameGeometry().width() + 160; }, 5000))
        << Board()->x() << " for a frame " << m->frameGeometry().width() << " wide";
}

} // namespace
