// The quiz picker and the naming dialog on a small quiz folder: where they appear, what a double
// click in the picker's list does, and names longer than a new name may be.

#include "tests/find.h"
#include "authoring/loadform.h"
#include "authoring/makenameform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStatusBar>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// 40 characters: a quiz file may have a longer name than the naming dialog lets one type.
const QString kLangtNavn = QStringLiteral("Danmarks historie fra oldtid til nutiden");

void Mus(QWidget* w, QEvent::Type type, QPoint p)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

void Klik(QWidget* w, QPoint p)
{
    Mus(w, QEvent::MouseButtonPress, p);
    Mus(w, QEvent::MouseButtonRelease, p);
}

// What the window system sends for a double click.
void DobbeltKlik(QWidget* w, QPoint p)
{
    Klik(w, p);
    Mus(w, QEvent::MouseButtonDblClick, p);
    Mus(w, QEvent::MouseButtonRelease, p);
}

// Both dialogs on a quiz folder with three quizzes, their parent window in the screen's corner.
class QuizDialogs : public ::testing::Test {
protected:
    QuizDialogs()
    {
        EXPECT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Spil/Runde2")));
        store.spilDir = data.path() + QStringLiteral("/Spil");
        for (const QString& navn : {QStringLiteral("Alfa"), QStringLiteral("Beta"), kLangtNavn}) {
            QFile f(store.spilDir + QLatin1Char('/') + navn + QStringLiteral(".opt"));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
        host.setGeometry(0, 0, 120, 90);
        host.show();
    }

    authoring::TNavneListe* Liste_() const { return picker.findChild<authoring::TNavneListe*>("spilnavneListe"); }

    QListWidgetItem* Item(const QString& navn) const
    {
        const auto items = Liste_()->findItems(navn, Qt::MatchExactly);
        return items.size() == 1 ? items[0] : nullptr;
    }
    QPoint Paa(const QString& navn) const { return Liste_()->visualItemRect(Item(navn)).center(); }
    // A point in the list below the last item.
    QPoint Tomt() const { return {20, Liste_()->viewport()->height() - 5}; }
    QWidget* Liste() const { return Liste_()->viewport(); }

    QTemporaryDir data;
    quiz::QuizStore store;
    toolkit::framed::TRammeGrundX ramme;
    bool rediger = false;
    QWidget host;
    authoring::TloadForm picker {&host, store, &ramme, nullptr, [this] { return rediger; }};
    authoring::TmakeNameForm naming {&host, store, &ramme, nullptr};
};

} // namespace

TEST_F(QuizDialogs, BothDialogsShowInTheMiddleOfTheScreenEachTime)
{
    const QPoint midt = host.screen()->availableGeometry().center();
    for (QDialog* d : std::vector<QDialog*> {&picker, &naming}) {
        for (int gang = 1; gang <= 2; ++gang) {
            d->show();
            const QPoint c = d->frameGeometry().center();
            EXPECT_LE(std::abs(c.x() - midt.x()), 1) << d->objectName().toStdString() << " show " << gang;
            EXPECT_LE(std::abs(c.y() - midt.y()), 1) << d->objectName().toStdString() << " show " << gang;
            d->move(3, 3); // moved by the host, then closed
            d->hide();
        }
    }
}

