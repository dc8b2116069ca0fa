#pragma once
// The room in the program: the command "Salen spiller med" (Ctrl+T) opens and closes it, "Salen..."
// lists the guests, puts one out and saves the standings as a sheet. The room is shown the
// board's picture after every step of the game (it wraps the board's view), and it hands the
// board its address, QR code, tally and top five. The control panel's status bar counts the
// phones and the votes. The room is kept beside the kept game, so a game picked up after a crash
// keeps it. The room's server is made when the room first opens (the module nifelt-salen.so).

#include "app/kommandoregel.h"
#include "game/core/visninger.h"
#include "game/saltavle.h"
#include "platform/action.h"
#include "salen/core/sal.h"
#include "salen/core/serverflade.h"

#include <QDialog>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLabel;
class QMenu;
class QMainWindow;
class QTableWidget;

namespace game { class Tquizform; }

namespace app {

// A dialog of the room, open beside the control panel: Esc closes it, as it closes any dialog,
// instead of reaching the control panel's Esc, which asks to end the game.
class TSalensVindue : public QDialog {
public:
    using QDialog::QDialog;

protected:
    bool event(QEvent* e) override;
};

// The dialog "Salen...": the guests with their points.
class TSalDialog : public TSalensVindue {
public:
    TSalDialog(QWidget* parent, salen::TSal& sal, std::function<void(int)> smidUd, std::function<void()> gemCsv,
               std::function<void(int)> tilTaster);
    static constexpr int kBredde = 520;
    static constexpr int kHoejde = 480;
    void Fyld();
    QTableWidget* Tabel() const { return tabel_; }
    // The guest of the selected row, or -1.
    int Valgt() const;
    void SmidUdClick();
    // The selected guest's contestant role goes back to the host's keys.
    void TilTasterClick();

private:
    salen::TSal& sal_;
    std::function<void(int)> smidUd_;
    std::function<void(int)> tilTaster_;
    QTableWidget* tabel_ = nullptr;
};

// "Værtens telefon...": the QR code with the link that holds the host's key, on the control
// panel only. It stays open beside the panel while the host scans it.
class TVaertDialog : public TSalensVindue {
public:
    explicit TVaertDialog(QWidget* parent);
    static constexpr int kBredde = 360;
    static constexpr int kHoejde = 440;
    static constexpr int kQrPixel = 300;
    // The host's link as its QR code.
    void Vis(const salen::TQrKode& kode, bool forbundet);
    QLabel* Qr() const { return qr_; }
    QLabel* Status() const { return status_; }

private:
    QLabel* qr_ = nullptr;
    QLabel* status_ = nullptr;
};

class TSalen : public QObject {
public:
    struct TKald {
        std::function<bool()> quizOn; // a game runs
        std::function<bool()> svarRigtigt; // the person's answer this turn is the right one
        std::function<bool()> venterRunde2; // the board waits for the second round
        // --- the control panel's keys on phones ---
        std::function<game::TFase()> fase;
        std::function<int()> tur; // the seat (1 or 2) whose turn it is; 0 for none
        std::function<QString(int)> spiller; // the name in seat 1 or 2
        std::function<bool(salen::TTast, int)> kanTrykke; // enabled on the control panel now
        std::function<bool(salen::TTast, int)> tryk; // runs it as the host's key; false when not enabled
        std::function<void(const QString&)> info; // what a phone did, on the information line
        std::function<QString(int)> portraetFil; // the portrait file of seat n (1..9); "" for none
        TTilstandKilde tilstand; // the state the room's commands' rules look at
        std::function<bool()> lydTil; // the game's sounds are on ("Lyd" checked)
    };
    TSalen(QMainWindow* panel, game::Tquizform& braet, QString optDir, TKald kald);
    // The two commands at the end of the menu "Andet".
    void TilfoejMenu(QMenu* andet);
    ~TSalen() override;

    static inline const QString kSammeWifi = QStringLiteral("Samme wifi som skærmen");
    static inline const QString kIntetNet =
        QStringLiteral("Computeren er ikke på et lokalt netværk: kun denne computer kan åbne siden.");
    static constexpr int kOptaellingMs = 6000;
    static constexpr qint64 kMaksPortraet = 4 * 1024 * 1024; // bytes of a portrait sent to a phone

