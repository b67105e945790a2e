// Caption markup for super- and subscripts: "<h>" raised, "<t>" lowered, "<hh>" raised tiny,
// "<ht>" lowered tiny, each closed by its "</..>" tag. Splitting a caption into runs of one
// level is shared by every caption renderer.
#pragma once

#include <QString>
#include <array>

// One run of a caption: its text and its level (0 base, 1 "<h>", -1 "<t>", 2 "<hh>", 3 "<ht>").
struct TTextLauf
{
    QString Text;
    int Ebene = 0;
};

// A caption holds at most this many runs.
inline constexpr int MaxTextLaeufe = 30;

using TTextLaeufe = std::array<TTextLauf, MaxTextLaeufe>;

// Splits a marked-up caption into runs; unused slots stay empty at level 0. Tags are matched
// exactly; a closing tag without its opening tag and any other tag-like text stay literal.
// Text after a closing tag returns to level 0; an unclosed tag runs to the end of the text.
// Markup that would need more than 30 runs keeps the rest as literal text in the last run
// that could take it.
TTextLaeufe ZerlegeHochTiefText(const QString &text);
