#include "formula/term_parser.h"

#include "formula/math_constants.h"
#include "formula/term_evaluator.h"

#include <algorithm>
#include <cmath>

namespace {

// Characters that may start and continue a name (α stands three times in the list).
const QString &Buchstaben()
{
    static const QString letters = QStringLiteral(
        u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZöÖäÄüÜßπΠê∆"
        u"АаБбВвГгДдЕеЁёЖжЗзИиЙйКкЛлМмНнОоПпРрСсТтУуФфХхЦцЧчШшЩщЫыЭэЮюЯяЬь"
        u"αααβδεζηθΘλμνξρςστυφχψωΩΦγΓ_'₀₁₂₃₄₅₆₇₈₉");
    return letters;
}

struct Funktionsname {
    const char16_t *name; // upper case
    int nummer;
    bool unstetig;
};

// The built-in functions by their upper-case names.
constexpr Funktionsname kFunktionen[] = {
    {u"ABS", F_ABS, true},           {u"ABSOLUT", F_ABS, true},     {u"BETRAG", F_ABS, true},
    {u"SQR", F_SQR, false},          {u"SQUARE", F_SQR, false},     {u"КВАДРАТ", F_SQR, false},
    {u"QUADRAT", F_SQR, false},      {u"ROUND", F_ROUND, true},     {u"RUNDE", F_ROUND, true},
    {u"TRUNC", F_TRUNC, true},       {u"INT", F_TRUNC, true},       {u"SQRT", F_SQRT, false},
    {u"WURZEL", F_SQRT, false},      {u"SQUAREROOT", F_SQRT, false}, {u"КОРЕНЬ", F_SQRT, false},
    {u"SIN", F_SIN, false},          {u"COS", F_COS, false},        {u"ATAN", F_ATAN, false},
    {u"ARCTAN", F_ATAN, false},      {u"EXP", F_EXP, false},        {u"LN", F_LN, false},
    {u"LOG", F_LOG, false},          {u"TAN", F_TAN, false},        {u"ASIN", F_ASIN, false},
    {u"ARCSIN", F_ASIN, false},      {u"COT", F_COT, false},        {u"SINH", F_SINH, false},
    {u"COSH", F_COSH, false},        {u"ARSINH", F_ARSINH, false},  {u"ARCOSH", F_ARCOSH, false},
    {u"ARTANH", F_ARTANH, false},    {u"ARCOTH", F_ARCOTH, false},  {u"TANH", F_TANH, false},
    {u"COTH", F_COTH, false},        {u"ACOS", F_ACOS, false},      {u"ARCCOS", F_ACOS, false},
    {u"ACOT", F_ACOT, false},        {u"ARCCOT", F_ACOT, false},    {u"GAUSS", F_GAUSS, true},
    {u"FLOOR", F_GAUSS, true},       {u"SIGN", F_SIGN, true},       {u"SIGNUM", F_SIGN, true},
    {u"HS", F_HS, true},             {u"HEAVISIDE", F_HS, true},    {u"CEIL", F_CEIL, true},
    {u"FAK", F_FAK, true},           {u"FAC", F_FAK, true},
    {u"SPLINE_DATA", F_SPLINE_DATA, true}, {u"SPLINE_DATB", F_SPLINE_DATB, true},
    {u"SPLINE_DATC", F_SPLINE_DATC, true}, {u"SPLINE_DATD", F_SPLINE_DATD, true},
    {u"ERF", F_ERF, true},           {u"GAMMA", F_GAMMA, true},     {u"Γ", F_GAMMA, true},
};

bool IstZiffer(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// One run of the recursive-descent parser over a working copy of the text. Each reader
// consumes from the front (the position `pos`) and clears `ok` when it fails.
class Analyse {
public:
    Analyse(FUNKTIONRec &f, const QString &text) : F(f), W(text + QLatin1Char('$'))
    {
        // Room for the whole tree at once, so a long term is not copied again and again as its
        // tree grows, and no more, so it is not copied into a smaller store at the end either.
        knoten.reserve(Knotenhoechstzahl(W));
    }

    // At most as many nodes as a text that parses gives: every node takes an operator
    // character of its own (an operation or a sign) or a run of characters between operators
    // and brackets (a name, a number; a function's argument is a bracket, so its name is a
    // run of its own). A text that does not parse may take more; the store then grows.
    static std::size_t Knotenhoechstzahl(const QString &text)
    {
        std::size_t anzahl = 1;
        bool imLauf = false;
        for (const QChar c : text) {
            const bool operatorzeichen = SummenOperator(c) || ProduktOperator(c) || PotenzOperator(c);
            const bool klammer = c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('[')
                                 || c == QLatin1Char(']');
            const bool lauf = !operatorzeichen && !klammer;
            anzahl += operatorzeichen || (lauf && !imLauf);
            imLauf = lauf;
        }
        return anzahl;
    }

    FUNKTIONRec &F;
    QString W;          // the working text with the end mark "$"
    qsizetype pos = 0;  // start of what is left of W
    bool ok = true;
    bool unstetig = false;
    bool memoGesetzt = false;
    qsizetype memoPos = 0;
    int tiefe = 0;      // brackets open at pos
    // From here to the end W holds no comma any more (decimal commas become points as the
    // parser reaches them). pos never moves back before a successful read, so each
    // character is rewritten once and the parse stays linear in the length of the text.
    qsizetype kommafreiAb = W.size();
    std::vector<KNOTEN> knoten; // the nodes of the new tree

    QChar Zeichen(qsizetype offset = 0) const
    {
        const qsizetype i = pos + offset;
        return i < W.size() ? W[i] : QChar();
    }

    ZEIGER Neu(const KNOTEN &k)
    {
        knoten.push_back(k);
        return ZEIGER(knoten.size() - 1);
    }

    ZEIGER Fehler()
    {
        ok = false;
        return KEIN_KNOTEN;
    }

    bool NAMELESEN(QString &name)
    {
        if (!IstBuchstabe(Zeichen()))
            return ok = false;
        const qsizetype start = pos;
        while (IstBuchstabe(Zeichen()) || IstZiffer(Zeichen()))
            ++pos;
        name = W.mid(start, pos - start);
        return true;
    }

    int VARIABLENNUMMER(const QString &name) const
    {
        const QString kurz = name.left(3);
        for (int i = 0; i < F.VANZAHL; ++i)
            if (F.VFELD[std::size_t(i)] == kurz)
                return i + 1;
        return 0;
    }

    bool KOPF()
    {
        QString name;
        if (!NAMELESEN(name))
            return false;
        name = name.left(6);
        if (FUNKTIONSNUMMER(name, unstetig) != 0)
            return ok = false;
        F.NAME = name;
        if (Zeichen() != QLatin1Char('('))
            return ok = false;
        ++pos;
        int anzahl = 0;
        for (;;) {
            QString variable;
            if (!NAMELESEN(variable))
                return false;
            variable = variable.left(3);
            if (FUNKTIONSNUMMER(variable, unstetig) != 0)
                return ok = false;
            if (anzahl == 11)
                return ok = false;
            F.VFELD[std::size_t(anzahl++)] = variable;
            if (Zeichen() != QLatin1Char(','))
                break;
            ++pos;
        }
        F.VANZAHL = anzahl;
        for (int i = 0; i < anzahl; ++i)
            for (int j = i + 1; j < anzahl; ++j)
                if (F.VFELD[std::size_t(i)] == F.VFELD[std::size_t(j)])
                    return ok = false;
        if (Zeichen() != QLatin1Char(')'))
            return ok = false;
        ++pos;
        if (Zeichen() != QLatin1Char('='))
            return ok = false;
        ++pos;
        return true;
    }

    ZEIGER Operation(int opnr, ZEIGER links, ZEIGER rechts)
    {
        KNOTEN k;
        k.ART = OPERATION;
        k.OPNR = opnr;
        k.OP1 = links;
        k.OP2 = rechts;
        return Neu(k);
    }

    ZEIGER Funktion(int fktnr, ZEIGER argument)
    {
        KNOTEN k;
        k.ART = ST_FUNKTION;
        k.FKTNR = fktnr;
        k.ARG = argument;
        return Neu(k);
    }

    ZEIGER AUSDRUCK()
    {
        for (qsizetype i = pos; i < kommafreiAb; ++i)
            if (W[i] == QLatin1Char(','))
                W[i] = QLatin1Char('.');
        kommafreiAb = std::min(kommafreiAb, pos);
        ZEIGER baum;
        if (Zeichen() == QLatin1Char('-')) {
            ++pos;
            const ZEIGER term = TERM();
            if (!ok)
                return KEIN_KNOTEN;
            baum = Funktion(F_MINUS, term);
        } else {
            if (Zeichen() == QLatin1Char('+'))
                ++pos;
            baum = TERM();
            if (!ok)
                return KEIN_KNOTEN;
        }
        return LinksKette(baum, &SummenOperator, &Analyse::TERM);
    }

    static int SummenOperator(QChar c)
    {
        return c == QLatin1Char('+') ? OP_PLUS : c == QLatin1Char('-') ? OP_MINUS : 0;
    }

    static int ProduktOperator(QChar c)
    {
        if (c == QLatin1Char('*') || c == QChar(0x00B7) || c == QChar(0x00D7) || c == QChar(0x2219))
            return OP_MAL;
        return c == QLatin1Char('/') || c == QLatin1Char(':') ? OP_DURCH : 0;
    }

    static int PotenzOperator(QChar c)
    {
        return c == QLatin1Char('^') ? OP_HOCH : 0;
    }

    // A left-associative chain: while the next character is an operator of the level
    // (`operatorVon` gives its number, 0 for none), consume it, read the next operand with
    // `operand` and make the tree so far the left operand.
    ZEIGER LinksKette(ZEIGER baum, int (*operatorVon)(QChar), ZEIGER (Analyse::*operand)())
    {
        while (const int opnr = operatorVon(Zeichen())) {
            ++pos;
            const ZEIGER rechts = (this->*operand)();
            if (!ok)
                return KEIN_KNOTEN;
            baum = Operation(opnr, baum, rechts);
        }
        return baum;
    }

    ZEIGER TERM()
    {
        const ZEIGER baum = POTENZ();
        if (!ok)
            return KEIN_KNOTEN;
        return LinksKette(baum, &ProduktOperator, &Analyse::POTENZ);
    }

    // The exponent is a FAKTOR, so 2^-1 is an error and 2^3^2 is (2^3)^2.
    ZEIGER POTENZ()
    {
        const ZEIGER baum = FAKTOR();
        if (!ok)
            return KEIN_KNOTEN;
        return LinksKette(baum, &PotenzOperator, &Analyse::FAKTOR);
    }

    bool IstVariableE() const
    {
        for (int i = 0; i < F.VANZAHL; ++i)
            if (F.VFELD[std::size_t(i)] == QLatin1String("e"))
                return true;
        return false;
    }

    ZEIGER FAKTOR()
    {
        const QChar c = Zeichen();
        const QChar n = Zeichen(1);
        if (IstZiffer(c))
            return ZAHL();
        if (((c == QLatin1Char('p') || c == QLatin1Char('P')) && n == QLatin1Char('i')) || c == QChar(0x03C0)
            || c == QChar(0x03A0))
            return ZAHL();
        if (c == QLatin1Char('e')) {
            const bool alsName = n == QLatin1Char('r') || n == QLatin1Char('R') || n == QLatin1Char('x')
                || n == QLatin1Char('X') || IstVariableE();
            if (!alsName)
                return ZAHL();
        }
        if (IstBuchstabe(c)) {
            const qsizetype start = pos;
            QString name;
            NAMELESEN(name);
            if (const int varnr = VARIABLENNUMMER(name)) {
                KNOTEN k;
                k.ART = VARIABLE;
                k.VARNR = varnr;
                std::copy_n(name.utf16(), std::min<qsizetype>(name.size(), 3), k.VARNAME.begin());
                return Neu(k);
            }
            // The argument can only be a bracket (a letter or digit would continue the name),
            // so counting brackets bounds the nesting of functions too.
            if (const int fktnr = FUNKTIONSNUMMER(name, unstetig)) {
                const ZEIGER argument = FAKTOR();
                if (ok)
                    return Funktion(fktnr, argument);
            }
            pos = start; // put the name back
            return Fehler();
        }
        if (c == QLatin1Char('(') || c == QLatin1Char('[')) {
            if (tiefe == kMaxTermTiefe)
                return Fehler(); // nested too deeply: the error stands at this bracket
            ++pos;
            ++tiefe;
            const ZEIGER inhalt = AUSDRUCK();
            --tiefe;
            if (!ok) {
                if (!memoGesetzt) {
                    memoGesetzt = true;
                    memoPos = pos;
                }
                return KEIN_KNOTEN;
            }
            if (Zeichen() != QLatin1Char(')') && Zeichen() != QLatin1Char(']'))
                return Fehler();
            ++pos;
            return inhalt;
        }
        return Fehler();
    }

    ZEIGER Konstante(long double wert)
    {
        KNOTEN k;
        k.ART = KONSTANTE;
        k.KWERT = wert;
        return Neu(k);
    }

    ZEIGER ZAHL()
    {
        const QChar c = Zeichen();
        if (c == QLatin1Char('p') || c == QLatin1Char('P')) {
            pos += 2;
            return Konstante(kPi);
        }
        if (c == QChar(0x03C0) || c == QChar(0x03A0)) {
            ++pos;
            return Konstante(kPi);
        }
        if (c == QLatin1Char('e')) {
            ++pos;
            return Konstante(kE);
        }
        long double wert = 0;
        while (IstZiffer(Zeichen()))
            wert = wert * 10 + (Zeichen().unicode() - '0'), ++pos;
        if (Zeichen() == QLatin1Char('.')) {
            ++pos;
            int stellen = 0;
            while (IstZiffer(Zeichen())) {
                wert = wert * 10 + (Zeichen().unicode() - '0');
                ++stellen;
                ++pos;
            }
            for (int i = 0; i < stellen; ++i)
                wert /= 10;
        }
        if (!std::isfinite(wert))
            return Fehler(); // more digits than the extended range holds
        if (Zeichen() != QLatin1Char('E'))
            return Konstante(wert);
        ++pos;
        bool negativ = false;
        if (Zeichen() == QLatin1Char('+') || Zeichen() == QLatin1Char('-')) {
            negativ = Zeichen() == QLatin1Char('-');
            ++pos;
        }
        if (!IstZiffer(Zeichen()))
            return Fehler();
        long exponent = 0;
        while (IstZiffer(Zeichen())) {
            if (exponent < 100000) // beyond this the range check fails anyway
                exponent = exponent * 10 + (Zeichen().unicode() - '0');
            ++pos;
        }
        if (negativ)
            exponent = -exponent;
        if (wert == 0) {
            exponent = 0;
        } else {
            while (wert <= 1) {
                wert *= 10;
                --exponent;
            }
            while (wert >= 10) {
                wert /= 10;
                ++exponent;
            }
        }
        if (exponent <= -37 || exponent >= 37)
            return Fehler();
        long double zehnerpotenz = 1;
        for (long i = 0; i < std::labs(exponent); ++i)
            zehnerpotenz *= 10;
        return Konstante(exponent >= 0 ? wert * zehnerpotenz : wert / zehnerpotenz);
    }
};

} // namespace

bool IstBuchstabe(QChar c)
{
    return !c.isNull() && Buchstaben().contains(c);
}

int FUNKTIONSNUMMER(const QString &name, bool &unstetig)
{
    QString gross = name;
    for (QChar &c : gross)
        c = c.toUpper();
    for (const Funktionsname &f : kFunktionen) {
        if (gross == QStringView(f.name)) {
            if (f.unstetig)
                unstetig = true;
            return f.nummer;
        }
    }
    return 0;
}

void ANALYSE(FUNKTIONRec &F, const QString &S, int &FehlerOrt, bool &Unstetig, bool &OK)
{
    QString referenz = S;
    referenz.remove(QLatin1Char(' '));
    F.GLEICH = referenz;

    Analyse a(F, referenz);
    FehlerOrt = 0;
    OK = true;
    if (a.KOPF()) {
        const ZEIGER baum = a.AUSDRUCK();
        if (a.ok) {
            if (a.knoten.capacity() > 2 * a.knoten.size() + 64)
                a.knoten.shrink_to_fit();
            F.Knoten = std::move(a.knoten);
            F.BAUM = baum;
            UebersetzeTerm(F);
            a.ok = a.pos == a.W.size() - 1; // only the end mark may be left
        }
    }
    OK = a.ok;
    Unstetig = a.unstetig;
    if (!OK) {
        const qsizetype rest = a.memoGesetzt ? a.memoPos : a.pos;
        FehlerOrt = int(rest) + 1;
    }
}
