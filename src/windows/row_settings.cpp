/*
 * Defines the replaceable popup hook: by default a modal menu, nothing for null.
 */
#include "windows/row_settings.h"

#include <QMenu>

std::function<void(QMenu *menue, const QPoint &ort)> ZeigeMenue = [](QMenu *menue,
                                                                     const QPoint &ort) {
    if (menue)
        menue->exec(ort);
};

