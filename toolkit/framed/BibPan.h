#pragma once
// The picture library panel: a button panel that shows the pictures of one folder, one picture
// per field. It lists the folder's picture files, loads each (Windows bitmap, JPEG or icon), fits
// it into a picture of the field's size on a background colour, and puts these pictures into the
// image list of its bitmap source in the order the files are listed, so that item k shows file k.
//
// A loading lists the whole folder and names every item at once, but waits only for the pictures
// of the fields on screen: the rest are decoded on worker threads and go into the image list, in
// order and with their progress events, as the event loop runs. Whatever needs an item (its size,
// a page that shows it) waits for it, and LoadFaerdig waits for all; so the owner sees every name,
// size, picture and event as if the whole folder had been loaded at once, only spread out in time.
// A file that cannot be read ends the loading with its error: thrown to the caller when the caller
// waited for it, otherwise shown by the program's error handler.
//
// A folder with more pictures than fields is paged with the mouse as well as with the keys: the
// wheel over the panel pages as Page Up and Page Down do, and with RulleBar a vertical scroll bar
// in the outer frame's right margin shows where the page lies and moves it. Wheel, bar and keys
// all change StartNr, and the bar follows every change.

#include "toolkit/framed/BibLoad.h"
#include "toolkit/framed/KnapPan.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QScrollBar;
class QTimer;

namespace toolkit::framed {

// Which files of the folder are shown.
enum TFilType : std::uint8_t {
    ftBmp = 0,   // "*.bmp"
    ftJpg = 1,   // "*.jpg"
    ftIco = 2,   // "*.ico"
    ftBegge = 3, // "*.bmp", then "*.jpg", "*.jpeg", "*.png", then "*.ico"
};

struct TBilRec {
    QString Filnavn; // the name without folder: its first 32 single-byte characters
    int Bredde = 0;  // the picture's size as loaded from the file
    int Hojde = 0;
};
using TRBil = std::vector<TBilRec>;

class TBibPan : public TKnapPan {
    Q_OBJECT
public:
    explicit TBibPan(QWidget* parent = nullptr);
    ~TBibPan() override;

    // --- settings ---
    const QString& Bibliotek() const { return FBibliotek; }
    void SetBibliotek(const QString& v);
    TFilType FilType() const { return FFilType; }
    void SetFilType(TFilType v);
    bool Centrer() const { return FCentrer; }
    void SetCentrer(bool v);
    bool Scale() const { return FScale; }
    void SetScale(bool v);
    // Margin kept free around a fitted picture (used at the next loading).
    int IndreMargen() const { return FIndreMargen; }
    void SetIndreMargen(int v);
    // Background colour of each field picture.
    TColor FeltFarve() const { return FFeltFarve; }
    void SetFeltFarve(TColor v);
    // A vertical scroll bar in the outer frame's right margin (the space between the fields and
    // the frame), shown while the folder has more pictures than the grid has fields.
    bool RulleBar() const { return FRulleBar != nullptr; }
    void SetRulleBar(bool v);

    // Loading progress in per cent: 0 first, then after every picture.
    std::function<void(TBibPan* Sender, std::uint8_t Procent)> OnProgress;

    // How the files are decoded (DCT scaling, worker threads).
    TBibLoadOptions LoadOptions;

    // One record per item. The names are there as soon as the folder is listed; an item's size once
    // its picture is in the image list (GetBredde and GetHojde wait for it).
    TRBil Bil;

    // --- operations ---
    // Lists, reads and loads the folder's pictures: those of the fields on screen before it
    // returns, the others in the background.
    void LoadListe();
    // Waits until every picture of the folder is in the image list (or the loading failed: then
    // the error is thrown).
    void LoadFaerdig();
    // True while pictures of the folder are still being loaded in the background.
    bool Henter() const { return FLaeser != nullptr; }
    // How many pictures are in the image list so far.
    int Leveret() const { return FLeveret; }
    // The name of item FeltNr; with MedSti the folder, a path separator and the name.
    QString GetFilnavn(int FeltNr, bool MedSti) const;
    int GetBredde(int FeltNr) const;
    int GetHojde(int FeltNr) const;
    // A new grid size; loads again when the panel has been painted.
    void NyeFelterVL(int AVandret, int ALodret);
    // A new folder, shown from its first picture.
    void NytBibliotek(const QString& Bnavn);
    void NewDirectory(int AntV, int AntL, const QString& Dir);

    // The file patterns of the current FilType, in search order.
    QStringList Moenstre() const;
    // The folder's matching files, pattern by pattern, each pattern's files by name.
    QStringList ListFiles() const;
    // The same, without the folder.
    QStringList ListNames() const;

protected:
    void Paint() override;
    void NyeFelter() override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A portrait's tool tip is the person's name.
    bool event(QEvent* event) override;

public:
    void SetStartNr(int v) override;

private:
    void LoadFromBib(const QStringList& names);
    // Puts the pictures up to item til into the image list, waiting for them; an error ends the
    // loading and is thrown.
    void Lever(int til);
    // Lever for the fields on screen, with an error shown by the error handler.
    void LeverSynlige();
    // The background step: the pictures that are ready, for a few milliseconds at most.
    void LeverKlare();
    void StopLoading();
    void Nulstil(); // an empty panel: no fields
    // Gives the scroll bar the panel's place, pages and StartNr.
    void StilRulleBar();
    void Reload();  // loads again and repaints once the panel has been painted

    QString FBibliotek;
    TFilType FFilType = ftBegge;
    bool FCentrer = true;
    bool FScale = true;
    int FIndreMargen = 0;
    TColor FFeltFarve = platform::clBtnFace;

    std::unique_ptr<TBibLaeser> FLaeser; // the loading in progress
    platform::TImageList* FListe = nullptr; // its image list
    int FLeveret = 0;
    QTimer* FLeverTimer = nullptr;
    QScrollBar* FRulleBar = nullptr;
    int FHjulRest = 0; // wheel turns not yet a whole page (in eighths of a degree)
};

} // namespace toolkit::framed
