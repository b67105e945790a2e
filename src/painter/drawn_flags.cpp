// The drawn flags that the painter keeps in the document for the caption layer.
#include "painter/painter_sections.h"

#include "document/document_globals.h"

void LoescheGezeichnetMarken()
{
    for (TPunkte &p : Punkte)
        p.punktgezeichnet = false;
    for (int i = 1; i <= 80; ++i)
        Figuren[i].liniegezeichnet = false;
    for (int i = 1; i <= 10; ++i)
        Ellipsen[i].kreisgezeichnet = false;
    for (TVieleck &v : Vielecke)
        v.Figurgezeichnet = false;
}
