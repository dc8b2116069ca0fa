#include "game/quizform.h"

#include "art/art.h"
#include "game/core/standardpanel.h"
#include "platform/core/files.h"
#include "platform/preload.h"
#include "quiz/portraet.h"
#include "game/deltagerskema/DeltagerSkema.h"
#include "game/deltagerskema/markering.h"
#include "game/skaleretbraet.h"
#include "game/rammestil.h"
#include "toolkit/fieldgrid/Felter.h"

#include <QCloseEvent>
#include <QFrame>
#include <QWindow>

namespace game {

using namespace toolkit::framed;
using platform::TBitmap;

// The portrait of a standard person: the installed picture when it is there (quick to read),
// else the same drawing made here. The installed one is read as every portrait is: a regular file
// within the picture bound; anything else gives the drawing.
QImage Tquizform::StandardPortraet(const QString& navn) const
{
    const QString path = personDir + "/" + navn + ".bmp";
    QImage img = platform::TakePreloaded(path);
    if (img.isNull() && platform::FileExists(path)) {
        try {
            TBitmap b;
            b.LoadFromFile(path);
            img = b.Image();
        } catch (const std::exception&) {
        }
    }
    return img.isNull() ? art::Portrait(navn) : img;
}

Tquizform::Tquizform(QWidget* parent, QString personDir_, QString billedDir_, toolkit::fieldgrid::TCompoTekst* pointTekst)
    : QWidget(parent, Qt::Window | Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , personDir(std::move(personDir_))
    , billedDir(std::move(billedDir_))
{
    Describe(pointTekst);
    HoldTeksterInde();
}

Tquizform::~Tquizform() = default;

// The window description: controls, sizes, fonts and frame styles.
void Tquizform::Describe(toolkit::fieldgrid::TCompoTekst* pointTekst)
{
    setObjectName("quizform");
    setWindowTitle("Nifelt quiz");
    setFixedSize(kClientWidth, kClientHeight);
    platform::SetPixelFont(this, 32);
    braet_ = new QWidget(this);
    braet_->setObjectName("braet");
    braet_->setGeometry(0, 0, kClientWidth, kClientHeight);
    platform::SetPixelFont(braet_, 32);

    OpsaetRammeGrund(RammeGrundX);
    for (TRammeGrundX* s : {&RammeGrundX1, &RammeGrundX2})
        s->SetFarveOmrids(platform::clBlack);
    RammeGrundX1.SetBredde(0);
    RammeGrundX1.SetFarveFelt(platform::clGreen);
    RammeGrundX2.SetArt(rtInd);
    RammeGrundX2.SetBredde(5);
    RammeGrundX2.SetFarveFelt(platform::clGreen);
    RammeGrundX2.SetFarveLys(platform::clYellow);
    RammeGrundX2.SetFarveSkygge(platform::clBlack);

    // Left panel.
    leftPanel = new TPreFelter(braet_);
    leftPanel->setGeometry(0, 0, 290, kClientHeight);
    leftPanel->SetRammeYdre(&RammeGrundX);
    leftPanel->setObjectName("leftPanel");
    quiznavnLabel = platform::NewLabel(leftPanel, "Quiznavn", 21, {10, 14, 270, 30}, Qt::AlignCenter, true);
    quiznavnLabel->setObjectName("quiznavnLabel");
    deltagerSkema = new toolkit::fieldgrid::TSkema(leftPanel);
    deltagerskema::OpsaetDeltagerSkema(*deltagerSkema, pointTekst, deltagerskema::TSkemaVindue::Quizbord);
    deltagerSkema->move(9, 50);
    deltagerSkema->setObjectName("deltagerSkema");
    markering = new deltagerskema::TMarkering(deltagerSkema);
    platform::NewLabel(leftPanel, "Rigtige svar", 21, {10, 172, 270, 28}, Qt::AlignCenter, true);
    auto* svarPanel = new QFrame(leftPanel);
    svarPanel->setFrameShape(QFrame::StyledPanel);
    svarPanel->setFrameShadow(QFrame::Sunken);
    svarPanel->setGeometry(14, 202, 262, 140);
    svarPanel->setAutoFillBackground(true);
    svarLabel = platform::NewLabel(svarPanel, "", 24, {6, 4, 250, 132}, Qt::AlignCenter);
    svarLabel->setWordWrap(true);
    svarLabel->setObjectName("svarLabel");
    platform::NewLabel(leftPanel, "Information", 21, {10, 356, 270, 28}, Qt::AlignCenter, true);
    infoMemo = new QListWidget(leftPanel);
    infoMemo->setObjectName("infoMemo");
    platform::SetPixelFont(infoMemo, 16);
    infoMemo->setGeometry(14, 386, 262, 112);
    infoMemo->setFocusPolicy(Qt::NoFocus);
    infoMemo->setSelectionMode(QAbstractItemView::NoSelection);
    PointLabel = platform::NewLabel(leftPanel, "", 21, {10, 516, 270, 36}, Qt::AlignCenter, true);
    PointLabel->setObjectName("PointLabel");
    // Below the points line, where the panel is free: who won the game.
    vinderLabel = platform::NewLabel(leftPanel, "", 24, {10, 556, 270, 106}, Qt::AlignCenter, true);
    vinderLabel->setObjectName("vinderLabel");
    vinderLabel->setWordWrap(true);

    // Vertical divider.
    platform::NewStretchedPicture(braet_, {290, 0, 5, kClientHeight}, art::Divider(5, kClientHeight))->Kilde =
        [](const QSize& s) { return art::Divider(s.width(), s.height()); };

    // Right panel with the information lines and the board.
    rightPanel = new TPreFelter(braet_);
    rightPanel->setGeometry(295, 0, kClientWidth - 295, kClientHeight);
    rightPanel->SetRammeYdre(&RammeGrundX);
    spilInfo1 = platform::NewLabel(rightPanel, "", 32, {18, 12, 720, 44}, Qt::AlignLeft | Qt::AlignVCenter);
    spilInfo2 = platform::NewLabel(rightPanel, "", 32, {18, 56, 720, 44}, Qt::AlignLeft | Qt::AlignVCenter);
    rightPanel->setObjectName("rightPanel");
    spilInfo1->setObjectName("spilInfo1");
    spilInfo2->setObjectName("spilInfo2");

    Grundfelt0 = new TPreFelter(rightPanel);
    Grundfelt0->SetRammeYdre(&RammeGrundX1);
    Grundfelt0->setGeometry((rightPanel->width() - 534) / 2, 112, 534, 548);
    const TBitmap nameDivider(art::DividerH(146, 3));
    for (int row = 0; row < 3; ++row) {
        auto* pan = new TPreFelter(Grundfelt0);
        pan->SetRammeYdre(&RammeGrundX1);
        pan->setGeometry(3, 5 + row * 181, 528, 176);
        pan0[std::size_t(row)] = pan;
        for (int col = 0; col < 3; ++col) {
            const std::size_t n = std::size_t(row * 3 + col);
            auto* sq = new TPreFelter(pan);
            sq->SetRammeYdre(&RammeGrundX2);
            sq->setGeometry(3 + col * 176, 3, 170, 170);
            Baggrund[n] = sq;
            sq->setObjectName(QStringLiteral("Baggrund%1").arg(n + 1));
            personImg[n] = new platform::TImage(sq);
            personImg[n]->setObjectName(QStringLiteral("personImg%1").arg(n + 1));
            personImg[n]->setGeometry(50, 12, 107, 100);
            img[n] = new platform::TImage(sq);
            img[n]->Proportional = false;
            img[n]->setGeometry(12, 116, 146, 3);
            img[n]->SetPicture(nameDivider);
            img[n]->Kilde = [](const QSize& s) { return art::DividerH(s.width(), s.height()); };
            // The standard panel as designed, until a quiz is loaded.
            SaetPortraet(n, kStandardPanel[n]);
            navnLabel[n] = platform::NewLabel(sq, kStandardPanel[n], 29, {12, 121, 150, 40}, Qt::AlignLeft | Qt::AlignVCenter);
            navnLabel[n]->setStyleSheet("color: white;");
            navnLabel[n]->setObjectName(QStringLiteral("navnLabel%1").arg(n + 1));
        }
    }
    std::array<QWidget*, 9> felter{};
    for (std::size_t n = 0; n < 9; ++n)
        felter[n] = Baggrund[n];
    stribe = new TStribe(Grundfelt0, felter);
}

void Tquizform::SaetPortraet(std::size_t n, const QString& navn)
{
    const QImage billede = StandardPortraet(navn);
    personImg[n]->SetPicture(billede, true);
    personImg[n]->Kilde = PortraetKilde(navn, billede);
}

void Tquizform::VisSal(const TSalTavle& t)
{
    if (!salOverlay_) {
        if (!t.aaben)
            return;
        salOverlay_ = new TSalOverlay(braet_);
    }
    salOverlay_->Vis(t);
}

void Tquizform::SetBaggrundVenstre(const TBitmap& bmp)
{
    leftPanel->SetBitmapGrund(&bmp);
}

void Tquizform::SetBaggrundHojre(const TBitmap& bmp)
{
    rightPanel->SetBitmapGrund(&bmp);
}

void Tquizform::Vis(const TVist& v)
{
    // The cross and the nought first: a picture that cannot be loaded throws before anything
    // changes.
    std::array<TBitmap, 3> maerke; // 1 the cross, 2 the nought
    for (std::size_t n = 1; n <= 9; ++n) {
        const int m = v.mark[n];
        if ((m == 1 || m == 2) && m != vist_.mark[n] && maerke[std::size_t(m)].Empty()) {
            maerke[std::size_t(m)].LoadFromFile(billedDir + (m == 1 ? "/Kryds.bmp" : "/Bolle.bmp"));
            maerke[std::size_t(m)].Transparent = true;
            maerke[std::size_t(m)].TransparentColor = platform::clWhite;
        }
    }

    const auto tekst = [](QLabel* l, const QString& gammel, const QString& ny) {
        if (ny != gammel)
            l->setText(ny);
    };
    tekst(quiznavnLabel, vist_.quiznavn, v.quiznavn);
    for (std::size_t nr = 2; nr <= 5; ++nr)
        if (v.braetCeller[nr] != vist_.braetCeller[nr])
            deltagerSkema->TekstFelt(int(nr), v.braetCeller[nr]);
    tekst(svarLabel, vist_.svarLabel, v.svarLabel);
    tekst(PointLabel, vist_.pointLabel, v.pointLabel);
    tekst(spilInfo1, vist_.spilInfo1, v.spilInfo1);
    tekst(spilInfo2, vist_.spilInfo2, v.spilInfo2);
    tekst(vinderLabel, vist_.vinderLinje, v.vinderLinje);
    markering->Vis(v.tur, v.vinder);
    if (v.infoMemo != vist_.infoMemo) {
        // A line added is added; anything else draws the list anew.
        const QStringList& gammel = vist_.infoMemo;
        if (v.infoMemo.size() >= gammel.size() && v.infoMemo.mid(0, gammel.size()) == gammel) {
            infoMemo->addItems(v.infoMemo.mid(gammel.size()));
        } else {
            infoMemo->clear();
            infoMemo->addItems(v.infoMemo);
        }
    }
    const TBitmap ingen;
    for (std::size_t n = 1; n <= 9; ++n) {
        const int m = v.mark[n];
        if (m == vist_.mark[n])
            continue;
        const std::size_t i = n - 1;
        if (m == 1 || m == 2) {
            navnLabel[i]->hide();
            personImg[i]->hide();
            img[i]->hide();
            Baggrund[i]->KildeIndre = MaerkeKilde(m == 1, maerke[std::size_t(m)].Image());
            Baggrund[i]->SetBitmapIndre(&maerke[std::size_t(m)]);
            Baggrund[i]->update();
        } else {
            Baggrund[i]->SetBitmapIndre(&ingen);
            personImg[i]->show();
            img[i]->show();
            navnLabel[i]->show();
        }
    }
    stribe->Vis(v.stribe);
    vist_ = v;
}

void Tquizform::VisPersoner(const std::array<QString, 9>& navne, bool udenManglende)
{
    for (std::size_t n = 0; n < 9; ++n) {
        if (udenManglende && !quiz::HarPortraet(personDir, navne[n])) {
            personImg[n]->Clear();
            personImg[n]->Kilde = {};
            continue;
        }
        personImg[n]->LoadFromFile(quiz::PortraetFil(personDir, navne[n]), true, PortraetMaks(personImg[n]->size()));
        personImg[n]->Kilde = PortraetKilde(navne[n], personImg[n]->Picture().Image());
    }
    for (std::size_t n = 0; n < 9; ++n)
        navnLabel[n]->setText(navne[n]);
}

// --- full screen -------------------------------------------------------------------------------

void Tquizform::VisFuldSkaerm(QScreen* skaerm)
{
    if (!skaerm)
        skaerm = screen();
    if (!skaleret_) {
        normalSted_ = geometry().topLeft() - screen()->geometry().topLeft();
        // The board's contents move into a view that scales them; the window loses its fixed size.
        braet_->setParent(nullptr);
        skaleret_ = new TSkaleretBraet(this, platform::ToQColor(RammeGrundX.FarveFelt()));
        skaleret_->Vis(braet_);
        skaleret_->setGeometry(rect());
        skaleret_->show();
        // The question display covers the right panel whole, and the panels and the divider cover
        // the board whole: what lies below them is not drawn. At full screen every such fill is
        // millions of pixels.
        if (QWidget* spm = braet_->findChild<QWidget*>("showSpmForm"))
            spm->setAttribute(Qt::WA_OpaquePaintEvent, true);
        braet_->setAttribute(Qt::WA_OpaquePaintEvent, true);
        skaleret_->viewport()->setAttribute(Qt::WA_OpaquePaintEvent, true);
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (skaerm == screen() && isFullScreen()) {
        return;
    }
    // A window that covers a screen moves to another one as a normal window first.
    if (isFullScreen())
        showNormal();
    if (windowHandle())
        windowHandle()->setScreen(skaerm);
    setGeometry(skaerm->geometry());
    showFullScreen();
}

void Tquizform::VisDesignStoerrelse()
{
    if (!skaleret_)
        return;
    QScreen* skaerm = screen();
    QWidget* b = skaleret_->Afgiv();
    // The key that left full screen (F11, Esc) is still being delivered to the view: it goes when
    // that is over, not under the key's feet.
    skaleret_->hide();
    skaleret_->deleteLater();
    skaleret_ = nullptr;
    b->setParent(this);
    if (QWidget* spm = b->findChild<QWidget*>("showSpmForm"))
        spm->setAttribute(Qt::WA_OpaquePaintEvent, false);
    b->setAttribute(Qt::WA_OpaquePaintEvent, false);
    b->setGeometry(0, 0, kClientWidth, kClientHeight);
    b->show();
    showNormal();
    setFixedSize(kClientWidth, kClientHeight);
    // Placed by its client area: just out of full screen the window manager has not framed the
    // window again yet, and a place given with the frame would be off by the title bar.
    setGeometry(QRect(skaerm->geometry().topLeft() + normalSted_, size()));
}

void Tquizform::VisIgen()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (FuldSkaerm())
        showFullScreen();
    else
        show();
    raise();
    activateWindow();
}

void Tquizform::FlytTilSkaerm(QScreen* skaerm)
{
    if (!skaerm || skaerm == screen())
        return;
    if (skaleret_) {
        VisFuldSkaerm(skaerm);
        return;
    }
    const QPoint sted = pos() - screen()->geometry().topLeft();
    if (windowHandle())
        windowHandle()->setScreen(skaerm);
    move(skaerm->geometry().topLeft() + sted);
}

void Tquizform::closeEvent(QCloseEvent* e)
{
    if (slutter_)
        e->accept();
    else
        e->ignore();
}

void Tquizform::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (skaleret_)
        skaleret_->setGeometry(rect());
}

QWidget* Tquizform::SpmVisningsPlads() const
{
    return rightPanel;
}

} // namespace game
