#include <QCoreApplication>
#include <gtest/gtest.h>

// The main() of tests of the widget-free libraries: an event loop, no window system.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
