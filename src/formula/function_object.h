// TFunktion: one function of the document: its equation text with the parsed term, its domain,
// the ranges of its family parameter and of ten further parameters, colours, line width, state
// text and the settings of the panels that belong to it. The rest of the program reaches a
// function's state only through these virtual accessors (Gib... reads, Setze... writes the field
// of the same name). Colours are 32-bit $00BBGGRR values; "Real" fields are doubles.
#pragma once

#include "formula/term_parser.h"

#include <QString>

#include <array>
#include <cstdint>

class TFunktion {
public:
    // Gives every field its default.
    TFunktion();
    virtual ~TFunktion() = default;

    virtual void SetzeFarbe(std::int32_t pFarbe) { Farbe = pFarbe; }
    virtual void SetzeCheckBeschrift(bool p) { checkBeschrift = p; }
    virtual void SetzeBeschrift1(const QString &p) { Beschrift1 = p; }
    virtual void SetzeBeschrift2(const QString &p) { Beschrift2 = p; }
    virtual bool GibCheckBeschrift() const { return checkBeschrift; }
    virtual QString GibBeschrift1() const { return Beschrift1; }
    virtual QString GibBeschrift2() const { return Beschrift2; }

    // Texts of the logistic fit.
    virtual QString GibxWP() const { return xWP; }
    virtual QString GibyWP() const { return yWP; }
    virtual QString Giby0_logText() const { return y0_LogText; }
    virtual QString Gibk_logText() const { return k_LogText; }
    virtual QString GibS_logText() const { return S_logtext; }
    virtual QString GibSber_logText() const { return Sber_logtext; }
    virtual void SetzexWP(const QString &p) { xWP = p; }
    virtual void SetzeyWP(const QString &p) { yWP = p; }
    virtual void Setzey0_logText(const QString &p) { y0_LogText = p; }
    virtual void Setzek_logText(const QString &p) { k_LogText = p; }
    virtual void SetzeSber_logText(const QString &p) { Sber_logtext = p; }
    virtual void SetzeS_logText(const QString &p) { S_logtext = p; }

    // Settings of the regression and approximation panels.
    virtual QString GibEditQualitaetText() const { return EditQualitaetText; }
    virtual QString GibEditNaehText() const { return EditNaehText; }
    virtual std::int32_t GibEditQualitaetFontColor() const { return EditQualitaetFontColor; }
    virtual std::int32_t GibEditNaehFontColor() const { return EditNaehFontColor; }
    virtual QString Gibfukkstr() const { return fukkstr; }
    virtual int GibTabset2tabindex() const { return Tabset2tabindex; }
    virtual int GibTabsetVtabindex() const { return TabsetVtabindex; }
    virtual int GibTrackbarSplinePosition() const { return TrackbarSplinePosition; }
    virtual int GibStellItemIndex() const { return StellItemIndex; }
    virtual int GibDezimalItemIndex() const { return DezimalItemIndex; }
    virtual bool Gibcheckbox1checked() const { return checkbox1checked; }
    virtual bool Gibcheckbox2checked() const { return checkbox2checked; }
    virtual bool Gibstellenchecked() const { return stellenchecked; }
    virtual bool Gibdezimalechecked() const { return dezimalechecked; }
    virtual QString GibSEdit1text() const { return SEdit1text; }
    virtual QString GibSEdit2text() const { return SEdit2text; }
    virtual void SetzeEditQualitaetFontColor(std::int32_t p) { EditQualitaetFontColor = p; }
    virtual void SetzeEditNaehFontColor(std::int32_t p) { EditNaehFontColor = p; }
    virtual void SetzeEditQualitaetText(const QString &p) { EditQualitaetText = p; }
    virtual void SetzeEditNaehText(const QString &p) { EditNaehText = p; }
    virtual void Setzefukkstr(const QString &p) { fukkstr = p; }
    virtual void SetzeTabset2tabindex(int p) { Tabset2tabindex = p; }
    virtual void SetzeTabsetVtabindex(int p) { TabsetVtabindex = p; }
    virtual void SetzeTrackbarSplinePosition(int p) { TrackbarSplinePosition = p; }
    virtual void SetzeStellItemIndex(int p) { StellItemIndex = p; }
    virtual void SetzeDezimalItemIndex(int p) { DezimalItemIndex = p; }
    virtual void Setzecheckbox1checked(bool p) { checkbox1checked = p; }
    virtual void Setzecheckbox2checked(bool p) { checkbox2checked = p; }
    virtual void Setzestellenchecked(bool p) { stellenchecked = p; }
    virtual void Setzedezimalechecked(bool p) { dezimalechecked = p; }
    virtual void SetzeSEdit1text(const QString &p) { SEdit1text = p; }
    virtual void SetzeSEdit2text(const QString &p) { SEdit2text = p; }

