// The ground a field paints, as the screen shows it (a grab, not its palette).
#pragma once

#include <QColor>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

// The colour most pixels of the field's inside show (its border left out): the ground its text
// lies on. A combo box that is an edit shows it in its edit.
inline QColor GemalterGrund(QWidget *feld)
{
    if (auto *combo = qobject_cast<QComboBox *>(feld); combo && combo->isEditable())
        feld = combo->lineEdit();
    const QImage bild = feld->grab().toImage();
    if (qEnvironmentVariableIsSet("GRABDBG")) bild.save(QStringLiteral("/tmp/colexp/grab_%1_%2.png").arg(feld->objectName()).arg(feld->width()));
    QHash<QRgb, int> anzahl;
    for (int y = 3; y < bild.height() - 3; ++y)
        for (int x = 3; x < bild.width() - 3; ++x)
            ++anzahl[bild.pixel(x, y) & 0xFFFFFF];
    QRgb haeufigste = 0;
    for (auto it = anzahl.cbegin(); it != anzahl.cend(); ++it)
        if (it.value() > anzahl.value(haeufigste))
            haeufigste = it.key();
    return QColor(haeufigste);
}
