#pragma once
// The field grid: an owner-drawn control showing a rectangular grid of cells inside a framed
// area with an optional background picture. It is built as a chain of layers:
//   TGrundFelt   a widget with its own drawing canvas
//   TRammeFelt   the outer frame, the background picture and the outer rectangles
//   TPropVar     the grid's properties and the active and hovered cell numbers
//   TXFelter     the cells, their layout and their frames by state
//   TXBitmap     a picture in each cell
//   TXTekst      a text in each cell through a shared text writer
//   TXMusOver    hover tracking, the cell state transitions and the events
//   TXMus        pressing and releasing the mouse (button mode and tool-bar mode)
//   TXKey        keyboard movement, Enter and focus
//   TSkema       the table control windows contain
// Each layer or pair of related layers has a source file of its own (FelterGrund, FelterCeller,
// FelterIndhold, FelterMus, FelterTaster); the cell layout is the plain calculation of
// FeltLayout.h.
//
// The control draws on a canvas over a picture of its own size; a repaint redraws that picture
// completely, a change of one cell redraws just that cell on it at once, and the widget shows
// the picture on screen.

#include "toolkit/fieldgrid/CompoTekst.h"
#include "toolkit/fieldgrid/FeltBit.h"
#include "toolkit/fieldgrid/XRamme.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/keys.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit::fieldgrid {

using platform::TImageCanvas;
using platform::TPoint;

// Placement of a control in its parent, kept for the window that lays it out.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// The key handler takes virtual key codes.
using enum platform::TVirtKey;

// ---------------------------------------------------------------------------------------------

class TGrundFelt : public QWidget {
    Q_OBJECT
public:
    explicit TGrundFelt(QWidget* parent = nullptr);
    ~TGrundFelt() override;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign v) { FAlign = v; }
    bool AlignWithMargins() const { return FAlignWithMargins; }
    void SetAlignWithMargins(bool v) { FAlignWithMargins = v; }
    TColor Color() const { return FColor; }
    void SetColor(TColor v);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool v) { FShowHint = v; }
    // The control's font (ordinary cells write in it).
    const TFont& Font() const { return FFont; }
    void SetFont(const TFont& v) { FFont.Assign(v); }

    // The designed size: the control takes it at once and offers it as its size hint.
    void SetSize(int w, int h);
    QSize sizeHint() const override { return FDesignSize; }

    // The control's drawing surface, the size of the control.
    TImageCanvas& Canvas();
    // Repaint request: the whole control is drawn anew before it is shown next.
    void Invalidate();
    // Draws the whole control now (the control's colour, then Paint()).
    void Repaint();

protected:
    // Draws the control on Canvas(); each layer first calls the layer below.
    virtual void Paint() {}
    // The canvas of a new size; tests may give one with fake text metrics.
    virtual std::unique_ptr<TImageCanvas> MakeCanvas(int w, int h);
    // Shows what was drawn on the canvas outside a repaint.
    void Vis() { update(); }
    // Shows it at once, before the current handler goes on.
    void VisNu();

    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Tegn();

    TAlign FAlign = alNone;
    bool FAlignWithMargins = false;
    TColor FColor = platform::clWindow;
    bool FShowHint = false;
    TFont FFont;
    QSize FDesignSize{64, 64};
    std::unique_ptr<TImageCanvas> FCanvas;
    bool FSkalTegnes = true;
};

// ---------------------------------------------------------------------------------------------

class TRammeFelt : public TGrundFelt {
    Q_OBJECT
public:
    explicit TRammeFelt(QWidget* parent = nullptr);
    ~TRammeFelt() override;

    TXCompoRamme& GrundRamme() { return *FGrundRamme; }
    const TBitmap& GrundBitmap() const { return FGrundBitmap; }
    // Copies the picture.
    void SetGrundBitmap(const TBitmap& v);
    Qt::CursorShape CursorOver() const { return FCursorOver; }
    void SetCursorOver(Qt::CursorShape v) { FCursorOver = v; }

    TRect GrundRekt() const { return FGrundRekt; }
    TRect CompoRekt() const { return FCompoRekt; }
    TRect IndreRekt() const { return FIndreRekt; }
    TRect InRekt() const { return FInRekt; }
    int CBredde() const { return FCBredde; }
    int CHojde() const { return FCHojde; }
    int Cx1() const { return FCx1; }
    int Cy1() const { return FCy1; }
    int Cx2() const { return FCx2; }
    int Cy2() const { return FCy2; }
    bool CompoBeregnet() const { return FCompoBeregnet; }
    bool GrundMade() const { return FGrundMade; }

