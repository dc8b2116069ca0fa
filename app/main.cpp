// Nifelt: start-up. Seeds the random generator, computes the data folder's paths, reads the
// settings file (applying its style), shows the main window titled with the user's name at the
// stored position, and writes the settings back when the main window closes.

#include "platform/application.h"
#include "platform/datafolder.h"
#include "platform/random.h"
#include "platform/styles.h"
#include "quiz/settings.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMainWindow>

namespace {

// Stands in for the control panel until it exists.
class TPladsholder : public QMainWindow {
public:
    TPladsholder(quiz::TIndstillinger& opt, QString optFilnavn)
        : opt_(opt)
        , optFilnavn_(std::move(optFilnavn))
    {
        auto* label = new QLabel(QStringLiteral("Kontrolpanelet"), this);
        label->setAlignment(Qt::AlignCenter);
        setCentralWidget(label);
        resize(673, 627);
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        opt_.Left = x();
        opt_.Top = y();
        quiz::gemOpt(optFilnavn_, opt_);
        event->accept();
    }

private:
    quiz::TIndstillinger& opt_;
    QString optFilnavn_;
};

} // namespace

int main(int argc, char** argv)
{
    platform::TApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nifelt"));
    platform::Randomize();

    const quiz::TStier stier = quiz::DannStier(platform::DataDir());
    quiz::TIndstillinger opt;
    quiz::hentOpt(stier.optFilnavn, opt, [](const QString& navn) { platform::ApplyStyle(navn); });

    TPladsholder mainform(opt, stier.optFilnavn);
    mainform.setWindowTitle(quiz::MainCaption(quiz::GetUserFromWindows()));
    mainform.move(opt.Left, opt.Top);
    mainform.show();
    return app.exec();
}