TEST_F(QuizDialogs, ADoubleClickAnywhereInThePickersListRunsTheVisibleButtonsAction)
{
    struct Case {
        const char* what;
        bool rediger;
        QString klikketFoer; // an item clicked before the double click, or none
        QString dobbeltPaa; // the item double-clicked, or none for the empty part of the list
        QString valgt; // the picked name, or none when nothing may run
    };
    const std::vector<Case> cases = {
        {"empty part, the first quiz current as the picker opens", false, {}, {}, "Alfa"},
        {"on an item", false, {}, "Beta", "Beta"},
        {"empty part after a click on an item", false, "Alfa", {}, "Alfa"},
        {"empty part, the first quiz current, edit mode", true, {}, {}, "Alfa"},
        {"on an item, edit mode", true, {}, "Beta", "Beta"},
        {"empty part after a click on an item, edit mode", true, "Alfa", {}, "Alfa"},
    };
    std::vector<std::string> ran;
    QObject::connect(Find<platform::TAction>(&picker, "aHent"), &QAction::triggered, [&] { ran.push_back("aHent"); });
    QObject::connect(Find<platform::TAction>(&picker, "aRediger"), &QAction::triggered, [&] { ran.push_back("aRediger"); });

    for (const Case& c : cases) {
        rediger = c.rediger;
        store.KbFilnavn = QStringLiteral("Før");
        ran.clear();
        picker.setResult(0);
        picker.show();
        ASSERT_NE(Item("Alfa"), nullptr);
        if (!c.klikketFoer.isEmpty())
            Klik(Liste(), Paa(c.klikketFoer));
        DobbeltKlik(Liste(), c.dobbeltPaa.isEmpty() ? Tomt() : Paa(c.dobbeltPaa));

        const bool picked = !c.valgt.isEmpty();
        EXPECT_EQ(picker.result(), picked ? QDialog::Accepted : 0) << c.what;
        EXPECT_EQ(store.KbFilnavn.toStdString(), picked ? c.valgt.toStdString() : "Før") << c.what;
        const std::vector<std::string> expected =
            picked ? std::vector<std::string> {c.rediger ? "aRediger" : "aHent"} : std::vector<std::string> {};
        EXPECT_EQ(ran, expected) << c.what;
        picker.hide();
    }
}

TEST_F(QuizDialogs, ANameLongerThanANewNameMayBeIsPickedWhole)
{
    picker.show();
    ASSERT_NE(Item(kLangtNavn), nullptr);
    Klik(Liste(), Paa(kLangtNavn));
    EXPECT_EQ(Find<QLineEdit>(&picker, "nameEdit")->text().toStdString(), kLangtNavn.toStdString());
    EXPECT_TRUE(Find<platform::TAction>(&picker, "aHent")->Execute());
    EXPECT_EQ(store.KbFilnavn.toStdString(), kLangtNavn.toStdString());

    // A new name is still typed with at most 32 characters.
    naming.show();
    Find<QLineEdit>(&naming, "nameEdit")->insert(kLangtNavn);
    EXPECT_EQ(Find<QLineEdit>(&naming, "nameEdit")->text().toStdString(), kLangtNavn.left(32).toStdString());
}

namespace {

void Tast(QWidget* w, int key)
{
    QKeyEvent tryk(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &tryk);
}

} // namespace

// Guards against a host who must reach for the mouse: the naming dialog opens with the keyboard in
// its field, and Enter in either dialog presses its one visible button only when it may be pressed.
TEST_F(QuizDialogs, TheNamingDialogTakesTheKeyboardAndEnterPressesTheVisibleButton)
{
    naming.show();
    auto* felt = Find<QLineEdit>(&naming, "nameEdit");
    EXPECT_EQ(naming.focusWidget(), felt);
    felt->setText("alfa"); // taken, in another letter case
    Tast(felt, Qt::Key_Return);
    EXPECT_EQ(naming.result(), 0);
    felt->setText("Gamma");
    Tast(felt, Qt::Key_Enter);
    EXPECT_EQ(naming.result(), QDialog::Accepted);
    EXPECT_EQ(naming.Navn(), "Gamma");

    for (bool r : {false, true}) {
        rediger = r;
        store.KbFilnavn = "Før";
        picker.setResult(0);
        picker.show();
        // The first quiz is current and the keyboard in the list: Enter chooses it.
        EXPECT_EQ(picker.focusWidget(), Liste_()) << r;
        Tast(Liste_(), Qt::Key_Return);
        EXPECT_EQ(picker.result(), QDialog::Accepted) << r;
        EXPECT_EQ(store.KbFilnavn, "Alfa") << r;
        picker.hide();
        picker.setResult(0);
        picker.show();
        Find<QLineEdit>(&picker, "nameEdit")->clear();
        Tast(Liste_(), Qt::Key_Return); // nothing chosen
        EXPECT_EQ(picker.result(), 0) << r;
        Liste_()->setCurrentItem(Item("Beta"));
        Tast(Liste_(), Qt::Key_Return);
        EXPECT_EQ(picker.result(), QDialog::Accepted) << r;
        EXPECT_EQ(store.KbFilnavn, "Beta") << r;
        picker.hide();
    }
}

