#include "authoring/makeform.h"

#include "art/art.h"
#include "platform/controls.h"
#include "platform/core/cp1252.h"
#include "platform/core/errors.h"
#include "platform/core/spoerg.h"
#include "platform/core/webadresser.h"
#include "platform/desktop.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QShowEvent>
#include <QValidator>

namespace authoring {

using platform::TAction;

namespace {

constexpr int kSpmMax = 128;
constexpr int kSvarMax = 32;

// A divider strip across the panel, stretched with it.
QWidget* NewDivider(QWidget* parent)
{
    auto* d = new platform::TImage(parent);
    d->Proportional = false;
    d->SetPicture(art::Divider(400, 3), false);
    d->setFixedHeight(3);
    d->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return d;
}

// Lets into a field only what a quiz can hold: a change that brings in a character outside the
// quiz record's code page is refused as a whole, a paste too, and afvist is told which characters
// it held. (Keeping the rest of a paste would mean rewriting the field's text, which empties its
// undo history.)
class TQuizTegn : public QValidator {
public:
    TQuizTegn(QObject* parent, std::function<void(const QStringList&)> afvist)
        : QValidator(parent)
        , afvist_(std::move(afvist))
    {
    }

    State validate(QString& input, int&) const override
    {
        const QStringList ikke = platform::IkkeCp1252(input);
        if (ikke.isEmpty())
            return Acceptable;
        afvist_(ikke);
        return Invalid;
    }

private:
    std::function<void(const QStringList&)> afvist_;
};

QLabel* NewText(QWidget* parent, const QString& text, int px, bool bold = false)
{
    auto* l = new QLabel(text, parent);
    platform::SetPixelFont(l, px, bold);
    return l;
}

} // namespace

Tmakeform::Tmakeform(quiz::QuizStore& store, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images, TKald kald)
    : QWidget(nullptr, Qt::Window)
    , store_(store)
    , kald_(std::move(kald))
{
    Describe(images);
    grundPanelet->SetRammeYdre(ramme);
    Vis();
}

// --- window description ------------------------------------------------------------------------

void Tmakeform::Describe(const platform::TImageList* images)
{
    setObjectName("makeform");
    setWindowTitle("Opret spørgsmål");
    platform::SetPixelFont(this, 11);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    grundPanelet = new toolkit::framed::TPreFelter(this);
    grundPanelet->setObjectName("grundPanelet");
    // Never narrower than designed; the height the window can shrink to is what its rows need.
    grundPanelet->setMinimumWidth(kClientWidth);
    const platform::TBitmap baggrund(art::Background(0, kClientWidth, kClientHeight));
    grundPanelet->SetBitmapGrund(&baggrund);
    outer->addWidget(grundPanelet, 1);
    infobar = new QStatusBar(this);
    infobar->setObjectName("infobar");
    outer->addWidget(infobar);

    QWidget* p = grundPanelet;
    auto* v = new QVBoxLayout(p);
    v->setContentsMargins(10, 6, 10, 8);
    v->setSpacing(4);

    quiznavnLabel = NewText(p, QString(), 21);
    quiznavnLabel->setObjectName("quiznavnLabel");
    quiznavnLabel->setAlignment(Qt::AlignCenter);
    spmLabel = NewText(p, QString(), 21);
    spmLabel->setObjectName("spmLabel");
    spmLabel->setAlignment(Qt::AlignCenter);
    v->addWidget(quiznavnLabel);
    v->addWidget(spmLabel);
    // A taller window keeps the fields and the number buttons together and puts the room it gains
    // above and below them.
    v->addStretch(1);

    // The seven fields in one grid, so the fields and their search buttons line up: the label, the
    // field, a concrete answer's search button, the verdict buttons, a long text's search button.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(3);
    g->setColumnStretch(1, 1);
    v->addLayout(g);

    auto newEdit = [&](const char* name, int max) {
        auto* e = new QLineEdit(p);
        e->setObjectName(name);
        e->setMaxLength(max);
        e->setValidator(new TQuizTegn(e, [this](const QStringList& tegn) {
            infobar->showMessage(AfvisteTegnTekst(tegn));
        }));
        e->installEventFilter(this);
        connect(e, &QLineEdit::textChanged, this, platform::Guarded([this, e] {
            if (!fylder_)
                VisTaeller(e);
        }));
        return e;
    };
    auto newSearch = [&](int nr, QLineEdit* felt) {
        TAction* a = platform::NyKommando(this,
            {QStringLiteral("URL%1").arg(nr), QString(), "Søg i Google", 15}, images);
        a->OnExecute = [this, felt] {
            const QString side = kald_.SoegeSide ? kald_.SoegeSide() : platform::TWebAdresser().soegeSide;
            platform::OpenUrl(platform::SoegeAdresse(side, felt->text()));
        };
        a->OnUpdate = [felt](TAction& self) { self.SetEnabled(!felt->text().isEmpty()); };
        URL[std::size_t(nr - 1)] = a;
        auto* b = new QPushButton(p);
        b->setObjectName(QStringLiteral("URL%1Knap").arg(nr));
        b->setFixedSize(26, 22);
        b->setIconSize(QSize(16, 16));
        b->setCursor(Qt::PointingHandCursor);
        b->setFocusPolicy(Qt::NoFocus);
        platform::BindButton(b, a);
        return b;
    };

    labelSpm = NewText(p, "Spørgsmål", 11);
    labelSpm->setObjectName("labelSpm");
    // The fields keep their place when the label changes to the shorter "Påstand".
    g->setColumnMinimumWidth(0, labelSpm->sizeHint().width());
    spmEdit = newEdit("spmEdit", kSpmMax);
    g->addWidget(labelSpm, 0, 0);
    g->addWidget(spmEdit, 0, 1, 1, 3);
    g->addWidget(newSearch(1, spmEdit), 0, 4);

    g->addWidget(NewDivider(p), 1, 0, 1, 5);
    g->addWidget(NewText(p, "Konkrete svar", 11, true), 2, 0, 1, 5);
    Aedit = newEdit("Aedit", kSvarMax);
    Bedit = newEdit("Bedit", kSvarMax);
    Cedit = newEdit("Cedit", kSvarMax);
    const std::array<QLineEdit*, 3> svar{Aedit, Bedit, Cedit};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(NewText(p, i == 0 ? "Rigtigt" : "Forkert", 11), 3 + i, 0);
        g->addWidget(svar[std::size_t(i)], 3 + i, 1);
        g->addWidget(newSearch(5 + i, svar[std::size_t(i)]), 3 + i, 2);
    }

