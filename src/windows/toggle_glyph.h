// The picture of a toggle button: one glyph while it is up, another while it is down.
#pragma once

#include <QIcon>
#include <QString>

// `hoch` and `runter` are glyph file names (platform/glyphs); each state gets its picture at
// 16 pixels for plain screens and 32 for screens of twice the density.
QIcon GibSchalterglyphe(const QString &hoch, const QString &runter);
