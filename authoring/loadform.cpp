/*
 * Lets the user pick a listed quiz and hands its name on through the store's KbFilnavn. Selecting
 * a row copies its name into nameEdit, and the actions test and store that text, not the row
 * itself. Each show starts afresh: FormShow loads the list, empties the box, asks redigerOn_ which
 * button applies and selects the first row.
 */
#include "authoring/loadform.h"

#include "platform/core/errors.h"

namespace authoring {

TloadForm::TloadForm(QWidget* parent, quiz::QuizStore& store, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images,
                     std::function<bool()> redigerOn)
    : TNavneDialog(parent, store, ramme, platform::clBlue, "Hent quiz", 11, "Valgt quiz:")
    , redigerOn_(std::move(redigerOn))
{
    setObjectName("loadForm");
    // Read-only and without a length limit: the box shows the picked name whole, also a quiz file
    // whose name is longer than the 32 characters a new name may have.
    nameEdit->setReadOnly(true);
    nameEdit->setPlaceholderText("Vælg quiz i listen");

    // Both actions share the same two handlers, so choosing to play or to edit stores the name
    // identically; only caption, hint and picture differ.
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
        // Centred across boxRight: a width of 169 gives x = (169 - 129) / 2 = 20. Both buttons get
        // this same place.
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
    // Arrow keys change the selection without a click, so this signal is needed too; a click on
    // the row already selected raises only itemClicked.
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
    // Must come before the row is selected below, which fills the box again; with an empty list it
    // stays empty and both actions are disabled.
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
    // Updated last, because the enabled state depends on the name the selection has just put in
    // the box.
    aHent->Update();
    aRediger->Update();
}

void TloadForm::spilnavneListeClick()
{
    // Without a current, selected row the box keeps its text.
    if (QListWidgetItem* it = spilnavneListe->currentItem(); it && it->isSelected())
        nameEdit->setText(it->text());
}

void TloadForm::spilnavneListeDblClick()
{
    EnterKommando()->Execute();
}

platform::TAction* TloadForm::EnterKommando()
{
    // Asked again at each call; an unset function counts as not editing.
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

} // namespace authoring
