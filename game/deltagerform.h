#pragma once
// The participants dialog: two names, each at most 16 characters; the button confirms when both
// fields hold text, and Enter in the second field does the same. While the room is open, a
// drop-down beside each name offers the guests in the room, "Værtens taster" first: a guest
// chosen fills the name, and that guest's phone plays the contestant.

#include "platform/action.h"
#include "platform/controls.h"
#include "platform/imagelist.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>

#include <utility>
#include <vector>

namespace game {

class Tdeltagerform : public QDialog {
    Q_OBJECT
public:
    // ramme: the control panel's outer frame style; images: its shared image list.
    Tdeltagerform(QWidget* parent, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images);

    // The two names after the dialog was confirmed.
    QString Navn1() const { return delEdit1->text(); }
    QString Navn2() const { return delEdit2->text(); }

    // The guests the drop-downs offer (id and name), for the next showing; none: no drop-downs.
    void SetGaester(std::vector<std::pair<int, QString>> gaester);
    // The guest chosen beside name field 1 or 2 after the dialog was confirmed; -1 for the
    // host's keys.
    int Telefon(int felt) const;
    static inline const QString kVaertensTaster = QStringLiteral("Værtens taster");
    static constexpr int kTelefonBredde = 150;

    void FormShow();
    void aInsertDeltagereUpdate(platform::TAction& a);
    void aInsertDeltagereExecute();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Describe(toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images);

    toolkit::framed::TPreFelter* leftPanelet = nullptr;
    QLineEdit* delEdit1 = nullptr;
    QLineEdit* delEdit2 = nullptr;
    QComboBox* telefon1 = nullptr;
    QComboBox* telefon2 = nullptr;
    std::vector<std::pair<int, QString>> gaester_;
    platform::TImageButton* insertButton = nullptr;
    platform::TAction* aInsertDeltagere = nullptr;
};

} // namespace game
