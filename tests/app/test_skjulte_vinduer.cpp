// The windows that are hidden at start, made as the program makes them: once the control panel and
// the board have painted. A command given before that makes them first; either way they are the
// windows a start that made them at once would have.

#include "appfixture.h"

#include "authoring/makepanelform.h"
#include "info/egenskabsform.h"
#include "info/infoforms.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

#include <functional>
#include <set>

namespace {

// Notes which of the watched windows have painted.
class TMalinger : public QObject {
public:
    explicit TMalinger(std::initializer_list<QWidget*> vinduer)
    {
        for (QWidget* w : vinduer)
            w->installEventFilter(this);
    }
    std::set<QObject*> malet;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            malet.insert(watched);
        return false;
    }
};

} // namespace

class HiddenWindows : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        Start();
    }

    // A new start as the program's: the control panel shown, nothing painted yet.
    void Start()
    {
        malinger.reset();
        forms.reset();
        forms.emplace(dataDir, app::TForms::TSkjulte::EfterFoersteMaling);
        m = forms->mainform();
        malinger = std::make_unique<TMalinger>(std::initializer_list<QWidget*>{m, forms->quizform()});
        m->show();
        shownDialogs.clear();
    }

    // Runs the event loop until both windows have painted, and once more for what waits on that.
    void TilFoersteMaling()
    {
        for (int i = 0; i < 100 && malinger->malet.size() < 2; ++i)
            QCoreApplication::processEvents();
        ASSERT_EQ(malinger->malet.size(), 2u);
        QCoreApplication::processEvents();
    }

    // The windows hidden at start, found where they live, and the room's two dialogs.
    std::vector<QWidget*> Skjulte()
    {
        return {Vindue("makeform"), LoadForm(), NameForm(), Find<authoring::TmakePanelForm>(m, "makePanelForm"),
                Find<game::Tdeltagerform>(m, "deltagerform"), Vindue("informationsForm"),
                Find<info::Tegenskabsform>(m, "egenskabsform")};
    }
    static QWidget* Vindue(const QString& navn)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == navn)
                return w;
        ADD_FAILURE() << navn.toStdString();
        return nullptr;
    }
    std::vector<QDialog*> SalensDialoger()
    {
        return {m->findChild<QDialog*>("salDialog"), m->findChild<QDialog*>("vaertDialog")};
    }

    std::unique_ptr<TMalinger> malinger;
};

TEST_F(HiddenWindows, AreMadeAfterTheFirstPaintWithTheHelpKeyAndTheDesignList)
{
    EXPECT_FALSE(forms->SkjulteVinduerLavet());
    TilFoersteMaling();
    ASSERT_TRUE(forms->SkjulteVinduerLavet());
    for (QWidget* w : Skjulte())
        EXPECT_TRUE(w->actions().contains(m->HjaelpKommando())) << w->objectName().toStdString(); // F1
    for (QDialog* d : SalensDialoger())
        EXPECT_NE(d, nullptr);
    auto* box = Find<QComboBox>(Find<info::Tegenskabsform>(m, "egenskabsform"), "designBox");
    EXPECT_EQ(box->count(), 5);
    EXPECT_EQ(box->currentText(), "Sky");
}

// Each command right after the start, before the first paint: it shows its windows as ever, and
// the creation after the paint makes nothing twice.
TEST_F(HiddenWindows, ACommandBeforeTheFirstPaintMakesThemFirst)
{
    QString stil; // the style the properties dialog showed
    struct Tilfaelde {
        const char* kommando;
        std::vector<QString> dialoger;
        std::function<void()> derefter; // what else the command did
    };
    const std::vector<Tilfaelde> tilfaelde = {
        {"aSelectQuiz", {"loadForm", "deltagerform"}, [this] { EXPECT_TRUE(forms->quizOn()); }}, // "Start ny quiz"
        {"aNewQuiz", {"makeNameForm"}, [] {}},
        {"aEgenskaber", {"egenskabsform"}, [&stil] { EXPECT_EQ(stil, "Sky"); }},
        {"aVelkommen", {}, [this] { // F1
             info::TinformationsForm* info = forms->Informationsform();
             EXPECT_TRUE(info->isVisible());
             EXPECT_EQ(QUrl(Find<platform::TWebView>(info, "Web")->DocumentAddress()).fileName(), "Velkommen.html");
         }},
    };
    for (const Tilfaelde& t : tilfaelde) {
        SCOPED_TRACE(t.kommando);
        Start();
        ScriptGame("Danmark rundt", "Anna", "Bo");
        scripts["egenskabsform"] = [&stil](QDialog* d) { stil = Find<QComboBox>(d, "designBox")->currentText(); };
        ASSERT_FALSE(forms->SkjulteVinduerLavet());
        ASSERT_TRUE(Act(t.kommando)->Execute());
        EXPECT_EQ(shownDialogs, t.dialoger);
        t.derefter();
        const std::vector<QWidget*> foer = Skjulte();
        const std::vector<QDialog*> salen = SalensDialoger();
        TilFoersteMaling();
        EXPECT_EQ(Skjulte(), foer);
        EXPECT_EQ(SalensDialoger(), salen);
        EXPECT_EQ(m->findChildren<authoring::TloadForm*>().size(), 1);
    }
    EXPECT_TRUE(messages.Shown.empty());
}
