/*
 * Decides whether a typed name can be given to a new quiz, and runs the dialog that asks for it.
 * The refusal function holds the rules as an ordered list of reasons; the dialog's command and its
 * status bar both ask it, so the button and the message follow the same rules. Each showing
 * rereads the existing quizzes and empties the field. Confirming only closes the dialog; the
 * caller reads the name afterwards.
 */
#include "authoring/makenameform.h"

#include "platform/core/errors.h"

#include <algorithm>

namespace authoring {

bool NytNavnTilladt(const QString& navn)
{
    if (!quiz::GyldigtQuizNavn(navn))
        return false;
    const QChar first = navn.front(), last = navn.back();
    return first != ' ' && first != '.' && last != ' ' && last != '.';
}

// The first rule that fails gives the reason, so the order decides which text the host sees:
// "a/b." is told about the slash, not about the final dot.
QString NytNavnAfvisning(const QString& navn, const QStringList& eksisterende)
{
    // Must come before the tests below: front() and back() need at least one character.
    if (navn.isEmpty())
        return QStringLiteral("Skriv et navn til den nye quiz");
    // "Jul" is refused when "jul" is listed.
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
    // Keeps the two functions in step: a name that NytNavnTilladt refuses never leaves here with
    // an empty reason.
    if (!NytNavnTilladt(navn))
        return QStringLiteral("Et navn må ikke begynde eller slutte med mellemrum eller punktum");
    return {};
}

TmakeNameForm::TmakeNameForm(QWidget* parent, quiz::QuizStore& store, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images)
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
    // Enter is left to keyPressEvent of TNavneDialog, which runs aGem through EnterKommando.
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
    // Quizzes saved since the last showing must count in the test for names already taken.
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
    // An empty field shows no message, although the refusal function has a text for it; aGemUpdate
    // keeps the command off meanwhile.
    const QString navn = nameEdit->text();
    const QString afvisning = navn.isEmpty() ? QString() : NytNavnAfvisning(navn, spilnavneListe->Navne());
    if (afvisning.isEmpty())
        infobar->clearMessage();
    else
        infobar->showMessage(afvisning);
}

void TmakeNameForm::aGemExecute()
{
    // The text stays in the field for Navn() until the next showing clears it.
    accept();
}

} // namespace authoring
