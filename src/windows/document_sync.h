// Opening a document of any format: the reader decodes the file, and on success the windows
// are brought into line with it by the ordered synchronisation steps that the format runs.
//
// All six readers go through `OeffneDokumentformat`: each step of the synchronisation carries the
// oldest format that runs it, and the few steps that differ by format ask `TLesung::format`. File
// dialogs and the yes/no question are replaceable (file_dialogs.h), so tests never show a modal
// dialog.
#pragma once

#include "document/old_document_formats.h"

#include <QString>

class TForm1;

// Reads `filename` in `format` into the document and synchronises the windows; a file that
// cannot be read or is damaged takes the shared failure path (TForm1::Lesefehler) and leaves
// the reset document. Errors of the steps after reading pass to the caller.
void OeffneDokumentformat(TForm1 &f, const QString &filename, TLeseformat format);
