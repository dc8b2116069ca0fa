/*
 * Builds the dialog that takes two names and confirms them through one action, shared by the
 * button and the Enter key. Describe creates the controls and wires the action once; every show
 * event then empties both fields and refreshes the action, which is enabled only while both hold
 * text. Accepting leaves the fields alone, so the names stay readable until the next show.
 */
#include "game/windows/deltagerform.h"

#include "art/art.h"

#include <QKeyEvent>
#include <QLabel>

namespace game {

Tdeltagerform::Tdeltagerform(QWidget* parent, framed::TRammeGrundX* ramme, const platform::TImageList* images)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Describe(ramme, images);
}

void Tdeltagerform::Describe(framed::TRammeGrundX* ramme, const platform::TImageList* images)
{
    setObjectName("deltagerform");
    setWindowTitle("Deltagere");
    setFixedSize(372, 176);
    platform::SetPixelFont(this, 13);

    leftPanelet = new framed::TPreFelter(this);
    leftPanelet->setGeometry(0, 0, width(), height());
    leftPanelet->SetRammeYdre(ramme);
    const platform::TBitmap baggrund(art::Background(0, width(), height()));
    leftPanelet->SetBitmapGrund(&baggrund);
    leftPanelet->setFocusPolicy(Qt::StrongFocus);

    auto* heading = new QLabel("Indfør deltagere", leftPanelet);
    platform::SetPixelFont(heading, 16, true);
    heading->setGeometry(20, 18, 200, 24);

    auto makeEdit = [this](int y) {
        auto* e = new QLineEdit(leftPanelet);
        platform::SetPixelFont(e, 16);
        // The field itself enforces the limit: typed or pasted text is cut at 16 characters.
        e->setMaxLength(16);
        e->setPlaceholderText("Højest 16 tegn");
        e->setGeometry(20, y, 200, 30);
        return e;
    };
    delEdit1 = makeEdit(54);
    delEdit2 = makeEdit(100);
    delEdit1->setObjectName("delEdit1");
    delEdit2->setObjectName("delEdit2");
    // Only the second field is watched, so eventFilter never confirms on Enter in the first.
    delEdit2->installEventFilter(this);

    aInsertDeltagere = new platform::TAction(this);
    aInsertDeltagere->setObjectName("aInsertDeltagere");
    aInsertDeltagere->SetCaption("Indfør deltagere");
    aInsertDeltagere->SetHint("Indfør deltagere");
    aInsertDeltagere->SetImageIndex(2, images);
    // The handlers must be in place before the Update at the end of this method, which sets the
    // starting state from the fields.
    aInsertDeltagere->OnUpdate = [this](platform::TAction& a) { aInsertDeltagereUpdate(a); };
    aInsertDeltagere->OnExecute = [this] { aInsertDeltagereExecute(); };

    insertButton = new platform::TImageButton(leftPanelet);
    insertButton->setObjectName("insertButton");
    platform::SetPixelFont(insertButton, 13, true);
    insertButton->setGeometry(238, 18, 114, 140);
    // Enter in the first field must not press the button as a dialog's default button would.
    insertButton->setAutoDefault(false);
    insertButton->setDefault(false);
    platform::BindButton(insertButton, aInsertDeltagere);
    aInsertDeltagere->Update();
}

void Tdeltagerform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    platform::CentreOnScreen(this);
    FormShow();
}

void Tdeltagerform::FormShow()
{
    // The host types the first name at once.
    delEdit1->setFocus();
    delEdit1->clear();
    delEdit2->clear();
    delEdit1->setPlaceholderText("Højest 16 tegn");
    delEdit2->setPlaceholderText("Højest 16 tegn");
    // Both fields were just emptied, so this disables the action until new names are entered.
    aInsertDeltagere->Update();
}

void Tdeltagerform::aInsertDeltagereUpdate(platform::TAction& a)
{
    // "Ann" and an empty field give disabled. Only the length counts, so a single space passes as
    // a name.
    a.SetEnabled(!delEdit1->text().isEmpty() && !delEdit2->text().isEmpty());
}

void Tdeltagerform::aInsertDeltagereExecute()
{
    // Closes the dialog with the accepted result, by which the caller can tell a confirmation from
    // a cancel.
    accept();
}

// Enter in the second name field confirms when the button is enabled (delEdit2KeyPress).
bool Tdeltagerform::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == delEdit2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad. Either is consumed here, so
        // neither the field nor the dialog's own key handling sees it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            aInsertDeltagere->Execute();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace game
