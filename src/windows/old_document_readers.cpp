// The readers of the older formats; the format decides what is read and which steps of the
// window synchronisation run (windows/document_sync.cpp).
#include "windows/document_sync.h"
#include "windows/main_window.h"

void TForm1::oeffne_kvn12(const QString &filename)
{
    OeffneDokumentformat(*this, filename, TLeseformat::k12);
}

void TForm1::oeffne_kvn11(const QString &filename)
{
    OeffneDokumentformat(*this, filename, TLeseformat::k11);
}

void TForm1::oeffne_kvn(const QString &filename)
{
    OeffneDokumentformat(*this, filename, TLeseformat::kvn);
}

void TForm1::oeffne_kvf(const QString &filename)
{
    OeffneDokumentformat(*this, filename, TLeseformat::kvf);
}

void TForm1::oeffne_kvd(const QString &filename)
{
    OeffneDokumentformat(*this, filename, TLeseformat::kvd);
}
