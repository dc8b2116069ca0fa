#pragma once
// The participants dialog: two names, each at most 16 characters; the button confirms when both
// fields hold text, and Enter in the second field does the same.

#include "platform/action.h"
#include "platform/controls.h"
#include "platform/imagelist.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QDialog>
#include <QLineEdit>

namespace game {

class Tdeltagerform : public QDialog {
    Q_OBJECT
public:
    // ramme: the control panel's outer frame style; images: its shared image list.
    Tdeltagerform(QWidget* parent, framed::TRammeGrundX* ramme, const platform::TImageList* images);

    // The two names after the dialog was confirmed.
    QString Navn1() const { return delEdit1->text(); }
    QString Navn2() const { return delEdit2->text(); }

    void FormShow();
    void aInsertDeltagereUpdate(platform::TAction& a);
    void aInsertDeltagereExecute();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Describe(framed::TRammeGrundX* ramme, const platform::TImageList* images);

    framed::TPreFelter* leftPanelet = nullptr;
    QLineEdit* delEdit1 = nullptr;
    QLineEdit* delEdit2 = nullptr;
    platform::TImageButton* insertButton = nullptr;
    platform::TAction* aInsertDeltagere = nullptr;
};

} // namespace game
