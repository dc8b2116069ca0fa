// The longest texts a quiz or the host can supply, in every box of the board, the question
// display and the control panel that shows them, at the designed size and full screen: each shows
// whole, its ink inside its box, and no box scrolls.

#include "appfixture.h"

#include "game/showspmform.h"
#include "game/skaleretbraet.h"
#include "toolkit/fieldgrid/Felter.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

const QString kNavn = QString(16, u'W');
const QString kNavnM = QString(16, u'M');
const QString kNavn2 = QStringLiteral("Anne-Marie Holmø");
const QString kSvar = QString(32, u'W');
// 128 characters in words, as a question is written, and 128 without a space.
const QString kSpm = QStringLiteral("Hvilken dansk forfatter skrev eventyret om den lille havfrue, og i hvilket århundrede "
                                    "blev det udgivet første gang i København?")
                         .left(128);
const QString kSpmW = QString(128, u'W');

enum class Vindue { Braet, Visning, Panel };

struct Tilfaelde {
    const char* navn;
    Vindue vindue;
    const char* kontrol;
    QString tekst;
};

void PrintTo(const Tilfaelde& t, std::ostream* os)
{
    *os << t.navn;
}

} // namespace

class TextFit : public AppFixture, public ::testing::WithParamInterface<std::tuple<Tilfaelde, bool>> {
protected:
    QWidget* Rod(Vindue v)
    {
        if (v == Vindue::Panel)
            return m;
        if (v == Vindue::Visning)
            return Board()->Braet()->findChild<game::TshowSpmForm*>();
        return Board()->Braet();
    }

    // Puts the text into the control; an empty text takes it out.
    void Saet(QWidget* w, const QString& tekst)
    {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            l->setText(tekst);
        }
        else if (auto* b = qobject_cast<QPushButton*>(w))
            b->setText(tekst);
        else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            e->setPlainText(tekst);
        else if (auto* liste = qobject_cast<QListWidget*>(w)) {
            liste->clear();
            if (!tekst.isEmpty())
                liste->addItems(tekst.split('|'));
        } else if (auto* skema = dynamic_cast<toolkit::fieldgrid::TSkema*>(w)) {
            skema->TekstFelt(2, tekst);
        }
        platform::RunIdleUpdates();
    }

    // The box the text must lie in, in the window's picture: a label's or a button's contents, a
    // text box's or a list's visible part, a score table's name cell.
    QRect Boks(QWidget* w)
    {
        QRect r = w->contentsRect();
        if (auto* b = qobject_cast<QPushButton*>(w)) {
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = b->text();
            r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        }
        if (auto* a = qobject_cast<QAbstractScrollArea*>(w))
            r = QRect(a->viewport()->mapTo(w, QPoint(0, 0)), a->viewport()->size());
        if (auto* skema = dynamic_cast<toolkit::fieldgrid::TSkema*>(w)) {
            skema->grab();
            const toolkit::fieldgrid::TXFelt& c = skema->Felt().at(2);
            r = QRect(QPoint(c.X1 + 1, c.Y1 + 1), QPoint(c.X2 - 1, c.Y2 - 1));
        }
        return r.translated(w->mapTo(Board()->Braet()->isAncestorOf(w) ? Board()->Braet() : m, QPoint(0, 0)));
    }

    // The edge a control's text is aligned to.
    static Qt::Alignment Justering(QWidget* w)
    {
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->alignment();
        if (qobject_cast<QPushButton*>(w))
            return Qt::AlignCenter;
        if (qobject_cast<QAbstractScrollArea*>(w))
            return Qt::AlignLeft | Qt::AlignTop;
        return Qt::AlignLeft | Qt::AlignVCenter; // a score table's name
    }

    // The picture of the window the control is in, as the screen shows it, and where a box of
    // that window lands in it.
    QImage Billede(QWidget* w, bool fuld)
    {
        if (!Board()->Braet()->isAncestorOf(w))
            return m->grab().toImage();
        return fuld ? Board()->Skaleret()->grab().toImage() : Board()->Braet()->grab().toImage();
    }
    QRect IBilledet(QWidget* w, const QRect& r, bool fuld)
    {
        if (!fuld || !Board()->Braet()->isAncestorOf(w))
            return r;
        const game::TBraetPlacering p = Board()->Skaleret()->Placering();
        return QRect(p.Rekt.topLeft() + (QPointF(r.topLeft()) * p.Skala).toPoint(), (QSizeF(r.size()) * p.Skala).toSize());
    }
};

