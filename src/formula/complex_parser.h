// The parser and evaluator of the fractal module's iteration formulas in the complex variables
// z, c and a, such as "z^2+a+c".
//
// Parsing never fails: a part of the text that cannot be read leaves an empty place in the tree,
// and evaluating such a tree fails. Evaluation walks the tree and allocates nothing, so it can
// run once per iteration step and pixel.
#pragma once

#include "formula/complex.h"

#include <QString>

#include <memory>
#include <optional>

// One node of a complex formula tree: a leaf reading a value, a unary function or a binary
// operation. A missing sub-node is an empty place.
class TCNode
{
public:
    // A leaf that reads the value `v` points to (a value of the owning parser).
    explicit TCNode(PComplex v);
    // A leaf holding its own constant.
    explicit TCNode(TComplex konstante);
    // A unary node applying `ufunc` to sub-node 0.
    explicit TCNode(PCUFunc ufunc);
    // A binary node applying `func` to sub-node 0 (left) and sub-node 1 (right).
    explicit TCNode(PCFunc func);

    TCNode(const TCNode &) = delete;
    TCNode &operator=(const TCNode &) = delete;

    // Evaluates the sub-tree. The tree must have no empty place (see IstVollstaendig).
    TComplex Solve() const;

    // True when neither this node nor any node below it has an empty place.
    bool IstVollstaendig() const;

    // 0 leaf, 1 unary function, 2 binary operation.
    int mode = 0;
    PComplex v = nullptr;
    PCUFunc ufunc = nullptr;
    PCFunc func = nullptr;
    std::unique_ptr<TCNode> subNodes[2];

private:
    TComplex konstante_{};
};

// A complex iteration formula: the caller sets Zc, Cc and Ac, then calls SolveC.
class TCQParser
{
public:
    // An empty formula (SolveC fails until a formula is parsed).
    TCQParser() = default;
    // The tree points into the parser's own values, so a parser is not copied.
    TCQParser(const TCQParser &) = delete;
    TCQParser &operator=(const TCQParser &) = delete;

    // Replaces the current formula by the tree of `s`. Never fails; a text that cannot be read
    // leaves an empty place, so SolveC fails. Both "," and "." serve as the decimal separator.
    void ParseC(const QString &s);

    // Evaluates the formula with the current Ac, Cc and Zc. Returns nothing when the formula has
    // an empty place, none was parsed, or an unguarded operation overflowed (a part of the result
    // is infinite or NaN).
    std::optional<TComplex> SolveC() const;

    std::unique_ptr<TCNode> rootC;
    // The value of the name a.
    TComplex Ac{};
    // A spare value that formulas cannot name (the fractal iteration keeps the last z here).
    TComplex Bc{};
    // The value of the name c.
    TComplex Cc{};
    // The value of the name z.
    TComplex Zc{};

private:
    std::unique_ptr<TCNode> ParseNode(QStringView text, bool nullVorn, int tiefe,
                                      const struct TCOperatorstellen &stellen) const;
    bool vollstaendig_ = false;
};
