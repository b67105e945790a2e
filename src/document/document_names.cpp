/*
 * Works on file names as plain text: it matches a path to a document reader, builds the name a
 * save writes to and splits a path into folder and name. Each extension test goes through
 * GibEndung, which hands on four upper-cased characters, so the strings compared with it must be
 * four characters long and in upper case. No function here opens a file, and SetzeDateipfad alone
 * changes a record.
 */
#include "document/document_names.h"

namespace {

constexpr const char *AlteEndungen[] = {".KVD", ".KVF", ".KVN", ".K11", ".K12"};

struct Endungsleser
{
    const char *endung;
    TDokumentLeser leser;
};

// The last entry has no dot because ".kv12" has five characters and GibEndung returns four;
// "abkv12" therefore matches as well.
constexpr Endungsleser Endungen[] = {
    {".KVD", TDokumentLeser::kvd},   {".KVN", TDokumentLeser::kvn},
    {".KVF", TDokumentLeser::kvf},   {".K11", TDokumentLeser::kvn11},
    {".K12", TDokumentLeser::kvn12}, {"KV12", TDokumentLeser::kvn121},
};

// The name with its last three characters replaced by "kv12" (".k11" -> ".kv12").
QString MitNeuerEndung(const QString &name)
{
    return name.left(name.size() - 3) + QStringLiteral("kv12");
}

} // namespace

QString GibEndung(const QString &name)
{
    if (name.size() < 4)
        return {};
    QString endung = name.right(4);
    for (QChar &c : endung)
        c = c.toUpper();
    return endung;
}

bool HatAlteDokumentendung(const QString &name)
{
    const QString endung = GibEndung(name);
    for (const char *alt : AlteEndungen)
        if (endung == QLatin1String(alt))
            return true;
    return false;
}

bool IstVorlagenname(const QString &name)
{
    return GibEndung(name) == QLatin1String(".DAT");
}

TDokumentLeser GibDokumentLeser(const QString &pfad)
{
    const QString endung = GibEndung(pfad);
    for (const Endungsleser &e : Endungen)
        if (endung == QLatin1String(e.endung))
            return e.leser;
    if (endung == QLatin1String(".DAT")) {
        // The character before ".dat": resume and template documents end in "0.dat".
        const bool aktuell = pfad.size() >= 5 && pfad.at(pfad.size() - 5) == QLatin1Char('0');
        return aktuell ? TDokumentLeser::kvn121 : TDokumentLeser::kvd;
    }
    return TDokumentLeser::Keiner;
}

QString NormalisiereDokumentname(const QString &name)
{
    if (HatAlteDokumentendung(name))
        return MitNeuerEndung(name);
    if (GibEndung(name) == QLatin1String("KV12"))
        return name;
    return name + QStringLiteral(".kv12");
}

QString GibSpeichervorgabe(const TDatei &datei, const QString &bisher)
{
    QString vorgabe = bisher;
    if (!datei.ausset)
        vorgabe = datei.filename;
    // Later tests override earlier ones: a template with the filename "x.k11" still proposes
    // "x.kv12" and not `bisher`.
    if (datei.filename.isEmpty())
        vorgabe = QStringLiteral("0001.kv12");
    if (HatAlteDokumentendung(datei.filename))
        vorgabe = MitNeuerEndung(datei.filename);
    return vorgabe;
}

void SetzeDateipfad(TDatei &datei, const QString &pfad)
{
    // Without a '/' the index is -1, so mid(0) takes the whole path and left(0) nothing;
    // "a/b.kv12" gives 1 and is split into "b.kv12" and "a/".
    const qsizetype trenner = pfad.lastIndexOf(QLatin1Char('/'));
    datei.filename = pfad;
    datei.name = pfad.mid(trenner + 1);
    datei.Pfad = pfad.left(trenner + 1);
}
