#include "authoring/quizdialogs.h"

#include "art/art.h"
#include "platform/core/errors.h"

namespace authoring {

// --- shared layout ---------------------------------------------------------------------------

TNavneDialog::TNavneDialog(QWidget* parent, quiz::QuizStore& store, framed::TRammeGrundX* ramme, platform::TColor marker,
                           const QString& caption, int fontPx, const QString& rightHeading)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , store_(store)
{
    setWindowTitle(caption);
    setFixedSize(kClientWidth, kClientHeight);
    platform::SetPixelFont(this, fontPx);
    const int barH = 19;
    const int h = kClientHeight - barH;

    boxLeft = new framed::TPreFelter(this);
    boxLeft->setGeometry(0, 0, 206, h);
    boxLeft->SetRammeYdre(ramme);
    auto* leftHeading = new QLabel("Eksisterende navne", boxLeft);
    platform::SetPixelFont(leftHeading, 13, true);
    leftHeading->setAlignment(Qt::AlignCenter);
    leftHeading->setGeometry(8, 10, 190, 20);
    boxLeft->setObjectName("boxLeft");
    spilnavneListe = new TNavneListe(boxLeft, marker, 19);
    spilnavneListe->setObjectName("spilnavneListe");
    platform::SetPixelFont(spilnavneListe, 13);
    spilnavneListe->setGeometry(10, 34, 186, h - 44);

    platform::NewStretchedPicture(this, {206, 0, 5, h}, art::Divider(5, h));

    boxRight = new framed::TPreFelter(this);
    boxRight->setGeometry(211, 0, kClientWidth - 211, h);
    boxRight->SetRammeYdre(ramme);
    boxRight->setObjectName("boxRight");
    rightHeading_ = new QLabel(rightHeading, boxRight);
    platform::SetPixelFont(rightHeading_, 13, true);
    rightHeading_->setGeometry(14, 10, 180, 20);
    nameEdit = new QLineEdit(boxRight);
    nameEdit->setObjectName("nameEdit");
    nameEdit->setGeometry(14, 34, boxRight->width() - 28, 24);
    platform::NewStretchedPicture(boxRight, {14, 64, boxRight->width() - 28, 3}, art::Divider(boxRight->width() - 28, 3));

    infobar = new QStatusBar(this);
    infobar->setObjectName("infobar");
    infobar->setSizeGripEnabled(false);
    infobar->setGeometry(0, h, kClientWidth, barH);
}

void TNavneDialog::LoadFromDir()
{
    spilnavneListe->SetNavne(store_.LoadFromDir());
}

void TNavneDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    platform::CentreOnScreen(this);
}

// The status bar shows the long part of the hint of the control under the pointer.
bool TNavneDialog::event(QEvent* e)
{
    return platform::ShowHintIn(e, infobar) || QDialog::event(e);
}

// --- quiz picker -----------------------------------------------------------------------------

TloadForm::TloadForm(QWidget* parent, quiz::QuizStore& store, framed::TRammeGrundX* ramme, const platform::TImageList* images,
                     std::function<bool()> redigerOn)
    : TNavneDialog(parent, store, ramme, platform::clBlue, "Hent quiz", 11, "Valgt quiz:")
    , redigerOn_(std::move(redigerOn))
{
    setObjectName("loadForm");
    // Read-only and without a length limit: the box shows the picked name whole, also a quiz file
    // whose name is longer than the 32 characters a new name may have.
    nameEdit->setReadOnly(true);
    nameEdit->setPlaceholderText("Vælg quiz i listen");

    auto makeAction = [this, images](const QString& caption, const QString& hint, int picture) {
        auto* a = new platform::TAction(this);
        a->SetCaption(caption);
        a->SetHint(hint);
        a->SetImageIndex(picture, images);
        a->OnUpdate = [this](platform::TAction& self) { aHentUpdate(self); };
        a->OnExecute = [this] { aHentExecute(); };
        return a;
    };
    aHent = makeAction("Hent valgte quiz", "Hent valgte quiz", 4);
    aRediger = makeAction("Rediger valgte quiz", "", 11);
    aHent->setObjectName("aHent");
    aRediger->setObjectName("aRediger");

    auto makeButton = [this](platform::TAction* a) {
        auto* b = new platform::TImageButton(boxRight);
        b->setGeometry((boxRight->width() - 129) / 2, 73, 129, 56);
        b->setAutoDefault(false);
        platform::BindButton(b, a);
        return b;
    };
    Button1 = makeButton(aHent);
    Button2 = makeButton(aRediger);
    Button1->setObjectName("Button1");
    Button2->setObjectName("Button2");

    connect(spilnavneListe, &QListWidget::itemClicked, this, platform::Guarded([this] { spilnavneListeClick(); }));
    connect(spilnavneListe, &QListWidget::itemSelectionChanged, this, platform::Guarded([this] { spilnavneListeClick(); }));
    spilnavneListe->OnDblClick = [this] { spilnavneListeDblClick(); };
    LoadFromDir();
}