    g->addWidget(NewDivider(p), 6, 0, 1, 5);
    g->addWidget(NewText(p, "Svar formuleringer", 11, true), 7, 0, 1, 5);
    EditA = newEdit("EditA", kSpmMax);
    EditB = newEdit("EditB", kSpmMax);
    EditC = newEdit("EditC", kSpmMax);
    const std::array<QLineEdit*, 3> formulering{EditA, EditB, EditC};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(NewText(p, i == 0 ? "Rigtigt" : "Forkert", 11), 8 + i, 0);
        g->addWidget(formulering[std::size_t(i)], 8 + i, 1, 1, 3);
        g->addWidget(newSearch(2 + i, formulering[std::size_t(i)]), 8 + i, 4);
    }
    setTabOrder(spmEdit, Aedit);
    setTabOrder(Aedit, Bedit);
    setTabOrder(Bedit, Cedit);
    setTabOrder(Cedit, EditA);
    setTabOrder(EditA, EditB);
    setTabOrder(EditB, EditC);

    DescribeActions(images);

    // The verdict buttons after the right answer's search button.
    auto* verdikter = new QHBoxLayout;
    verdikter->setSpacing(2);
    for (TAction* a : {actionJa, actionNej, actionDelvis, actionRediger}) {
        auto* b = new QPushButton(p);
        b->setObjectName(a->objectName() + "Knap");
        b->setFixedSize(a == actionDelvis ? 48 : 36, 22);
        b->setCursor(Qt::PointingHandCursor);
        platform::BindButton(b, a);
        verdikter->addWidget(b);
    }
    g->addLayout(verdikter, 3, 3);

    v->addSpacing(4);
    v->addWidget(NewDivider(p));

    auto* numre = new QHBoxLayout;
    numre->setSpacing(3);
    numre->addStretch(1);
    for (int k = 1; k <= 12; ++k) {
        auto* b = new QPushButton(p);
        b->setObjectName(QStringLiteral("nummerKnap%1").arg(k));
        b->setFixedSize(33, 33);
        platform::SetPixelFont(b, 21);
        b->setStyleSheet("padding: 0px;");
        b->setCursor(Qt::PointingHandCursor);
        platform::BindButton(b, Action[std::size_t(k - 1)]);
        nummerKnap[std::size_t(k - 1)] = b;
        numre->addWidget(b);
    }
    numre->addStretch(1);
    v->addLayout(numre);
    v->addStretch(1);

    auto* store = new QHBoxLayout;
    auto* nextKnap = new platform::TImageButton(p);
    nextKnap->setObjectName("nextKnap");
    nextKnap->setFixedSize(206, 62);
    platform::BindButton(nextKnap, aNext);
    auto* gemKnap = new platform::TImageButton(p);
    gemKnap->setObjectName("gemKnap");
    gemKnap->setFixedSize(150, 62);
    platform::BindButton(gemKnap, aGem);
    store->addWidget(nextKnap);
    store->addStretch(1);
    store->addWidget(gemKnap);
    v->addLayout(store);

    auto* bund = new QHBoxLayout;
    for (TAction* a : {opretRundeTo, redigerRundeTo, aAfslut}) {
        if (a == aAfslut)
            bund->addStretch(1);
        auto* b = new QPushButton(p);
        b->setObjectName(a->objectName() + "Knap");
        b->setMinimumHeight(26);
        b->setCursor(Qt::PointingHandCursor);
        platform::BindButton(b, a);
        bund->addWidget(b);
    }
    v->addLayout(bund);

    resize(kClientWidth, kClientHeight);
}

