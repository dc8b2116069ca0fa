/*
 * Builds the dialog at fixed pixel positions and empties its name fields at each showing. The
 * button and Enter in the second field go through one action, which is enabled while both fields
 * hold text and accepts the dialog when executed. SetGaester belongs before a showing, since it
 * sets the window's width and refills the drop-downs; Telefon then reads the choices once the
 * dialog is closed.
 */
#include "game/deltagerform.h"

#include "art/art.h"

#include <QKeyEvent>
#include <QLabel>

namespace game {

Tdeltagerform::Tdeltagerform(QWidget* parent, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    Describe(ramme, images);
}

void Tdeltagerform::Describe(toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images)
{
    setObjectName("deltagerform");
    setWindowTitle("Deltagere");
    setFixedSize(372, 176);
    platform::SetPixelFont(this, 13);

    leftPanelet = new toolkit::framed::TPreFelter(this);
    leftPanelet->setGeometry(0, 0, width(), height());
    leftPanelet->SetRammeYdre(ramme);
    const platform::TBitmap baggrund(art::Background(0, width(), height()));
    leftPanelet->SetBitmapGrund(&baggrund);
    leftPanelet->setFocusPolicy(Qt::StrongFocus);

    auto* heading = new QLabel("Indfør deltagere", leftPanelet);
    platform::SetPixelFont(heading, 16, true);
    heading->setGeometry(20, 18, 200, 24);

    auto makeEdit = [this](int y) {
        // The panel is the parent, so Qt deletes the field with it and the positions count from
        // the panel's corner.
        auto* e = new QLineEdit(leftPanelet);
        platform::SetPixelFont(e, 16);
        e->setMaxLength(16);
        e->setPlaceholderText("Højest 16 tegn");
        e->setGeometry(20, y, 200, 30);
        return e;
    };
    delEdit1 = makeEdit(54);
    delEdit2 = makeEdit(100);
    delEdit1->setObjectName("delEdit1");
    delEdit2->setObjectName("delEdit2");
    // Lets eventFilter see the second field's keys before the field does.
    delEdit2->installEventFilter(this);

    auto makeTelefon = [this](int y, QLineEdit* navn) {
        auto* c = new QComboBox(leftPanelet);
        platform::SetPixelFont(c, 13);
        c->setGeometry(232, y, kTelefonBredde, 30);
        c->hide();
        // Qt sends activated only for a choice made by the user, so refilling the list in
        // SetGaester never overwrites a name. The host's entry carries -1 and leaves the typed
        // text alone.
        connect(c, &QComboBox::activated, this, [c, navn](int i) {
            if (c->itemData(i).toInt() >= 0)
                navn->setText(c->itemText(i));
        });
        return c;
    };
    telefon1 = makeTelefon(54, delEdit1);
    telefon2 = makeTelefon(100, delEdit2);
    telefon1->setObjectName("delTelefon1");
    telefon2->setObjectName("delTelefon2");

    aInsertDeltagere = new platform::TAction(this);
    aInsertDeltagere->setObjectName("aInsertDeltagere");
    aInsertDeltagere->SetCaption("Indfør deltagere");
    aInsertDeltagere->SetHint("Indfør deltagere");
    aInsertDeltagere->SetImageIndex(2, images);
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
    // Both fields are still empty, so the action starts out disabled.
    aInsertDeltagere->Update();
}

void Tdeltagerform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // SetGaester may have changed the width since the last showing, so the position is worked out
    // anew.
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
    // The fields were just emptied, so the action is disabled until both names are typed again.
    aInsertDeltagere->Update();
}

void Tdeltagerform::SetGaester(std::vector<std::pair<int, QString>> gaester)
{
    gaester_ = std::move(gaester);
    const bool medTelefoner = !gaester_.empty();
    // With guests this is 150 + 12 = 162: the window grows from 372 to 534 and the button moves
    // from 238 to 400, clear of the drop-downs, which end at 232 + 150 = 382.
    const int ekstra = medTelefoner ? kTelefonBredde + 12 : 0;
    // The background is made to the window's size, so it is renewed only when the width changes.
    if (width() != 372 + ekstra) {
        setFixedSize(372 + ekstra, 176);
        leftPanelet->setGeometry(0, 0, width(), height());
        const platform::TBitmap baggrund(art::Background(0, width(), height()));
        leftPanelet->SetBitmapGrund(&baggrund);
        insertButton->move(238 + ekstra, 18);
    }
    for (QComboBox* c : {telefon1, telefon2}) {
        // Clearing drops the earlier choice too, so both drop-downs begin at the host's entry.
        c->clear();
        c->addItem(kVaertensTaster, -1);
        for (const auto& [id, navn] : gaester_)
            c->addItem(navn, id);
        c->setCurrentIndex(0);
        c->setVisible(medTelefoner);
    }
}

// If guest 7 is chosen beside both names, field 1 gives 7 and field 2 gives -1. Two host entries
// are no clash, as -1 fails the id >= 0 test.
int Tdeltagerform::Telefon(int felt) const
{
    const QComboBox* c = felt == 1 ? telefon1 : telefon2;
    if (gaester_.empty())
        return -1;
    const int id = c->currentData().toInt();
    // The same guest cannot play both contestants: the second field's choice gives way.
    if (felt == 2 && id >= 0 && id == telefon1->currentData().toInt())
        return -1;
    return id;
}

void Tdeltagerform::aInsertDeltagereUpdate(platform::TAction& a)
{
    a.SetEnabled(!delEdit1->text().isEmpty() && !delEdit2->text().isEmpty());
}

void Tdeltagerform::aInsertDeltagereExecute()
{
    accept();
}

// Enter in the second name field confirms when the button is enabled (delEdit2KeyPress).
bool Tdeltagerform::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == delEdit2 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            aInsertDeltagere->Execute();
            // True ends the key's handling here, so neither the field nor the dialog acts on the
            // same Enter again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace game
