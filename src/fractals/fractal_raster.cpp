#include "fractals/fractal_raster.h"

#include "fractals/escape_time.h"
#include "fractals/fractal_raster_kern.h"
#include "formula/complex_parser.h"
#include "formula/function_object.h"
#include "platform/core/numbers.h"

#include <emmintrin.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// $00BBGGRR to the image's 0xFFRRGGBB.
QRgb AlsPixel(std::uint32_t farbe)
{
    return qRgb(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
}

// Width of the column bands the workers take one after another: narrow, so that a stop ends
// soon and the load stays even.
constexpr int kBandbreite = 2;

// Most columns taken into the picture at once.
constexpr int kUebernahme = 64;

// Workers kept from picture to picture: a thread started for every picture costs the system
// more than a quick picture's columns (each new thread maps a stack and a heap, each ending one
// gives them back with a flush on every core).
class TRasterArbeiter
{
public:
    static TRasterArbeiter &Gemeinsam()
    {
        static TRasterArbeiter arbeiter;
        return arbeiter;
    }

    // Runs aufgabe(w) for w = 0 .. n-1 on the workers and returns at once; Warte() waits until
    // all have returned. False (and nothing runs) while another picture has them.
    bool Starte(int n, const std::function<void(int)> &aufgabe)
    {
        std::lock_guard<std::mutex> sperre(mutex);
        if (belegt)
            return false;
        belegt = true;
        while (int(threads.size()) < n) {
            const int w = int(threads.size());
            threads.emplace_back([this, w] { Arbeite(w); });
        }
        this->aufgabe = &aufgabe;
        anzahl = n;
        offen = n;
        ++runde;
        start.notify_all();
        return true;
    }

    void Warte()
    {
        std::unique_lock<std::mutex> sperre(mutex);
        fertig.wait(sperre, [&] { return offen == 0; });
        aufgabe = nullptr;
        belegt = false;
    }

    ~TRasterArbeiter()
    {
        {
            std::lock_guard<std::mutex> sperre(mutex);
            ende = true;
        }
        start.notify_all();
        for (std::thread &t : threads)
            t.join();
    }

private:
    void Arbeite(int w)
    {
        std::unique_lock<std::mutex> sperre(mutex);
        std::uint64_t gesehen = 0;
        while (true) {
            start.wait(sperre, [&] { return ende || runde != gesehen; });
            if (ende)
                return;
            gesehen = runde;
            if (w >= anzahl)
                continue;
            const std::function<void(int)> &f = *aufgabe;
            sperre.unlock();
            f(w);
            sperre.lock();
            if (--offen == 0)
                fertig.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable start, fertig;
    std::vector<std::thread> threads;
    const std::function<void(int)> *aufgabe = nullptr;
    int anzahl = 0, offen = 0;
    std::uint64_t runde = 0;
    bool belegt = false, ende = false;
};

// The columns the raster's threads compute at this moment, of every picture.
std::atomic<int> gehalteneSpalten{0};

// Counts a column as held while a thread computes it (also when it is left by an exception).
struct TSpaltenhalter
{
    TSpaltenhalter() { gehalteneSpalten.fetch_add(1, std::memory_order_relaxed); }
    ~TSpaltenhalter() { gehalteneSpalten.fetch_sub(1, std::memory_order_release); }
    TSpaltenhalter(const TSpaltenhalter &) = delete;
    TSpaltenhalter &operator=(const TSpaltenhalter &) = delete;
};

// What a column asks between its pixels: whether the picture is stopped, by the calling
// thread (`eigen`) or by the drawing's own stop (`aussen`), which any thread may set at any
// time, also while the calling thread is busy elsewhere.
struct THalt
{
    std::atomic<bool> eigen{false};
    const std::atomic<bool> *aussen = nullptr;

    bool operator()() const
    {
        return eigen.load(std::memory_order_acquire)
               || (aussen && aussen->load(std::memory_order_acquire));
    }
};

// Runs spalte(x, w, halt) for every column in bands taken in increasing order on `threads`
// threads (w = the thread's index). With `mitnehmen` the calling thread is one of them (index
// threads - 1, besides threads - 1 workers): only for quick columns, as it asks `rueckruf` only
// between its bands. A column computes into a buffer of its own; inOrdnung(von, bis) takes the
// finished columns von .. bis-1 into the picture on the calling thread, strictly left to right
// (a run of neighbours at once, so a row's pixels are written side by side), and `rueckruf` is
// asked before each band the calling thread takes and between its waits. When it says stop,
// the workers abandon their columns (spalte sees `halt` and returns false), so the picture gets
// exactly the columns 0 .. n-1. A set `abbruch` stops them too, at once, whatever the calling
// thread does meanwhile.
int BerechneSpaltenParallel(int Breite, int threads, bool mitnehmen,
                            const std::function<bool(int x, int w, const THalt &halt)> &spalte,
                            const std::function<void(int von, int bis)> &inOrdnung,
                            const TSpaltenRueckruf &rueckruf, const std::atomic<bool> *abbruch)
{
    std::atomic<int> naechste{0};
    THalt halt;
    halt.aussen = abbruch;
    std::unique_ptr<std::atomic<bool>[]> fertig(new std::atomic<bool>[std::size_t(Breite)]);
    for (int x = 0; x < Breite; ++x)
        fertig[std::size_t(x)].store(false, std::memory_order_relaxed);
    // The column the calling thread sleeps for (-1: none). A worker wakes it only when it has
    // finished that column, so the calling thread is not woken for every band.
    std::atomic<int> wartet{-1};
    std::mutex mutex;
    std::condition_variable signal;

    // One band for thread w; false when none is left or the drawing is stopped.
    auto band = [&](int w) {
        if (halt())
            return false;
        const int start = naechste.fetch_add(kBandbreite);
        if (start >= Breite)
            return false;
        const int ende = std::min(start + kBandbreite, Breite);
        for (int x = start; x < ende; ++x) {
            {
                const TSpaltenhalter gehalten;
                if (!spalte(x, w, halt))
                    return false;
            }
            // Both sides in sequential consistency: either this thread sees the column the
            // calling thread waits for, or the calling thread sees the column finished.
            fertig[std::size_t(x)].store(true);
            if (wartet.load() == x) {
                std::lock_guard<std::mutex> sperre(mutex);
                signal.notify_one();
            }
        }
        return true;
    };
    auto arbeite = [&](int w) {
        while (band(w)) {
        }
    };

    // The shared workers, or threads of its own while another picture has them; either way
    // joined when this call ends, also by an exception of `rueckruf`.
    const int helfer = mitnehmen ? threads - 1 : threads;
    const std::function<void(int)> aufgabe = arbeite;
    TRasterArbeiter &gemeinsam = TRasterArbeiter::Gemeinsam();
    const bool geteilt = helfer > 0 && gemeinsam.Starte(helfer, aufgabe);
    std::vector<std::jthread> eigene;
    if (!geteilt) {
        eigene.reserve(std::size_t(helfer));
        for (int w = 0; w < helfer; ++w)
            eigene.emplace_back(arbeite, w);
    }
    struct TWarten
    {
        TRasterArbeiter *arbeiter;
        std::vector<std::jthread> &eigene;
        THalt &halt;
        ~TWarten()
        {
            // Left by an exception: the workers abandon their columns.
            halt.eigen.store(true, std::memory_order_release);
            if (arbeiter)
                arbeiter->Warte();
            eigene.clear(); // joins
        }
        void operator()()
        {
            if (arbeiter)
                arbeiter->Warte();
            arbeiter = nullptr;
            eigene.clear();
        }
    } warten{geteilt ? &gemeinsam : nullptr, eigene, halt};

    int vorne = 0;
    auto rueckeVor = [&] {
        while (vorne < Breite && fertig[std::size_t(vorne)].load(std::memory_order_acquire)) {
            int bis = vorne + 1;
            while (bis < Breite && bis - vorne < kUebernahme
                   && fertig[std::size_t(bis)].load(std::memory_order_acquire))
                ++bis;
            inOrdnung(vorne, bis);
            vorne = bis;
        }
    };
    // The stop is asked before the finished columns are taken, so a stop that is already
    // pending ends the picture even when the workers are quicker than this thread.
    bool baender = mitnehmen;
    while (true) {
        if ((rueckruf && !rueckruf(vorne, true)) || halt()) {
            halt.eigen.store(true, std::memory_order_release);
            break;
        }
        rueckeVor();
        if (vorne >= Breite)
            break;
        if (baender && band(helfer))
            continue;
        baender = false;
        wartet.store(vorne);
        {
            std::unique_lock<std::mutex> sperre(mutex);
            signal.wait_for(sperre, std::chrono::milliseconds(20),
                            [&] { return fertig[std::size_t(vorne)].load(); });
        }
        wartet.store(-1, std::memory_order_relaxed);
    }
    // Columns the workers finished after the stop are not taken: the picture ends where this
    // thread saw the stop, whatever the workers did meanwhile.
    warten();
    return vorne;
}

// The columns' buffers between their worker and the take-in: one taken in goes back to a free
// list for the next column, so a picture asks the allocator for about as many buffers as
// columns are in flight, not once per column. The free list outlives the picture (up to a
// few megabytes): else the workers' heaps would hand the memory back to the system at every
// picture's end and fault it in again at the next.
class TSpaltenpuffer
{
public:
    explicit TSpaltenpuffer(int Breite) : spalten(std::size_t(Breite))
    {
        std::lock_guard<std::mutex> sperre(VorratSperre());
        frei.swap(Vorrat());
    }

    ~TSpaltenpuffer()
    {
        std::size_t bytes = 0;
        std::vector<std::vector<QRgb>> behalten;
        for (std::vector<QRgb> &p : frei) {
            bytes += p.capacity() * sizeof(QRgb);
            if (bytes > kVorratBytes)
                break;
            behalten.push_back(std::move(p));
        }
        std::lock_guard<std::mutex> sperre(VorratSperre());
        if (Vorrat().empty())
            Vorrat().swap(behalten);
    }

    // Column x's buffer of n pixels (their values left over; the column writes every one).
    QRgb *Neu(int x, int n)
    {
        std::vector<QRgb> &p = spalten[std::size_t(x)];
        {
            std::lock_guard<std::mutex> sperre(mutex);
            if (!frei.empty()) {
                p.swap(frei.back());
                frei.pop_back();
            }
        }
        if (p.size() < std::size_t(n))
            p.resize(std::size_t(n));
        return p.data();
    }

    std::vector<QRgb> &operator[](int x) { return spalten[std::size_t(x)]; }

    // Writes the buffers of columns von .. bis-1 (at most kUebernahme) into the picture row
    // by row, each pixel through `pixel`, and frees them: their buffers serve other columns.
    template <typename F>
    void Uebernimm(int von, int bis, uchar *bits, qsizetype zeilenbytes, int Hoehe, F pixel)
    {
        const QRgb *quellen[kUebernahme];
        const int n = bis - von;
        for (int k = 0; k < n; ++k)
            quellen[k] = spalten[std::size_t(von + k)].data();
        for (int y = 0; y < Hoehe; ++y) {
            QRgb *zeile = reinterpret_cast<QRgb *>(bits + y * zeilenbytes) + von;
            for (int k = 0; k < n; ++k)
                zeile[k] = pixel(quellen[k][y]);
        }
        std::lock_guard<std::mutex> sperre(mutex);
        for (int x = von; x < bis; ++x) {
            frei.push_back(std::move(spalten[std::size_t(x)]));
            spalten[std::size_t(x)] = {};
        }
    }

private:
    static constexpr std::size_t kVorratBytes = std::size_t(8) << 20;

    static std::mutex &VorratSperre()
    {
        static std::mutex m;
        return m;
    }

    static std::vector<std::vector<QRgb>> &Vorrat()
    {
        static std::vector<std::vector<QRgb>> v;
        return v;
    }

    std::vector<std::vector<QRgb>> spalten, frei;
    std::mutex mutex;
};

int Threadzahl(int threads)
{
    return threads <= 0 ? GibRasterThreads() : threads;
}

// Per-thread objects of formula 7.
struct TEditorObjekte
{
    TCQParser parser;
    TFunktion xneu, yneu;
    TFormeleditorZugang zugang;

    explicit TEditorObjekte(const TFraktalbild &a)
    {
        parser.ParseC(a.editorFormel);
        xneu.SetzeGleichung(QStringLiteral("xneu(x,y,cx,cy) = ") + a.xneu);
        yneu.SetzeGleichung(QStringLiteral("yneu(x,y,cx,cy) = ") + a.yneu);
        zugang = {&parser, &xneu, &yneu, a.reellesPaar};
    }
};

bool CacheVerwendbar(const TVorschauCache *cache, int Breite, int Hoehe)
{
    if (!cache || !cache->verwenden || !cache->werte || !cache->betrag2)
        return false;
    const auto passt = [&](const QVector<QVector<double>> &feld) {
        return feld.size() == Breite
               && std::all_of(feld.begin(), feld.end(),
                              [&](const QVector<double> &s) { return s.size() == Hoehe; });
    };
    return passt(*cache->werte) && passt(*cache->betrag2);
}

void BereiteCacheVor(TVorschauCache *cache, int Breite, int Hoehe, bool mitBetrag)
{
    if (!cache)
        return;
    if (cache->werte)
        *cache->werte = QVector<QVector<double>>(Breite, QVector<double>(Hoehe, 0.0));
    if (cache->betrag2)
        *cache->betrag2 = mitBetrag ? QVector<QVector<double>>(Breite, QVector<double>(Hoehe, 0.0))
                                    : QVector<QVector<double>>();
}

// Pointers to the columns of a cache array; each column gets data of its own here.
std::vector<double *> Spalten(QVector<QVector<double>> *feld)
{
    std::vector<double *> zeiger;
    if (!feld)
        return zeiger;
    zeiger.reserve(std::size_t(feld->size()));
    for (QVector<double> &s : *feld)
        zeiger.push_back(s.data());
    return zeiger;
}

// The points of a column and the kernel's results for them, kept per worker thread.
struct TReihe
{
    std::vector<double> zx, zy, cx, cy, Z, B;
    std::unique_ptr<bool[]> blieb;
    int groesse = 0;
    // What the rows' parts and the constant point were written for (the same in every column
    // of a picture without inversion), bit for bit; gueltig false: written for nothing.
    bool gueltig = false;
    std::array<double, 4> geschrieben{};
    std::array<int, 2> geschriebenFuer{};

    void Groesse(int n)
    {
        if (n <= groesse)
            return;
        for (std::vector<double> *v : {&zx, &zy, &cx, &cy, &Z, &B})
            v->resize(std::size_t(n));
        blieb = std::make_unique<bool[]>(std::size_t(n));
        groesse = n;
        gueltig = false;
    }

    // True when the rows' parts dy * k + y0 and the constant K of `anzahl` rows of this kind
    // are written already; else takes them as written from now on.
    bool Geschrieben(int anzahl, bool mandelbrot, double dy, double y0, TComplex K)
    {
        const std::array<double, 4> jetzt{dy, y0, K.x, K.y};
        const std::array<int, 2> fuer{anzahl, mandelbrot};
        if (gueltig && fuer == geschriebenFuer
            && std::memcmp(jetzt.data(), geschrieben.data(), sizeof jetzt) == 0)
            return true;
        gueltig = true;
        geschrieben = jetzt;
        geschriebenFuer = fuer;
        return false;
    }
};

// p[0 .. n-1] := w, two at a time.
void Fuelle(double *p, int n, double w)
{
    const __m128d paar = _mm_set1_pd(w);
    int k = 0;
    for (; k + 2 <= n; k += 2)
        _mm_storeu_pd(p + k, paar);
    if (k < n)
        p[k] = w;
}

struct TFraktalRechner
{
    const TFraktalbild &a;
    QImage &bild;
    int Breite, Hoehe;
    double dx, dy;
    // Column pointers into the cache, taken on the calling thread (so no worker detaches a
    // shared vector): to fill, or to read with ausCache.
    std::vector<double *> werte{}, betrag2{};
    bool ausCache = false;
    TFarbtafel farben = TFarbtafel::Fraktal(a.farben, a.nmax, a.Po, a.Oo, a.Pi, a.Oi);

    TComplex Punkt(double cx, int y) const
    {
        TComplex P{cx, y * dy + a.yvon};
        if (a.invers)
            P = GibKomplexKehrwert(P);
        return P;
    }

    bool Iteriere(TComplex P, double &Z, double &B, const TFormeleditorZugang *editor) const
    {
        return a.Typ == 41 ? IteriereFraktalpunkt(a.K, P, a.nmax, a.R, a.Formel, a.d, Z, B, editor)
                           : IteriereFraktalpunkt(P, a.K, a.nmax, a.R, a.Formel, a.d, Z, B, editor);
    }

    QRgb Farbe(double Z, double B) const
    {
        return AlsPixel(farben.Fraktalfarbe(Z, B));
    }

    // The colour as $00BBGGRR (a column's buffer holds these; AlsPixel when taken in).
    std::uint32_t Rohfarbe(double Z, double B) const { return farben.Fraktalfarbe(Z, B); }

    // The picture's rows, taken once (scanLine would ask for a detach at every call).
    uchar *bits = bild.bits();
    qsizetype zeilenbytes = bild.bytesPerLine();

    QRgb *Zeile(int y) const { return reinterpret_cast<QRgb *>(bits + y * zeilenbytes); }

    void Setze(int x, int y, double Z, double B) const { Zeile(y)[x] = Farbe(Z, B); }

    void Merke(int x, int y, double Z, double B) const
    {
        if (!ausCache && !werte.empty()) {
            werte[std::size_t(x)][y] = Z;
            betrag2[std::size_t(x)][y] = B;
        }
    }

    void Lies(int x, int y, double &Z, double &B) const
    {
        Z = werte[std::size_t(x)][y];
        B = betrag2[std::size_t(x)][y];
    }
};

} // namespace

int GibRasterThreads()
{
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

int GibGehalteneRasterspalten()
{
    return gehalteneSpalten.load(std::memory_order_acquire);
}

int ZeichneFraktalRaster(const TFraktalbild &a, QImage &bild, TVorschauCache *cache, int threads,
                         const TSpaltenRueckruf &rueckruf, const std::atomic<bool> *abbruch)
{
    const int Breite = bild.width(), Hoehe = bild.height();
    if (Breite <= 0 || Hoehe <= 0)
        return 0;
    bild.detach();
    TFraktalRechner r{a, bild, Breite, Hoehe, (a.Xbis - a.Xvon) / Breite,
                      (a.ybis - a.yvon) / Hoehe};
    r.farben.BehalteFarben(std::int64_t(Breite) * Hoehe);
    r.ausCache = CacheVerwendbar(cache, Breite, Hoehe);
    if (cache && !r.ausCache)
        BereiteCacheVor(cache, Breite, Hoehe, true);
    if (cache && cache->werte && cache->betrag2) {
        r.werte = Spalten(cache->werte);
        r.betrag2 = Spalten(cache->betrag2);
    }
    const bool spalteBleibt = a.Formel == 7 && !a.editorBrauchbar && !r.ausCache;
    threads = Threadzahl(threads);

    if (threads == 1) {
        // The plain loop; the count and Betrag2 carry over from pixel to pixel, so a pixel
        // whose formula fails takes the colour of the previous one.
        std::unique_ptr<TEditorObjekte> editor;
        if (a.Formel == 7)
            editor = std::make_unique<TEditorObjekte>(a);
        double Z = 0, B = 0;
        int x = 0;
        for (; x < Breite; ++x) {
            if ((rueckruf && !rueckruf(x, false)) || (abbruch && abbruch->load()))
                break;
            const double cx = x * r.dx + a.Xvon;
            if (spalteBleibt)
                continue;
            const TSpaltenhalter gehalten;
            for (int y = 0; y < Hoehe; ++y) {
                if (r.ausCache) {
                    r.Lies(x, y, Z, B);
                } else {
                    r.Iteriere(r.Punkt(cx, y), Z, B, editor ? &editor->zugang : nullptr);
                    r.Merke(x, y, Z, B);
                }
                r.Setze(x, y, Z, B);
            }
        }
        return x;
    }

    // Worker threads. Each column is coloured into a buffer of its own ($00BBGGRR) and copied
    // into the picture in order. A column whose first pixels fail to iterate (formula 7) needs
    // the values the previous column ended with; those pixels are coloured when it is taken in.
    std::vector<std::unique_ptr<TEditorObjekte>> editoren(static_cast<std::size_t>(threads));
    if (a.Formel == 7 && !spalteBleibt)
        for (auto &e : editoren)
            e = std::make_unique<TEditorObjekte>(a);
    TSpaltenpuffer puffer(Breite);
    std::vector<int> offen(std::size_t(Breite), 0);         // leading pixels not yet coloured
    std::vector<double> letzteZ(std::size_t(Breite), 0.0), letzteB(std::size_t(Breite), 0.0);
    std::vector<char> keinerIteriert(std::size_t(Breite), 0);
    // The built-in formulas take the vector kernel; the editor formula keeps the evaluator.
    const bool vektor = a.Formel >= 0 && a.Formel <= 6 && !r.ausCache;

    auto spalte = [&](int x, int w, const THalt &halt) {
        if (spalteBleibt)
            return true; // untouched, and the values carry through
        const double cx = x * r.dx + a.Xvon;
        const TFormeleditorZugang *editor =
            editoren[std::size_t(w)] ? &editoren[std::size_t(w)]->zugang : nullptr;
        QRgb *farben = puffer.Neu(x, Hoehe);
        double Z = 0, B = 0;
        bool hat = false;
        int fuehrend = 0;
        int y = 0;
        if (vektor) {
            // The whole column in one run of the vector kernel, then its colours.
            thread_local TReihe reihe;
            reihe.Groesse(Hoehe);
            const bool mandelbrot = a.Typ == 41;
            double *px = mandelbrot ? reihe.cx.data() : reihe.zx.data();
            double *py = mandelbrot ? reihe.cy.data() : reihe.zy.data();
            double *kx = mandelbrot ? reihe.zx.data() : reihe.cx.data();
            double *ky = mandelbrot ? reihe.zy.data() : reihe.cy.data();
            if (a.invers) {
                for (int k = 0; k < Hoehe; ++k) {
                    const TComplex P = r.Punkt(cx, k);
                    px[k] = P.x;
                    py[k] = P.y;
                }
                reihe.gueltig = false;
                Fuelle(kx, Hoehe, a.K.x);
                Fuelle(ky, Hoehe, a.K.y);
            } else {
                // Punkt without the inversion: only the real part changes from column to
                // column; the rest stays from this thread's previous column of the picture.
                Fuelle(px, Hoehe, cx);
                if (!reihe.Geschrieben(Hoehe, mandelbrot, r.dy, a.yvon, a.K)) {
                    const double dy = r.dy, y0 = a.yvon;
                    for (int k = 0; k < Hoehe; ++k)
                        py[k] = k * dy + y0;
                    Fuelle(kx, Hoehe, a.K.x);
                    Fuelle(ky, Hoehe, a.K.y);
                }
            }
            // In pieces of at most about 2^22 steps where the limit is high, so a stop need not
            // wait for a whole column of points that stay.
            const int stueck = std::clamp((1 << 22) / std::max(a.nmax, 1), 64, std::max(Hoehe, 64));
            for (int von = 0; von < Hoehe; von += stueck) {
                const int n = std::min(stueck, Hoehe - von);
                IteriereFraktalReihe(n, reihe.zx.data() + von, reihe.zy.data() + von,
                                     reihe.cx.data() + von, reihe.cy.data() + von, a.nmax, a.R,
                                     a.Formel, a.d, reihe.Z.data() + von, reihe.B.data() + von,
                                     reihe.blieb.get() + von);
                if (halt())
                    return false;
            }
            // The colours look at Betrag2 only where the pixel stays.
            r.farben.Fraktalfarben(Hoehe, reihe.Z.data(), reihe.B.data(), farben);
            // An escaping pixel keeps Betrag2 of the pixel before, in the cache and in the
            // values the column ends with.
            if (!r.werte.empty() && !r.ausCache) {
                for (; y < Hoehe; ++y) {
                    Z = reihe.Z[std::size_t(y)];
                    if (reihe.blieb[std::size_t(y)])
                        B = reihe.B[std::size_t(y)];
                    r.Merke(x, y, Z, B);
                }
            } else {
                Z = reihe.Z[std::size_t(Hoehe - 1)];
                for (int k = Hoehe - 1; k >= 0; --k)
                    if (reihe.blieb[std::size_t(k)]) {
                        B = reihe.B[std::size_t(k)];
                        break;
                    }
                y = Hoehe;
            }
            hat = true;
        }
        for (; y < Hoehe; ++y) {
            if (halt())
                return false;
            if (r.ausCache) {
                r.Lies(x, y, Z, B);
            } else if (r.Iteriere(r.Punkt(cx, y), Z, B, editor)) {
                hat = true;
            } else if (!hat) {
                ++fuehrend;
                continue;
            }
            hat = true;
            r.Merke(x, y, Z, B);
            farben[std::size_t(y)] = r.Rohfarbe(Z, B);
        }
        offen[std::size_t(x)] = fuehrend;
        keinerIteriert[std::size_t(x)] = !hat;
        letzteZ[std::size_t(x)] = Z;
        letzteB[std::size_t(x)] = B;
        return true;
    };

    double vorZ = 0, vorB = 0; // the values the previous column ended with
    auto inOrdnung = [&](int von, int bis) {
        if (spalteBleibt)
            return;
        for (int x = von; x < bis; ++x) {
            const auto i = std::size_t(x);
            std::vector<QRgb> &farben = puffer[x];
            for (int y = 0; y < offen[i]; ++y) {
                r.Merke(x, y, vorZ, vorB);
                farben[std::size_t(y)] = r.Rohfarbe(vorZ, vorB);
            }
            if (!keinerIteriert[i]) {
                vorZ = letzteZ[i];
                vorB = letzteB[i];
            }
        }
        puffer.Uebernimm(von, bis, r.bits, r.zeilenbytes, Hoehe,
                         [](std::uint32_t farbe) { return AlsPixel(farbe); });
    };
    // The calling thread takes bands too where a band of the built-in formulas has at most
    // about 2^23 steps, or the colours come from the cache: it then asks `rueckruf` (and the
    // stop) at least every few milliseconds.
    const std::int64_t schritte = std::int64_t(std::max(a.nmax, 1)) * Hoehe * kBandbreite;
    const bool mitnehmen = r.ausCache || (vektor && schritte <= (std::int64_t(1) << 23));
    return BerechneSpaltenParallel(Breite, threads, mitnehmen, spalte, inOrdnung, rueckruf, abbruch);
}

void GibLjapunowParameter(const TLjapunowbild &a, int Breite, int Hoehe, int x, int y, double &b,
                          double &av)
{
    double db, da;
    if (a.rotation == 0) {
        db = (a.Xbis - a.Xvon) / Breite;
        da = (a.ybis - a.yvon) / Hoehe;
    } else {
        const int m = std::min(Breite, Hoehe);
        db = (a.Xbis - a.Xvon) / m / 2;
        da = (a.ybis - a.yvon) / m / (double(Hoehe) / double(Breite)) / 2;
    }
    if (a.rotation == 1) {
        int u, v;
        if (Breite > Hoehe) {
            u = y;
            v = x - (Breite - Hoehe) / 2;
        } else {
            u = y + (Breite - Hoehe) / 2;
            v = x;
        }
        b = a.Xvon + (v + u) * db;
        av = (a.yvon + a.ybis) / 2 - v * da + u * da;
    } else if (a.rotation == 2) {
        int u, v;
        if (Breite > Hoehe) {
            u = y - (Breite - Hoehe) / 3;
            v = x - (3 * (Breite - Hoehe)) / 4;
        } else {
            u = y;
            v = x - (Breite - Hoehe) / 2;
        }
        b = (a.Xvon + a.Xbis) / 2 + v * db - u * db;
        av = a.yvon + v * da + u * da;
    } else {
        b = a.Xvon + x * db;
        av = a.yvon + y * da;
    }
}

namespace {

struct TLjapunowObjekte
{
    TFunktion f, g;
    TLjapunowAbbildung abb;

    explicit TLjapunowObjekte(const TLjapunowbild &a) : abb(a.abbildung)
    {
        if (abb.art == 3) {
            f.SetzeGleichung(QStringLiteral("f(x,r) = ") + a.fText);
            g.SetzeGleichung(QStringLiteral("g(x,r) = ") + a.gText);
            abb.f = &f;
            abb.g = &g;
        }
    }
};

} // namespace

int ZeichneLjapunowRaster(const TLjapunowbild &a, QImage &bild, TVorschauCache *cache,
                          int threads, const TSpaltenRueckruf &rueckruf, const std::atomic<bool> *abbruch)
{
    const int Breite = bild.width(), Hoehe = bild.height();
    if (Breite <= 0 || Hoehe <= 0)
        return 0;
    bild.detach();
    const bool ausCache = cache && cache->verwenden && cache->werte
                          && cache->werte->size() == Breite
                          && std::all_of(cache->werte->begin(), cache->werte->end(),
                                         [&](const QVector<double> &s) { return s.size() == Hoehe; });
    if (cache && !ausCache)
        BereiteCacheVor(cache, Breite, Hoehe, false);
    const std::vector<double *> werte = Spalten(cache ? cache->werte : nullptr);
    threads = Threadzahl(threads);
    std::vector<std::unique_ptr<TLjapunowObjekte>> objekte(static_cast<std::size_t>(threads));
    for (auto &o : objekte)
        o = std::make_unique<TLjapunowObjekte>(a);

    const TFarbtafel farbtafel = TFarbtafel::Ljapunow(a.farben, a.Pn, a.On, a.Pp, a.Op);
    // The exponents of column x into `farben`; false when `halt` was set on the way.
    auto rechne = [&](int x, int w, QRgb *farben, std::size_t schritt, const THalt &halt) {
        const TLjapunowObjekte &o = *objekte[std::size_t(w)];
        // Two pixels at a time (the last one of an odd column alone).
        for (int y = 0; y < Hoehe; y += 2) {
            if (halt())
                return false;
            const int anzahl = std::min(2, Hoehe - y);
            double lambda[2];
            if (ausCache) {
                for (int k = 0; k < anzahl; ++k)
                    lambda[k] = werte[std::size_t(x)][y + k];
            } else {
                long double b[2], av[2];
                for (int k = 0; k < anzahl; ++k) {
                    double bk, ak;
                    GibLjapunowParameter(a, Breite, Hoehe, x, y + k, bk, ak);
                    b[k] = bk;
                    av[k] = ak;
                }
                if (anzahl == 2)
                    BerechneLjapunowZwei(o.abb, a.folge, a.n1, a.n2, b, av, a.rc, lambda);
                else
                    lambda[0] = BerechneLjapunow(o.abb, a.folge, a.n1, a.n2, b[0], av[0], a.rc);
                if (!werte.empty())
                    for (int k = 0; k < anzahl; ++k)
                        werte[std::size_t(x)][y + k] = lambda[k];
            }
            for (int k = 0; k < anzahl; ++k)
                farben[std::size_t(y + k) * schritt] = AlsPixel(farbtafel.Ljapunowfarbe(lambda[k]));
        }
        return true;
    };
    const std::size_t zeilenschritt = std::size_t(bild.bytesPerLine()) / sizeof(QRgb);
    if (threads == 1) {
        // The plain loop ends a column only when the drawing's own stop is set; a column it
        // leaves unfinished does not count as drawn.
        THalt halt;
        halt.aussen = abbruch;
        int x = 0;
        for (; x < Breite; ++x) {
            if ((rueckruf && !rueckruf(x, false)) || halt())
                break;
            const TSpaltenhalter gehalten;
            if (!rechne(x, 0, reinterpret_cast<QRgb *>(bild.scanLine(0)) + x, zeilenschritt, halt))
                break;
        }
        return x;
    }
    TSpaltenpuffer puffer(Breite);
    auto spalte = [&](int x, int w, const THalt &halt) {
        return rechne(x, w, puffer.Neu(x, Hoehe), 1, halt);
    };
    uchar *bits = bild.bits();
    auto inOrdnung = [&](int von, int bis) {
        puffer.Uebernimm(von, bis, bits, bild.bytesPerLine(), Hoehe, [](QRgb p) { return p; });
    };
    // The calling thread takes bands too where a band has at most about 2^22 steps of a
    // built-in map (see the fractal raster).
    const std::int64_t schritte = std::int64_t(Hoehe) * kBandbreite * (std::int64_t(a.n1) + a.n2 + 1)
                                  * std::max<qsizetype>(a.folge.size(), 1);
    const bool mitnehmen = ausCache || (a.abbildung.art != 3 && schritte <= (std::int64_t(1) << 22));
    return BerechneSpaltenParallel(Breite, threads, mitnehmen, spalte, inOrdnung, rueckruf, abbruch);
}

void KuerzeBruch(int a, int b, int &a1, int &b1)
{
    if (a == 0 || b == 0)
        return;
    long long x = a, y = b;
    while (y != 0) {
        const long long rest = x % y;
        x = y;
        y = rest;
    }
    a1 = int(Round((long double)a / x));
    b1 = int(Round((long double)b / x));
}
