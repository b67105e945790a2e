/*
 * Handles the answer to the assistants' prompt and enters that handler, with the graph window's
 * status display, in the Dienste() table. Each use of Graphik is guarded, so the assistant's step
 * still runs without a graph window.
 */
#include "windows/window_services.h"

#include "shell/services.h"
#include "windows/graph_window.h"

#include <QTimer>

void AssistentAntwort(QObject *Sender, bool ja)
{
    // The preview starts again at once either way; "Ja" also forgets the graphs drawn so far.
    if (Graphik)
        Graphik->altmovex = -300;
    if (ja) {
        if (Graphik)
            Graphik->Animator->start();
        Rufe(Dienste().Graphik_JaButtonClick, Sender);
        if (Graphik) {
            Graphik->FunkS.clear();
            Graphik->NormS.clear();
            Graphik->ParabelS.clear();
            Graphik->GeradenS.clear();
        }
        return;
    }
    // Here the step runs before the animator starts, the reverse of "Ja".
    Rufe(Dienste().Graphik_NeinButtonClick, Sender);
    if (Graphik)
        Graphik->Animator->start();
}

void InstalliereFensterdienste()
{
    Dienste().Graphik_Assistentantwort = AssistentAntwort;
    Dienste().Graphik_Statusanzeige = [] {
        if (Graphik)
            Graphik->Statusanzeige();
    };
}
