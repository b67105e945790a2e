#include "formula/complex_parser.h"

#include "platform/core/number_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>

namespace {

// Deeper nesting (brackets, operator chains) than this leaves an empty place, so a hostile
// formula text cannot exhaust the stack.
constexpr int MaxTiefe = 500;

struct Funktionsname {
    const char *name;
    PCUFunc funktion;
};

// Function names in the order they are tried; a longer name that starts like a shorter one
// comes first.
constexpr Funktionsname Funktionen[] = {
    {"ln", CLn},       {"re", CRe},       {"im", CIm},         {"sqrt", CSqrt},
    {"conj", CConj},   {"sqr", CSqr},     {"sinh", CSinh},     {"sin", CSin},
    {"cosh", CCosh},   {"cos", CCos},     {"tanh", CTanh},     {"tan", CTan},
    {"cotanh", CCotanh}, {"cotan", CCotan}, {"abs", CAbs},     {"exp", CExp},
};

struct Operator {
    QChar zeichen;
    PCFunc funktion;
};

// Operators from the weakest binding to the strongest.
constexpr Operator Operatoren[] = {
    {QLatin1Char('+'), CAdd}, {QLatin1Char('-'), CSub}, {QLatin1Char('*'), CMul},
    {QLatin1Char('/'), CDiv}, {QLatin1Char('^'), CPowOp},
};

// Removes blanks and control characters at both ends.
QStringView Beschneide(QStringView text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text.at(anfang).unicode() <= 0x20)
        ++anfang;
    while (ende > anfang && text.at(ende - 1).unicode() <= 0x20)
        --ende;
    return text.sliced(anfang, ende - anfang);
}

bool IstAsciiBuchstabe(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool IstZiffer(QChar c)
{
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// Writes "*" between ")" or a digit and a following "(" or letter: "2z" -> "2*z",
// ")(" -> ")*(". "z(" stays as it is. An inserted "*" never forms a new such pair, so one
// pass from the left finds all of them, and no part of the result holds such a pair: the
// formula is prepared once, and its parts are never prepared again.
QString FuegeMalEin(QStringView text)
{
    QString ergebnis;
    ergebnis.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        ergebnis.append(c);
        if (i + 1 < text.size() && (c == QLatin1Char(')') || IstZiffer(c))) {
            const QChar naechstes = text.at(i + 1);
            if (naechstes == QLatin1Char('(') || IstAsciiBuchstabe(naechstes))
                ergebnis.append(QLatin1Char('*'));
        }
    }
    return ergebnis;
}

// The weakest operator outside all brackets and its last position, scanning from the right
// once for all of them; nothing when there is none. The last "+" ends the scan: nothing binds
// weaker.
struct Teilung {
    const Operator *op = nullptr;
    qsizetype pos = -1;
};

// The scan below finds the operators by their place in the table.
static_assert(Operatoren[0].zeichen == u'+' && Operatoren[1].zeichen == u'-'
              && Operatoren[2].zeichen == u'*' && Operatoren[3].zeichen == u'/'
              && Operatoren[4].zeichen == u'^' && std::size(Operatoren) == 5);

Teilung SchwaechsterOperator(QStringView text)
{
    constexpr std::size_t n = std::size(Operatoren);
    qsizetype letzte[n];
    std::fill(std::begin(letzte), std::end(letzte), qsizetype(-1));
    const char16_t *const zeichen = text.utf16();
    int ebene = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        std::size_t k;
        switch (zeichen[i]) {
        case u')': ++ebene; continue;
        case u'(': --ebene; continue;
        case u'+': k = 0; break;
        case u'-': k = 1; break;
        case u'*': k = 2; break;
        case u'/': k = 3; break;
        case u'^': k = 4; break;
        default: continue;
        }
        if (ebene != 0 || letzte[k] >= 0)
            continue;
        if (k == 0)
            return {&Operatoren[0], i};
        letzte[k] = i;
    }
    for (std::size_t k = 0; k < n; ++k) {
        if (letzte[k] >= 0)
            return {&Operatoren[k], letzte[k]};
    }
    return {};
}

