#include "platform/messagebox.h"

#include "platform/core/messages.h"
#include "platform/core/spoerg.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

void InstallMessageBoxes()
{
    SetMessageBoxes([](TMsgKind kind, const QString& text) {
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox box(kind == TMsgKind::Info ? QMessageBox::Information : QMessageBox::Critical,
                        QGuiApplication::applicationDisplayName(), shown, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    });
    // Questions: "Ja" and "Nej", "Ja" chosen by Enter.
    SetQuestionBox([](const QString& text) {
        QString shown = text;
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), shown, QMessageBox::NoButton,
                        QApplication::activeWindow());
        QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("Nej"), QMessageBox::NoRole);
        box.setDefaultButton(ja);
        box.exec();
        return box.clickedButton() == ja;
    });
}

} // namespace platform