    // The 3-colour height gradient of surfaces.
    virtual void SetzeColorHigh(std::int32_t p) { ColorHigh = p; }
    virtual void SetzeColorLow(std::int32_t p) { ColorLow = p; }
    virtual void SetzeColorMid(std::int32_t p) { ColorMid = p; }
    virtual void SetzeZweifarbenchecked(bool p) { Zweifarbenchecked = p; }
    virtual void SetzeSGauge1value(double p) { SGauge1value = p; }
    virtual std::int32_t GibColorHigh() const { return ColorHigh; }
    virtual std::int32_t GibColorLow() const { return ColorLow; }
    virtual std::int32_t GibColorMid() const { return ColorMid; }
    virtual bool GibZweifarbenchecked() const { return Zweifarbenchecked; }
    virtual double GibSGauge1value() const { return SGauge1value; }

    virtual void SetzeFarbe2(std::int32_t p) { Farbe2 = p; }

    // Stores the equation text as typed and parses it; "f(x)=" and "f(x,t)=" are stored with
    // blanks around "=". GleichungOK, FehlerOrt and Unstetig tell the outcome.
    virtual void SetzeGleichung(const QString &pGleichung);

    virtual void SetzeModus(int p) { Modus = p; }
    virtual void SetzeStaerke(int p) { Staerke = p; }
    virtual void SetzeTakut(double p) { Takut = p; }
    virtual void SetzeTbis(double p) { Tbis = p; }
    virtual void SetzeTstep(double p) { Tstep = p; }
    virtual void SetzeTvon(double p) { Tvon = p; }

    // Evaluates the equation for the eleven variable values (head order). Afterwards
    // GibErgebnisDefiniert and GibErgebnis tell the result; an equation that did not parse
    // gives 0, not defined.
    virtual void SetzeWertDerVariablen(const FELD &pWerte);

    virtual void SetzeXbis(double p) { Xbis = p; }
    virtual void SetzeXvon(double p) { Xvon = p; }
    virtual void SetzeZustand(const QString &p) { Zustand = p; }
    virtual void SetzeChecked(bool p) { checked = p; }

    // Sets the regression and approximation panel fields back to their defaults.
    virtual void resetnaeh();

    virtual long double GibErgebnis() const { return Ergebnis; }
    virtual bool GibErgebnisDefiniert() const { return ErgebnisDefiniert; }
    virtual void SetzeErgebnisDefiniert(bool p) { ErgebnisDefiniert = p; }
    virtual std::int32_t GibFarbe() const { return Farbe; }
    virtual std::int32_t GibFarbe2() const { return Farbe2; }
    virtual int GibFehlerOrt() const { return FehlerOrt; }
    virtual QString GibGleichung() const { return Gleichung; }

    // Read the head of the typed equation text (see the .cpp for the exact rules): the variable
    // ("x"), the family parameter ("t"), the i-th parameter name, the function ("f(x)").
    virtual QString GibVariable() const;
    virtual QString GibParameter() const;
    virtual QString GibParameterV(int i) const;
    virtual QString GibFunktion() const;

