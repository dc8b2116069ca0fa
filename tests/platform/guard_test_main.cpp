// The application guard needs its own application object, so this program has its own main().
#include "platform/application.h"
#include "platform/core/errors.h"
#include "platform/core/messages.h"

#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QObject>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// An event handler that fails the way file handlers do.
class Failing : public QObject {
public:
    int handled = 0;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User) {
            ++handled;
            throw platform::EInOutError(QStringLiteral("Filen \"quiz.opt\" kan ikke læses."));
        }
        return QObject::event(e);
    }
};

} // namespace

TEST(ApplicationGuard, AnExceptionFromAnEventHandlerIsShownAndTheProgramGoesOn)
{
    platform::TMessageRecorder rec;
    Failing target;
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::processEvents();
    EXPECT_EQ(target.handled, 2);
    EXPECT_EQ(rec.Errors(), (std::vector<QString>(2, QStringLiteral("Filen \"quiz.opt\" kan ikke læses."))));
}

// Guards against English in the toolkit's own dialogs: the program's application object installs
// the Danish translations, so the standard buttons and the file chooser speak Danish.
TEST(ApplicationGuard, TheToolkitsOwnDialogsSpeakDanish)
{
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove('&'), "Annuller");
    EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove('&'), "Ja");
    EXPECT_EQ(box.button(QMessageBox::No)->text().remove('&'), "Nej");
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QString tekster = dialog.findChild<QLabel*>("lookInLabel") ? dialog.findChild<QLabel*>("lookInLabel")->text() : QString();
    EXPECT_FALSE(tekster.isEmpty());
    EXPECT_NE(tekster, "Look in:");
}

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
