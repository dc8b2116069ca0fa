// The board window under a real window manager: the display and the window manager are started
// by with_window_manager.sh, which sets DISPLAY and the X11 platform.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
