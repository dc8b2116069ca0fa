// The second yardstick for the program's start: a small but ordinary Qt Widgets program with one
// main window of the control panel's client size (673 x 627), a menu bar with a few menus, a
// status bar, labels, push buttons and a read-only text box. It pays Qt's own font, style and
// menu start-up, as any real window does, and reports its first paint the same way Nifelt does
// under NIFELT_STARTUP_PROBE: "painted" on standard output, then it ends at once.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {

class Client : public QWidget {
public:
    Client()
    {
        setFixedSize(673, 627);
        auto* title = new QLabel("Spørgsmål og svar", this);
        QFont big = title->font();
        big.setPixelSize(21);
        title->setFont(big);
        title->setGeometry(10, 12, 653, 28);
        title->setAlignment(Qt::AlignCenter);

        const char* names[] = {"Første", "Anden", "Tredje", "Fjerde", "Femte", "Sjette"};
        for (int n = 0; n < 6; ++n) {
            auto* label = new QLabel(QStringLiteral("%1 linje:").arg(names[n]), this);
            label->setGeometry(12, 52 + n * 30, 120, 24);
            auto* value = new QLabel(QStringLiteral("Værdi nummer %1").arg(n + 1), this);
            value->setGeometry(140, 52 + n * 30, 200, 24);
        }
        const char* buttons[] = {"Start", "Stop", "Næste", "Vis svar"};
        for (int n = 0; n < 4; ++n) {
            auto* b = new QPushButton(buttons[n], this);
            b->setGeometry(12 + n * 110, 250, 100, 32);
        }
        auto* memo = new QPlainTextEdit(this);
        memo->setReadOnly(true);
        memo->setPlainText("Et lille stykke tekst i en tekstboks, som brugeren kan læse men ikke ændre.\n"
                           "Anden linje af teksten.");
        memo->setGeometry(12, 300, 649, 280);
    }
};

class Window : public QMainWindow {
public:
    Window()
    {
        setWindowTitle("Typisk Qt-vindue");
        setCentralWidget(new Client);
        QMenu* file = menuBar()->addMenu("Filer");
        file->addAction("Ny", QKeySequence("Ctrl+N"));
        file->addAction("Åbn...", QKeySequence("Ctrl+O"));
        file->addAction("Gem", QKeySequence("Ctrl+S"));
        file->addSeparator();
        file->addAction("Afslut", QKeySequence("Ctrl+Q"));
        QMenu* edit = menuBar()->addMenu("Rediger");
        edit->addAction("Kopier", QKeySequence("Ctrl+C"));
        edit->addAction("Indsæt", QKeySequence("Ctrl+V"));
        QMenu* more = edit->addMenu("Mere");
        more->addAction("Find");
        more->addAction("Erstat");
        QMenu* help = menuBar()->addMenu("Hjælp");
        help->addAction("Om programmet");
        statusBar()->showMessage("Klar");
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QMainWindow::paintEvent(e);
        // After this paint has finished, report and leave at once.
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
    w.show();
    return app.exec();
}
