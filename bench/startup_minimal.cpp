// The yardstick for the program's start: a minimal Qt Widgets program that shows one empty
// window and reports its first paint the same way Nifelt does under NIFELT_STARTUP_PROBE.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QTimer::singleShot(0, [] {
            std::fputs("painted\n", stdout);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window w;
    w.resize(673, 627);
    w.show();
    return app.exec();
}
