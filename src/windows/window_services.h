// Services that the two main windows provide to the other parts of the program.
#pragma once

class QObject;

// Installs the graph window's status prompt (Graphik_Statusanzeige), its sounds and the
// answer to the assistant prompt (Graphik_Assistentantwort).
void InstalliereFensterdienste();

// The answer "Ja" (ja) or "Nein" of the assistants' prompt window: the graph window's preview
// restarts, the assistant's step runs (Graphik_JaButtonClick / Graphik_NeinButtonClick), and
// "Ja" forgets the graphs drawn so far.
void AssistentAntwort(QObject *Sender, bool ja);
