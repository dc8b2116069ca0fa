// "Om Nifelt": the last command of the menu "Information" shows the version, the licence, the data
// folder and the home page of the settings.

#include "appfixture.h"

#include "platform/core/files.h"
#include "platform/core/version.h"

#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>

namespace {

class AboutNifelt : public AppFixture {};

} // namespace

TEST_F(AboutNifelt, TheCommandEndsTheInformationMenuAndIsAlwaysThere)
{
    QMenu* information = Menu("Information");
    ASSERT_NE(information, nullptr);
    const QList<QAction*> items = information->actions();
    ASSERT_GE(items.size(), 2);
    EXPECT_EQ(items.last(), Act("aOmNifelt"));
    EXPECT_TRUE(items[items.size() - 2]->isSeparator());
    EXPECT_EQ(Act("aOmNifelt")->text(), "Om Nifelt...");
    // The help entries keep their order before it.
    EXPECT_EQ(items[items.size() - 3]->objectName(), "mKontrolpanelet");

    EXPECT_TRUE(Act("aOmNifelt")->isEnabled());
    ScriptGame("Danmark rundt", "Anna", "Bo");
    Act("aSelectQuiz")->Execute();
    platform::RunIdleUpdates();
    ASSERT_TRUE(forms->quizOn());
    EXPECT_TRUE(Act("aOmNifelt")->isEnabled());
}

TEST_F(AboutNifelt, TheDialogShowsVersionLicenceDataFolderAndTheHomePageItOpens)
{
    // The home page of the settings, read at start.
    const QString hjemmeside = "https://quiz.example.org/nifelt";
    forms.reset();
    platform::WriteWholeFileAtomic(dataDir + "/Egenskaber/Internet.txt", ("Hjemmeside=" + hjemmeside + "\r\n").toUtf8());
    forms.emplace(dataDir);
    m = forms->mainform();
    m->show();
    platform::RunIdleUpdates();

    std::map<QString, QString> shown;
    scripts["omNifelt"] = [&](QDialog* d) {
        EXPECT_EQ(d->windowTitle(), "Om Nifelt");
        for (const char* name : {"versionLabel", "licensLabel", "datamappeLabel", "hjemmesideLabel"})
            shown[name] = Find<QLabel>(d, name)->text();
        emit Find<QLabel>(d, "hjemmesideLabel")->linkActivated(hjemmeside);
        Find<QPushButton>(d, "okButton")->click();
    };
    Act("aOmNifelt")->Execute();

    ASSERT_EQ(shownDialogs, std::vector<QString>{"omNifelt"});
    EXPECT_EQ(shown["versionLabel"], "Version " + platform::ProgramVersion());
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+$").match(platform::ProgramVersion()).hasMatch())
        << platform::ProgramVersion().toStdString();
    EXPECT_EQ(shown["licensLabel"], "GNU General Public License, version 3 eller senere");
    EXPECT_EQ(shown["datamappeLabel"], dataDir);
    EXPECT_TRUE(shown["hjemmesideLabel"].contains(">" + hjemmeside + "<")) << shown["hjemmesideLabel"].toStdString();
    EXPECT_EQ(opened, std::vector<QString>{hjemmeside});
    // The dialog is made for each showing and gone afterwards.
    EXPECT_EQ(m->findChild<QDialog*>("omNifelt"), nullptr);
    EXPECT_TRUE(messages.Shown.empty());
}
