// Caption markup: any text splits into runs, at most the slots there are.
#include "axes/caption_markup.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
{
    const TTextLaeufe laeufe = ZerlegeHochTiefText(QString::fromUtf8(reinterpret_cast<const char *>(daten), qsizetype(groesse)));
    for (const TTextLauf &lauf : laeufe)
        if (lauf.Ebene < -1 || lauf.Ebene > 3)
            std::abort();
    return 0;
}
