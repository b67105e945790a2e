/*
 * Holds the shell's three document hooks, empty until they are assigned.
 */
#include "shell/document_hooks.h"

std::function<bool(const QString &)> SchreibeDokumentNach;
std::function<bool()> SpeichereDokument;
std::function<void()> BeendeProgramm;
