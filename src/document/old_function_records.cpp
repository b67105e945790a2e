/*
 * Copies one stored function record into a row object in cumulative steps: the fields common to
 * every older format come first, then a further group after each format check, so a newer format
 * gets further before the function returns.
 */
#include "document/old_function_records.h"

#include "formula/function_object.h"

void LadeFunktionAusAltemSpeicher(TFunktion &f, const TFunktionSpeicher &r, TLeseformat format)
{
    f.SetzeTbis(r.Tbis);
    f.SetzeTstep(r.Tstep);
    f.SetzeTvon(r.Tvon);
    f.SetzeXbis(r.Xbis);
    f.SetzeXvon(r.Xvon);
    f.SetzeGleichung(r.Gleichung);
    f.SetzeZustand(r.Zustand);
    f.SetzeFarbe(r.Farbe);
    f.SetzeStaerke(r.Staerke);
    f.SetzeFarbe2(r.Farbe2);
    f.SetzeTakut(r.Takut);
    f.SetzeModus(r.Modus);
    // The .kvd converter never writes checked, so the record may still hold an earlier value
    // there; the fixed true keeps it out of the row.
    f.SetzeChecked(format == TLeseformat::kvd ? true : r.checked);
    // The comparisons rely on TLeseformat listing the formats oldest first: k11 passes this check
    // and the next one, then returns at the third.
    if (format <= TLeseformat::kvf)
        return;
    f.SetzeColorHigh(r.ColorHigh);
    f.SetzeColorLow(r.ColorLow);
    f.SetzeColorMid(r.ColorMid);
    f.SetzeZweifarbenchecked(r.zweifarbenchecked);
    f.SetzeSGauge1value(r.SGauge1value);
    if (format <= TLeseformat::kvn)
        return;
    f.SetzeCheckBeschrift(r.checkBeschrift);
    f.SetzeBeschrift1(r.Beschrift1);
    f.SetzeBeschrift2(r.Beschrift2);
    if (format <= TLeseformat::k11)
        return;
    f.SetzeEditQualitaetFontColor(r.EditQualitaetFontColor);
    f.SetzeEditNaehFontColor(r.EditNaehFontColor);
    f.SetzeEditQualitaetText(r.EditQualitaetText);
    f.SetzeEditNaehText(r.EditNaehText);
    f.Setzefukkstr(r.fukkstr);
    f.SetzeTabset2tabindex(r.tabset2tabindex);
    f.SetzeTrackbarSplinePosition(r.TrackbarSplinePosition);
    f.SetzeStellItemIndex(r.StellItemIndex);
    f.SetzeDezimalItemIndex(r.DezimalItemIndex);
    f.Setzecheckbox1checked(r.checkbox1checked);
    f.Setzecheckbox2checked(r.checkbox2checked);
    f.Setzestellenchecked(r.stellenchecked);
    f.Setzedezimalechecked(r.dezimalechecked);
    f.SetzeSEdit1text(r.SEdit1text);
    f.SetzeSEdit2text(r.SEdit2text);
}