// Guards against long names and answers being cut: a name of 16 characters was cut in the turn
// line, on both sides of the points line and in the score tables (11 of 16 "M"s), a question of
// 128 characters got a scroll bar, an answer of 32 "W"s was cut at both edges.
TEST_P(TextFit, TheLongestTextShowsWholeInsideItsBox)
{
    const auto& [t, fuld] = GetParam();
    if (fuld) {
        ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    }
    if (t.vindue == Vindue::Visning) {
        game::TVist v;
        v.spmVist = true;
        static_cast<game::TshowSpmForm*>(Rod(t.vindue))->Vis(v);
    }
    QWidget* w = Find<QWidget>(Rod(t.vindue), t.kontrol);
    ASSERT_NE(w, nullptr);
    const QRect boks = Boks(w);
    // A margin around the box, so ink outside it would show.
    const QRect omraade = boks.adjusted(-24, -24, 24, 24);

    const QRect sted = IBilledet(w, omraade, fuld);
    const auto tegnet = [&](const QString& tekst) {
        Saet(w, tekst);
        return Billede(w, fuld).copy(sted);
    };
    // A text box with a space in it counts as not empty, as it does for the commands (the
    // control panel's "Google" button) but shows no ink.
    const QImage uden = tegnet(qobject_cast<QPlainTextEdit*>(w) ? QStringLiteral(" ") : QString());
    const QImage med = tegnet(t.tekst);
    const QRect hel = Blaek(med, uden);
    ASSERT_FALSE(hel.isEmpty());
    // Inside the box and clear of its edges, but for the edge the text is aligned to: a text cut
    // off reaches the edge it is cut at.
    const Qt::Alignment align = Justering(w);
    QRect inde = IBilledet(w, boks, fuld).translated(-sted.topLeft());
    inde.adjust(align & Qt::AlignLeft ? 0 : 1, align & Qt::AlignTop ? 0 : 1, align & Qt::AlignRight ? 0 : -1, -1);
    EXPECT_TRUE(inde.contains(hel)) << "ink " << hel.x() << "," << hel.y() << " " << hel.width() << "x" << hel.height() << " in box "
                                    << inde.x() << "," << inde.y() << " " << inde.width() << "x" << inde.height();
    // Every character counts: without the last one the picture differs (a text cut off at its
    // end looks the same either way).
    EXPECT_NE(tegnet(t.tekst.left(t.tekst.size() - 1)), med);
    // Nothing to scroll to.
    if (auto* a = qobject_cast<QAbstractScrollArea*>(w)) {
        Saet(w, t.tekst);
        EXPECT_EQ(a->verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(a->horizontalScrollBar()->maximum(), 0);
        EXPECT_FALSE(a->verticalScrollBar()->isVisible());
        EXPECT_FALSE(a->horizontalScrollBar()->isVisible());
    }
    if (fuld) {
        ASSERT_TRUE(Act("aFuldSkaerm")->Execute());
    }
}

INSTANTIATE_TEST_SUITE_P(
    LongestTexts, TextFit,
    ::testing::Combine(
        ::testing::Values(
            Tilfaelde{"board_name_W", Vindue::Braet, "navnLabel1", kNavn},
            Tilfaelde{"board_name_hyphen", Vindue::Braet, "navnLabel5", kNavn2},
            Tilfaelde{"board_turn_line", Vindue::Braet, "spilInfo1", kNavn + " skal vælge en person."},
            Tilfaelde{"board_second_line", Vindue::Braet, "spilInfo2", kNavn + " fik bolle og blev anden spiller"},
            Tilfaelde{"board_points_line", Vindue::Braet, "PointLabel", kNavn + " fik 4 point"},
            Tilfaelde{"board_points_line_winner", Vindue::Braet, "PointLabel", kNavn + " vandt med 28 point!"},
            Tilfaelde{"board_quiz_name", Vindue::Braet, "quiznavnLabel", QString(32, u'W')},
            Tilfaelde{"board_right_answer", Vindue::Braet, "svarLabel", kSvar},
            Tilfaelde{"board_information", Vindue::Braet, "infoMemo",
                      "Svaret var forkert.|Derfor fik " + kNavn + " en bolle.|" + kNavn + " skal selv lave tre på stribe."},
            Tilfaelde{"board_score_table", Vindue::Braet, "deltagerSkema", kNavnM},
            Tilfaelde{"display_heading", Vindue::Visning, "spilInfo1", kNavn + " valgte " + kNavn},
            Tilfaelde{"display_question", Vindue::Visning, "spmMemo", kSpm},
            Tilfaelde{"display_question_W", Vindue::Visning, "spmMemo", kSpmW},
            Tilfaelde{"display_answer_A", Vindue::Visning, "LabelA", kSvar},
            Tilfaelde{"display_answer_C", Vindue::Visning, "LabelC", kSvar},
            Tilfaelde{"display_formulation", Vindue::Visning, "svarMemo", kSpmW},
            Tilfaelde{"display_prompt", Vindue::Visning, "infoLabel", "Er " + kNavn + " enig eller uenig i " + kNavn + "'s svar?"},
            Tilfaelde{"panel_person_button", Vindue::Panel, "delBut1", kNavn},
            Tilfaelde{"panel_person_button_hyphen", Vindue::Panel, "delBut9", kNavn2},
            Tilfaelde{"panel_question", Vindue::Panel, "spmMemo", kSpmW},
            Tilfaelde{"panel_answer", Vindue::Panel, "svarMemo", kSpmW},
            Tilfaelde{"panel_right_answer", Vindue::Panel, "svarLabel", kSvar},
            Tilfaelde{"panel_score_table", Vindue::Panel, "deltagerSkema", kNavnM}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).navn) + (std::get<1>(info.param) ? "_full_screen" : "");
    });
