#include "formula/complex_parser.h"

#include "platform/core/number_text.h"

#include <cfloat>
#include <cmath>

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
const Operator Operatoren[] = {
    {QLatin1Char('+'), CAdd}, {QLatin1Char('-'), CSub}, {QLatin1Char('*'), CMul},
    {QLatin1Char('/'), CDiv}, {QLatin1Char('^'), CPowOp},
};

// Removes blanks and control characters at both ends.
QString Beschneide(const QString &text)
{
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text.at(anfang).unicode() <= 0x20)
        ++anfang;
    while (ende > anfang && text.at(ende - 1).unicode() <= 0x20)
        --ende;
    return text.mid(anfang, ende - anfang);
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
// pass from the left finds all of them.
QString FuegeMalEin(const QString &text)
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

// The last position of `op` outside all brackets, scanning from the right; -1 when none.
qsizetype LastOpPos(const QString &text, QChar op)
{
    int ebene = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(')'))
            ++ebene;
        else if (c == QLatin1Char('('))
            --ebene;
        else if (c == op && ebene == 0)
            return i;
    }
    return -1;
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
    rootC = ParseNode(s, 0);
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

// Builds the node for one place of the tree; nothing for an empty place.
std::unique_ptr<TCNode> TCQParser::ParseNode(QString text, int tiefe) const
{
    text = Beschneide(text);
    if (text.isEmpty() || tiefe > MaxTiefe)
        return nullptr;
    if (text.startsWith(QLatin1Char('-')))
        text.prepend(QLatin1Char('0'));
    text = FuegeMalEin(text);

    for (const Operator &op : Operatoren) {
        const qsizetype pos = LastOpPos(text, op.zeichen);
        if (pos < 0)
            continue;
        auto knoten = std::make_unique<TCNode>(op.funktion);
        knoten->subNodes[0] = ParseNode(text.left(pos), tiefe + 1);
        knoten->subNodes[1] = ParseNode(text.mid(pos + 1), tiefe + 1);
        return knoten;
    }

    for (const Funktionsname &f : Funktionen) {
        const QLatin1StringView name(f.name);
        if (!text.startsWith(name))
            continue;
        auto knoten = std::make_unique<TCNode>(f.funktion);
        knoten->subNodes[0] = ParseNode(text.mid(name.size()), tiefe + 1);
        return knoten;
    }

    if (text.startsWith(QLatin1Char('(')))
        return text.size() < 2 ? nullptr : ParseNode(text.mid(1, text.size() - 2), tiefe + 1);
    if (text == QLatin1String("a") || text == QLatin1String("A"))
        return std::make_unique<TCNode>(&Ac);
    if (text == QLatin1String("c") || text == QLatin1String("C"))
        return std::make_unique<TCNode>(&Cc);
    if (text == QLatin1String("z") || text == QLatin1String("Z"))
        return std::make_unique<TCNode>(&Zc);
    if (const std::optional<double> wert = LiesKonstante(text))
        return std::make_unique<TCNode>(TComplex{*wert, 0.0});
    return nullptr;
}
