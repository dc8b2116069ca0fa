// The application guard needs its own application object, so this program has its own main().
#include "platform/application.h"
#include "platform/core/errors.h"
#include "platform/core/messages.h"

#include <QEvent>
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

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::TApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