void Tmakeform::DescribeActions(const platform::TImageList* images)
{
    aGem = platform::NyKommando(this, {"aGem", "Gem spørgsmål 1", "Gem", 0}, images);
    aGem->OnExecute = [this] { aGemExecute(); };
    aGem->OnUpdate = [this](TAction& a) { a.SetEnabled(Felter().Udfyldt()); };

    aNext = platform::NyKommando(this,
        {"aNext", "Gå til aktuelle spørgsmål eller påstand uden at gemme", QString(), 17}, images);
    aNext->OnExecute = [this] { aNextExecute(); };
    aNext->OnUpdate = [this](TAction& a) { a.SetEnabled(tilstand.NaesteMulig()); };

    for (int k = 1; k <= 12; ++k) {
        TAction* a = platform::NyKommando(this,
            {QStringLiteral("Action%1").arg(k), QString::number(k), QString(), -1}, images);
        a->OnExecute = [this, k] { ActionExecute(k); };
        a->OnUpdate = [this, k](TAction& self) { self.SetEnabled(tilstand.NummerMulig(k)); };
        Action[std::size_t(k - 1)] = a;
    }

    auto verdikt = [this, images](const char* name, const QString& caption, const QString& hint, TVerdikt v) {
        TAction* a = platform::NyKommando(this, {name, caption, hint, -1}, images);
        a->OnExecute = [this, v] { VerdiktExecute(v); };
        a->OnUpdate = [this](TAction& self) { self.SetEnabled(tilstand.VerdiktMulig(store_.Kb)); };
        return a;
    };
    actionJa = verdikt("actionJa", "Ja", "Indfør Ja som det rigtige", TVerdikt::Ja);
    actionNej = verdikt("actionNej", "Nej", "Indfør Nej som det rigtige", TVerdikt::Nej);
    actionDelvis = verdikt("actionDelvis", "Delvis",
                           "Indfør Delvis som det rigtige, dvs der er noget rigtigt og noget forkert", TVerdikt::Delvis);
    actionRediger = platform::NyKommando(this,
        {"actionRediger", "<>", "Aktiver knapper for at ændre værdierne", -1}, images);
    actionRediger->OnExecute = [this] { actionRedigerExecute(); };
    actionRediger->OnUpdate = [this](TAction& a) { a.SetEnabled(tilstand.FortrydVerdiktMulig(store_.Kb)); };

    opretRundeTo = platform::NyKommando(this,
        {"opretRundeTo", "Opret runde 2", "Opret en runde 2 til den aktuelle quiz", -1}, images);
    opretRundeTo->OnExecute = [this] { opretRundeToExecute(); };
    opretRundeTo->OnUpdate = [this](TAction& a) { a.SetEnabled(tilstand.OpretRundeToMulig()); };
    redigerRundeTo = platform::NyKommando(this,
        {"redigerRundeTo", "Rediger runde 2", "Rediger runde 2 til den aktuelle quiz", -1}, images);
    redigerRundeTo->OnExecute = [this] { redigerRundeToExecute(); };
    redigerRundeTo->OnUpdate = [this](TAction& a) { a.SetEnabled(tilstand.RedigerRundeToMulig()); };

    aAfslut = platform::NyKommando(this,
        {"aAfslut", "Afslut det kreative", "Luk og afslut det kreative uden at gemme", 25}, images);
    aAfslut->OnExecute = [this] { close(); };
    aAfslut->OnUpdate = [](TAction& a) { a.SetEnabled(true); };
}

