// The command buttons of the info tables (geometry and fractals): printer, clipboard,
// spreadsheet and text document above their captions.
#pragma once

class QToolButton;

void SetzeTabellenknopfglyphen(QToolButton *drucken, QToolButton *kopieren, QToolButton *excel,
                               QToolButton *word);
