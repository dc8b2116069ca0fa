#include "platform/messagebox.h"

#include "platform/core/messages.h"

#include <QApplication>
#include <QMessageBox>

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
}

} // namespace platform
