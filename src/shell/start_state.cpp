/*
 * Holds the start-up globals and the registry through which windows find each other by name. A
 * form is either registered as built or represented by a builder; GibFormular looks among the
 * built ones first, then uses up the builder, which registers its result itself. GibFormulareFrei
 * empties both lists at the end, and GibStartdatei filters the command line separately from all
 * this.
 */
#include "shell/start_state.h"

#include "platform/window_filter.h"

#include "document/document_names.h"

#include <QPointer>
#include <QWidget>

#include <span>
#include <utility>
#include <vector>

bool StartAbgeschlossen = false;
QString Startdatei;
bool WineModus = false;
int DockKorrekturX = 0, DockKorrekturY = 0, DockKorrekturH = 0;
int Rahmenzugabe = 0;
// Becomes true while the start screen object still exists, before its deferred deletion.
bool SplashBeendet = false;

namespace {

// Forms the program does not have yet stay in the order with their splash steps.
const TFormularklasse kFormularklassen[] = {
    {"TForm1", 0},
    {"TWordDlg", 0},
    {"TExcelDlg", 0},
    {"TKopierDlg", 0},
    {"TWertetabKopierDlg", 0},
    {"TEinstellDlg", 0},
    {"THotkeyDlg", 0},
    {"TEinheitXDlg", 0},
    {"TEinheitYDlg", 0},
    {"TInformationDlg", 0},
    {"TForm34", 0},
    {"TForm35", 0},
    {"TForm36", 0},
    {"TForm37", 0},
    {"TForm38", 0},
    {"TPunkte3DDlg", 0},
    {"TGeraden3DDlg", 0},
    {"TStrecken3DDlg", 0},
    {"TVektor3DDlg", 0},
    {"TStrahl3DDlg", 0},
    {"TDreieck3DDlg", 0},
    {"TForm39", 0},
    {"TKoerperW", 0},
    {"TFlaechenW", 0},
    {"TParameterformular", 0},
    {"TNormalenformular", 0},
    {"TSplineDlg", 0},
    {"TBaumDlg", 0},
    {"TUebernahmeDlg", 0},
    {"TTippsBaumDlg", 0},
    {"TBaumDesigner", 0},
    {"TFrageDlg", 0},
    {"TUpdateDlg", 0},
    {"TLogiDlg", 0},
    {"TSplineForm", 0},
    {"TFormel_Dlg", 0},
    {"TSonderz_Dlg", 0},
    {"TInputDlg", 0},
    {"TLjapDlg", 3},
    {"TTraceParam", 1},
    {"TTastenDlg", 1},
    {"TAssistentFenster", 1},
    {"TBestaetigungDlg", 1},
    {"TBestaetigungDlg2", 1},
    {"TBestaetigungDlg3", 1},
    {"TTransparDlg", 1},
    {"TPunkteDlg", 1},
    {"TSenkrechteDlg", 1},
    {"TFlaechenDlg", 1},
    {"TBeschriftungDlg", 1},
    {"TDruckDlg", 1},
    {"TAboutBox", 1},
    {"TTippsDlg", 1},
    {"TUebersicht_Dlg", 1},
    {"TDreiecksbaukastenDlg", 1},
    {"TVierecksbaukastenDlg", 1},
    {"TGraphik", 1},
    {"TForm2", 1},
    {"TForm23", 1},
    {"TVieleckDlg", 1},
    {"TWinkelDlg", 1},
    {"TKreisbogenDlg", 1},
    {"TViereckDlg", 1},
    {"TDreieckDlg", 1},
    {"TKreise2dlg", 1},
    {"TGeraden2Dlg", 1},
    {"TStrecken2Dlg", 1},
    {"TStrahl2Dlg", 1},
    {"TVektor2Dlg", 1},
    {"TBestaetigungDlgT", 0},
    {"TFarbRot", 0},
    {"TGleiRot", 0},
    {"TStochdlg", 0},
    {"TPunktrech", 1},
    {"TFormOeffne", 0},
};

// The guarded pointer turns null when the form is deleted elsewhere, for instance by its parent,
// so a lookup then yields null instead of a dangling address.
struct TAngemeldet
{
    QString name;
    QPointer<QWidget> form;
};
// A static inside the function is built on first call, so registering works even during the static
// initialisation of another source file.
std::vector<TAngemeldet> &Angemeldete()
{
    static std::vector<TAngemeldet> liste;
    return liste;
}

// The forms left to their first use, with what builds them.
std::vector<std::pair<QString, std::function<QWidget *()>>> &Bauer()
{
    static std::vector<std::pair<QString, std::function<QWidget *()>>> liste;
    return liste;
}

} // namespace