    // The board's view with the room behind it.
    game::BraetVisning& Braet() { return braetVisning_; }

    // Opens the room on the port of the settings (or the kept one), with a new code unless t is
    // given. False when no port was free (the host was told).
    bool Aabn(const salen::TSalTilstand* t = nullptr);
    // Closes the room and every connection; the room's standings and its file are gone.
    void Luk();
    bool Aaben() const { return server_ && server_->Aaben(); }
    // At start, before a kept game is put back: a room kept with it opens again as it was.
    void Genoptag();
    // No game is picked up: a room kept from last time goes.
    void Glem();

    salen::TSal& Sal() { return sal_; }
    // The persons on the squares now.
    void SetPersoner(const std::array<QString, 9>& navne);
    // The guests in the room, for the participants dialog's drop-downs.
    std::vector<std::pair<int, QString>> Gaester() const;
    // A new game begins: guest telefon1 plays the contestant of the first name field, telefon2
    // the second (-1: the host's keys); navn1 and navn2 are the names in the fields.
    void GivRoller(int telefon1, int telefon2, const QString& navn1, const QString& navn2);
    // The link with the host's key, for the QR code on the control panel only.
    QString VaertUrl() const;
    // What the host's phone shows, as JSON.
    QByteArray PanelJson();
    // Something the host's phone shows changed without a new picture of the game (the sound).
    void PanelAendret();
    // The room's server, made now unless it is made already (the tests' way in; the program has
    // it made by opening the room).
    salen::TSalServerFlade& Server() { return *LavServer(); }
    const game::TSalTavle& Tavle() const { return tavle_; }
    QString StatusTekst() const;
    // The tally's time on the board is up.
    void OptaellingSlut();
    // Writes the room's file now (done after a short delay after each change).
    void GemNu();
    // "Salen...": the dialog (tests script it through the modal seam).
    TSalDialog* Dialog()
    {
        SkabDialoger();
        return dialog_;
    }
    // The sheet of the standings to file (false after the host was told why not).
    bool GemStilling(const QString& fil);

    platform::TAction* aSalen = nullptr;
    platform::TAction* aSalenDialog = nullptr;
    platform::TAction* aVaertTelefon = nullptr;
    TVaertDialog* VaertDialog()
    {
        SkabDialoger();
        return vaertDialog_;
    }
    // Makes the two dialogs, unless they are made already; they are not needed at start.
    void SkabDialoger();

private:
    class TBraetMedSal : public game::BraetVisning {
    public:
        TBraetMedSal(game::BraetVisning& braet, TSalen& salen) : braet_(braet), salen_(salen) {}
        void Vis(const game::TVist& v) override
        {
            braet_.Vis(v);
            salen_.Vist(v);
        }

    private:
        game::BraetVisning& braet_;
        TSalen& salen_;
    };

    void Vist(const game::TVist& v);
    void OpdaterTavle();
    void OpdaterStatus();
    void Aendret();
    void aSalenDialogExecute();
    salen::TStand Stand() const;
    bool Tast(salen::TRolle rolle, const QString& navn, salen::TTast tast, int nr);
    salen::TRolle RolleIPlads(int plads) const;
    // The room's server, made on first need; null when the module cannot be loaded, and then fejl
    // (when given) says why.
    salen::TSalServerFlade* LavServer(QString* fejl = nullptr);

    QMainWindow* panel_;
    game::Tquizform& braetForm_;
    QString optDir_;
    TKald kald_;
    TBraetMedSal braetVisning_;
    salen::TSal sal_;
    std::unique_ptr<salen::TSalServerFlade> server_;
    game::TVist sidst_;
    game::TSalTavle tavle_;
    QLabel* status_ = nullptr;
    TSalDialog* dialog_ = nullptr;
    TVaertDialog* vaertDialog_ = nullptr;
    QTimer optaelling_;
    QTimer gem_;
    QTimer vaert_; // every phone is shown the step once it is over
    bool gendanner_ = false; // the next picture is the kept game's, put back
    std::array<QString, 2> rolleNavne_{}; // the names of the two contestants' roles at the game's start
};

} // namespace app
