// The second yardstick for the program's start: a small but ordinary Qt Widgets program with one
// main window of the control panel's client size (673 x 627), a menu bar with a few menus, a
// status bar, labels, push buttons and a read-only text box. It pays Qt's own font, style and
// menu start-up, as any real window does, and reports its first paint the same way Nifelt does
// under NIFELT_STARTUP_PROBE: "painted" on standard output, then it ends at once.
//
// Built a second time as startup_typical_two (STARTUP_TWO_WINDOWS), it also opens a second plain
// window of the board window's size (1051 x 676: a column of labels and two read-only text boxes,
// and nine push buttons with names in a grid) and reports once both windows have painted: the
// same work as Nifelt's two windows, done with ordinary widgets and no style sheet.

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

#ifdef STARTUP_TWO_WINDOWS
constexpr int kWindows = 2;
#else
constexpr int kWindows = 1;
#endif

// After the paint of the last window to paint has finished, report and leave at once.
void Painted()
{
    static int painted = 0;
    if (++painted != kWindows)
        return;
    QTimer::singleShot(0, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
    });
}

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
        Painted();
    }
};

#ifdef STARTUP_TWO_WINDOWS
class Board : public QWidget {
public:
    Board()
    {
        setWindowTitle("Typisk Qt-vindue nummer to");
        setFixedSize(1051, 676);
        const char* headings[] = {"Quiznavn", "Rigtige svar", "Information"};
        for (int n = 0; n < 3; ++n) {
            auto* heading = new QLabel(headings[n], this);
            QFont big = heading->font();
            big.setPixelSize(19);
            big.setBold(true);
            heading->setFont(big);
            heading->setAlignment(Qt::AlignCenter);
            heading->setGeometry(10, 10 + n * 180, 200, 30);
            if (n > 0) {
                auto* memo = new QPlainTextEdit(this);
                memo->setReadOnly(true);
                memo->setGeometry(10, 45 + n * 180, 200, 110);
            }
        }
        const char* names[] = {"Orvine", "Tybo", "Hedra", "Kiro", "Melva", "Ruvo", "Ingla", "Fonnik", "Amvera"};
        for (int n = 0; n < 9; ++n) {
            auto* b = new QPushButton(names[n], this);
            QFont f = b->font();
            f.setPixelSize(24);
            b->setFont(f);
            b->setGeometry(400 + (n % 3) * 180, 110 + (n / 3) * 180, 170, 170);
        }
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QWidget::paintEvent(e);
        Painted();
    }
};
#endif

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window w;
    w.show();
#ifdef STARTUP_TWO_WINDOWS
    Board board;
    board.move(w.frameGeometry().right() + 20, w.y());
    board.show();
#endif
    return app.exec();
}