    // The area for child controls (client coordinates, right and bottom exclusive).
    TRect AdjustClientRect(TRect r);
    // Lays child controls out in that area.
    void Realign();

protected:
    void Paint() override;
    void BeregnFelt();
    void BeregnRekter();
    void resizeEvent(QResizeEvent* e) override;

    TRect FInRekt;

private:
    std::unique_ptr<TXCompoRamme> FGrundRamme;
    TBitmap FGrundBitmap;
    Qt::CursorShape FCursorOver = Qt::ArrowCursor;
    TRect FGrundRekt;
    TRect FCompoRekt;
    TRect FIndreRekt;
    int FCBredde = 0;
    int FCHojde = 0;
    int FCx1 = 0;
    int FCy1 = 0;
    int FCx2 = 0;
    int FCy2 = 0;
    bool FCompoBeregnet = false;
    bool FGrundMade = false;
};

// ---------------------------------------------------------------------------------------------

class TPropVar : public TRammeFelt {
    Q_OBJECT
public:
    explicit TPropVar(QWidget* parent = nullptr);

    bool AutoDim() const { return FAutoDim; }
    bool RulFunktion() const { return FRulFunktion; }
    bool EnFunktionel() const { return FEnFunktionel; }
    bool NumLodret() const { return FNumLodret; }
    int AntalVandret() const { return FAntalVandret; }
    int FeltHojde() const { return FFeltHojde; }
    int AntalLodret() const { return FAntalLodret; }
    int AntalFelter() const { return FAntalFelter; }
    int FeltBredde() const { return FFeltBredde; }
    TRammeType Reaktion() const { return FReaktion; }
    TRammeType OverReaktion() const { return FOverReaktion; }
    bool NoFoNoAktiv() const { return FNoFoNoAktiv; }
    bool NoFoNoOver() const { return FNoFoNoOver; }
    bool CompoMade() const { return FCompoMade; }
    bool FelterBeregnet() const { return FFelterBeregnet; }
    int NewNr() const { return FNewNr; }
    int OldNr() const { return FOldNr; }
    int OverNr() const { return FOverNr; }
    bool MusMove() const { return FMusMove; }
    bool OverCurs() const { return FOverCurs; }

    // A changed count or numbering lays the cells out anew at the next repaint.
    void SetAntalFelter(int v) { Layout(FAntalFelter, v); }
    void SetAntalLodret(int v) { Layout(FAntalLodret, v); }
    void SetAntalVandret(int v) { Layout(FAntalVandret, v); }
    void SetAutoDim(bool v) { Layout(FAutoDim, v); }
    void SetNumLodret(bool v) { Layout(FNumLodret, v); }
    void SetFeltBredde(int v) { FFeltBredde = v; Invalidate(); }
    void SetFeltHojde(int v) { FFeltHojde = v; Invalidate(); }
    void SetReaktion(TRammeType v) { FReaktion = v; }
    void SetOverReaktion(TRammeType v) { FOverReaktion = v; }
    void SetEnFunktionel(bool v) { FEnFunktionel = v; }
    void SetRulFunktion(bool v) { FRulFunktion = v; }
    void SetNoFoNoAktiv(bool v) { FNoFoNoAktiv = v; }
    void SetNoFoNoOver(bool v) { FNoFoNoOver = v; }

    int GetAktivNr() const { return FNewNr; }
    int GetOverNr() const { return FOverNr; }
    void SetOverNr(int FeltNr) { FOverNr = FeltNr; }

protected:
    template <typename T>
    void Layout(T& field, T v)
    {
        if (field == v)
            return;
        field = v;
        FFelterBeregnet = false;
        Invalidate();
    }

