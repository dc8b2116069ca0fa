// The properties dialog on the running program: style and backgrounds act at once, "Ok" keeps
// them with the pause time and writes the settings file, cancel brings back what was in force.

#include "appfixture.h"

#include "info/infoforms.h"
#include "platform/core/files.h"
#include "platform/styles.h"
#include "toolkit/framed/PreFelter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace {

// What the dialog's user does: choose a style, tick or untick the backgrounds, press a pause
// button, and close with "Ok" or "Annuller".
struct Valg {
    QString design; // empty: the style is left alone
    std::optional<bool> baggrund;
    int sekunder = 0; // 0: no pause button pressed
    bool ok = true;
};

} // namespace

class Properties : public AppFixture {
protected:
    // Scripts the dialog and opens it with "Egenskaber...". seen records the program's state
    // while the dialog was still open.
    void Aabn(const Valg& v)
    {
        scripts["egenskabsform"] = [this, v](QDialog* d) {
            if (!v.design.isEmpty()) {
                auto* box = Find<QComboBox>(d, "designBox");
                const int i = box->findText(v.design);
                ASSERT_GE(i, 0) << v.design.toStdString();
                box->setCurrentIndex(i);
                emit box->activated(i);
            }
            if (v.baggrund)
                Find<QCheckBox>(d, "CheckBaggrund")->setChecked(*v.baggrund);
            if (v.sekunder)
                Find<QToolButton>(d, QStringLiteral("PWknap%1").arg(v.sekunder))->click();
            seenStyle = platform::ActiveStyle();
            seenBaggrund = MedBaggrunde();
            Find<QPushButton>(d, v.ok ? "okButton" : "annullerButton")->click();
        };
        Act("aEgenskaber")->Execute();
    }

    // Whether the five panels with coloured backgrounds show their pictures: all, none, or a mix.
    std::optional<bool> MedBaggrunde()
    {
        std::vector<const framed::TPreFelter*> panels = {OnPanel<framed::TPreFelter>("leftPanelet"),
                                                         OnPanel<framed::TPreFelter>("rightPanelet"),
                                                         OnBoard<framed::TPreFelter>("leftPanel"),
                                                         OnBoard<framed::TPreFelter>("rightPanel")};
        int med = 0;
        for (const framed::TPreFelter* p : panels)
            med += !p->BitmapGrund().Empty();
        if (med == 0)
            return false;
        if (med == int(panels.size()))
            return true;
        return std::nullopt;
    }

    QByteArray SettingsFile() { return platform::ReadWholeFile(dataDir + "/Egenskaber/MainEgenskaber.txt"); }

    QString seenStyle;
    std::optional<bool> seenBaggrund;
};

TEST_F(Properties, OkKeepsTheChoicesAndWritesThePauseAndTheBackgroundsToTheSettingsFile)
{
    ASSERT_EQ(forms->Opt.timerInterval, 5000);
    Aabn({"Jet", false, 7, true});
    EXPECT_EQ(seenStyle, "Jet"); // restyled while the dialog was open
    EXPECT_EQ(seenBaggrund, false);
    EXPECT_EQ(platform::ActiveStyle(), "Jet");
    EXPECT_EQ(forms->Opt.designName, "Jet");
    EXPECT_EQ(forms->Opt.timerInterval, 7000);
    EXPECT_FALSE(forms->Opt.medBaggrund);
    EXPECT_EQ(MedBaggrunde(), false);
    EXPECT_EQ(SettingsFile(), QByteArray("Jet\r\n") + QByteArray::number(m->x()) + "\r\n" + QByteArray::number(m->y())
                                  + "\r\n7000\r\n0\r\n");
    EXPECT_TRUE(messages.Shown.empty());
}

// Guards against a dialog that, opened again after a style was tried and cancelled, offers the
// cancelled style as if it were in force.
TEST_F(Properties, OpenedAgainAfterCancelTheDialogShowsTheStyleInForce)
{
    Aabn({"Jet", std::nullopt, 0, false});
    ASSERT_EQ(platform::ActiveStyle(), "Sky");
    QString vist;
    scripts["egenskabsform"] = [&vist](QDialog* d) { vist = Find<QComboBox>(d, "designBox")->currentText(); };
    Act("aEgenskaber")->Execute();
    EXPECT_EQ(vist, "Sky");
}

