// Opening a document of any format: the reader decodes the file, and on success the windows
// are brought into line with it by the ordered synchronisation steps that the format runs.
#pragma once

#include "document/old_document_formats.h"

#include <QString>

class TForm1;

// Reads `filename` in `format` into the document and synchronises the windows; a file that
// cannot be read or is damaged takes the shared failure path (TForm1::Lesefehler) and leaves
// the reset document. Errors of the steps after reading pass to the caller.
void OeffneDokumentformat(TForm1 &f, const QString &filename, TLeseformat format);
