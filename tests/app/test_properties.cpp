// The properties dialog on the running program: style and backgrounds act at once, "Ok" keeps
// them with the pause time and writes the settings file, cancel brings back what was in force.

#include "appfixture.h"

#include "game/showspmform.h"
#include "info/infoforms.h"
#include "platform/core/files.h"
#include "platform/styles.h"
#include "toolkit/framed/PreFelter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPointer>
#include <QApplication>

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
        std::vector<const toolkit::framed::TPreFelter*> panels = {OnPanel<toolkit::framed::TPreFelter>("leftPanelet"),
                                                         OnPanel<toolkit::framed::TPreFelter>("rightPanelet"),
                                                         OnBoard<toolkit::framed::TPreFelter>("leftPanel"),
                                                         OnBoard<toolkit::framed::TPreFelter>("rightPanel")};
        int med = 0;
        for (const toolkit::framed::TPreFelter* p : panels)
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
    ASSERT_EQ(forms->Opt().timerInterval, 5000);
    Aabn({"Jet", false, 7, true});
    EXPECT_EQ(seenStyle, "Jet"); // restyled while the dialog was open
    EXPECT_EQ(seenBaggrund, false);
    EXPECT_EQ(platform::ActiveStyle(), "Jet");
    EXPECT_EQ(forms->Opt().designName, "Jet");
    EXPECT_EQ(forms->Opt().timerInterval, 7000);
    EXPECT_FALSE(forms->Opt().medBaggrund);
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
    EXPECT_EQ(forms->Opt().designName, "Sky");
    EXPECT_EQ(MedBaggrunde(), true);
    EXPECT_EQ(forms->Opt().timerInterval, 5000);
    EXPECT_TRUE(forms->Opt().medBaggrund);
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
    EXPECT_EQ(forms->Opt().designName, "Neon");
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(Properties, ASettingsFileThatCannotBeWrittenOnOkIsReportedAndTheChoicesStayInForce)
{
    QDir(dataDir).rename("Egenskaber", "Egenskaber.flyttet");
    Aabn({"Jet", false, 9, true});
    EXPECT_EQ(messages.Errors().size(), 1u);
    EXPECT_EQ(forms->Opt().timerInterval, 9000);
    EXPECT_FALSE(forms->Opt().medBaggrund);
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

namespace {

// The font a control draws with.
struct Skrift {
    QString familie;
    int pixels = 0;
    int vaegt = 0;
    bool operator==(const Skrift&) const = default;
};

void PrintTo(const Skrift& s, std::ostream* os)
{
    *os << s.familie.toStdString() << " " << s.pixels << " px, weight " << s.vaegt;
}

Skrift SkriftAf(const QWidget* w)
{
    const QFontInfo fi(w->font());
    return {fi.family(), fi.pixelSize(), fi.weight()};
}

// Every control of every window that shows a text, with a name to tell it by.
std::vector<std::pair<QString, QPointer<QWidget>>> TekstKontroller()
{
    std::vector<std::pair<QString, QPointer<QWidget>>> kontroller;
    for (QWidget* vindue : QApplication::topLevelWidgets()) {
        if (vindue->objectName().isEmpty() || vindue->objectName().startsWith("qt_"))
            continue;
        QList<QWidget*> alle = vindue->findChildren<QWidget*>();
        alle.prepend(vindue);
        for (QWidget* w : alle) {
            const bool tekst = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w);
            if (!tekst || w->objectName().startsWith("qt_") || w->window() != vindue)
                continue;
            QString navn = vindue->objectName() + "/" + (w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName());
            if (auto* l = qobject_cast<QLabel*>(w))
                navn += " \"" + l->text() + "\"";
            if (auto* b = qobject_cast<QAbstractButton*>(w))
                navn += " \"" + b->text() + "\"";
            kontroller.emplace_back(navn, w);
        }
    }
    return kontroller;
}

// The rows where two pictures of the same place differ: the height of a text's ink.
int BlaekHoejde(const QImage& med, const QImage& uden)
{
    int top = -1, bund = -1;
    for (int y = 0; y < med.height(); ++y)
        for (int x = 0; x < med.width(); ++x)
            if (med.pixel(x, y) != uden.pixel(x, y)) {
                if (top < 0)
                    top = y;
                bund = y;
            }
    return top < 0 ? 0 : bund - top + 1;
}

} // namespace

// Guards against a style switch giving controls the application's 13-pixel font instead of their
// own: the question editor's, the picker's and the naming dialog's fields and buttons, and the
// board's prompt, drew in it after any switch, also one taken back with "Annuller".
TEST_F(Properties, EveryControlKeepsItsFontThroughEveryStyleAndACancel)
{
    // The windows shown once, as a host meets them, so each is polished in the style in force.
    for (QWidget* w : {static_cast<QWidget*>(Editor()), static_cast<QWidget*>(LoadForm()), static_cast<QWidget*>(NameForm())}) {
        w->show();
        platform::RunIdleUpdates();
        w->hide();
    }
    const auto kontroller = TekstKontroller();
    ASSERT_GT(kontroller.size(), 100u);
    std::vector<Skrift> foer;
    for (const auto& [navn, w] : kontroller)
        foer.push_back(SkriftAf(w));

    // The prompt's ink on the board, as the window draws it.
    auto* visning = Board()->findChild<game::TshowSpmForm*>();
    ASSERT_NE(visning, nullptr);
    auto* prompt = Find<QLabel>(visning, "infoLabel");
    const auto promptHoejde = [&] {
        game::TVist v;
        v.spmVist = true;
        visning->Vis(v);
        const QRect sted(prompt->mapTo(Board(), QPoint(0, 0)), prompt->size());
        const QImage uden = Board()->grab().toImage().copy(sted);
        v.prompt = "Er Anna enig eller uenig i Melva's svar?";
        visning->Vis(v);
        const QImage med = Board()->grab().toImage().copy(sted);
        visning->Vis(game::TVist{});
        return BlaekHoejde(med, uden);
    };
    const int designet = promptHoejde();
    ASSERT_GT(designet, 18);

    const auto samme = [&](const std::string& efter) {
        for (std::size_t i = 0; i < kontroller.size(); ++i) {
            ASSERT_TRUE(kontroller[i].second);
            EXPECT_EQ(SkriftAf(kontroller[i].second), foer[i]) << "after " << efter << ": " << kontroller[i].first.toStdString();
        }
        EXPECT_EQ(promptHoejde(), designet) << "after " << efter;
    };
    for (const char* stil : {"Windows", "Aqua Light Slate", "Iceberg Classico", "Jet", "Sky"}) {
        Aabn({stil, std::nullopt, 0, true});
        ASSERT_EQ(platform::ActiveStyle(), stil);
        samme(stil);
    }
    Aabn({"Jet", std::nullopt, 0, false});
    ASSERT_EQ(platform::ActiveStyle(), "Sky");
    samme("Jet cancelled");
}
