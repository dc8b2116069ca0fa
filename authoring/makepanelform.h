#pragma once
// The person panel editor "Vælg personpanel": the host builds the nine-person panel of a quiz by
// clicking portraits in the picture library of the person folder. The chosen names stand in a
// list on the left, in seat order, and can be moved, deleted or all removed. The question editor
// is Tmakeform (makeform.h).

#include "authoring/namelist.h"
#include "authoring/personbib.h"
#include "platform/action.h"
#include "platform/imagelist.h"
#include "quiz/nifelt.h"
#include "toolkit/framed/BibPan.h"
#include "toolkit/framed/BitmapX.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace authoring {

// The person panel editor (modal). It is made once and keeps its list, its library and the state
// of "Load personer" between uses.
class TmakePanelForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 684;
    static constexpr int kClientHeight = 385;

    // ramme: the outer frame style of the program's windows; images: the command pictures;
    // personDir: the folder of the portraits, shown when the host presses "Load personer".
    TmakePanelForm(QWidget* parent, toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images, const QString& personDir);
    ~TmakePanelForm() override;

    // --- operations of the flows that open the editor ---
    // The named persons of a quiz become the list, in seat order; an empty name is no person, so
    // a quiz without a panel gives an empty list.
    void loadPersonListe(const quiz::TNifelt& kb);
    // A new panel: the list is emptied, and so is the name shown above the library.
    void NytPanel();
    // The chosen names in panel order.
    QStringList PersonListe() const { return personListe->Navne(); }
    int Personantal() const { return personantal; }

    // --- handlers ---
    void LoadButtonClick();
    void BibPanMus(toolkit::framed::TKnapPan* Sender, toolkit::framed::TMouseButton Button, int FeltNr);
    void aFlytOpExecute();
    void aFlytNedExecute();
    void aSletExecute();
    void aSletAltExecute();
    void aGemExecute();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void Describe(toolkit::framed::TRammeGrundX* ramme, const platform::TImageList* images);
    void DescribeBibPan();
    int Valgt() const; // the selected entry, -1 for none
    void Byt(int a, int b);

    QString personDir_;
    int personantal = 0;

    // --- style objects of the library ---
    TBibStil BibStil;

    // --- controls ---
    toolkit::framed::TPreFelter* boxLeft = nullptr;
    toolkit::framed::TPreFelter* boxRight = nullptr;
    TNavneListe* personListe = nullptr;
    QPushButton* LoadButton = nullptr;
    QPushButton* gemButton = nullptr;
    QLineEdit* navnEdit = nullptr;
    toolkit::framed::TBibPan* BibPan = nullptr;
    QStatusBar* infobar = nullptr;

    // --- actions ---
    platform::TAction* aFlytOp = nullptr;
    platform::TAction* aFlytNed = nullptr;
    platform::TAction* aSlet = nullptr;
    platform::TAction* aSletAlt = nullptr;
    platform::TAction* aGem = nullptr;
};

} // namespace authoring
