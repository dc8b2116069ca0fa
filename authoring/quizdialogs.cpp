/*
 * Builds the window that the naming dialogs share: existing quiz names on the left, a name field
 * on the right and a status bar below. The constructor leaves the list empty; a derived dialog
 * fills it with LoadFromDir and adds its own button and command. It names that command through
 * EnterKommando, and the Enter key then runs it. A free function puts the names in Danish
 * alphabetical order.
 */
#include "authoring/quizdialogs.h"

#include "art/art.h"
#include "platform/core/errors.h"

#include <QCollator>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>

namespace authoring {

TNavneDialog::TNavneDialog(QWidget* parent, quiz::QuizStore& store, toolkit::framed::TRammeGrundX* ramme, platform::TColor marker,
                           const QString& caption, int fontPx, const QString& rightHeading)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , store_(store)
{
    setWindowTitle(caption);
    setFixedSize(kClientWidth, kClientHeight);
    platform::SetPixelFont(this, fontPx);
    const int barH = 19;
    const int h = kClientHeight - barH;

    boxLeft = new toolkit::framed::TPreFelter(this);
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
    // The list starts 34 below the top of the box and stops 10 above its bottom, hence 44.
    spilnavneListe->setGeometry(10, 34, 186, h - 44);

    platform::NewStretchedPicture(this, {206, 0, 5, h}, art::Divider(5, h));

    boxRight = new toolkit::framed::TPreFelter(this);
    // The left box (206) and the divider (5) put the right box at 211.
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
    // The whole list is replaced, so a selection made before is lost.
    spilnavneListe->SetNavne(SorteretDansk(store_.LoadFromDir()));
}

// Enter presses the dialog's button when it can be pressed; a list or a field passes Enter on
// to the dialog.
void TNavneDialog::keyPressEvent(QKeyEvent* e)
{
    // Key_Return is the main key, Key_Enter the one on the number pad.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (platform::TAction* a = EnterKommando()) {
            // The enabled state may date from before the last keystroke, so it is worked out again
            // before the command runs.
            a->Update();
            platform::RunGuarded([a] { a->Execute(); });
        }
        // Enter stops here even when there is no command, so QDialog never presses a default
        // button for it. Other keys, such as Escape, still reach QDialog.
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

// Sorts its own copy, so the caller's list keeps its order.
QStringList SorteretDansk(QStringList navne)
{
    // Danish rules put Æ, Ø and Å after Z in that order; sorting by character code would put Å
    // before Æ.
    QCollator dansk{QLocale(QLocale::Danish, QLocale::Denmark)};
    dansk.setCaseSensitivity(Qt::CaseInsensitive);
    // Names that differ only in letter case compare equal, and the stable sort keeps them in the
    // order they came.
    std::stable_sort(navne.begin(), navne.end(), [&dansk](const QString& a, const QString& b) { return dansk.compare(a, b) < 0; });
    return navne;
}

} // namespace authoring