    bool FAutoDim = true;
    bool FRulFunktion = false;
    bool FEnFunktionel = false;
    bool FNumLodret = false;
    int FAntalVandret = 0;
    int FFeltHojde = 0;
    int FAntalLodret = 0;
    int FAntalFelter = 0;
    int FFeltBredde = 0;
    TRammeType FReaktion = rtInd;
    TRammeType FOverReaktion = rtUd;
    bool FNoFoNoAktiv = false;
    bool FNoFoNoOver = false;
    bool FCompoMade = false;
    bool FFelterBeregnet = false;
    int FNewNr = -1;
    int FOldNr = -1;
    int FOverNr = -1;
    bool FMusMove = false;
    bool FOverCurs = false;
};

// ---------------------------------------------------------------------------------------------

// One cell. Corners are inclusive.
struct TXFelt {
    int Nummer = 0;
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;
    TRect YR;  // the outer rectangle, on which the cell frame is drawn
    TRect IR;  // inside of an ordinary cell, and the area that answers the mouse
    TRect SIR; // text and picture area of a header cell
    std::uint8_t FSit = fsNormal;
    bool SkemaFelt = false;
    bool NoRespons = false;
};

class TXFelter : public TPropVar {
    Q_OBJECT
public:
    explicit TXFelter(QWidget* parent = nullptr);
    ~TXFelter() override;

    TXFeltRamme& FeltRamme() { return *FFeltRamme; }
    TXListeRamme& SkemaRamme() { return *FSkemaRamme; }
    const std::vector<TXFelt>& Felt() const { return FFelt; }

    bool BrugAktivFarve() const { return FBrugAktivFarve; }
    bool BrugOverFarve() const { return FBrugOverFarve; }
    bool BrugOmrids() const { return FBrugOmrids; }
    void SetBrugAktivFarve(bool v);
    void SetBrugOverFarve(bool v);
    void SetBrugOmrids(bool v);

    // Cell states; none of these draws.
    void InitFelt(int FeltAntal);
    void InitNormal(int FeltNr);
    void InitAktiv(int FeltNr);
    void InitOver(int FeltNr);
    void InitInAktiv(int FeltNr);
    // Every cell normal (true) or inactive (false); the cell numbers stay.
    void EnabledAll(bool Enabled);

    // Lays the cells out in the content rectangle (BeregnFeltLayout) and keeps their states.
    void BeregnFelter();
    // Draws the frame of one cell by its state.
    void MakeRamme(int Nr);

protected:
    void Paint() override;
    bool GyldigtFelt(int Nr) const { return Nr >= 0 && Nr < int(FFelt.size()); }
    void Forlaeng(int FeltNr);
    void Tilstandsflag(TXRamme& ramme, std::uint8_t S);

    std::vector<TXFelt> FFelt;

private:
    std::unique_ptr<TXFeltRamme> FFeltRamme;
    std::unique_ptr<TXListeRamme> FSkemaRamme;
    bool FBrugAktivFarve = false;
    bool FBrugOverFarve = false;
    bool FBrugOmrids = false;
};

// ---------------------------------------------------------------------------------------------

class TXBitmap : public TXFelter {
    Q_OBJECT
public:
    explicit TXBitmap(QWidget* parent = nullptr);
    ~TXBitmap() override;

    TFeltBit& FeltBitmap() { return *FFeltBitmap; }
    bool NoBitmapPaint() const { return FNoBitmapPaint; }
    void SetNoBitmapPaint(bool v) { FNoBitmapPaint = v; }

    // Draws the picture of one cell.
    void MakeBitmap(int Nr);

protected:
    void Paint() override;

private:
    std::unique_ptr<TFeltBit> FFeltBitmap;
    bool FNoBitmapPaint = false;
};

// ---------------------------------------------------------------------------------------------

class TXTekst : public TXBitmap {
    Q_OBJECT
public:
    explicit TXTekst(QWidget* parent = nullptr);
    ~TXTekst() override;

    // Entry i is the text of cell i. Changes through this reference do not repaint.
    QStringList& TekstListe() { return FTekstListe; }
    const QStringList& TekstListe() const { return FTekstListe; }
    void SetTekstListe(const QStringList& v);
    TCompoTekst* CompoTekst() const { return FCompoTekst; }
    // The writer is referred to, not owned; its change event is connected to this control.
    void SetCompoTekst(TCompoTekst* v);
    const TFont& SkemaFont() const { return FSkemaFont; }
    void SetSkemaFont(const TFont& v);
    bool Display() const { return FDisplay; }
    void SetDisplay(bool v);