// A real number with "," or "." as the decimal separator; nothing when the text is no number
// or beyond the double range.
std::optional<double> LiesKonstante(const QString &text)
{
    const QChar trenner = text.contains(QLatin1Char(',')) ? QLatin1Char(',') : QLatin1Char('.');
    const std::optional<long double> wert = TextToFloat(text, trenner);
    if (!wert || !(std::fabs(*wert) <= static_cast<long double>(DBL_MAX)))
        return std::nullopt;
    return static_cast<double>(*wert);
}

} // namespace

TCNode::TCNode(PComplex wert) : mode(0), v(wert) {}

TCNode::TCNode(TComplex konstante) : mode(0), konstante_(konstante)
{
    v = &konstante_;
}

TCNode::TCNode(PCUFunc funktion) : mode(1), ufunc(funktion) {}

TCNode::TCNode(PCFunc funktion) : mode(2), func(funktion) {}

TComplex TCNode::Solve() const
{
    switch (mode) {
    case 1:
        return ufunc(subNodes[0]->Solve());
    case 2: {
        const TComplex rechts = subNodes[1]->Solve();
        const TComplex links = subNodes[0]->Solve();
        return func(links, rechts);
    }
    default:
        return *v;
    }
}

bool TCNode::IstVollstaendig() const
{
    for (int i = 0; i < mode; ++i) {
        if (!subNodes[i] || !subNodes[i]->IstVollstaendig())
            return false;
    }
    return mode != 0 || v != nullptr;
}

void TCQParser::ParseC(const QString &s)
{
    const QString text = FuegeMalEin(Beschneide(s));
    rootC = ParseNode(text, false, 0);
    vollstaendig_ = rootC && rootC->IstVollstaendig();
}

std::optional<TComplex> TCQParser::SolveC() const
{
    if (!vollstaendig_)
        return std::nullopt;
    const TComplex ergebnis = rootC->Solve();
    if (!std::isfinite(ergebnis.x) || !std::isfinite(ergebnis.y))
        return std::nullopt;
    return ergebnis;
}

// Builds the node for one place of the tree; nothing for an empty place. The place's text is
// a part of the prepared formula, after a "0" when nullVorn: a text that starts with "-" is
// read with a "0" before it, and the "0" stays with the left side of each split.
std::unique_ptr<TCNode> TCQParser::ParseNode(QStringView text, bool nullVorn, int tiefe) const
{
    // After a "0" the text starts with "-" or is empty, so trimming leaves the "0" in front.
    text = Beschneide(text);
    if ((!nullVorn && text.isEmpty()) || tiefe > MaxTiefe)
        return nullptr;
    nullVorn = nullVorn || text.startsWith(QLatin1Char('-'));

    if (const Teilung t = SchwaechsterOperator(text); t.op != nullptr) {
        auto knoten = std::make_unique<TCNode>(t.op->funktion);
        knoten->subNodes[0] = ParseNode(text.first(t.pos), nullVorn, tiefe + 1);
        knoten->subNodes[1] = ParseNode(text.sliced(t.pos + 1), false, tiefe + 1);
        return knoten;
    }
    // A text after "0" is no function, bracket or name: at most a number.
    if (!nullVorn) {
        for (const Funktionsname &f : Funktionen) {
            const QLatin1StringView name(f.name);
            if (!text.startsWith(name))
                continue;
            auto knoten = std::make_unique<TCNode>(f.funktion);
            knoten->subNodes[0] = ParseNode(text.sliced(name.size()), false, tiefe + 1);
            return knoten;
        }
        if (text.startsWith(QLatin1Char('(')))
            return text.size() < 2 ? nullptr
                                   : ParseNode(text.sliced(1, text.size() - 2), false, tiefe + 1);
        if (text == QLatin1String("a") || text == QLatin1String("A"))
            return std::make_unique<TCNode>(&Ac);
        if (text == QLatin1String("c") || text == QLatin1String("C"))
            return std::make_unique<TCNode>(&Cc);
        if (text == QLatin1String("z") || text == QLatin1String("Z"))
            return std::make_unique<TCNode>(&Zc);
    }
    QString zahl;
    if (nullVorn)
        zahl.append(QLatin1Char('0'));
    zahl.append(text);
    if (const std::optional<double> wert = LiesKonstante(zahl))
        return std::make_unique<TCNode>(TComplex{*wert, 0.0});
    return nullptr;
}
