// The person panel editor on its own, on a temporary person folder: picking portraits, the
// refusals, moving and deleting entries, when each command is offered, the warning about persons
// the board cannot show, and that every control shows whole.

#include "tests/find.h"
#include "authoring/makepanelform.h"
#include "authoring/core/panelregler.h"
#include "art/art.h"
#include "platform/core/messages.h"
#include "tests/quiz/quizdata.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <functional>

#include <gtest/gtest.h>

using authoring::TmakePanelForm;

namespace {

// Portraits in the library's order: the bitmaps by name, then the JPEG file.
const char* const kFiler[] = {"Anne.Marie.bmp", "Bo.bmp",    "Carl.bmp", "Dorthe.bmp", "Erik.bmp", "Frida.bmp",
                              "Gorm.bmp",       "Hanne.bmp", "Ib.bmp",   "Jens.bmp",   "Karen.bmp", "BO.jpg"};

// Writes whichever format it is given, not only BMP. The ASSERT ends just this helper, so a caller
// carries on after a failed save.
void WriteBmp(const QString& path, const char* format = "BMP")
{
    QImage img(30, 40, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    ASSERT_TRUE(img.save(path, format));
}

class PanelEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* f : kFiler)
            WriteBmp(dir.filePath(f), QString(f).endsWith("jpg") ? "JPG" : "BMP");
        // Added in number order, so an icon's place in the list equals its number in art.
        for (int i = 0; i < art::ActionIconCount; ++i)
            images.Add(art::ActionIcon(i, 32));
    }
    // The form is made at first use, and again after form.reset(), so a test can add files to the
    // folder beforehand. Widget pointers fetched from an earlier form are dead after a reset and
    // must be looked up again.
    TmakePanelForm& Form()
    {
        if (!form)
            form = std::make_unique<TmakePanelForm>(nullptr, &ramme, &images, dir.path());
        return *form;
    }
    platform::TAction* Act(const QString& name) { return Find<platform::TAction>(&Form(), name); }
    bool Enabled(const QString& action)
    {
        platform::RunIdleUpdates();
        return Act(action)->Enabled();
    }
    QListWidget* Liste() { return Find<QListWidget>(&Form(), "personListe"); }
    QString NavnEdit() { return Find<QLineEdit>(&Form(), "navnEdit")->text(); }
    void Load() { Find<QPushButton>(&Form(), "LoadButton")->click(); }
    // The number is the field's place on the page shown, not the portrait's place in the library.
    // The mouse handlers are called directly, with a point 5 pixels inside the field's IR.
    void Klik(int felt)
    {
        auto* pan = Find<toolkit::framed::TBibPan>(&Form(), "BibPan");
        const platform::TRect ir = pan->Felter()[std::size_t(felt)].IR;
        pan->MouseDown(toolkit::framed::mbLeft, 0, ir.Left + 5, ir.Top + 5);
        pan->MouseUp(toolkit::framed::mbLeft, 0, ir.Left + 5, ir.Top + 5);
    }
    void Vaelg(int row) { Liste()->setCurrentRow(row); }

    // The form is given the addresses of ramme and images, so they are declared before it and
    // outlive it.
    QTemporaryDir dir;
    toolkit::framed::TRammeGrundX ramme;
    platform::TImageList images{32, 32};
    std::unique_ptr<TmakePanelForm> form;
    platform::TMessageRecorder messages;
};

} // namespace

