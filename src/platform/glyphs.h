// The button pictures of the program: flat SVG drawings under resources/glyphs/, one file a
// glyph named for what it shows, rendered sharp at the screen's pixel ratio.
#pragma once

#include <QIcon>
#include <QString>

// The glyph `name` (file name without ".svg"); a null icon when there is no such glyph.
QIcon GibGlyphe(const QString &name);
