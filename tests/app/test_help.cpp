// The help: F1 and the "Information" menu open the installed help pages in the information
// window, and F1 opens it from every window, also beside a modal dialog.

#include "appfixture.h"

#include "info/infoforms.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QToolButton>

#include <initializer_list>

// Runs the help commands through their menu actions and reads the result back from the web view of
// the information window: the address tells which page was opened, the text whether it has real
// content.
class Help : public AppFixture {};

TEST_F(Help, F1AndTheInformationMenuOpenTheirHelpPages)
{
    info::TinformationsForm* info = forms->Informationsform();
    auto* web = Find<platform::TWebView>(info, "Web");
    // Reads the address afresh at each call and keeps only the file name, so the place of the help
    // folder does not matter.
    auto page = [web] { return QUrl(web->DocumentAddress()).fileName(); };

    Act("aVelkommen")->trigger(); // F1
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(page(), "Velkommen.html");
    EXPECT_TRUE(web->toPlainText().startsWith("Velkommen")) << web->toPlainText().left(80).toStdString();

    const std::vector<std::pair<const char*, QString>> items = {
        {"mNyQuiz", "Ny Quiz.html"}, {"mOpretnyQuiz", "Opret ny Quiz.html"}, {"mRedigerquizsprgsml", "Rediger quiz spm.html"},
        {"mRedigerpanel", "Rediger panel.html"}, {"mIndstrunde2", "Insert runde2.html"},
        {"mRedigerrunde2", "Rediger runde2.html"}, {"mKontrolpanelet", "Kontrolpanelet.html"},
    };
    for (const auto& [item, side] : items) {
        Find<QAction>(m, item)->trigger();
        EXPECT_EQ(page(), side) << item;
        // The address alone would not show this: it names the page asked for.
        EXPECT_FALSE(web->toPlainText().contains("findes ikke i hjælpemappen")) << item;
    }
    platform::RunIdleUpdates();
    // One for "Velkommen" and one for each of the seven menu items: 1 + 7 = 8.
    EXPECT_EQ(Find<QToolButton>(info, "aHisClear")->text(), "Nulstil: 8");
    EXPECT_TRUE(messages.Shown.empty());
}

// Guards against a help key that works only while the control panel is on the screen: the
// authoring windows hide it, and a modal dialog blocks every window but its own.
TEST_F(Help, F1ShowsTheHelpFromEveryWindowAndItCanBeUsedBesideADialog)
{
    info::TinformationsForm* info = forms->Informationsform();
    auto* web = Find<platform::TWebView>(info, "Web");
    auto side = [web] { return QUrl(web->DocumentAddress()).fileName(); };
    m->hide();
    Board()->hide();

    Editor()->show();
    QApplication::setActiveWindow(Editor());
    QTest::keyClick(Editor(), Qt::Key_F1);
    EXPECT_TRUE(info->isVisible()) << "question editor";
    EXPECT_EQ(side(), "Velkommen.html");
    info->close();
    Editor()->hide();

    for (QDialog* d : std::initializer_list<QDialog*>{LoadForm(), NameForm(), Find<QDialog>(m, "makePanelForm"),
                                                      Find<QDialog>(m, "deltagerform"), Find<QDialog>(m, "egenskabsform")}) {
        SCOPED_TRACE(d->objectName().toStdString());
        d->setWindowModality(Qt::ApplicationModal);
        d->show();
        QApplication::setActiveWindow(d);
        QTest::keyClick(d, Qt::Key_F1);
        ASSERT_TRUE(info->isVisible());
        ASSERT_EQ(side(), "Velkommen.html");
        // A topic button of the help window answers the mouse while the dialog is open.
        auto* knap = Find<QWidget>(info, "infoBut02");
        QTest::mouseClick(info->windowHandle(), Qt::LeftButton, {}, knap->mapTo(info, knap->rect().center()));
        EXPECT_EQ(side(), "Kontrolpanelet.html");
        d->hide();
        info->close();
    }
}
