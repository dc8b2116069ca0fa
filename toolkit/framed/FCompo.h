#pragma once
// Field grids: framed panels whose field area is divided into equally sized fields. Each field
// shows a frame in the look of its state; TBFCompo adds a picture per field from a bitmap source,
// TBTFCompo a text per field from a list of strings, written by a text field style.
//
// The grid is a window of Antal fields onto a sequence of AntalIalt items: field n shows item
// n + StartNr, so paging and scrolling only change StartNr.

#include "toolkit/framed/BitmapX.h"
#include "toolkit/framed/PreFelter.h"
#include "toolkit/framed/RammeX.h"
#include "toolkit/framed/TekstX.h"

#include "platform/font.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace toolkit::framed {

// One field (cell) of the grid.
struct TFeltRec {
    int Nummer = 0;       // 0 … cells − 1, in layout order
    TRect YR;             // frame rectangle (right and bottom included)
    TRect IR;             // inner rectangle for picture and text (right and bottom excluded)
    std::uint8_t Sit = 1; // the field state: 0 inactive, 1 normal, 2 down, 3 over
    bool Fokus = false;   // holds the mouse or keyboard focus
    bool Down = false;    // switched down (selected)
};
using TFeltA = std::vector<TFeltRec>;

class TFCompo : public TPreFelter {
    Q_OBJECT
public:
    explicit TFCompo(QWidget* parent = nullptr);
    ~TFCompo() override;

    TRammeFeltX* RammeFelt() const { return FRammeFelt; }
    void SetRammeFelt(TRammeFeltX* v);
    // True: the counts across and down are fixed and the cell size follows the panel. False: the
    // cell height is fixed and the number of rows follows the panel.
    bool AutoDim() const { return FAutoDim; }
    void SetAutoDim(bool v);
    // Number the cells down the columns instead of along the rows.
    bool NumLodret() const { return FNumLodret; }
    void SetNumLodret(bool v);
    int FeltBredde() const { return FFeltBredde; }
    void SetFeltBredde(int v);
    int FeltHojde() const { return FFeltHojde; }
    void SetFeltHojde(int v);
    int AntalVandret() const { return FAntalVandret; }
    void SetAntalVandret(int v);
    int AntalLodret() const { return FAntalLodret; }
    void SetAntalLodret(int v);
    int Antal() const { return FAntal; }
    void SetAntal(int v);
    int AntalIalt() const { return FAntalIalt; }
    void SetAntalIalt(int v);
    int StartNr() const { return FStartNr; }
    virtual void SetStartNr(int v);
    int SlutNr() const { return FSlutNr; }

    // Raised when AntalIalt changes after the first paint.
    std::function<void(TFCompo* Sender, int NytAntalIalt)> OnAntalIalt;

    void SetEnabled(bool v) override;

    // The field records (made at the first layout).
    const TFeltA& Felter() const { return F; }
    // The cell layout is computed and frozen.
    bool FBeregnet() const { return FFBeregnet; }

protected:
    void Paint() override;
    // The fields are redrawn one by one into the panel's own image between full paints.
    bool MaaDeleBillede() const override { return false; }

    void JusterAntal();
    void InitSit();
    void BeregnFelter();
    // The frame of field Nr in its state.
    void MakeRamme(int Nr);
    void PaintFelter();
    bool ErFelt(int n) const { return n >= 0 && n < int(F.size()); }
    int Celler() const { return FAntalVandret * FAntalLodret; }

    TFeltA F;
    int FAntal = 1;
    int FAntalIalt = 1;
    int FStartNr = 0;
    int FSlutNr = 0;
    int FAntalVandret = 1;
    int FAntalLodret = 1;
    bool FFBeregnet = false;

private:
    TRammeFeltX* FRammeFelt = nullptr;
    bool FAutoDim = true;
    bool FNumLodret = false;
    int FFeltBredde = 0;
    int FFeltHojde = 0;
};

class TBFCompo : public TFCompo {
    Q_OBJECT
public:
    explicit TBFCompo(QWidget* parent = nullptr);
    ~TBFCompo() override;

    TBitmapX* BitmapFelt() const { return FBitmapFelt; }
    void SetBitmapFelt(TBitmapX* v);
    // The StartIndex given to the bitmap source before each picture is drawn.
    int BitmapIndex() const { return FBitmapIndex; }
    void SetBitmapIndex(int v);

protected:
    void Paint() override;
    void MakeBitmap(int Nr);
    void PaintBitmaps();
    // A style object changed: repaint, unless the change comes from this toolkit's own drawing.
    void StyleChanged();

private:
    TBitmapX* FBitmapFelt = nullptr;
    int FBitmapIndex = 0;
};

// How the strings of a text grid are written.
enum TTekstUdskriv : std::uint8_t {
    tuNormal = 0,          // unchanged
    tuExtractFilename = 1, // as a file path, without its folder
    tuFilecaption = 2,     // without folder, cut before the first full stop of the file name
};

class TBTFCompo : public TBFCompo {
    Q_OBJECT
public:
    explicit TBTFCompo(QWidget* parent = nullptr);
    ~TBTFCompo() override;

    TTekstX* TekstFelt() const { return FTekstFelt; }
    void SetTekstFelt(TTekstX* v);
    const QStringList& Tekst() const { return FTekst; }
    void SetTekst(const QStringList& v) { FTekst = v; }
    TTekstUdskriv TekstUdskriv() const { return FTekstUdskriv; }
    void SetTekstUdskriv(TTekstUdskriv v) { FTekstUdskriv = v; }

    // The font the texts are written in; changing it repaints the grid.
    platform::TFont Font;

    // Item FeltNr's string := S (appended when FeltNr is past the end); its field is redrawn at
    // once when it is shown.
    void NyTekst(int FeltNr, const QString& S);
    // The height of "Aykj" and the greatest width of the strings, in Font; 0 without strings.
    int TekstHojde();
    int TekstBredde();

protected:
    void Paint() override;
    void MakeTekst(int Nr);
    void PaintTekst();

private:
    TTekstX* FTekstFelt = nullptr;
    QStringList FTekst;
    TTekstUdskriv FTekstUdskriv = tuNormal;
};

} // namespace toolkit::framed