std::span<const TFormularklasse> GibFormularklassen()
{
    return kFormularklassen;
}

QWidget *GibFormularFallsGebaut(const QString &name)
{
    for (const TAngemeldet &eintrag : Angemeldete())
        if (eintrag.name == name)
            return eintrag.form;
    return nullptr;
}

// A builder is used once: if it returns null or does not register its form, the next call finds
// nothing and returns null.
QWidget *GibFormular(const QString &name)
{
    if (QWidget *form = GibFormularFallsGebaut(name))
        return form;
    auto &bauer = Bauer();
    for (auto it = bauer.begin(); it != bauer.end(); ++it)
        if (it->first == name) {
            // Taken off the list first: the building may look the form up itself.
            const std::function<QWidget *()> baue = std::move(it->second);
            // The function was moved to a local because erasing destroys its entry, and the
            // builder may itself change the list. The iterator is invalid from here on, which is
            // why the loop ends by returning.
            bauer.erase(it);
            return baue();
        }
    return nullptr;
}

// Asks without building. While a builder is running its form counts as absent until it registers,
// since the entry has already been taken off.
bool FormularVorhanden(const QString &name)
{
    if (GibFormularFallsGebaut(name))
        return true;
    for (const auto &[bauername, bauer] : Bauer())
        if (bauername == name)
            return true;
    return false;
}

void MeldeBauerAn(const QString &name, std::function<QWidget *()> bauer)
{
    // Names are not compared: of two builders under one name GibFormular takes the earlier.
    Bauer().emplace_back(name, std::move(bauer));
}

void MeldeFormularAn(const QString &name, QWidget *form)
{
    for (TAngemeldet &eintrag : Angemeldete())
        if (eintrag.name == name) {
            // Registering a name again swaps the pointer in place, so the entry keeps its position
            // in the deletion order; the former form is not deleted here.
            eintrag.form = form;
            return;
        }
    Angemeldete().push_back({name, form});
}

void GibFormulareFrei()
{
    // Emptied first, so that a lookup made during the deletions cannot build a new form.
    Bauer().clear();
    std::vector<TAngemeldet> &liste = Angemeldete();
    // A window's controls get events while it is deleted, and a filter of one window may
    // watch another's controls: no window filter is called once the first window goes.
    for (const TAngemeldet &angemeldet : liste)
        if (angemeldet.form)
            LoeseFensterfilter(angemeldet.form);
    // Each entry leaves the list before its form is deleted, so code running in the destructor
    // cannot find the dying form. A form that went with its parent has a null pointer, and
    // deleting null does nothing. Testing the list anew each round also catches a form registered
    // meanwhile.
    while (!liste.empty()) {
        QPointer<QWidget> form = liste.back().form;
        liste.pop_back();
        delete form.data();
    }
}

QString GibStartdatei(const QStringList &argumente)
{
    if (argumente.isEmpty())
        return {};
    // The arguments "Mein" and "Blatt.kvd" become "Mein Blatt.kvd".
    const QString pfad = argumente.size() == 1 ? argumente.first() : argumente.join(QLatin1Char(' '));
    if (pfad.isEmpty())
        return {};
    // Decided by the document reader found for the path; a path without one counts as no start
    // document.
    if (GibDokumentLeser(pfad) == TDokumentLeser::Keiner)
        return {};
    return pfad;
}