TEST_F(Properties, CancelBringsBackTheStyleAndTheBackgroundsAndKeepsThePause)
{
    Aabn({"Iceberg Classico", false, 3, false});
    EXPECT_EQ(seenStyle, "Iceberg Classico");
    EXPECT_EQ(seenBaggrund, false);
    EXPECT_EQ(platform::ActiveStyle(), "Sky");
    EXPECT_EQ(forms->Opt.designName, "Sky");
    EXPECT_EQ(MedBaggrunde(), true);
    EXPECT_EQ(forms->Opt.timerInterval, 5000);
    EXPECT_TRUE(forms->Opt.medBaggrund);
    EXPECT_FALSE(QFile::exists(dataDir + "/Egenskaber/MainEgenskaber.txt")); // nothing saved
    EXPECT_TRUE(messages.Shown.empty());

    // Opened again, the dialog shows what is in force, not what was tried.
    scripts["egenskabsform"] = [](QDialog* d) {
        EXPECT_TRUE(Find<QCheckBox>(d, "CheckBaggrund")->isChecked());
        EXPECT_EQ(Find<QLineEdit>(d, "PenEdit")->text(), "5");
    };
    Act("aEgenskaber")->Execute();
    EXPECT_EQ(MedBaggrunde(), true);
}

TEST_F(Properties, TheStyleListIsSortedAndShowsTheStyleInForce)
{
    auto* box = Find<QComboBox>(Find<info::Tegenskabsform>(m, "egenskabsform"), "designBox");
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    EXPECT_EQ(items, QStringList({"Aqua Light Slate", "Iceberg Classico", "Jet", "Sky", "Windows"}));
    EXPECT_EQ(box->currentText(), "Sky");
    EXPECT_EQ(box->maxVisibleItems(), 5);
    Aabn({"Sky", std::nullopt, 0, true}); // the style in force again: nothing happens
    EXPECT_EQ(platform::ActiveStyle(), "Sky");
}

// A style name the style manager does not know (a hand-edited settings file) was asked for again
// on cancel: that failed before the backgrounds came back, and the tried style stayed on.
TEST_F(Properties, CancelAfterAnUnknownStyleNameRestoresTheBackgroundsAndTheStyleInForce)
{
    forms.reset();
    QFile f(dataDir + "/Egenskaber/MainEgenskaber.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("Neon\r\n80\r\n60\r\n5000\r\n1\r\n");
    f.close();
    platform::ApplyStyle("Aqua Light Slate");
    forms.emplace(dataDir);
    m = forms->mainform();
    m->show();
    ASSERT_EQ(messages.Errors(), std::vector<QString>{"Stilen \"Neon\" findes ikke."});
    EXPECT_EQ(Find<QComboBox>(Find<info::Tegenskabsform>(m, "egenskabsform"), "designBox")->currentIndex(), -1);
    messages.Shown.clear();

    Aabn({"Jet", false, 0, false});
    EXPECT_EQ(seenStyle, "Jet");
    EXPECT_EQ(MedBaggrunde(), true);
    EXPECT_EQ(platform::ActiveStyle(), "Aqua Light Slate");
    EXPECT_EQ(forms->Opt.designName, "Neon");
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(Properties, ASettingsFileThatCannotBeWrittenOnOkIsReportedAndTheChoicesStayInForce)
{
    QDir(dataDir).rename("Egenskaber", "Egenskaber.flyttet");
    Aabn({"Jet", false, 9, true});
    EXPECT_EQ(messages.Errors().size(), 1u);
    EXPECT_EQ(forms->Opt.timerInterval, 9000);
    EXPECT_FALSE(forms->Opt.medBaggrund);
    EXPECT_EQ(platform::ActiveStyle(), "Jet");
}

TEST(StartWithoutData, TheStyleListIsFilledAlsoWithoutTheDataFolder)
{
    QTemporaryDir tmp;
    platform::TMessageRecorder messages;
    app::TForms forms(tmp.path() + "/Nifelt");
    forms.mainform()->show();
    auto* box = Find<QComboBox>(Find<info::Tegenskabsform>(forms.mainform(), "egenskabsform"), "designBox");
    EXPECT_EQ(box->count(), 5);
    EXPECT_EQ(box->currentText(), "Sky");
}