    virtual bool GibGleichungOK() const { return GleichungOK; }
    virtual bool GibChecked() const { return checked; }
    virtual int GibModus() const { return Modus; }
    virtual bool GibSignumVonNull() const { return SignumVonNull; }
    virtual int GibStaerke() const { return Staerke; }
    virtual double GibTakut() const { return Takut; }
    virtual double GibTbis() const { return Tbis; }
    virtual double GibTstep() const { return Tstep; }
    virtual double GibTvon() const { return Tvon; }
    virtual bool GibUnstetig() const { return Unstetig; }
    virtual double GibXbis() const { return Xbis; }
    virtual double GibXvon() const { return Xvon; }
    virtual QString GibZustand() const { return Zustand; }

    // Ranges of the ten further parameters: value first, parameter index 1..10 second
    // (the index is not checked beyond staying inside the arrays).
    virtual void SetzeVvon(double pVvon, int i) { Vvon[Index(i)] = pVvon; }
    virtual double GibVvon(int i) const { return Vvon[Index(i)]; }
    virtual void SetzeVbis(double pVbis, int i) { Vbis[Index(i)] = pVbis; }
    virtual double GibVbis(int i) const { return Vbis[Index(i)]; }
    virtual void SetzeVakut(double pVakut, int i) { Vakut[Index(i)] = pVakut; }
    virtual double GibVakut(int i) const { return Vakut[Index(i)]; }
    virtual void SetzeVstep(double pVstep, int i) { Vstep[Index(i)] = pVstep; }
    virtual double GibVstep(int i) const { return Vstep[Index(i)]; }

    // The parsed equation (read-only), for callers that evaluate it directly.
    const FUNKTIONRec &GibF() const { return F; }

private:
    static std::size_t Index(int i) { return std::size_t(i < 1 ? 0 : i > 10 ? 9 : i - 1); }

    bool ErgebnisDefiniert = false;
    bool GleichungOK = false;
    bool SignumVonNull = false;
    bool Unstetig = false;
    long double Ergebnis = 0;
    FUNKTIONRec F;
    int FehlerOrt = 0;
    int Modus = 0;
    int Staerke = 1;
    double Takut = 0;
    double Tbis = 5.0;
    double Tstep = 1.0;
    double Tvon = 1.0;
    std::array<double, 10> Vvon;
    std::array<double, 10> Vbis;
    std::array<double, 10> Vstep;
    std::array<double, 10> Vakut;
    double Xbis = 20.0;
    double Xvon = -20.0;
    QString Gleichung = QStringLiteral("f(x) = ");
    QString Zustand = QStringLiteral(" Funktion ");
    std::int32_t Farbe = 0;
    std::int32_t Farbe2 = 0;
    bool checked = true;
    std::int32_t ColorHigh = 0x00FFFF;
    std::int32_t ColorLow = 0xFF00FF;
    std::int32_t ColorMid = 0xFFFF00;
    bool Zweifarbenchecked = true;
    double SGauge1value = 0;
    bool checkBeschrift = true;
    QString Beschrift1;
    QString Beschrift2;
    std::int32_t EditQualitaetFontColor = 0;
    std::int32_t EditNaehFontColor = 0;
    QString EditQualitaetText;
    QString EditNaehText;
    QString fukkstr;
    int Tabset2tabindex = 0;
    int TabsetVtabindex = 0;
    int TrackbarSplinePosition = 0;
    int StellItemIndex = 0;
    int DezimalItemIndex = 0;
    bool checkbox1checked = true;
    bool checkbox2checked = true;
    bool stellenchecked = true;
    bool dezimalechecked = false;
    QString SEdit1text;
    QString SEdit2text;
    QString xWP;
    QString yWP;
    QString y0_LogText;
    QString k_LogText;
    QString S_logtext;
    QString Sber_logtext;
};