// --- showing the state -------------------------------------------------------------------------

void Tmakeform::Vis()
{
    labelSpm->setText(tilstand.LabelSpm);
    spmLabel->setText(tilstand.SpmLabel);
    aGem->SetCaption(tilstand.GemCaption);
    for (QLineEdit* e : {Aedit, Bedit, Cedit})
        e->setReadOnly(tilstand.SvarLaast());
}

TEmne Tmakeform::Felter() const
{
    return {spmEdit->text(), {Aedit->text(), Bedit->text(), Cedit->text()}, {EditA->text(), EditB->text(), EditC->text()}};
}

// The editor's own filling of the fields shows no counter.
void Tmakeform::SetFelter(const TEmne& e)
{
    const bool var = fylder_;
    fylder_ = true;
    spmEdit->setText(e.Spm);
    Aedit->setText(e.Svar[0]);
    Bedit->setText(e.Svar[1]);
    Cedit->setText(e.Svar[2]);
    EditA->setText(e.Formulering[0]);
    EditB->setText(e.Formulering[1]);
    EditC->setText(e.Formulering[2]);
    fylder_ = var;
}

void Tmakeform::VisTaeller(const QLineEdit* felt)
{
    infobar->showMessage(TaellerTekst(int(felt->text().size()), felt->maxLength()));
}

// --- operations --------------------------------------------------------------------------------

void Tmakeform::clearAll()
{
    SetFelter(TEmne());
    tilstand.FelterToemt();
}

void Tmakeform::Rediger(int No)
{
    SetFelter(tilstand.Rediger(store_.Kb, No));
    Vis();
}

void Tmakeform::RedigerNy()
{
    tilstand.RedigerNy(store_.Kb);
    Vis();
}

void Tmakeform::StartForfra()
{
    clearAll();
    tilstand.StartForfra(store_.Kb);
    Vis();
}

void Tmakeform::VisSkrevne()
{
    if (const auto emne = tilstand.AabnSkrevne(store_.Kb))
        SetFelter(*emne);
    Vis();
}

void Tmakeform::SetQuiznavn(const QString& navn)
{
    quiznavnLabel->setText(navn);
}

// --- handlers ----------------------------------------------------------------------------------

void Tmakeform::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Restoring the window from the task bar is no new opening.
    if (e->spontaneous())
        return;
    platform::CentreOnScreen(this);
    platform::RunGuarded([this] { FormShow(); });
}

