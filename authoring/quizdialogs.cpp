#include "authoring/quizdialogs.h"

#include "art/art.h"
#include "platform/core/errors.h"

#include <QCollator>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>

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
    const platform::TBitmap baggrundVenstre(art::Background(0, 206, h));
    boxLeft->SetBitmapGrund(&baggrundVenstre);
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
    const platform::TBitmap baggrundHoejre(art::Background(0, kClientWidth - 211, h));
    boxRight->SetBitmapGrund(&baggrundHoejre);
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
    spilnavneListe->SetNavne(SorteretDansk(store_.LoadFromDir()));
}

// Enter presses the dialog's button when it can be pressed; a list or a field passes Enter on
// to the dialog.
void TNavneDialog::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (platform::TAction* a = EnterKommando()) {
            a->Update();
            platform::RunGuarded([a] { a->Execute(); });
        }
        return;
    }
    QDialog::keyPressEvent(e);
}

void TNavneDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    platform::CentreOnScreen(this);
    // A hint of the last opening belongs to it.
    infobar->clearMessage();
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

void TloadForm::SetEksport(bool eksport)
{
    const QString knap = eksport ? QStringLiteral("Eksportér valgte quiz") : QStringLiteral("Hent valgte quiz");
    setWindowTitle(eksport ? QStringLiteral("Eksportér quizpakke") : QStringLiteral("Hent quiz"));
    aHent->SetCaption(knap);
    aHent->SetHint(knap);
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
    // The first quiz is current, and the keyboard is in the list: Enter chooses it, the arrow
    // keys choose another.
    if (spilnavneListe->count() > 0) {
        spilnavneListe->setCurrentRow(0);
        spilnavneListe->item(0)->setSelected(true);
        spilnavneListe->setFocus();
    }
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
    EnterKommando()->Execute();
}

platform::TAction* TloadForm::EnterKommando()
{
    const bool rediger = redigerOn_ && redigerOn_();
    return rediger ? aRediger : aHent;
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

QString NytNavnAfvisning(const QString& navn, const QStringList& eksisterende)
{
    if (navn.isEmpty())
        return QStringLiteral("Skriv et navn til den nye quiz");
    if (eksisterende.contains(navn, Qt::CaseInsensitive))
        return QStringLiteral("Der findes allerede en quiz med det navn");
    if (navn.contains(QLatin1Char('/')) || navn.contains(QLatin1Char('\\')))
        return QStringLiteral("Et navn må ikke indeholde / eller \\");
    if (std::any_of(navn.begin(), navn.end(), [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("Et navn må ikke indeholde styretegn");
    const QChar first = navn.front(), last = navn.back();
    if (first == ' ' || first == '.' || last == ' ' || last == '.')
        return QStringLiteral("Et navn må ikke begynde eller slutte med mellemrum eller punktum");
    if (const QString afvist = quiz::QuizNavnAfvisning(navn); !afvist.isEmpty())
        return afvist;
    if (!NytNavnTilladt(navn))
        return QStringLiteral("Et navn må ikke begynde eller slutte med mellemrum eller punktum");
    return {};
}

QStringList SorteretDansk(QStringList navne)
{
    QCollator dansk{QLocale(QLocale::Danish, QLocale::Denmark)};
    dansk.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(navne.begin(), navne.end(), [&dansk](const QString& a, const QString& b) { return dansk.compare(a, b) < 0; });
    return navne;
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
    connect(nameEdit, &QLineEdit::textChanged, this, platform::Guarded([this] { nameEditChange(); }));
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
    nameEdit->clear();
    // The host types the name at once.
    nameEdit->setFocus();
    aGem->Update();
}

void TmakeNameForm::aGemUpdate(platform::TAction& a)
{
    const QString navn = nameEdit->text();
    a.SetEnabled(!navn.isEmpty() && NytNavnAfvisning(navn, spilnavneListe->Navne()).isEmpty());
}

// A name that cannot be used says why in the status bar while it stands in the field.
void TmakeNameForm::nameEditChange()
{
    const QString navn = nameEdit->text();
    const QString afvisning = navn.isEmpty() ? QString() : NytNavnAfvisning(navn, spilnavneListe->Navne());
    if (afvisning.isEmpty())
        infobar->clearMessage();
    else
        infobar->showMessage(afvisning);
}

void TmakeNameForm::aGemExecute()
{
    accept();
}

} // namespace authoring
