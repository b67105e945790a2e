// The button pictures of the program: flat SVG drawings under resources/glyphs/, one file a
// glyph named for what it shows, drawn from the vector picture at whatever size and pixel
// ratio the screen asks for.
#pragma once

#include <QIcon>
#include <QString>

#include <span>

class QAbstractButton;
struct QMetaObject;

// The glyph `name` (file name without ".svg"); a null icon when there is no such glyph. The
// icon keeps the picture's proportions inside any size it is asked for and greys itself out
// on a disabled button.
QIcon GibGlyphe(const QString &name);

// Whether a button with a glyph shows its caption too.
enum class TGlyphenText {
    Ohne,     // the picture alone: the caption is cleared (the hint still names the button)
    Daneben,  // the caption beside the picture
};

// Gives `knopf` the glyph `name`: 16 pixels high (less on a button too low for that, fitted
// again whenever the button's height changes), at either interface scale, as the buttons'
// pictures of the original keep their size. Returns false and leaves the button as it was
// when there is no such glyph.
bool SetzeGlyphe(QAbstractButton *knopf, const QString &name, TGlyphenText text = TGlyphenText::Ohne);

// One row of a window's glyph table.
struct TKnopfglyphe
{
    const char *knopf;   // the button's objectName
    const char *glyphe;  // the glyph's file name without ".svg"
    TGlyphenText text = TGlyphenText::Ohne;
};

// Gives each button named in `tabelle` that lies in a window of class `fensterklasse` (or a
// class derived from it) its glyph as soon as the button is polished or shown, so buttons that
// a module panel creates later get theirs too. The table must outlive the program's windows;
// registering the same table again changes nothing.
void SetzeGlyphenBeimZeigen(const QMetaObject &fensterklasse, std::span<const TKnopfglyphe> tabelle);
