/*
 * Builds the "Om Nifelt" dialog whole in its constructor, on one framed panel that fills the fixed
 * client area. Everything is placed by pixel coordinates, so the heading, divider, table rows and
 * button depend on each other's positions. The table rows go through AddRow, which returns the
 * value label so that the caller can adjust it afterwards. Showing the dialog centres it.
 */
#include "app/omnifelt.h"

#include "art/art.h"
#include "art/programicon.h"
#include "platform/bitmap.h"
#include "platform/controls.h"
#include "platform/core/errors.h"
#include "platform/core/version.h"
#include "platform/desktop.h"
#include "toolkit/framed/PreFelter.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

namespace app {

namespace {

// One line of the table below the heading: a bold name and its value.
QLabel* AddRow(QWidget* parent, int top, const QString& navn, const QString& vaerdi, const char* objectName)
{
    // The name column spans x 20 to 116 and the value starts at 116, leaving 500 - 116 - 20 = 364
    // pixels for it.
    platform::NewLabel(parent, navn, 13, {20, top, 96, 20}, Qt::AlignLeft | Qt::AlignVCenter, true);
    QLabel* value = platform::NewLabel(parent, vaerdi, 13, {116, top, TOmNifelt::kClientWidth - 116 - 20, 20},
                                       Qt::AlignLeft | Qt::AlignVCenter);
    value->setObjectName(QString::fromLatin1(objectName));
    // Plain text keeps characters such as < and & in a folder path literal, where QLabel's
    // automatic detection could take them for markup.
    value->setTextFormat(Qt::PlainText);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return value;
}

} // namespace

TOmNifelt::TOmNifelt(QWidget* parent, toolkit::framed::TRammeGrundX* ramme, const QString& dataDir, const QString& hjemmeside)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("omNifelt");
    setWindowTitle("Om Nifelt");
    setFixedSize(kClientWidth, kClientHeight);
    platform::SetPixelFont(this, 13);

    auto* panel = new toolkit::framed::TPreFelter(this);
    panel->setObjectName("omPanel");
    panel->setGeometry(0, 0, kClientWidth, kClientHeight);
    panel->SetRammeYdre(ramme);
    const platform::TBitmap baggrund(art::Background(0, kClientWidth, kClientHeight));
    panel->SetBitmapGrund(&baggrund);

    auto* ikon = new platform::TImage(panel);
    ikon->SetPicture(art::ProgramIcon(64), false);
    ikon->setGeometry(20, 18, 64, 64);
    platform::NewLabel(panel, "Nifelt", 21, {104, 16, 300, 28}, Qt::AlignLeft | Qt::AlignVCenter, true);
    QLabel* version = platform::NewLabel(panel, "Version " + platform::ProgramVersion(), 13, {104, 44, 300, 20},
                                         Qt::AlignLeft | Qt::AlignVCenter);
    version->setObjectName("versionLabel");
    platform::NewLabel(panel, "Quizspil for en vært og to deltagere på et kryds og bolle-bræt", 13,
                       {104, 64, kClientWidth - 104 - 20, 20}, Qt::AlignLeft | Qt::AlignVCenter);

    platform::NewStretchedPicture(panel, {20, 98, kClientWidth - 40, 3}, art::Divider(kClientWidth - 40, 3));

    AddRow(panel, 114, "Licens:", "GNU General Public License, version 3 eller senere", "licensLabel");
    QLabel* mappe = AddRow(panel, 140, "Datamappe:", QDir::toNativeSeparators(dataDir), "datamappeLabel");
    // A path wider than the value column is cut off in the label, so the tooltip carries it whole.
    mappe->setToolTip(mappe->text());
    QLabel* web = AddRow(panel, 166, "Hjemmeside:", QString(), "hjemmesideLabel");
    // The row comes back from AddRow as plain text, which would show the tags themselves, so the
    // format is switched before the link is set.
    web->setTextFormat(Qt::RichText);
    // Escaping keeps a quote in the address from ending the href early, and turns & into &amp;.
    web->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(hjemmeside.toHtmlEscaped(), hjemmeside.toHtmlEscaped()));
    web->setTextInteractionFlags(Qt::TextBrowserInteraction);
    web->setToolTip("Åbn hjemmesiden i browseren");
    // The label does not open links by itself, it only emits linkActivated. The lambda holds its
    // own copy of the address, because the constructor's reference may be gone by the time of the
    // click.
    connect(web, &QLabel::linkActivated, this, platform::Guarded([hjemmeside] { platform::OpenUrl(hjemmeside); }));

    auto* ok = new QPushButton("Ok", panel);
    ok->setObjectName("okButton");
    ok->setCursor(Qt::PointingHandCursor);
    // The button's corner lands at x 396, y 216, keeping margins of 20 and 18 pixels.
    ok->setGeometry(kClientWidth - 20 - 84, kClientHeight - 18 - 28, 84, 28);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TOmNifelt::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    platform::CentreOnScreen(this);
}

} // namespace app
