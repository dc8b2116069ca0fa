/*
 * Builds the dialog's controls once in the constructor and afterwards passes values in and out of
 * them. loadDesign fills the style list and SetVaerdier sets the check box and the seconds. A
 * chosen style or a toggled box leaves at once through one of the two callbacks given to the
 * constructor. The pause time takes no such path: a click only rewrites PenEdit, where it stays
 * until PenTekst is read.
 */
#include "info/egenskabsform.h"

#include "art/art.h"
#include "platform/controls.h"
#include "platform/core/errors.h"

#include <QLabel>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace info {

// Both callbacks are stored before Describe connects the controls whose handlers call them. Either
// may be empty, since the handlers test them first.
Tegenskabsform::Tegenskabsform(QWidget* parent, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images,
                               std::function<void(const QString&)> setNewDesign, std::function<void(bool)> setBaggrunde_)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
    , SetNewDesign(std::move(setNewDesign))
    , setBaggrunde(std::move(setBaggrunde_))
{
    Describe(ramme, images);
}

void Tegenskabsform::Describe(toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images)
{
    // Each control gets a Qt parent that deletes it, so the member pointers are plain observers
    // and need no cleanup.
    setObjectName("egenskabsform");
    setWindowTitle("Egenskaber");
    setFixedSize(kClientWidth, kClientHeight);
    platform::SetPixelFont(this, 13);
    const int leftWidth = 230;

    // Left: the style and the backgrounds.
    leftPanel = new toolkit::framed::TPreFelter(this);
    leftPanel->setObjectName("leftPanel");
    leftPanel->setGeometry(0, 0, leftWidth, kClientHeight);
    leftPanel->SetRammeYdre(ramme);
    const platform::TBitmap baggrundVenstre(art::Background(0, leftWidth, kClientHeight));
    leftPanel->SetBitmapGrund(&baggrundVenstre);
    platform::NewLabel(leftPanel, "Test og vælg design", 13, {16, 14, 200, 20}, Qt::AlignLeft | Qt::AlignVCenter, true);
    designBox = new QComboBox(leftPanel);
    designBox->setObjectName("designBox");
    designBox->setEditable(false);
    designBox->setGeometry(16, 38, leftWidth - 32, 26);
    // activated comes only from a choice by the user, so refilling the list in loadDesign applies
    // no style. Picking the entry that is already current does apply it again.
    connect(designBox, &QComboBox::activated, this, platform::Guarded([this] { designBoxChange(); }));
    CheckBaggrund = new QCheckBox("Med kulørte baggrunde", leftPanel);
    CheckBaggrund->setObjectName("CheckBaggrund");
    CheckBaggrund->setChecked(true);
    CheckBaggrund->setGeometry(16, 74, leftWidth - 32, 24);
    // toggled also fires when code changes the box. The initial setChecked(true) therefore stands
    // before this connect, so that building the dialog calls no callback.
    connect(CheckBaggrund, &QCheckBox::toggled, this, platform::Guarded([this] { CheckBaggrundClick(); }));
    // Index 23 needs at least 24 pictures; with a null or shorter list the dialog simply lacks
    // this picture.
    if (images && images->Count() > 23) {
        auto* picture = new platform::TImage(leftPanel);
        picture->SetPicture(images->Image(23), false);
        picture->setGeometry(16, kClientHeight - 16 - 32, 32, 32);
    }

    platform::NewStretchedPicture(this, {leftWidth, 0, 5, kClientHeight}, art::Divider(5, kClientHeight));

    // Right: the pause time, and the buttons that close the dialog.
    rightPanel = new toolkit::framed::TPreFelter(this);
    rightPanel->setObjectName("rightPanel");
    rightPanel->setGeometry(leftWidth + 5, 0, kClientWidth - leftWidth - 5, kClientHeight);
    rightPanel->SetRammeYdre(ramme);
    const platform::TBitmap baggrundHoejre(art::Background(0, kClientWidth - leftWidth - 5, kClientHeight));
    rightPanel->SetBitmapGrund(&baggrundHoejre);
    QLabel* pause = platform::NewLabel(rightPanel, "Pausetid", 13, {14, 14, 160, 20}, Qt::AlignLeft | Qt::AlignVCenter, true);
    pause->setToolTip("Pausetid ved spørgsmål og påstande");
    for (int s = 2; s <= 9; ++s) {
        auto* b = new QToolButton(rightPanel);
        b->setObjectName(QStringLiteral("PWknap%1").arg(s));
        b->setText(QStringLiteral("%1 sekunder").arg(s));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Even seconds go in the left column and odd ones in the right, two to a row: 2 lands at
        // (14, 38), 3 at (98, 38) and 9 at (98, 110).
        b->setGeometry(14 + (s % 2) * 84, 38 + (s / 2 - 1) * 24, 82, 22);
        // s is captured by value, because the loop variable is gone by the time a button is
        // clicked.
        connect(b, &QToolButton::clicked, this, platform::Guarded([this, s] { PWknapClick(s); }));
        // Seconds 2 to 9 map to indexes 0 to 7, which fills the array exactly; another range in
        // the loop needs another array size.
        PWknap[std::size_t(s - 2)] = b;
    }
    PenEdit = new QLineEdit("5", rightPanel);
    PenEdit->setObjectName("PenEdit");
    PenEdit->setMaxLength(2);
    PenEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), PenEdit));
    // Typing is shut out, so the text changes only through PWknapClick and SetVaerdier.
    PenEdit->setReadOnly(true);
    PenEdit->setFocusPolicy(Qt::NoFocus);
    PenEdit->setAlignment(Qt::AlignCenter);
    PenEdit->setGeometry(186, 72, 30, 26);

    annullerButton = new QPushButton("Annuller", rightPanel);
    annullerButton->setObjectName("annullerButton");
    annullerButton->setToolTip("Luk uden at gemme");
    annullerButton->setGeometry(14, kClientHeight - 14 - 28, 84, 28);
    connect(annullerButton, &QPushButton::clicked, this, &QDialog::reject);
    okButton = new QPushButton("Ok", rightPanel);
    okButton->setObjectName("okButton");
    okButton->setToolTip("Luk og gem");
    // Reads the panel's width, so its geometry must be set first: 229 - 14 - 84 puts the button at
    // x = 131.
    okButton->setGeometry(rightPanel->width() - 14 - 84, kClientHeight - 14 - 28, 84, 28);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    for (QPushButton* b : {annullerButton, okButton})
        b->setCursor(Qt::PointingHandCursor);
}