void Tmakeform::FormShow()
{
    infobar->setFocus();
    infobar->clearMessage();
    tilstand.FormShow(store_.Kb, store_.Runde2Findes());
    Vis();
}

// Changed fields are saved or dropped as the host answers first; "Annuller" keeps the window open.
void Tmakeform::closeEvent(QCloseEvent* e)
{
    bool luk = false;
    platform::RunGuarded([this, &luk] { luk = ForladEmne(); });
    if (!luk) {
        e->ignore();
        return;
    }
    e->accept();
    platform::RunGuarded([this] { FormClose(); });
}

// The control panel resets its flags and comes back.
void Tmakeform::FormClose()
{
    if (kald_.Lukket)
        kald_.Lukket();
}

void Tmakeform::initEdit()
{
    tilstand.initEdit(store_.Kb);
    Vis();
}

// Saves the item in the fields into the record and writes the whole quiz file; a file that cannot
// be written stops here with the text still in the fields.
void Tmakeform::aGemExecute()
{
    tilstand.Gem(store_.Kb, Felter());
    store_.gemKb(store_.Kb);
    clearAll();
    tilstand.EfterGem(store_.Kb);
    Vis();
}

// Before the fields leave the item they show: when they differ from it as stored, the host is
// asked whether to save them. True when the editor may go on (nothing changed, "Nej", or saved);
// false when it stays on the item with the typed text ("Annuller", or a save that was refused).
bool Tmakeform::ForladEmne()
{
    // What the status bar told of the item left (that it cannot be saved) goes with it.
    if (!tilstand.Aendret(Felter())) {
        infobar->clearMessage();
        return true;
    }
    switch (platform::SpoergJaNejAnnuller(tilstand.GemAendringerSpoergsmaal(store_.Kb))) {
    case platform::TJaNejAnnuller::Nej:
        infobar->clearMessage();
        return true;
    case platform::TJaNejAnnuller::Annuller:
        return false;
    case platform::TJaNejAnnuller::Ja:
        break;
    }
    // Saved as the save command saves, and only when it could be.
    aGem->Update();
    if (!aGem->Enabled()) {
        infobar->showMessage(tilstand.IkkeUdfyldtTekst(store_.Kb));
        return false;
    }
    infobar->clearMessage();
    aGemExecute();
    return true;
}

void Tmakeform::ActionExecute(int k)
{
    if (ForladEmne())
        Rediger(k);
}

void Tmakeform::aNextExecute()
{
    if (!ForladEmne())
        return;
    clearAll();
    tilstand.Naeste(store_.Kb);
    Vis();
}

void Tmakeform::VerdiktExecute(TVerdikt v)
{
    const std::array<QString, 3> svar = VerdiktSvar(v);
    TEmne e = Felter();
    e.Svar = svar;
    SetFelter(e);
    tilstand.VerdiktValgt(true);
}

void Tmakeform::actionRedigerExecute()
{
    TEmne e = Felter();
    e.Svar = {};
    SetFelter(e);
    tilstand.VerdiktValgt(false);
}

void Tmakeform::opretRundeToExecute()
{
    if (!ForladEmne())
        return;
    if (!kald_.AddRunde2 || !kald_.AddRunde2())
        return;
    initEdit();
    tilstand.IkkeUdskrevet = true;
}

void Tmakeform::redigerRundeToExecute()
{
    if (!ForladEmne())
        return;
    if (!kald_.ChangeRunde2 || !kald_.ChangeRunde2())
        return;
    initEdit();
}

// The status bar shows the long part of the hint of the element under the pointer.
bool Tmakeform::event(QEvent* e)
{
    return platform::ShowHintIn(e, infobar) || QWidget::event(e);
}

// A field with the focus shows how many characters it holds; leaving it empties the status bar.
bool Tmakeform::eventFilter(QObject* watched, QEvent* e)
{
    if (auto* felt = qobject_cast<QLineEdit*>(watched)) {
        if (e->type() == QEvent::FocusIn)
            VisTaeller(felt);
        else if (e->type() == QEvent::FocusOut)
            infobar->clearMessage();
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace authoring
