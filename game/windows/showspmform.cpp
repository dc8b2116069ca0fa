/*
 * Lays out the question display over the board's right panel and fills it piece by piece. Describe
 * places everything once, from the parent's size at construction; after that the setters only
 * replace contents, while Vis and Skjul only change visibility. Texts therefore survive hiding,
 * and ClearAll has to be called to remove them.
 */
#include "game/windows/showspmform.h"

#include "game/windows/skaleretbraet.h"
#include "game/windows/quizform.h"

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

TshowSpmForm::TshowSpmForm(Tquizform* board)
    : QWidget(board->SpmVisningsPlads())
{
    // The layout measures the parent, not this widget, whose own geometry is set only afterwards.
    Describe(board->RammeGrund());
    setGeometry(0, 0, parentWidget()->width(), parentWidget()->height());
    // An explicit hide keeps the display hidden when the parent is shown; otherwise it would
    // appear along with it.
    hide();
}

void TshowSpmForm::Describe(framed::TRammeGrundX* ramme)
{
    setObjectName("showSpmForm");
    platform::SetPixelFont(this, 27);
    const int w = parentWidget()->width();
    const int h = parentWidget()->height();

    rightPanel = new framed::TPreFelter(this);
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
    // Integer division: for w = 800, (800 - 36 - 24) / 3 = 246, so the panels start at 18, 276 and
    // 534 and the last ends at 780, two pixels inside the right margin.
    const int panelW = (w - 36 - 2 * gap) / 3;
    // Addresses of the members, so the loop can fill them. The order A, B, C matches the indices 0
    // to 2 of SetSvarmulighed.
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
    // Placed from the right edge: for w = 800 it starts at 182, clear of the portrait, which ends
    // at 117.
    svarMemo = platform::NewReadOnlyMemo(rightPanel, {w - 18 - 600, 360, 600, 118}, 27);
    svarMemo->setObjectName("svarMemo");
    AddDivider(rightPanel, 492, w);

    infoLabel = new QLabel(rightPanel);
    infoLabel->setWordWrap(true);
    infoLabel->setAlignment(Qt::AlignCenter);
    // Takes the height left under the last divider, ending 16 above the bottom edge.
    infoLabel->setGeometry(18, 506, w - 36, h - 506 - 16);
    infoLabel->setObjectName("infoLabel");
}

void TshowSpmForm::ClearAll()
{
    // Only texts are emptied; the portrait stays until SetPersonBillede replaces it.
    spilInfo1->clear();
    spmMemo->clear();
    LabelA->clear();
    LabelB->clear();
    LabelC->clear();
    svarMemo->clear();
    infoLabel->clear();
}

void TshowSpmForm::SetOverskrift(const QString& s) { spilInfo1->setText(s); }
void TshowSpmForm::SetSpm(const QString& s) { spmMemo->setPlainText(s); }

void TshowSpmForm::SetSvarmulighed(int nr, const QString& s)
{
    QLabel* labels[] = {LabelA, LabelB, LabelC};
    // A number outside 0 to 2 is ignored.
    if (nr >= 0 && nr < 3)
        labels[nr]->setText(s);
}

void TshowSpmForm::SetPersonBillede(const QString& fil)
{
    personImg->LoadFromFile(fil, true, PortraetMaks(personImg->size()));
    // Must follow the load, since it reads the picture just loaded. The base name drops the folder
    // and the last suffix only: "a.b.png" gives "a.b".
    personImg->Kilde = PortraetKilde(QFileInfo(fil).completeBaseName(), personImg->Picture().Image());
}

void TshowSpmForm::SetSvar(const QString& s) { svarMemo->setPlainText(s); }
void TshowSpmForm::SetPrompt(const QString& s) { infoLabel->setText(s); }

void TshowSpmForm::Vis()
{
    show();
    // Brings the display above its siblings in the right panel, so that it covers the board.
    raise();
}

void TshowSpmForm::Skjul() { hide(); }

void TshowSpmForm::SetBaggrund(const platform::TBitmap& bmp)
{
    rightPanel->SetBitmapGrund(&bmp);
}

} // namespace game