void Tegenskabsform::loadDesign(const QStringList& navne, const QString& designName)
{
    QStringList sorteret = navne;
    // Names that differ only in letter case compare as equal, and std::sort promises no order
    // between them.
    std::sort(sorteret.begin(), sorteret.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    designBox->clear();
    designBox->addItems(sorteret);
    // Filling an empty box makes Qt select its first entry; without this reset an unknown
    // designName would appear as that entry.
    designBox->setCurrentIndex(-1);
    for (int i = 0; i < designBox->count(); ++i) {
        if (designBox->itemText(i).compare(designName, Qt::CaseInsensitive) == 0) {
            designBox->setCurrentIndex(i);
            break;
        }
    }
    designBox->setMaxVisibleItems(std::max(1, designBox->count()));
}

void Tegenskabsform::SetVaerdier(bool medBaggrund, std::int32_t timerInterval)
{
    // toggled fires only on a real change: on a box that is already checked, true is silent, while
    // false calls setBaggrunde(false).
    CheckBaggrund->setChecked(medBaggrund);
    // Integer division drops the remainder: 5999 shows as "5", and anything from 0 to 999 as "0".
    PenEdit->setText(QString::number(timerInterval / 1000));
}

void Tegenskabsform::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Happens at each show event, so a place the user dragged the dialog to is not kept for the
    // next opening.
    platform::CentreOnScreen(this);
}

void Tegenskabsform::PWknapClick(int sekunder)
{
    PenEdit->setText(QString::number(sekunder));
}

void Tegenskabsform::designBoxChange()
{
    newDesign();
}

void Tegenskabsform::newDesign()
{
    // With nothing selected the index is -1 and there is no name to pass on. Calling an empty
    // std::function would throw, hence the second test.
    if (designBox->currentIndex() >= 0 && SetNewDesign)
        SetNewDesign(designBox->currentText());
}

void Tegenskabsform::CheckBaggrundClick()
{
    if (setBaggrunde)
        setBaggrunde(CheckBaggrund->isChecked());
}

} // namespace info