    // Draws the text of one cell.
    void MakeTekst(int Nr);
    // Sets the text of cell Nr and shows it at once (after the first layout).
    void TekstFelt(int Nr, const QString& S);

    int TekstHojde();
    int TekstBredde();
    int SkemaTekstHojde();
    int SkemaTekstBredde();

protected:
    void Paint() override;
    // Redraws one cell: frame, picture, text.
    void TegnFelt(int Nr);

private:
    QStringList FTekstListe;
    QPointer<TCompoTekst> FCompoTekst;
    TFont FSkemaFont;
    bool FDisplay = false;
};

// ---------------------------------------------------------------------------------------------

using TFelterMus = std::function<void(QObject* Sender, Qt::MouseButton Button, int FeltNr)>;
using TOverMus = std::function<void(QObject* Sender, int FeltNr)>;

class TXMusOver : public TXTekst {
    Q_OBJECT
public:
    explicit TXMusOver(QWidget* parent = nullptr);

    // A cell was clicked or chosen with Enter.
    TFelterMus OnMus;
    // A cell became the hovered cell, or the active tool cell was touched.
    TOverMus OnMusOver;

    bool MusOver() const { return FMusOver; }
    void SetMusOver(bool v) { FMusOver = v; }
    bool ToolFunktion() const { return FToolFunktion; }
    void SetToolFunktion(bool v) { FToolFunktion = v; }
    bool AlleOppe() const { return FAlleOppe; }
    void SetAlleOppe(bool v) { FAlleOppe = v; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v);
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int v) { FTabOrder = v; }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool v) { setEnabled(v); }

    // State transitions; each redraws the cell when its state changed.
    void FeltAktiv(int Nr, bool Aktiv);
    void FeltOver(int Nr, bool Over);
    void FeltInaktiv(int Nr, bool InAktiv);

    void OverFelt(int FeltNr, bool Over) { FeltOver(FeltNr, Over); }
    void InAktivFelt(int FeltNr, bool InAktiv) { FeltInaktiv(FeltNr, InAktiv); }
    void AktivFelt(int FeltNr, bool Aktiv);
    void FjernAktiv();
    void FjernOver();

    // The lowest-numbered cell whose inside contains the point, or -1.
    int FindFelt(int X, int Y) const;

protected:
    // Hover tracking for a mouse move with no press under way.
    void MusOverFlyt(int X, int Y);
    void FireMusOver(int Nr) { if (OnMusOver) OnMusOver(this, Nr); }
    void FireMus(Qt::MouseButton b, int Nr) { if (OnMus) OnMus(this, b, Nr); }
    void TagFokus();
    void OpdaterCursor(int X, int Y);

    bool FMusOver = false;
    bool FToolFunktion = false;
    bool FAlleOppe = false;
    bool FTabStop = false;
    int FTabOrder = -1;
};

// ---------------------------------------------------------------------------------------------

class TXMus : public TXMusOver {
    Q_OBJECT
public:
    explicit TXMus(QWidget* parent = nullptr);

    bool MouseNede() const { return FMouseNede; }
    bool MouseOver() const { return FMouseOver; }
    bool KnabDown() const { return FKnabDown; }

    // The mouse handlers, in client coordinates.
    void MouseDown(Qt::MouseButton Button, int X, int Y);
    void MouseMove(int X, int Y);
    void MouseUp(Qt::MouseButton Button, int X, int Y);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool IndeI(int Nr, int X, int Y) const;

    bool FMouseNede = false;
    bool FMouseOver = false;
    bool FKnabDown = false;
};

// ---------------------------------------------------------------------------------------------

class TXKey : public TXMus {
    Q_OBJECT
public:
    explicit TXKey(QWidget* parent = nullptr);

    // The cell to move to from cell CNr for a navigation key (vkHome .. vkDown), -1 for none.
    int GetNr(int CNr, int KeyArt) const;
    // The key handler, with virtual key codes.
    void KeyDown(int Key);
    // Focus gained and lost.
    void DoEnter();
    void DoExit();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool ForkertFelt(int n) const;
    bool NoFelter() const;
    int FindNr() const;
};

// ---------------------------------------------------------------------------------------------

// The table control: header cells and value cells with table-like defaults.
class TSkema : public TXKey {
    Q_OBJECT
public:
    explicit TSkema(QWidget* parent = nullptr);
};

} // namespace toolkit::fieldgrid
