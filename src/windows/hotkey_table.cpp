/*
 * Looks keys up in constant tables and answers with values; nothing here runs a command or keeps
 * state. GibTastenaktionen goes through the module rows, then the command rows, then the digit
 * ranges, and collects what matches for the caller to run. TTaste compares the code and Passt the
 * modifiers, and a row fires only when both agree. WirdVerschluckt answers from a list of its own,
 * so a key such as Ctrl+Q can be swallowed without yielding an action.
 */
#include "windows/hotkey_table.h"

#include "document/module_numbers.h"

#include <algorithm>
#include <array>

namespace {

enum class TModifikator { CtrlAlt, Ctrl, Alt, Keiner };

// The four cases exclude one another, so Ctrl+Alt+N selects a module page and does not also run
// the Ctrl+N command.
bool Passt(TModifikator m, TUmschaltung u)
{
    switch (m) {
    case TModifikator::CtrlAlt: return u.Ctrl && u.Alt;
    case TModifikator::Ctrl: return u.Ctrl && !u.Alt;
    case TModifikator::Alt: return u.Alt && !u.Ctrl;
    case TModifikator::Keiner: return !u.Ctrl && !u.Alt;
    }
    return false;
}

// A letter (or digit) with or without its second code.
struct TTaste
{
    int code;
    // Needed where the second code belongs to another key: 'D' is 68, and 68 + 32 = 100 is keypad
    // 4, which with Ctrl means row 4, not printing; likewise '3' + 32 is 'S'.
    bool nurBuchstabe = false;
    bool trifft(int k) const { return k == code || (!nurBuchstabe && k == code + 32); }
};

struct TModulzeile
{
    TTaste taste;
    int modul, hauptseite, grafikseite; // -1: no page; grafikseite -2: no entry in the graph window
};

// Ctrl+Alt: module and page.
constexpr TModulzeile kModultasten[] = {
    {{'F'}, 0, 0, 0},  {{'P'}, 0, 1, 1},  {{'R'}, 0, 2, 2},  {{'T'}, 0, 3, 3},
    {{'D'}, 0, 4, 4},  {{'K'}, 1, 0, 0},  {{'O'}, 1, 1, 1},  {{'N'}, 1, 2, 2},
    {{'A'}, 1, 3, 3},  {{'B'}, 2, 0, 0},  {{'U'}, 2, 1, -2}, {{'H'}, 2, 2, 1},
    {{'V'}, 2, 3, 2},  {{'Y'}, 2, 4, 3},  {{'I'}, 4, 0, 0},  {{'G'}, 4, 1, 1},
    {{'3', true}, 5, -1, -1}, {{'M'}, 6, 0, 0}, {{'J'}, 6, 1, 1}, {{'L'}, 6, 2, 2},
};

struct TBefehlszeile
{
    TTaste taste;
    TModifikator modifikator;
    TTastenbefehl befehl;
};

// In the order the handlers test them: Alt+T, the Ctrl commands, then F1, F5, F6, F11.
constexpr TBefehlszeile kBefehle[] = {
    {{'T'}, TModifikator::Alt, TTastenbefehl::Ton},
    {{'N'}, TModifikator::Ctrl, TTastenbefehl::Neu},
    {{'O'}, TModifikator::Ctrl, TTastenbefehl::Oeffnen},
    {{'S'}, TModifikator::Ctrl, TTastenbefehl::Speichern},
    {{'U', true}, TModifikator::Ctrl, TTastenbefehl::SpeichernUnter},
    {{'D', true}, TModifikator::Ctrl, TTastenbefehl::Drucken},
    {{'I', true}, TModifikator::Ctrl, TTastenbefehl::Exportieren},
    {{'R'}, TModifikator::Ctrl, TTastenbefehl::Reset},
    {{VK::F1, true}, TModifikator::Keiner, TTastenbefehl::Hilfe},
    {{VK::F5, true}, TModifikator::Keiner, TTastenbefehl::Bitmap},
    {{VK::F6, true}, TModifikator::Keiner, TTastenbefehl::Metadatei},
    {{VK::F11, true}, TModifikator::Keiner, TTastenbefehl::Vollbild},
};

constexpr std::array<int, 8> kVerschluckt = {'N', 'O', 'S', 'U', 'D', 'I', 'R', 'Q'};

} // namespace

int GibHauptseiteZurGrafikseite(int modul, int grafikseite)
{
    // Module 2 with graph page 1 is found in the 'H' row and gives main page 2; the test for >= 0
    // keeps the markers -1 and -2 from matching a row.
    for (const TModulzeile &z : kModultasten)
        if (z.modul == modul && z.grafikseite == grafikseite && grafikseite >= 0)
            return z.hauptseite;
    return grafikseite;
}

std::vector<TTastenaktion> GibTastenaktionen(TTastenfenster fenster, int code, TUmschaltung u, int hauptmodul)
{
    std::vector<TTastenaktion> aktionen;
    if (Passt(TModifikator::CtrlAlt, u))
        for (const TModulzeile &z : kModultasten) {
            if (!z.taste.trifft(code))
                continue;
            const int seite = fenster == TTastenfenster::Haupt ? z.hauptseite : z.grafikseite;
            // Only the graph window's column holds -2, so 'U' adds no action there, while -1 still
            // yields one that names a module without a page.
            if (seite == -2)
                continue;
            aktionen.push_back({TTastenbefehl::Modul, z.modul, seite});
        }
    for (const TBefehlszeile &b : kBefehle) {
        if (!b.taste.trifft(code) || !Passt(b.modifikator, u))
            continue;
        if (b.befehl == TTastenbefehl::Ton && hauptmodul != mFunktionen)
            continue;
        aktionen.push_back({b.befehl});
    }
    if (Passt(TModifikator::Ctrl, u)) {
        if (code >= '1' && code <= '9')
            aktionen.push_back({TTastenbefehl::Zeile, -1, -1, code - '0'});
        else if (code >= VK::Numpad0 + 1 && code <= VK::Numpad0 + 9)
            aktionen.push_back({TTastenbefehl::Zeile, -1, -1, code - VK::Numpad0});
    }
    return aktionen;
}

bool WirdVerschluckt(int code, TUmschaltung u)
{
    // Alt is not tested, so Ctrl+Alt+N is swallowed as well.
    if (!u.Ctrl)
        return false;
    return std::any_of(kVerschluckt.begin(), kVerschluckt.end(),
                       [code](int b) { return code == b || code == b + 32; });
}
