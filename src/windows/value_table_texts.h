// The three edits of the value table window (`Form2`) that documents store: Edit2, Edit3 and
// EditErgebnis. The window belongs to the export module; until it exists nothing is read or
// written.
#pragma once

#include <QString>

// The text of the value table's edit `name`; `standard` when the window or edit is missing.
QString GibWertetabellenText(const char *name, const QString &standard);

// Sets the text of the value table's edit `name` when the window has it.
void SetzeWertetabellenText(const char *name, const QString &text);