TEST_F(PanelEditor, ClickedPortraitsJoinThePanelInOrderUntilNine)
{
    Load();
    EXPECT_FALSE(Find<QPushButton>(&Form(), "LoadButton")->isEnabled()) << "loaded once for the run";

    struct Step { int felt; QStringList liste; QString navnEdit; QString besked; };
    // Field numbers are indexes in kFiler while the first page shows. Field 11 is BO.jpg, which
    // clashes with the Bo taken from field 1; a refusal leaves both the list and navnEdit as they
    // were.
    const Step steps[] = {
        {1, {"Bo"}, "Bo", {}},
        {0, {"Bo", "Anne"}, "Anne", {}},                                    // up to the first full stop
        {11, {"Bo", "Anne"}, "Anne", "BO er allerede indført i panelet!"}, // letter case ignored
        {2, {"Bo", "Anne", "Carl"}, "Carl", {}},
    };
    for (const Step& s : steps) {
        messages.Shown.clear();
        Klik(s.felt);
        EXPECT_EQ(Form().PersonListe(), s.liste) << s.felt;
        EXPECT_EQ(Form().Personantal(), s.liste.size());
        EXPECT_EQ(NavnEdit(), s.navnEdit) << s.felt;
        EXPECT_EQ(messages.Infos(), s.besked.isEmpty() ? std::vector<QString>{} : std::vector<QString>{s.besked});
    }
    // Six more portraits on top of Bo, Anne and Carl make nine.
    for (int felt = 3; felt <= 8; ++felt)
        Klik(felt);
    EXPECT_EQ(Form().Personantal(), 9);
    EXPECT_TRUE(Enabled("aGem"));
    messages.Shown.clear();
    Klik(9); // a tenth: no message, the list stays
    EXPECT_EQ(NavnEdit(), "Der er valgt 9 deltagere");
    EXPECT_EQ(Form().Personantal(), 9);
    EXPECT_TRUE(messages.Shown.empty());
}

TEST_F(PanelEditor, EntriesMoveAndGoAsTheCommandsAreOffered)
{
    quiz::TNifelt kb = testdata::FuldQuiz(1);
    Form().loadPersonListe(kb);
    QStringList navne;
    // The seats in Personer count from 1, the rows of the list from 0.
    for (int i = 1; i <= 9; ++i)
        navne << kb.Personer[i].Str();
    EXPECT_EQ(Form().PersonListe(), navne);

    struct Offered { int valgt; bool op, ned, slet; };
    // The first row cannot move up and the last, row 8, cannot move down. With nothing selected
    // all three are off, whereas aSletAlt depends on the list having entries and not on the
    // selection.
    const Offered offered[] = {{-1, false, false, false}, {0, false, true, true}, {4, true, true, true}, {8, true, false, true}};
    for (const Offered& o : offered) {
        if (o.valgt < 0)
            Liste()->clearSelection();
        else
            Vaelg(o.valgt);
        EXPECT_EQ(Enabled("aFlytOp"), o.op) << o.valgt;
        EXPECT_EQ(Enabled("aFlytNed"), o.ned) << o.valgt;
        EXPECT_EQ(Enabled("aSlet"), o.slet) << o.valgt;
        EXPECT_TRUE(Enabled("aSletAlt"));
    }

    Vaelg(4);
    ASSERT_TRUE(Act("aFlytOp")->Execute());
    navne.swapItemsAt(3, 4);
    EXPECT_EQ(Form().PersonListe(), navne);
    EXPECT_EQ(Liste()->currentRow(), 3) << "the selection follows the entry";
    // The entry now in row 3 goes down to 4 and then to 5. The first swap in navne undoes the move
    // up, the second exchanges rows 4 and 5, so the entry that began in row 4 ends in row 5 and is
    // the one aSlet removes.
    ASSERT_TRUE(Act("aFlytNed")->Execute());
    ASSERT_TRUE(Act("aFlytNed")->Execute());
    navne.swapItemsAt(3, 4);
    navne.swapItemsAt(4, 5);
    EXPECT_EQ(Form().PersonListe(), navne);
    EXPECT_EQ(Liste()->currentRow(), 5);

    ASSERT_TRUE(Act("aSlet")->Execute());
    navne.removeAt(5);
    EXPECT_EQ(Form().PersonListe(), navne);
    EXPECT_EQ(Form().Personantal(), 8);
    EXPECT_FALSE(Enabled("aGem"));
    ASSERT_TRUE(Act("aSletAlt")->Execute());
    EXPECT_EQ(Form().Personantal(), 0);
    EXPECT_FALSE(Enabled("aSletAlt"));
}

