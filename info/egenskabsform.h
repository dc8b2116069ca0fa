#pragma once
// The properties dialog "Egenskaber": the visual style of all windows, coloured background
// pictures on the main windows, and the pause time of the question display. Style and
// backgrounds are applied the moment they are chosen, through the control panel, so the host can
// try them out; the control panel reads the pause time and the background choice when the dialog
// is closed with "Ok".

#include "platform/imagelist.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <array>
#include <cstdint>
#include <functional>

namespace info {

class Tegenskabsform : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 464;
    static constexpr int kClientHeight = 178;

    // ramme: the control panel's outer frame style; images: its shared image list. setNewDesign
    // applies a style by name and setBaggrunde loads or removes the background pictures: the
    // control panel's operations.
    Tegenskabsform(QWidget* parent, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images,
                   std::function<void(const QString&)> setNewDesign, std::function<void(bool)> setBaggrunde);

    // Fills the style list with the given names, sorted, and selects designName (letter case
    // ignored; nothing is selected when it is not among them). The whole list opens without
    // scrolling. The control panel's loadDesign calls it once, at its first show.
    void loadDesign(const QStringList& navne, const QString& designName);

    // Before each show: the check box gets medBaggrund (a change applies the backgrounds at once)
    // and the seconds field the pause time in whole seconds.
    void SetVaerdier(bool medBaggrund, std::int32_t timerInterval);

    // What the dialog holds when it is closed.
    bool MedBaggrund() const { return CheckBaggrund->isChecked(); }
    QString PenTekst() const { return PenEdit->text(); }

    // --- handlers ---
    void PWknapClick(int sekunder); // PWknap2Click .. PWknap9Click
    void designBoxChange();
    void CheckBaggrundClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Describe(toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images);
    void newDesign();

    std::function<void(const QString&)> SetNewDesign;
    std::function<void(bool)> setBaggrunde;

    // --- controls ---
    toolkit::framed::TPreFelter* leftPanel = nullptr;
    toolkit::framed::TPreFelter* rightPanel = nullptr;
    QComboBox* designBox = nullptr;
    QCheckBox* CheckBaggrund = nullptr;
    std::array<QToolButton*, 8> PWknap{}; // PWknap2 .. PWknap9
    QLineEdit* PenEdit = nullptr;
    QPushButton* annullerButton = nullptr;
    QPushButton* okButton = nullptr;
};

} // namespace info
