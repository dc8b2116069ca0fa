// The board window's place under a real window manager, which frames a window again only some
// time after it leaves full screen.

#include "appfixture.h"

#include <QScreen>
#include <QTest>

namespace {

class MedVindueshaandtering : public AppFixture {};

// Guards against the board creeping up by its title bar at every trip to full screen and back:
// just out of full screen the window manager has not framed it yet, so a place given with the
// frame is read without it.
TEST_F(MedVindueshaandtering, TheBoardComesBackExactlyWhereItWasAfterFullScreen)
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

} // namespace