TEST_F(PanelEditor, EmptyNamesAreNoEntriesAndOnlyNineNamedPersonsCanBeSaved)
{
    // A quiz whose panel was never saved, and one that lost some of its names.
    quiz::TNifelt tom{};
    quiz::InitialiserKb(tom);
    quiz::TNifelt huller = testdata::FuldQuiz(1);
    // Gaps in the middle and at the very end: the six remaining names must close up in seat order,
    // with no empty rows between them.
    for (int i : {2, 5, 9})
        huller.Personer[i] = QString();
    // The quiz is held by reference, so tom and huller have to live as long as the table.
    struct Case { const char* what; const quiz::TNifelt& kb; QStringList liste; };
    const Case cases[] = {
        {"no panel", tom, {}},
        {"three seats empty", huller,
         {huller.Personer[1].Str(), huller.Personer[3].Str(), huller.Personer[4].Str(), huller.Personer[6].Str(),
          huller.Personer[7].Str(), huller.Personer[8].Str()}},
    };
    // Once is enough, since both cases use the same form and loadPersonListe replaces the list
    // each time.
    Load();
    for (const Case& k : cases) {
        Form().loadPersonListe(k.kb);
        EXPECT_EQ(Form().PersonListe(), k.liste) << k.what;
        EXPECT_EQ(Form().Personantal(), k.liste.size()) << k.what;
        EXPECT_FALSE(Enabled("aGem")) << k.what;
        // Portraits fill the panel up to nine named persons, and then it can be saved.
        for (int felt = 1; Form().Personantal() < 9; ++felt) {
            EXPECT_FALSE(Enabled("aGem")) << k.what << ": " << Form().Personantal() << " persons";
            // The loop counts persons, not clicks, so a portrait refused as a duplicate would
            // merely cost one more field. The empty panel needs nine additions, the one with six
            // names three.
            Klik(felt);
        }
        EXPECT_FALSE(Form().PersonListe().contains(QString())) << k.what;
        EXPECT_TRUE(Enabled("aGem")) << k.what;
    }
}

