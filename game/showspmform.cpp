/*
 * Shows a question as it unfolds, on top of the board panel it is a child of. The constructor just
 * places and hides the widget; Byg makes the controls once, and Vis calls it first, so the rest of
 * Vis can rely on them. Vis then compares the new state with the one last shown and touches the
 * controls whose content differs. A background given before the controls exist waits in baggrund_
 * until Byg hands it on.
 */
#include "game/showspmform.h"

#include "game/skaleretbraet.h"
#include "game/quizform.h"

#include "art/art.h"

#include <QFileInfo>
#include <QFrame>

namespace game {

namespace {

void AddDivider(QWidget* parent, int y, int width)
{
    platform::NewStretchedPicture(parent, {14, y, width - 28, 3}, art::Divider(width - 28, 3));
}

} // namespace

TshowSpmForm::TshowSpmForm(Tquizform* board, QString personDir)
    : QWidget(board->SpmVisningsPlads())
    , ramme_(board->RammeGrund())
    , personDir_(std::move(personDir))
{
    setObjectName("showSpmForm");
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    // Without an explicit hide, Qt would show this child together with its parent; now it waits
    // for the show in Vis.
    hide();
}

void TshowSpmForm::Byg()
{
    if (rightPanel)
        return;
    Describe(ramme_);
    HoldTeksterInde();
    rightPanel->SetBitmapGrund(&baggrund_);
    baggrund_ = {};
}

void TshowSpmForm::Describe(toolkit::framed::TRammeGrundX* ramme)
{
    // Set on the whole widget so that infoLabel, which gets no size of its own below, inherits it.
    platform::SetPixelFont(this, 27);
    const int w = parentWidget()->width();
    const int h = parentWidget()->height();

    rightPanel = new toolkit::framed::TPreFelter(this);
    rightPanel->setObjectName("rightPanel");
    rightPanel->setGeometry(0, 0, w, h);
    rightPanel->SetRammeYdre(ramme);

    spilInfo1 = new QLabel(rightPanel);
    platform::SetPixelFont(spilInfo1, 27, true);
    spilInfo1->setAlignment(Qt::AlignCenter);
    spilInfo1->setGeometry(14, 14, w - 28, 44);
    spilInfo1->setObjectName("spilInfo1");
    AddDivider(rightPanel, 64, w);

    spmMemo = platform::NewReadOnlyMemo(rightPanel, {18, 76, w - 36, 85}, 27);
    spmMemo->setObjectName("spmMemo");
    AddDivider(rightPanel, 174, w);

    const int gap = 12;
    // The three panels share what the 18 pixel margins and two gaps leave, rounded down: a width
    // of 760 gives 700 / 3 = 233, with panels at 18, 263 and 508.
    const int panelW = (w - 36 - 2 * gap) / 3;
    QWidget** panels[] = {&PanelA, &PanelB, &PanelC};
    QLabel** labels[] = {&LabelA, &LabelB, &LabelC};
    const char* navne[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        auto* p = new QFrame(rightPanel);
        p->setFrameShape(QFrame::StyledPanel);
        p->setFrameShadow(QFrame::Raised);
        p->setAutoFillBackground(true);
        p->setGeometry(18 + i * (panelW + gap), 188, panelW, 150);
        auto* l = new QLabel(p);
        platform::SetPixelFont(l, 24);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(6, 6, panelW - 12, 138);
        p->setObjectName(QStringLiteral("Panel") + navne[i]);
        l->setObjectName(QStringLiteral("Label") + navne[i]);
        *panels[i] = p;
        *labels[i] = l;
    }
    AddDivider(rightPanel, 352, w);

    personImg = new platform::TImage(rightPanel);
    personImg->setGeometry(22, 368, 95, 100);
    personImg->setObjectName("personImg");
    // Placed from the right edge, while the portrait ends at 117 from the left, so the two stay
    // apart when w is at least 735.
    svarMemo = platform::NewReadOnlyMemo(rightPanel, {w - 18 - 600, 360, 600, 118}, 27);
    svarMemo->setObjectName("svarMemo");
    AddDivider(rightPanel, 492, w);

    infoLabel = new QLabel(rightPanel);
    infoLabel->setWordWrap(true);
    infoLabel->setAlignment(Qt::AlignCenter);
    infoLabel->setGeometry(18, 506, w - 36, h - 506 - 16);
    infoLabel->setObjectName("infoLabel");
}

void TshowSpmForm::Vis(const TVist& v)
{
    Byg();
    // The portrait first: one that cannot be loaded throws before anything changes.
    if (!v.portraet.isEmpty() && v.portraet != vist_.portraet) {
        personImg->LoadFromFile(personDir_ + QLatin1Char('/') + v.portraet, true, PortraetMaks(personImg->size()));
        // Made after the load because it compares the loaded picture with the program's own
        // drawing of that name, which is the file name without its extension.
        personImg->Kilde = PortraetKilde(QFileInfo(v.portraet).completeBaseName(), personImg->Picture().Image());
    } else if (v.portraet.isEmpty() && v.spmVist && !vist_.portraet.isEmpty()) {
        // A kept game whose person has no picture any more goes on without it.
        personImg->Clear();
        personImg->Kilde = {};
    }
    const auto tekst = [](QLabel* l, const QString& gammel, const QString& ny) {
        if (ny != gammel)
            l->setText(ny);
    };
    const auto memo = [](QPlainTextEdit* m, const QString& gammel, const QString& ny) {
        if (ny != gammel)
            m->setPlainText(ny);
    };
    tekst(spilInfo1, vist_.overskrift, v.overskrift);
    memo(spmMemo, vist_.spm, v.spm);
    QLabel* labels[] = {LabelA, LabelB, LabelC};
    for (std::size_t nr = 0; nr < 3; ++nr)
        tekst(labels[nr], vist_.svarmuligheder[nr], v.svarmuligheder[nr]);
    memo(svarMemo, vist_.svar, v.svar);
    tekst(infoLabel, vist_.prompt, v.prompt);
    // Shown after the texts are set, so the display appears with the new question in place; acting
    // on changes alone avoids raising it at each call.
    if (v.spmVist && !vist_.spmVist) {
        show();
        raise();
    } else if (!v.spmVist && vist_.spmVist) {
        hide();
    }
    const QString portraet = v.portraet.isEmpty() ? vist_.portraet : v.portraet;
    vist_ = v;
    vist_.portraet = portraet;
}

void TshowSpmForm::SetBaggrund(const platform::TBitmap& bmp)
{
    // Before Byg there is no panel to take the bitmap, so a copy is kept; a later early call
    // replaces it.
    if (rightPanel)
        rightPanel->SetBitmapGrund(&bmp);
    else
        baggrund_ = bmp;
}

} // namespace game