// Guards against a grey button and silence: a name the naming dialog refuses says why in its
// status bar, and the reason goes when the name can be used.
TEST_F(QuizDialogs, ARefusedNameSaysWhyInTheStatusBar)
{
    struct Case {
        QString navn;
        QString hvorfor; // empty: the name can be used
    };
    const std::vector<Case> cases = {
        {"Beta", "Der findes allerede en quiz med det navn"},
        {"BETA", "Der findes allerede en quiz med det navn"},
        {"Dyr/Fugle", "Et navn må ikke indeholde / eller \\"},
        {"Dyr\\Fugle", "Et navn må ikke indeholde / eller \\"},
        {QString("Dyr") + QChar(9), "Et navn må ikke indeholde styretegn"},
        {" Dyr", "Et navn må ikke begynde eller slutte med mellemrum eller punktum"},
        {"Dyr.", "Et navn må ikke begynde eller slutte med mellemrum eller punktum"},
        {"..", "Et navn må ikke begynde eller slutte med mellemrum eller punktum"},
        {QString::fromUtf8("Quiz \u202Etxt.exe"), "Et navn må ikke indeholde usynlige tegn eller tegn, der ændrer skriveretningen"},
        {QString::fromUtf8("Qu\u200Biz"), "Et navn må ikke indeholde usynlige tegn eller tegn, der ændrer skriveretningen"},
        {QChar(0xFEFF) + QStringLiteral("Quiz"), "Et navn må ikke indeholde usynlige tegn eller tegn, der ændrer skriveretningen"},
        {QString::fromUtf8("Dyr\u2028Fugle"), "Et navn må ikke indeholde usynlige tegn eller tegn, der ændrer skriveretningen"},
        {QString::fromUtf8("\u0301\u0308"), "Et navn må ikke bestå af accenter alene"},
        {QString::fromUtf8("Cafe\u0301"), ""},
        {"Dyr og fugle", ""},
        {"Øl på Ærø", ""},
    };
    naming.show();
    auto* felt = Find<QLineEdit>(&naming, "nameEdit");
    auto* bar = Find<QStatusBar>(&naming, "infobar");
    auto* gem = Find<platform::TAction>(&naming, "aGem");
    for (const Case& c : cases) {
        felt->setText(c.navn);
        gem->Update();
        EXPECT_EQ(bar->currentMessage(), c.hvorfor) << c.navn.toStdString();
        EXPECT_EQ(gem->isEnabled(), c.hvorfor.isEmpty()) << c.navn.toStdString();
    }
}

// Guards against lists in the order the folder happens to be read: a Dane looks for "Ærø" after
// "Zebra", whatever the letter case.
TEST_F(QuizDialogs, BothListsAreSortedAsADaneSortsThem)
{
    for (const QString& navn : {QString("zebra"), QString("Åen"), QString("Ærø"), QString("øl"), QString("bil")}) {
        QFile f(store.spilDir + "/" + navn + ".opt");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QStringList ventet = {"Alfa", "Beta", "bil", kLangtNavn, "zebra", "Ærø", "øl", "Åen"};
    for (QDialog* d : std::vector<QDialog*>{&picker, &naming}) {
        d->show();
        EXPECT_EQ(Find<authoring::TNavneListe>(d, "spilnavneListe")->Navne(), ventet) << d->objectName().toStdString();
        d->hide();
    }
}

// Guards against a list that takes the keyboard without showing where it is: reached with Tab,
// the picker's list drew its current item as any other.
TEST_F(QuizDialogs, ThePickersListShowsTheKeyboardsItemWhenTabReachesIt)
{
    picker.show();
    QApplication::setActiveWindow(&picker);
    Find<QLineEdit>(&picker, "nameEdit")->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents(); // the list lays its items out
    const QImage foer = Liste()->grab().toImage();
    Liste_()->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Liste_()->hasFocus());
    QListWidgetItem* aktuel = Liste_()->currentItem();
    ASSERT_NE(aktuel, nullptr);
    const QImage efter = Liste()->grab().toImage();
    QRect forskel;
    for (int y = 0; y < efter.height(); ++y)
        for (int x = 0; x < efter.width(); ++x)
            if (efter.pixel(x, y) != foer.pixel(x, y))
                forskel |= QRect(x, y, 1, 1);
    ASSERT_FALSE(forskel.isEmpty()) << "the list looks the same with the keyboard in it";
    EXPECT_TRUE(Liste_()->visualItemRect(aktuel).contains(forskel));
}