// More portraits than fields: the wheel over the library and its scroll bar page it with the mouse,
// and the bar, the wheel and the keys move the same page.
TEST_F(PanelEditor, AFolderLongerThanTheLibraryIsPagedByWheelAndBarInStepWithTheKeys)
{
    auto* pan = Find<toolkit::framed::TBibPan>(&Form(), "BibPan");
    auto* bar = Find<QScrollBar>(pan, "RulleBar");
    ASSERT_TRUE(bar);
    Form().show();
    // The delta is in Qt's unit of an eighth of a degree, where 120 is one notch of an ordinary
    // wheel; negative turns towards the user.
    auto hjul = [](QWidget* w, int delta) {
        QWheelEvent e(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    auto tast = [&pan](int key) { // pan is the current form's panel, also after the form is made anew
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(pan, &e);
    };

    // The twelve portraits fit the 18 fields: nothing to page.
    Load();
    EXPECT_FALSE(bar->isVisibleTo(&Form()));
    hjul(pan, -120);
    EXPECT_EQ(pan->StartNr(), 0);

    // 42 portraits: the pages start at 0, 18 and, for the last, 24.
    form.reset();
    // P00 to P29 join the twelve portraits, making 42. They are written before Form() is called
    // again, so the new form finds them when it loads.
    for (int i = 0; i < 30; ++i)
        WriteBmp(dir.filePath(QStringLiteral("P%1.bmp").arg(i, 2, 10, QLatin1Char('0'))));
    pan = Find<toolkit::framed::TBibPan>(&Form(), "BibPan");
    bar = Find<QScrollBar>(pan, "RulleBar");
    ASSERT_TRUE(bar);
    Form().show();
    Load();
    ASSERT_EQ(pan->AntalIalt(), 42);
    ASSERT_TRUE(bar->isVisibleTo(&Form()));
    // Right and Bottom of YR count as part of the field, hence the + 1 when it is turned into a
    // QRect, which takes a width and a height.
    for (const toolkit::framed::TFeltRec& f : pan->Felter())
        EXPECT_FALSE(bar->geometry().intersects(QRect(f.YR.Left, f.YR.Top, f.YR.Right - f.YR.Left + 1, f.YR.Bottom - f.YR.Top + 1)))
            << "the bar covers field " << f.Nummer;
    // The last page is kept full: 42 portraits less 18 fields gives 24 as the highest start.
    EXPECT_EQ(bar->maximum(), 24);

    struct Step { const char* what; std::function<void()> gør; int startNr; };
    // Each step starts where the one before ended, so their order matters. A page is 18 and a row
    // 6; the second page on would reach 36 but stops at 24, and a page back from there gives 6.
    // Half notches add up, so the first moves nothing and the second turns the page.
    const Step steps[] = {
        {"a notch of the wheel towards the user", [&] { hjul(pan, -120); }, 18},
        {"half a notch", [&] { hjul(pan, -60); }, 18},
        {"the other half: on to the last page", [&] { hjul(pan, -60); }, 24},
        {"a notch away from the user", [&] { hjul(pan, 120); }, 6},
        {"the bar a page on", [&] { bar->triggerAction(QAbstractSlider::SliderPageStepAdd); }, 24},
        {"the bar's arrow a row up", [&] { bar->triggerAction(QAbstractSlider::SliderSingleStepSub); }, 18},
        {"Page Up", [&] { tast(Qt::Key_PageUp); }, 0},
        {"Page Down", [&] { tast(Qt::Key_PageDown); }, 18},
        {"the wheel over the bar", [&] { hjul(bar, 120); }, 0},
        {"the bar dragged", [&] { bar->setValue(12); }, 12},
    };
    for (const Step& s : steps) {
        s.gør();
        EXPECT_EQ(pan->StartNr(), s.startNr) << s.what;
        EXPECT_EQ(bar->value(), s.startNr) << s.what;
    }
    // The page shown is the page clicked.
    Klik(0);
    // With the page starting at 12, its field 0 is portrait 12. The list was empty until now, so
    // the click gives exactly one entry.
    EXPECT_EQ(Form().PersonListe(), QStringList{toolkit::framed::TPreFelter::FilCaption(pan->GetFilnavn(12, false))});
}

TEST_F(PanelEditor, SavingNamesThePersonsTheBoardCannotShowAndStillSaves)
{
    struct Case { int fra; std::vector<QString> beskeder; };
    const Case cases[] = {
        {1, {}}, // Bo .. Jens: every one has its bitmap
        {0, {authoring::UdenBraetBilledeBesked({"Anne"})}}, // Anne is drawn from Anne.Marie.bmp only
    };
    for (const Case& k : cases) {
        // A form loads its library only once, so each case needs a new one, which also begins with
        // an empty panel.
        form.reset();
        Load();
        // Nine fields from fra: 1 takes Bo to Jens, 0 takes Anne to Ib.
        for (int felt = k.fra; felt < k.fra + 9; ++felt)
            Klik(felt);
        messages.Shown.clear();
        // Set to Rejected first, so that Accepted below can only come from the save.
        Form().setResult(QDialog::Rejected);
        ASSERT_TRUE(Act("aGem")->Execute()) << k.fra;
        EXPECT_EQ(messages.Infos(), k.beskeder) << k.fra;
        EXPECT_EQ(Form().result(), QDialog::Accepted) << "saved all the same";
    }
    EXPECT_EQ(authoring::UdenBraetBilledeBesked({"Anne", "Kirsten"}),
              "Quizbrættet kan ikke vise billedet af:\rAnne\rKirsten\rBrættet viser kun personer med et billede "
              "(.bmp, .jpg, .jpeg eller .png)\rog et navn på højst 16 tegn.\rQuizen kan ikke spilles, før panelet er rettet.");
}

TEST_F(PanelEditor, EveryControlShowsWhole)
{
    Form().show();
    Load();
    for (QWidget* w : Form().findChildren<QWidget*>()) {
        // Hidden widgets have no place to check, and the geometry of a window is in screen
        // coordinates, not its parent's.
        if (!w->isVisibleTo(&Form()) || !w->parentWidget() || w->isWindow())
            continue;
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
            << w->objectName().toStdString() << " in " << w->parentWidget()->objectName().toStdString();
    }
    // Checked after loading, so the portraits must not have changed the form's size.
    EXPECT_EQ(Form().size(), QSize(TmakePanelForm::kClientWidth, TmakePanelForm::kClientHeight));
}
