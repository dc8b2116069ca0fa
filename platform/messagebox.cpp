/*
 * Shows the program's messages and questions as Qt boxes with Danish buttons. InstallMessageBoxes
 * hands three functions to the message layer; the two that ask build their box with SpoergBoks or
 * JaNejAnnullerBoks, run it and read the answer from the clicked button. The buttons' object names
 * tie the builders to the code that reads the answer, so they must be changed together.
 */
#include "platform/messagebox.h"

#include "platform/core/messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// The program breaks lines with "\r"; the box with "\n".
QString Linjer(QString text)
{
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace

// Builds the box without showing it; the caller runs it and owns it, also when it has a parent.
std::unique_ptr<QMessageBox> SpoergBoks(const QString& text, TStandardSvar standard, QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QGuiApplication::applicationDisplayName(), Linjer(text),
                                             QMessageBox::NoButton, parent);
    QPushButton* ja = box->addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    ja->setObjectName(QStringLiteral("ja"));
    QPushButton* nej = box->addButton(QStringLiteral("Nej"), QMessageBox::NoRole);
    nej->setObjectName(QStringLiteral("nej"));
    box->setDefaultButton(standard == TStandardSvar::Ja ? ja : nej);
    // Escape or closing the window counts as Nej, whichever button is the default.
    box->setEscapeButton(nej);
    return box;
}

std::unique_ptr<QMessageBox> JaNejAnnullerBoks(const QString& text, QWidget* parent, TJaNejAnnuller standard)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, QGuiApplication::applicationDisplayName(), Linjer(text),
                                             QMessageBox::NoButton, parent);
    QPushButton* ja = box->addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
    ja->setObjectName(QStringLiteral("ja"));
    QPushButton* nej = box->addButton(QStringLiteral("Nej"), QMessageBox::NoRole);
    nej->setObjectName(QStringLiteral("nej"));
    QPushButton* annuller = box->addButton(QStringLiteral("Annuller"), QMessageBox::RejectRole);
    annuller->setObjectName(QStringLiteral("annuller"));
    // Only Nej moves the default; TJaNejAnnuller::Annuller also makes Ja the default button.
    box->setDefaultButton(standard == TJaNejAnnuller::Nej ? nej : ja);
    box->setEscapeButton(annuller);
    return box;
}

// To be asked once the box has run. With no clicked button, or one that is neither "ja" nor "nej",
// the answer is Annuller, so an unclear end does not count as a decision.
TJaNejAnnuller JaNejAnnullerSvar(const QMessageBox& box)
{
    const QAbstractButton* valgt = box.clickedButton();
    if (valgt && valgt->objectName() == QLatin1String("ja"))
        return TJaNejAnnuller::Ja;
    if (valgt && valgt->objectName() == QLatin1String("nej"))
        return TJaNejAnnuller::Nej;
    return TJaNejAnnuller::Annuller;
}

void InstallMessageBoxes()
{
    // Each box takes the window active at the time of the call as its parent, and exec() holds the
    // caller until it is answered. Kinds other than Info are shown as errors.
    SetMessageBoxes([](TMsgKind kind, const QString& text) {
        QMessageBox box(kind == TMsgKind::Info ? QMessageBox::Information : QMessageBox::Critical,
                        QGuiApplication::applicationDisplayName(), Linjer(text), QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    });
    SetQuestionBox([](const QString& text, TStandardSvar standard) {
        const std::unique_ptr<QMessageBox> box = SpoergBoks(text, standard, QApplication::activeWindow());
        box->exec();
        // True for Ja alone; Escape reports the Nej button and so gives false.
        return box->clickedButton() == box->findChild<QPushButton*>(QStringLiteral("ja"));
    });
    SetJaNejAnnullerBox([](const QString& text, TJaNejAnnuller standard) {
        const std::unique_ptr<QMessageBox> box = JaNejAnnullerBoks(text, QApplication::activeWindow(), standard);
        box->exec();
        return JaNejAnnullerSvar(*box);
    });
}

} // namespace platform
