/*
 * Gives the picture library its look and behaviour in one call. The frame, field and bitmap styles
 * are filled in first and then handed to the panel by address, which is why the caller owns them
 * and must destroy the panel before them. No grid, folder or event handler is set here; the caller
 * adds those afterwards.
 */
#include "authoring/personbib.h"

namespace authoring {

void DescribeBibPan(TBibStil& stil, toolkit::framed::TBibPan& pan)
{
    toolkit::framed::TRammeGrundX& BibR = stil.BibR;
    BibR.SetArt(toolkit::framed::rtUd);
    BibR.SetBredde(3);
    BibR.SetBreddeDybde(1);
    BibR.SetFarveOmrids(platform::clWhite);
    BibR.SetFocusRamme(true);
    BibR.SetAfstandV(2);
    BibR.SetAfstandH(18);
    BibR.SetAfstandO(2);
    BibR.SetAfstandN(2);
    BibR.SetTilpasAlign(true);

    toolkit::framed::TRammeFeltX& BibRF = stil.BibRF;
    BibRF.SetFarveRamme(platform::clBtnFace);
    BibRF.SetFarveOmrids(platform::clBlack);
    BibRF.SetFarveUaktiv(platform::clGreen);
    BibRF.SetFarveOver(platform::clBlue);
    BibRF.SetFarveAktiv(platform::clYellow);
    BibRF.SetMedFeltFarve(false);
    BibRF.SetAfstandLodret(4);
    BibRF.SetAfstandVandret(4);
    BibRF.SetMargen(2);
    BibRF.SetReaktionNede(toolkit::framed::rtIngen);
    BibRF.SetReaktionOver(toolkit::framed::rtIngen);
    BibRF.SetTilpasAlign(true);

    toolkit::framed::TBitmapX& BibBitmap = stil.BibBitmap;
    // The bitmap style points at the picture list beside it in the same struct, so the two share
    // one lifetime.
    BibBitmap.SetBitmapListe(&stil.BibList);
    BibBitmap.SetBitType(toolkit::framed::btUnikSimpel);
    BibBitmap.SetAktivLodret(0);
    BibBitmap.SetAktivVandret(0);
    BibBitmap.SetAktivVL(false);
    BibBitmap.SetGennemsigtig(true);
    BibBitmap.SetScale(true);
    BibBitmap.SetCentrer(true);

    // Only the size is set, so an owner can place the panel before or after this call.
    pan.resize(kBibBredde, kBibHojde);
    pan.SetRammeYdre(&BibR);
    pan.SetRammeFelt(&BibRF);
    pan.SetBitmapFelt(&BibBitmap);
    pan.SetIndreMargen(4);
    pan.SetFeltFarve(platform::clWhite);
    pan.SetCursorOver(Qt::PointingHandCursor);
    pan.SetNoOverFocus(true);
    pan.SetNoMouse(false);
    pan.SetFocusInOut(false);
    pan.SetAlleOppe(true);
    pan.SetRulRundt(false);
    pan.SetFlatSelect(true);
    pan.SetTimerAuto(false);
    // A person folder with more portraits than the 18 fields is paged with the mouse too.
    pan.SetRulleBar(true);
}

} // namespace authoring
