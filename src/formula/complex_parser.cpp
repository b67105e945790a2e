#include "formula/complex_parser.h"

#include "platform/core/number_text.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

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

// The weakest operator outside all brackets of a part of a prepared formula and its position in
// the part; nothing when there is none.
struct Teilung {
    const Operator *op = nullptr;
    qsizetype pos = -1;
};

// The scan below finds the operators by their place in the table.
static_assert(Operatoren[0].zeichen == u'+' && Operatoren[1].zeichen == u'-'
              && Operatoren[2].zeichen == u'*' && Operatoren[3].zeichen == u'/'
              && Operatoren[4].zeichen == u'^' && std::size(Operatoren) == 5);

int OperatorNummer(char16_t c)
{
    switch (c) {
    case u'+': return 0;
    case u'-': return 1;
    case u'*': return 2;
    case u'/': return 3;
    case u'^': return 4;
    default: return -1;
    }
}

} // namespace

// Where the operators of a prepared formula stand. The level of a place is the count of "("
// minus the count of ")" before it. Scanned from the right end b of a part, an operator at i is
// outside all brackets of the part exactly when its level equals the level at b; so the last
// such operator of a part is found by a binary search in the operator's places, sorted by level
// and place, and no part is scanned (a tree of 500 levels over a long text would scan it 500
// times).
struct TCOperatorstellen
{
    explicit TCOperatorstellen(QStringView text) : anfang(text.utf16()), ebene(text.size() + 1)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t c = text.utf16()[i];
            ebene[i + 1] = ebene[i] + (c == u'(') - (c == u')');
            if (const int k = OperatorNummer(c); k >= 0)
                stellen[k].push_back({ebene[i], i});
        }
        // The places come in ascending order, so sorting by level alone, stable, sorts them;
        // the levels lie between -n and n, so they are counted out instead of compared.
        for (auto &s : stellen) {
            if (s.size() < 2)
                continue;
            const auto [tiefste, hoechste] = std::minmax_element(
                s.begin(), s.end(), [](const auto &x, const auto &y) { return x.first < y.first; });
            const qsizetype unten = tiefste->first;
            std::vector<qsizetype> anfaenge(std::size_t(hoechste->first - unten + 2), 0);
            for (const auto &e : s)
                ++anfaenge[std::size_t(e.first - unten + 1)];
            for (std::size_t j = 1; j < anfaenge.size(); ++j)
                anfaenge[j] += anfaenge[j - 1];
            std::vector<std::pair<qsizetype, qsizetype>> sortiert(s.size());
            for (const auto &e : s)
                sortiert[std::size_t(anfaenge[std::size_t(e.first - unten)]++)] = e;
            s = std::move(sortiert);
        }
    }

    // The weakest operator outside all brackets of teil, a part of the text.
    Teilung Schwaechster(QStringView teil) const
    {
        if (teil.isEmpty())
            return {};
        const qsizetype a = teil.utf16() - anfang;
        const qsizetype b = a + teil.size();
        const std::pair<qsizetype, qsizetype> ende{ebene[b], b};
        for (std::size_t k = 0; k < std::size(stellen); ++k) {
            auto it = std::lower_bound(stellen[k].begin(), stellen[k].end(), ende);
            if (it == stellen[k].begin())
                continue;
            --it;
            if (it->first == ende.first && it->second >= a)
                return {&Operatoren[k], it->second - a};
        }
        return {};
    }

    const char16_t *anfang;
    std::vector<qsizetype> ebene;
    std::vector<std::pair<qsizetype, qsizetype>> stellen[5]; // (level, place) per operator
};

namespace {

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
    const TCOperatorstellen stellen(text);
    rootC = ParseNode(text, false, 0, stellen);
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
std::unique_ptr<TCNode> TCQParser::ParseNode(QStringView text, bool nullVorn, int tiefe,
                                             const TCOperatorstellen &stellen) const
{
    // After a "0" the text starts with "-" or is empty, so trimming leaves the "0" in front.
    text = Beschneide(text);
    if ((!nullVorn && text.isEmpty()) || tiefe > MaxTiefe)
        return nullptr;
    nullVorn = nullVorn || text.startsWith(QLatin1Char('-'));

    if (const Teilung t = stellen.Schwaechster(text); t.op != nullptr) {
        auto knoten = std::make_unique<TCNode>(t.op->funktion);
        knoten->subNodes[0] = ParseNode(text.first(t.pos), nullVorn, tiefe + 1, stellen);
        knoten->subNodes[1] = ParseNode(text.sliced(t.pos + 1), false, tiefe + 1, stellen);
        return knoten;
    }
    // A text after "0" is no function, bracket or name: at most a number.
    if (!nullVorn) {
        for (const Funktionsname &f : Funktionen) {
            const QLatin1StringView name(f.name);
            if (!text.startsWith(name))
                continue;
            auto knoten = std::make_unique<TCNode>(f.funktion);
            knoten->subNodes[0] = ParseNode(text.sliced(name.size()), false, tiefe + 1, stellen);
            return knoten;
        }
        if (text.startsWith(QLatin1Char('(')))
            return text.size() < 2 ? nullptr
                                   : ParseNode(text.sliced(1, text.size() - 2), false, tiefe + 1,
                                               stellen);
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