void TloadForm::showEvent(QShowEvent* e)
{
    TNavneDialog::showEvent(e);
    FormShow();
}

void TloadForm::FormShow()
{
    LoadFromDir();
    infobar->setFocus();
    nameEdit->clear();
    // Exactly one of the two buttons shows, in the same place.
    const bool rediger = redigerOn_ && redigerOn_();
    Button1->setVisible(!rediger);
    Button2->setVisible(rediger);
    aHent->setVisible(!rediger);
    aRediger->setVisible(rediger);
    aHent->Update();
    aRediger->Update();
}

void TloadForm::spilnavneListeClick()
{
    if (QListWidgetItem* it = spilnavneListe->currentItem(); it && it->isSelected())
        nameEdit->setText(it->text());
}

void TloadForm::spilnavneListeDblClick()
{
    const bool rediger = redigerOn_ && redigerOn_();
    (rediger ? aRediger : aHent)->Execute();
}

void TloadForm::aHentUpdate(platform::TAction& a)
{
    const QString navn = nameEdit->text();
    a.SetEnabled(!navn.isEmpty() && spilnavneListe->Indeholder(navn));
}

void TloadForm::aHentExecute()
{
    store_.KbFilnavn = nameEdit->text();
    accept();
}

// --- naming dialog ---------------------------------------------------------------------------

bool NytNavnTilladt(const QString& navn)
{
    if (!quiz::GyldigtQuizNavn(navn))
        return false;
    const QChar first = navn.front(), last = navn.back();
    return first != ' ' && first != '.' && last != ' ' && last != '.';
}

TmakeNameForm::TmakeNameForm(QWidget* parent, quiz::QuizStore& store, framed::TRammeGrundX* ramme, const platform::TImageList* images)
    : TNavneDialog(parent, store, ramme, platform::clSkyBlue, "Ny Quiz", 13, "Den nye quiz's navn:")
{
    setObjectName("makeNameForm");
    spilnavneListe->setEnabled(false);
    nameEdit->setMaxLength(32);
    nameEdit->setPlaceholderText("Indfør nyt navn");

    aGem = new platform::TAction(this);
    aGem->setObjectName("aGem");
    aGem->SetCaption("Gem det nye quiz-navn");
    aGem->SetHint("Gem det nye quiz-navn og forsæt");
    aGem->SetImageIndex(0, images);
    aGem->OnUpdate = [this](platform::TAction& a) { aGemUpdate(a); };
    aGem->OnExecute = [this] { aGemExecute(); };

    gemButton = new platform::TImageButton(boxRight);
    gemButton->setObjectName("gemButton");
    gemButton->setGeometry((boxRight->width() - 129) / 2, 73, 129, 72);
    gemButton->setAutoDefault(false);
    platform::BindButton(gemButton, aGem);
    LoadFromDir();
}

void TmakeNameForm::showEvent(QShowEvent* e)
{
    TNavneDialog::showEvent(e);
    FormShow();
}

void TmakeNameForm::FormShow()
{
    LoadFromDir();
    infobar->setFocus();
    nameEdit->clear();
    aGem->Update();
}

void TmakeNameForm::aGemUpdate(platform::TAction& a)
{
    const QString navn = nameEdit->text();
    a.SetEnabled(!navn.isEmpty() && !spilnavneListe->Indeholder(navn) && NytNavnTilladt(navn));
}

void TmakeNameForm::aGemExecute()
{
    accept();
}

} // namespace authoring
