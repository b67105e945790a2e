/*
 * Copies the state of a function field by field between the live TFunktion object and its stored
 * record, in both directions. Saving reads through the getters and can stop before the fields of
 * the fit and logistic texts; loading goes through the setters and can leave out the current t
 * value and the mode. The two field lists mirror each other, so a new stored field needs a line in
 * both functions, or it is lost on one of the two ways.
 */
#include "document/function_records.h"

#include "formula/function_object.h"

void SchreibeFunktionInSpeicher(const TFunktion &f, TFunktionSpeicher &r, bool mitNaeherung)
{
    r.Tbis = f.GibTbis();
    r.Tstep = f.GibTstep();
    r.Tvon = f.GibTvon();
    r.Takut = f.GibTakut();
    // The parameters are numbered from 1 in the record and in the object alike, so the index needs
    // no shift.
    for (int i = 1; i <= 10; ++i) {
        r.Vvon[i] = f.GibVvon(i);
        r.Vbis[i] = f.GibVbis(i);
        r.Vstep[i] = f.GibVstep(i);
        r.Vakut[i] = f.GibVakut(i);
    }
    r.Modus = f.GibModus();
    r.Farbe2 = f.GibFarbe2();
    r.Xbis = f.GibXbis();
    r.Xvon = f.GibXvon();
    r.Gleichung = f.GibGleichung();
    r.Zustand = f.GibZustand();
    r.Farbe = f.GibFarbe();
    r.Staerke = f.GibStaerke();
    r.checked = f.GibChecked();
    r.ColorHigh = f.GibColorHigh();
    r.ColorLow = f.GibColorLow();
    r.ColorMid = f.GibColorMid();
    r.zweifarbenchecked = f.GibZweifarbenchecked();
    r.SGauge1value = f.GibSGauge1value();
    r.checkBeschrift = f.GibCheckBeschrift();
    r.Beschrift1 = f.GibBeschrift1();
    r.Beschrift2 = f.GibBeschrift2();
    // Everything below is optional on saving but not on loading: after a call that returns here,
    // LadeFunktionAusSpeicher hands the object whatever older values the record still holds in
    // these fields.
    if (!mitNaeherung)
        return;
    r.EditQualitaetText = f.GibEditQualitaetText();
    r.EditNaehText = f.GibEditNaehText();
    r.EditQualitaetFontColor = f.GibEditQualitaetFontColor();
    r.EditNaehFontColor = f.GibEditNaehFontColor();
    r.fukkstr = f.Gibfukkstr();
    r.tabset2tabindex = f.GibTabset2tabindex();
    r.tabsetVtabindex = f.GibTabsetVtabindex();
    r.TrackbarSplinePosition = f.GibTrackbarSplinePosition();
    r.StellItemIndex = f.GibStellItemIndex();
    r.DezimalItemIndex = f.GibDezimalItemIndex();
    r.checkbox1checked = f.Gibcheckbox1checked();
    r.checkbox2checked = f.Gibcheckbox2checked();
    r.stellenchecked = f.Gibstellenchecked();
    r.dezimalechecked = f.Gibdezimalechecked();
    r.SEdit1text = f.GibSEdit1text();
    r.SEdit2text = f.GibSEdit2text();
    r.xWP = f.GibxWP();
    r.yWP = f.GibyWP();
    r.y0_LogText = f.Giby0_logText();
    r.k_LogText = f.Gibk_logText();
    r.S_logtext = f.GibS_logText();
    r.Sber_logtext = f.GibSber_logText();
}

void LadeFunktionAusSpeicher(TFunktion &f, TFunktionSpeicher &r, bool mitTakutModus,
                             TParameterLaden parameter)
{
    f.SetzeTbis(r.Tbis);
    f.SetzeTstep(r.Tstep);
    f.SetzeTvon(r.Tvon);
    for (int i = 1; i <= 10; ++i) {
        // The direction is chosen for the parameters alone; the other fields go from record to
        // object in both cases.
        if (parameter == TParameterLaden::Setzen) {
            f.SetzeVvon(r.Vvon[i], i);
            f.SetzeVbis(r.Vbis[i], i);
            f.SetzeVstep(r.Vstep[i], i);
            f.SetzeVakut(r.Vakut[i], i);
        } else {
            // Here the record is the target, which is why `r` is not const. Afterwards record and
            // object agree on range, step and current value of each parameter, and the values
            // stored before are overwritten.
            r.Vvon[i] = f.GibVvon(i);
            r.Vbis[i] = f.GibVbis(i);
            r.Vstep[i] = f.GibVstep(i);
            r.Vakut[i] = f.GibVakut(i);
        }
    }
    f.SetzeXbis(r.Xbis);
    f.SetzeXvon(r.Xvon);
    f.SetzeGleichung(r.Gleichung);
    f.SetzeZustand(r.Zustand);
    f.SetzeFarbe(r.Farbe);
    f.SetzeStaerke(r.Staerke);
    f.SetzeChecked(r.checked);
    f.SetzeFarbe2(r.Farbe2);
    // When this is false the object keeps its own t value and mode, although the t range and step
    // above have already been replaced by those of the record.
    if (mitTakutModus) {
        f.SetzeTakut(r.Takut);
        f.SetzeModus(r.Modus);
    }
    f.SetzeColorHigh(r.ColorHigh);
    f.SetzeColorLow(r.ColorLow);
    f.SetzeColorMid(r.ColorMid);
    f.SetzeZweifarbenchecked(r.zweifarbenchecked);
    f.SetzeSGauge1value(r.SGauge1value);
    f.SetzeCheckBeschrift(r.checkBeschrift);
    f.SetzeBeschrift1(r.Beschrift1);
    f.SetzeBeschrift2(r.Beschrift2);
    // These fields are loaded without a condition, so the record must hold usable texts and
    // colours even for a function without a fit; SetzeZurueckGuetetexte and
    // SetzeZurueckLogistiktexte supply neutral ones for part of them.
    f.SetzeEditQualitaetFontColor(r.EditQualitaetFontColor);
    f.SetzeEditNaehFontColor(r.EditNaehFontColor);
    f.SetzeEditQualitaetText(r.EditQualitaetText);
    f.SetzeEditNaehText(r.EditNaehText);
    f.Setzefukkstr(r.fukkstr);
    f.SetzeTabset2tabindex(r.tabset2tabindex);
    f.SetzeTabsetVtabindex(r.tabsetVtabindex);
    f.SetzeTrackbarSplinePosition(r.TrackbarSplinePosition);
    f.SetzeStellItemIndex(r.StellItemIndex);
    f.SetzeDezimalItemIndex(r.DezimalItemIndex);
    f.Setzecheckbox1checked(r.checkbox1checked);
    f.Setzecheckbox2checked(r.checkbox2checked);
    f.Setzestellenchecked(r.stellenchecked);
    f.Setzedezimalechecked(r.dezimalechecked);
    f.SetzeSEdit1text(r.SEdit1text);
    f.SetzeSEdit2text(r.SEdit2text);
    f.SetzexWP(r.xWP);
    f.SetzeyWP(r.yWP);
    f.Setzey0_logText(r.y0_LogText);
    f.Setzek_logText(r.k_LogText);
    f.SetzeSber_logText(r.Sber_logtext);
    f.SetzeS_logText(r.S_logtext);
}
