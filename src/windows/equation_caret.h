// The function equations of both windows (the main window's Edit1, the graph window's Edit3)
// are where the user types on: a term the program wrote shows its start, but when the equation
// gets the keys back without a click (a dialog closed over it, its window activated again, the
// program gave it the focus) while its caret stands where the program left it, at the start of
// a text the user has not changed, the caret goes behind the last character. A typed letter then
// continues the term instead of breaking it ("Qf1(x) = ...").
#pragma once

class QLineEdit;

void SchreibtHintenWeiter(QLineEdit *gleichung);
