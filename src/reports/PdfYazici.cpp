/*
 * Writes a PDF to a QIODevice one laid-out report page at a time, turning each page's boxes,
 * texts, shapes and pictures into a deflated content stream in layout pixels that the stream's
 * first matrix maps to points. Texts are laid out again with QTextLayout on the same fonts, cached
 * by style, text and wrap width, and become TJ pieces on embedded Type0 fonts, or filled paths for
 * faces without TrueType outlines. Fonts and pictures collect in the Ic state while pages are
 * written; font object numbers are reserved on first sight, but font bodies, the shared resources
 * object, page tree, catalog, info and xref are only written by bitir, so every sayfaYaz must come
 * before it. Objects 1 to 4 are fixed at construction, and a failed write sets a flag that
 * silences every later one.
 */
#include "reports/PdfYazici.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QIODevice>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>

#include <hb-subset.h>
#include <hb.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace {

// Page units are pixels at the resolution texts are laid out at, y downwards
// from the paper's top left corner: the page stream starts with the matrix
// that turns them into PDF points.
constexpr double MmPx = OlcuDpi / 25.4;
// PxPt and nokta are inverses: PxPt scales page pixels to PDF points in the page matrix, nokta
// turns a thickness given in points into page pixels.
constexpr double PxPt = 72.0 / OlcuDpi;
double nokta(double pt) { return pt * OlcuDpi / 72.0; }

// Page streams are deflated fast: a long list's pages are mostly glyph ids,
// which the fastest level already packs well.
constexpr int AkisSikistirma = Z_BEST_SPEED;
// Fonts, pictures and ToUnicode maps are written once per file, so they get zlib's default level
// rather than the fastest.
constexpr int KaynakSikistirma = Z_DEFAULT_COMPRESSION;

// A number as PDF wants it: no exponent, at most `basamak` decimals. Written
// for every text of every page, so it formats into a buffer of its own.
void sayiEkle(QByteArray& b, double v, int basamak = 2)
{
    // basamak indexes this table, so it must be 0 to 4. Rounding is half away from zero on the
    // scaled value: v = -1.2049 with 2 decimals gives -120.49, minus 0.5 is -120.99, truncated to
    // -120.
    static constexpr long long carpanlar[] = {1, 10, 100, 1000, 10000};
    const long long carpan = carpanlar[basamak];
    const double olcekli = v * double(carpan);
    // A tiny negative value that rounds to 0 gives n = 0 and eksi false, so "-0" is never written.
    long long n = static_cast<long long>(olcekli < 0 ? olcekli - 0.5 : olcekli + 0.5);
    // Digits are written backwards from the buffer's end; 40 bytes hold the 19 digits of a long
    // long plus point and sign.
    char tampon[40];
    char* son = tampon + sizeof tampon;
    char* p = son;
    const bool eksi = n < 0;
    if (eksi)
        n = -n;
    // Example: 1.05 at 2 decimals gives n = 105, tam 1, kesir 5; the loop below writes '5' then
    // '0', so the leading zero of the fraction survives and the result is "1.05".
    long long tam = n / carpan, kesir = n % carpan;
    // A zero fraction writes no point at all, so 3.0 comes out as "3".
    if (kesir) {
        int hane = basamak;
        // kesir is non-zero here, so stripping zeros ends; 120 at 2 decimals becomes kesir 2 with
        // one digit, giving "1.2".
        while (kesir % 10 == 0) {  // no trailing zeros
            kesir /= 10;
            --hane;
        }
        for (int i = 0; i < hane; ++i) {
            *--p = char('0' + kesir % 10);
            kesir /= 10;
        }
        *--p = '.';
    }
    do {
        *--p = char('0' + tam % 10);
        tam /= 10;
    } while (tam);
    if (eksi)
        *--p = '-';
    b.append(p, son - p);
}

// A coordinate pair at two decimals separated by one space, as the path operators want it.
void ikiliEkle(QByteArray& b, double x, double y)
{
    sayiEkle(b, x);
    b += ' ';
    sayiEkle(b, y);
}

// Writes exactly `hane` upper-case hex digits, most significant first; higher bits are dropped,
// and 0x1F with four digits becomes "001F".
void onaltiliEkle(QByteArray& b, quint32 deger, int hane)
{
    static constexpr char harf[] = "0123456789ABCDEF";
    for (int i = hane - 1; i >= 0; --i)
        b += harf[(deger >> (4 * i)) & 0xF];
}

// One-shot zlib compression into a buffer of compressBound's size, trimmed to what was produced;
// an empty result means zlib failed, and sikistirilmisAkis then writes the data uncompressed.
QByteArray sikistir(const QByteArray& veri, int seviye)
{
    uLongf uzunluk = compressBound(uLong(veri.size()));
    QByteArray cikti(qsizetype(uzunluk), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(cikti.data()), &uzunluk, reinterpret_cast<const Bytef*>(veri.constData()),
                  uLong(veri.size()), seviye)
        != Z_OK)
        return {};
    cikti.truncate(qsizetype(uzunluk));
    return cikti;
}

// A text string of the document's information: UTF-16BE with its mark, in hex.
QByteArray metinDizgisi(const QString& s)
{
    // Each QChar is one UTF-16 unit, so a character outside the BMP comes out as its two
    // surrogates; "Ş" gives <FEFF015E>.
    QByteArray b = "<FEFF";
    for (QChar c : s)
        onaltiliEkle(b, c.unicode(), 4);
    b += '>';
    return b;
}

void renkEkle(QByteArray& b, const QColor& c)
{
    // An invalid colour is written as black; components use three decimals, so 255 is "1" and 128
    // is "0.502".
    const QColor r = c.isValid() ? c.toRgb() : QColor(Qt::black);
    sayiEkle(b, r.redF(), 3);
    b += ' ';
    sayiEkle(b, r.greenF(), 3);
    b += ' ';
    sayiEkle(b, r.blueF(), 3);
}

// ---- fonts ----------------------------------------------------------------------

quint32 oku32(const QByteArray& t, int i)
{
    // Big-endian read; the caller must leave four bytes after i.
    const auto* p = reinterpret_cast<const uchar*>(t.constData()) + i;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
}
qint16 oku16(const QByteArray& t, int i)
{
    const auto* p = reinterpret_cast<const uchar*>(t.constData()) + i;
    // Signed big-endian 16-bit read; font metrics such as the box and descent can be negative.
    return qint16((p[0] << 8) | p[1]);
}
void yaz32(QByteArray& b, quint32 v)
{
    b += char(v >> 24);
    b += char(v >> 16);
    b += char(v >> 8);
    b += char(v);
}
void yaz16(QByteArray& b, quint16 v)
{
    b += char(v >> 8);
    b += char(v);
}

// The font file put back together from the tables Qt's font engine reads, so
// that it is exactly the face the text was laid out with (a font collection
// or a face fontconfig picked for another family name included).
QByteArray sfntYap(const QRawFont& f)
{
    // The tags are listed in ascending byte order because the directory is written in this order
    // and sfnt readers search it as sorted.
    static const char* const etiketler[] = {"OS/2", "cmap", "cvt ", "fpgm", "gasp", "glyf", "head", "hhea",
                                            "hmtx", "loca", "maxp", "name", "post", "prep"};
    std::vector<std::pair<quint32, QByteArray>> tablolar;
    for (const char* e : etiketler) {
        QByteArray t = f.fontTable(e);
        // Tables the face lacks are left out, so the count written below is of the tables found
        // only.
        if (!t.isEmpty())
            tablolar.emplace_back(oku32(QByteArray(e, 4), 0), std::move(t));
    }
    const auto n = quint16(tablolar.size());
    // ust becomes the largest power of two not above n, as the sfnt header's search fields need:
    // 11 tables give ust 8, log2 3, searchRange 128 and rangeShift 176 - 128 = 48.
    quint16 ust = 1, log2 = 0;
    while (ust * 2 <= n) {
        ust *= 2;
        ++log2;
    }
    QByteArray b;
    yaz32(b, 0x00010000);
    yaz16(b, n);
    yaz16(b, quint16(ust * 16));
    yaz16(b, log2);
    yaz16(b, quint16(n * 16 - ust * 16));
    // The first table starts after the 12-byte header and one 16-byte directory entry per table.
    quint32 yer = 12 + 16 * n;
    for (const auto& [etiket, t] : tablolar) {
        QByteArray dolgulu = t;
        while (dolgulu.size() % 4)
            dolgulu += '\0';
        // Checksum is the wrapping sum of big-endian 32-bit words over the table padded with zeros
        // to a multiple of four.
        quint32 toplam = 0;
        for (int i = 0; i < dolgulu.size(); i += 4)
            toplam += oku32(dolgulu, i);
        yaz32(b, etiket);
        yaz32(b, toplam);
        yaz32(b, yer);
        yaz32(b, quint32(t.size()));
        yer += quint32(dolgulu.size());
    }
    // Tables are written in directory order with the same padding, so the offsets computed above
    // land on them.
    for (const auto& [etiket, t] : tablolar) {
        b += t;
        while (b.size() % 4)
            b += '\0';
    }
    return b;
}

// One embedded face: its rebuilt sfnt bytes, the HarfBuzz objects read over them, and per glyph
// the width, a used flag and the characters for ToUnicode; outline-mode faces keep drawn paths
// instead.
struct GomuluYazi {
    QString anahtar;  // family, style, weight, slant
    QRawFont ham;
    int no = 0;  // resource name /F<no>
    int nesne = 0;  // its Type0 font object; the next four are its parts
    bool cizgiyle = false;  // no TrueType outlines to embed: glyphs drawn as paths
    QByteArray sfnt;
    hb_blob_t* blob = nullptr;
    hb_face_t* yuz = nullptr;
    hb_font_t* hbFont = nullptr;
    double upem = 1000;
    std::vector<int> genislik;  // by glyph id, in 1/1000 of the size; -1: not yet read
    std::vector<char> kullanildi;
    QHash<quint32, QString> unicode;
    QHash<QPair<quint32, double>, QByteArray> cizgiler;  // outline mode: (glyph, size) -> its path in pixels

    // The blob was made read-only over sfnt, so the HarfBuzz objects are released here, before the
    // members (sfnt among them) are destroyed, in the reverse of their creation order.
    ~GomuluYazi()
    {
        if (hbFont)
            hb_font_destroy(hbFont);
        if (yuz)
            hb_face_destroy(yuz);
        if (blob)
            hb_blob_destroy(blob);
    }

    // Widths are read lazily from HarfBuzz in font units and scaled to 1/1000 em: an advance of
    // 1229 at 2048 units per em gives 600. Both vectors grow together so any id indexes them.
    int glifGenisligi(quint32 g)
    {
        if (g >= genislik.size()) {
            genislik.resize(g + 1, -1);
            kullanildi.resize(g + 1, 0);
        }
        if (genislik[g] < 0)
            genislik[g] = int(std::lround(hb_font_get_glyph_h_advance(hbFont, g) * 1000.0 / upem));
        return genislik[g];
    }
    // A used glyph enters the subset, the /W array and the ToUnicode map; its width is read here
    // so /W has it.
    void kullan(quint32 g)
    {
        glifGenisligi(g);
        kullanildi[g] = 1;
    }
};

// Two QRawFonts with the same family, style, weight and slant share one embedded font, whatever
// pixel size or engine they came from.
QString yaziAnahtari(const QRawFont& f)
{
    return f.familyName() + QLatin1Char('|') + f.styleName() + QLatin1Char('|') + QString::number(f.weight())
           + QLatin1Char('|') + QString::number(int(f.style()));
}

// ---- laid-out texts -------------------------------------------------------------

// One element kept in place, more in a vector: nearly every text of a report
// is one line in one font, and a long report shapes tens of thousands of
// them, so the common case costs no allocation of its own.
template <class T>
class BirVeFazlasi {
public:
    // The first element lives in ilk_ and later ones in diger_, shifted by one; operator[] does no
    // bounds check, so i must be below size().
    void push_back(T t)
    {
        if (n_ == 0)
            ilk_ = std::move(t);
        else
            diger_.push_back(std::move(t));
        ++n_;
    }
    size_t size() const { return n_; }
    const T& operator[](size_t i) const { return i == 0 ? ilk_ : diger_[i - 1]; }

private:
    // T must be default-constructible, since ilk_ exists before any push_back.
    T ilk_{};
    std::vector<T> diger_;
    size_t n_ = 0;
};

// One font on one baseline: what a single TJ draws.
struct Parca {
    int yazi = 0;  // index into the file's fonts
    double boyut = 0;  // pixels
    double x = 0, y = 0;  // first glyph's origin, from the layout's origin
    QByteArray tj;  // "[<...> n <...>] TJ" or "<...> Tj"
    std::vector<quint32> glifler;  // outline mode
    std::vector<QPointF> yerler;  // outline mode, from the layout's origin
};

// One laid-out line: its pieces in drawing order and its decoration rectangles, with offsets from
// the layout's origin.
struct DizilmisSatir {
    double ilerleme = 0;  // the line's advance (what drawText aligns)
    double dogalGenislik = 0;
    double altKenar = 0;  // where the block ends if it ends with this line
    BirVeFazlasi<Parca> parcalar;
    std::vector<QRectF> cizgiler;  // underline and strike-out, from the layout's origin
};

struct DizilmisMetin {
    double genislik = 0, yukseklik = 0;  // the block's natural size
    BirVeFazlasi<DizilmisSatir> satirlar;
};

// diz fills yazi with the style index from stilBul, not a font index. Widths are rounded to 1/64
// pixel, so 100.3 px becomes 6419 and nearly equal boxes share one layout.
struct MetinAnahtari {
    int yazi;
    qint64 satirGenisligi;  // wrapped texts: the box's width in 1/64 pixel; -1 otherwise
    QString metin;
    bool operator==(const MetinAnahtari&) const = default;
};
size_t qHash(const MetinAnahtari& a, size_t tohum = 0)
{
    return qHashMulti(tohum, a.yazi, a.satirGenisligi, a.metin);
}

// One entry per distinct text look, shared by every text that ayniStil finds equal.
struct Stil {
    YaziTanimi tanim;  // colour left out of the comparison
    QFont yazi;  // resolved for the layout surface
    double aralik = 0;  // the font's leading
};

// Colour is left out so texts that differ only in colour share a style and its cached layouts;
// colour is applied when drawing.
bool ayniStil(const YaziTanimi& a, const YaziTanimi& b)
{
    return a.aile == b.aile && a.boyut == b.boyut && a.kalin == b.kalin && a.italik == b.italik
           && a.altiCizili == b.altiCizili && a.ustuCizili == b.ustuCizili;
}

// ---- pictures ---------------------------------------------------------------------

// Components, width and height of a baseline or progressive JPEG, read from
// its frame header; nothing when the bytes are not such a JPEG.
struct JpegBilgisi {
    int bilesen = 0, en = 0, boy = 0;
};
// Walks the marker segments from the start-of-image marker, skipping 0xFF fill bytes, up to the
// first frame header. For the segment FF C0 00 11 08 01 E0 02 80 03 it gives height 480, width 640
// and 3 components, skipping the precision byte.
std::optional<JpegBilgisi> jpegOku(const QByteArray& b)
{
    const auto* p = reinterpret_cast<const uchar*>(b.constData());
    const qsizetype n = b.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return std::nullopt;
    qsizetype i = 2;
    while (i + 4 <= n) {
        // The frame header must come before the scan data; a walk landing on anything but a marker
        // gives up.
        if (p[i] != 0xFF)
            return std::nullopt;
        const uchar isaret = p[i + 1];
        if (isaret == 0xFF) {
            ++i;
            continue;
        }
        const int uzunluk = (p[i + 2] << 8) | p[i + 3];
        if ((isaret >= 0xC0 && isaret <= 0xC2) && i + 9 < n) {
            JpegBilgisi j;
            j.boy = (p[i + 5] << 8) | p[i + 6];
            j.en = (p[i + 7] << 8) | p[i + 8];
            j.bilesen = p[i + 9];
            return j;
        }
        if ((isaret >= 0xC3 && isaret <= 0xCF && isaret != 0xC4 && isaret != 0xC8 && isaret != 0xCC) || isaret == 0xD9)
            return std::nullopt;  // lossless, arithmetic or hierarchical: not for PDF readers
        // The segment length counts its own two bytes, so the next marker is two further for the
        // marker itself.
        i += 2 + uzunluk;
    }
    return std::nullopt;
}

}  // namespace

// The writer's whole state: file position and object offsets, the fonts, styles, layouts and
// pictures gathered so far, and the graphics state of the page stream being built.
struct PdfYazici::Ic {
    QIODevice& cihaz;
    QString baslik;
    qint64 konum = 0;
    bool hataVar = false;
    // Indexed by object number; yeniNesne reserves with offset 0 and nesneBasla records the real
    // offset, so numbers can be handed out before their objects are written.
    std::vector<qint64> yerler{0};  // object offsets by number; 0: free
    std::vector<int> sayfaNesneleri;
    // These four numbers are taken by the constructor, in this order, before anything else.
    enum : int { Katalog = 1, Sayfalar = 2, Kaynaklar = 3, Bilgi = 4 };

    std::vector<std::unique_ptr<GomuluYazi>> yazilar;
    // A linear cache in front of the key lookup in yaziBul; QRawFonts are compared with ==.
    std::vector<std::pair<QRawFont, int>> gorulenHamlar;  // engine seen -> font index
    std::vector<Stil> stiller;
    int sonStil = -1;
    QHash<MetinAnahtari, DizilmisMetin> dizilmis;
    // Maps to the 1-based /Im number; resimNesneleri holds the object numbers in the same order,
    // so /Im<k> is resimNesneleri[k - 1].
    std::map<qint64, int> resimler;  // QImage::cacheKey -> resource number
    std::vector<int> resimNesneleri;

    // The page stream being written and the graphics state it has set.
    QByteArray akis;
    // What the stream has already set, so that rg, RG, w and Tf are only written on change; every
    // Q and every new page forget it.
    bool metinIcinde = false;
    int akisYazisi = -1;
    double akisBoyutu = 0;
    std::optional<QRgb> dolgu, cizgi;
    double cizgiKalinligi = -1;

    // Four yeniNesne calls take numbers 1 to 4 for the catalog, page tree, resources and info
    // before the header is written.
    Ic(QIODevice& c, const QString& b) : cihaz(c), baslik(b)
    {
        for (int i = 0; i < Bilgi; ++i)
            yeniNesne();
        yaz("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
    }

    // Once a write fails nothing more is written; sayfaYaz and bitir report the flag, and the
    // device gives the message.
    void yaz(const QByteArray& b)
    {
        if (hataVar)
            return;
        if (cihaz.write(b) != b.size())
            hataVar = true;
        konum += b.size();
    }
    int yeniNesne()
    {
        yerler.push_back(0);
        return int(yerler.size() - 1);
    }
    void nesneBasla(int n)
    {
        // The offset is taken before "n 0 obj", as the xref needs.
        yerler[size_t(n)] = konum;
        yaz(QByteArray::number(n) + " 0 obj\n");
    }
    void nesne(int n, const QByteArray& govde)
    {
        nesneBasla(n);
        yaz(govde);
        yaz("\nendobj\n");
    }
    // /Length is the size of the bytes written, which are the compressed ones when sikistirilmis
    // is true.
    void akisNesnesi(int n, QByteArray sozluk, const QByteArray& veri, bool sikistirilmis)
    {
        nesneBasla(n);
        sozluk += " /Length " + QByteArray::number(veri.size());
        if (sikistirilmis)
            sozluk += " /Filter /FlateDecode";
        yaz("<<" + sozluk + " >>\nstream\n");
        yaz(veri);
        yaz("\nendstream\nendobj\n");
    }
    // Compresses and writes a stream, falling back to the plain bytes without a filter when zlib
    // fails.
    void sikistirilmisAkis(int n, const QByteArray& sozluk, const QByteArray& veri, int seviye)
    {
        const QByteArray s = sikistir(veri, seviye);
        if (s.isEmpty() && !veri.isEmpty()) {
            akisNesnesi(n, sozluk, veri, false);
            return;
        }
        akisNesnesi(n, sozluk, s, true);
    }

    // ---- fonts ------------------------------------------------------------------
    int yaziBul(const QRawFont& ham)
    {
        for (const auto& [h, i] : gorulenHamlar)
            if (h == ham)
                return i;
        const QString anahtar = yaziAnahtari(ham);
        int bulunan = -1;
        for (size_t i = 0; i < yazilar.size(); ++i)
            if (yazilar[i]->anahtar == anahtar)
                bulunan = int(i);
        if (bulunan < 0) {
            auto y = std::make_unique<GomuluYazi>();
            y->anahtar = anahtar;
            y->ham = ham;
            // /F numbers are the index plus one; outline-mode faces take a number too, but never
            // appear in the resources.
            y->no = int(yazilar.size()) + 1;
            y->sfnt = sfntYap(ham);
            y->blob = hb_blob_create(y->sfnt.constData(), unsigned(y->sfnt.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
            y->yuz = hb_face_create(y->blob, 0);
            y->hbFont = hb_font_create(y->yuz);
            // At least one unit per em, so the width scaling never divides by zero.
            y->upem = std::max(1u, hb_face_get_upem(y->yuz));
            // A face without glyf or loca has no TrueType outlines to embed; it gets no objects
            // and its glyphs are drawn as paths.
            y->cizgiyle = ham.fontTable("glyf").isEmpty() || ham.fontTable("loca").isEmpty();
            if (!y->cizgiyle) {
                y->nesne = yeniNesne();
                for (int i = 0; i < 4; ++i)
                    yeniNesne();
            }
            yazilar.push_back(std::move(y));
            bulunan = int(yazilar.size() - 1);
        }
        gorulenHamlar.emplace_back(ham, bulunan);
        return bulunan;
    }

    // Returns the style index for a text look, trying the last one used first since neighbouring
    // items mostly share it; a new style resolves its QFont through OlcuYazisi and its leading
    // once.
    int stilBul(const YaziTanimi& t)
    {
        if (sonStil >= 0 && ayniStil(stiller[size_t(sonStil)].tanim, t))
            return sonStil;
        for (size_t i = 0; i < stiller.size(); ++i)
            if (ayniStil(stiller[i].tanim, t))
                return sonStil = int(i);
        Stil s;
        s.tanim = t;
        s.yazi = OlcuYazisi(t);
        s.aralik = QFontMetricsF(s.yazi).leading();
        stiller.push_back(std::move(s));
        return sonStil = int(stiller.size() - 1);
    }

    // The characters each glyph stands for, for the ToUnicode map: glyphs are
    // matched to the line's characters through each font's own character map;
    // a glyph that is no character's (a ligature) stands for the characters up
    // to the next one that matches.
    void unicodeEsle(const QString& satirMetni, const std::vector<std::pair<int, quint32>>& glifler)
    {
        // Only glyphs of embedded fonts need mappings, and the first mapping found for a glyph is
        // kept, so most lines skip the work.
        bool eksik = false;
        for (const auto& [y, g] : glifler)
            if (!yazilar[size_t(y)]->cizgiyle && !yazilar[size_t(y)]->unicode.contains(g))
                eksik = true;
        if (!eksik)
            return;
        // Code points, so a surrogate pair is one index and lines up with one glyph.
        const QList<uint> kodlar = satirMetni.toUcs4();
        std::map<int, std::vector<quint32>> haritalar;  // font -> glyph of each character
        // For each font met on the line, the glyph each character gets alone through the font's
        // character map (0 when none), built once per line and font.
        auto harita = [&](int y) -> const std::vector<quint32>& {
            auto it = haritalar.find(y);
            if (it != haritalar.end())
                return it->second;
            std::vector<quint32> h(size_t(kodlar.size()), 0);
            const QRawFont& ham = yazilar[size_t(y)]->ham;
            for (qsizetype i = 0; i < kodlar.size(); ++i) {
                // Each code point is asked on its own, so the glyph found is the plain mapped one
                // and a ligature never matches.
                const QString c = QString::fromUcs4(reinterpret_cast<const char32_t*>(&kodlar[i]), 1);
                quint32 g = 0;
                int n = 1;
                if (ham.glyphIndexesForChars(c.constData(), int(c.size()), &g, &n) && n >= 1)
                    h[size_t(i)] = g;
            }
            return haritalar.emplace(y, std::move(h)).first->second;
        };
        const qsizetype n = kodlar.size();
        qsizetype ci = 0;
        // Example: "fi x" with glyphs [fi ligature, space, x]. The ligature matches no character,
        // so its span runs to the next glyph's match at index 2 and it maps to "fi"; the space and
        // x then match in place.
        for (size_t gi = 0; gi < glifler.size(); ++gi) {
            const auto [y, g] = glifler[gi];
            GomuluYazi& yazi = *yazilar[size_t(y)];
            const auto& h = harita(y);
            qsizetype bas = ci, son = ci;
            if (ci < n && h[size_t(ci)] == g) {
                son = ci + 1;
            } else {
                qsizetype j = ci;
                while (j < n && h[size_t(j)] != g)
                    ++j;
                // Characters between ci and j (ones that produced no glyph) are skipped, and the
                // glyph maps to its own character only.
                if (j < n) {  // characters before it drew nothing
                    bas = j;
                    son = j + 1;
                } else {
                    son = n;
                    if (gi + 1 < glifler.size()) {
                        const auto& hs = harita(glifler[gi + 1].first);
                        qsizetype k = ci + 1;
                        while (k < n && hs[size_t(k)] != glifler[gi + 1].second)
                            ++k;
                        son = std::min(k, n);
                    }
                }
            }
            // ci never moves back, so a glyph that matches nothing further keeps the following
            // glyphs' search where it was.
            ci = std::max(son, ci);
            if (son > bas && !yazi.cizgiyle && !yazi.unicode.contains(g))
                yazi.unicode.insert(g, QString::fromUcs4(reinterpret_cast<const char32_t*>(kodlar.constData() + bas), son - bas));
        }
    }

    // A glyph run as TJ: the glyphs where Qt placed them, the PDF's own
    // advance (the font's widths) corrected wherever the layout differs.
    void parcaYap(Parca& p, GomuluYazi& y, const quint32* glifler, const QPointF* yer, int n)
    {
        p.x = yer[0].x();
        p.y = yer[0].y();
        // Outline-mode pieces keep ids and positions for glifleriCiz and mark nothing used, since
        // nothing of the face is embedded.
        if (y.cizgiyle) {
            p.glifler.assign(glifler, glifler + n);
            p.yerler.assign(yer, yer + n);
            return;
        }
        QByteArray& b = p.tj;
        b.reserve(8 + n * 6);
        b += '[';
        const qsizetype acilis = b.size();
        b += '<';
        bool duzeltme = false;
        double kalem = p.x;
        for (int i = 0; i < n; ++i) {
            if (i > 0) {
                const long fark = std::lround(-(yer[i].x() - kalem) * 1000.0 / p.boyut);
                if (fark != 0) {
                    b += '>';
                    b += QByteArray::number(qlonglong(fark));
                    b += '<';
                    // The pen follows the rounded adjustment, so rounding error does not add up
                    // along the run.
                    kalem -= double(fark) * p.boyut / 1000.0;
                    duzeltme = true;
                }
            }
            y.kullan(glifler[i]);
            // Identity-H codes are the two-byte glyph ids, four hex digits each.
            onaltiliEkle(b, glifler[i], 4);
            kalem += y.glifGenisligi(glifler[i]) * p.boyut / 1000.0;
        }
        if (duzeltme) {
            b += ">]TJ\n";
        } else {
            // With no adjustment the run is a single string: the "[" is dropped and Tj is used.
            b = b.mid(acilis) + ">Tj\n";
        }
    }

    // What QPainter::drawText(box, flags, text) lays out, relative to the
    // box: the same text engine on the same font, lines stacked the way
    // drawText stacks them.
    const DizilmisMetin& diz(int stil, const QString& metin, bool sar, double kutuGenisligi)
    {
        MetinAnahtari anahtar{stil, sar ? qint64(std::llround(kutuGenisligi * 64)) : -1, metin};
        auto it = dizilmis.find(anahtar);
        if (it != dizilmis.end())
            return it.value();
        // Repeated texts (titles, dates, names) come back within a few pages;
        // a small table keeps them without growing with the report.
        if (dizilmis.size() > 8192)
            dizilmis.clear();
        const Stil& s = stiller[size_t(stil)];
        QString t = metin;
        // Carriage returns and tabs become spaces, and a newline becomes a line separator so
        // QTextLayout breaks the line there.
        for (QChar& c : t) {
            if (c == u'\r' || c == u'\t')
                c = u' ';
            else if (c == u'\n')
                c = QChar::LineSeparator;
        }
        QTextLayout duzen(t, s.yazi);
        QTextOption secenek;
        secenek.setTextDirection(Qt::LeftToRight);
        secenek.setAlignment(Qt::AlignLeft);
        // Unwrapped texts count trailing spaces in the line's advance, which right and centre
        // alignment use.
        if (!sar)
            secenek.setFlags(QTextOption::IncludeTrailingSpaces);
        duzen.setTextOption(secenek);
        duzen.setCacheEnabled(true);
        DizilmisMetin d;
        // Unwrapped texts get a width of 2^24 pixels so nothing breaks; wrapped ones use the box's
        // width, never below zero.
        const double satirGenisligi = sar ? std::max(0.0, kutuGenisligi) : double(0x01000000);
        std::vector<double> bitisler;
        duzen.beginLayout();
        double yukseklik = -s.aralik;
        while (true) {
            QTextLine l = duzen.createLine();
            if (!l.isValid())
                break;
            l.setLineWidth(satirGenisligi);
            yukseklik += s.aralik;
            yukseklik = std::ceil(yukseklik);  // lines start on whole pixels
            l.setPosition(QPointF(0, yukseklik));
            yukseklik += l.ascent() + l.descent();
            d.genislik = std::max(d.genislik, l.naturalTextWidth());
            bitisler.push_back(yukseklik);
        }
        duzen.endLayout();
        // An empty text has no height even if the layout made a line for it.
        d.yukseklik = t.isEmpty() ? 0 : yukseklik;
        for (int i = 0; i < duzen.lineCount(); ++i) {
            const QTextLine l = duzen.lineAt(i);
            DizilmisSatir satir;
            satir.ilerleme = l.horizontalAdvance();
            satir.dogalGenislik = l.naturalTextWidth();
            satir.altKenar = bitisler[size_t(i)];
            std::vector<std::pair<int, quint32>> satirGlifleri;
            for (const QGlyphRun& run : l.glyphRuns()) {
                const QList<quint32> glifler = run.glyphIndexes();
                const QList<QPointF> yerler = run.positions();
                if (glifler.isEmpty())
                    continue;
                const QRawFont ham = run.rawFont();
                // Each glyph run is one font, so fallback fonts on a line become embedded fonts of
                // their own.
                const int yi = yaziBul(ham);
                GomuluYazi& yazi = *yazilar[size_t(yi)];
                for (quint32 g : glifler)
                    satirGlifleri.emplace_back(yi, g);
                // One piece per baseline (marks raised or lowered start a new one).
                qsizetype bas = 0;
                // j runs to the run's size inclusive so the last piece is flushed; a piece ends
                // where the baseline moves by 0.001 px or more.
                for (qsizetype j = 1; j <= glifler.size(); ++j) {
                    if (j < glifler.size() && std::abs(yerler[j].y() - yerler[bas].y()) < 0.001)
                        continue;
                    Parca p;
                    p.yazi = yi;
                    p.boyut = ham.pixelSize();
                    parcaYap(p, yazi, glifler.constData() + bas, yerler.constData() + bas, int(j - bas));
                    satir.parcalar.push_back(std::move(p));
                    bas = j;
                }
                // Decoration lines run from the run's first glyph to the end of its last glyph's
                // advance, both floored to whole pixels, at least one pixel thick, centred on
                // their position.
                if (run.underline() || run.strikeOut() || run.overline()) {
                    const qreal son = yerler.last().x()
                                      + ham.advancesForGlyphIndexes(QList<quint32>{glifler.last()}).value(0).x();
                    const double x0 = std::floor(yerler.first().x()), x1 = std::floor(son);
                    const double taban = yerler.first().y(), kalinlik = std::max(qreal(1), ham.lineThickness());
                    if (run.underline()) {
                        double alt = ham.underlinePosition();
                        // The underline moves to half past the next whole pixel when that still
                        // fits in the descent: position 1.8 with descent 3.2 becomes 2.5.
                        if (std::ceil(alt) + 0.5 <= ham.descent())
                            alt = std::ceil(alt) + 0.5;
                        satir.cizgiler.emplace_back(x0, taban + alt - kalinlik / 2, x1 - x0, kalinlik);
                    }
                    if (run.strikeOut())
                        satir.cizgiler.emplace_back(x0, taban - ham.ascent() / 3 - kalinlik / 2, x1 - x0, kalinlik);
                    if (run.overline())
                        satir.cizgiler.emplace_back(x0, taban - ham.ascent() - kalinlik / 2, x1 - x0, kalinlik);
                }
            }
            // Called once all runs of the line are gathered, on that line's own characters, so a
            // ligature's span can reach into the next run.
            unicodeEsle(t.mid(l.textStart(), l.textLength()), satirGlifleri);
            d.satirlar.push_back(std::move(satir));
        }
        return dizilmis.emplace(std::move(anahtar), std::move(d)).value();
    }

    // ---- the page stream --------------------------------------------------------
    void metniKapat()
    {
        if (metinIcinde) {
            akis += "ET\n";
            metinIcinde = false;
        }
    }
    void kaydet()
    {
        metniKapat();
        akis += "q\n";
    }
    void geriAl()
    {
        metniKapat();
        akis += "Q\n";
        // The state saved with q is back; what was set since is forgotten.
        dolgu.reset();
        cizgi.reset();
        cizgiKalinligi = -1;
        akisYazisi = -1;
    }
    void dolguRengi(const QColor& c)
    {
        // The comparison and the tracked value use the RGB value; an invalid colour counts as
        // black.
        const QRgb r = c.isValid() ? c.rgb() : qRgb(0, 0, 0);
        if (dolgu == r)
            return;
        dolgu = r;
        renkEkle(akis, c);
        akis += " rg\n";
    }
    void cizgiKur(const QColor& c, double kalinlik)
    {
        const QRgb r = c.isValid() ? c.rgb() : qRgb(0, 0, 0);
        if (cizgi != r) {
            cizgi = r;
            renkEkle(akis, c);
            akis += " RG\n";
        }
        if (cizgiKalinligi != kalinlik) {
            cizgiKalinligi = kalinlik;
            sayiEkle(akis, kalinlik);
            akis += " w\n";
        }
    }
    void nokta2(double x, double y)
    {
        sayiEkle(akis, x);
        akis += ' ';
        sayiEkle(akis, y);
    }
    void dortgen(const QRectF& r)
    {
        nokta2(r.x(), r.y());
        akis += ' ';
        nokta2(r.width(), r.height());
        akis += " re\n";
    }
    void cizgiCek(QPointF a, QPointF b)
    {
        nokta2(a.x(), a.y());
        akis += " m ";
        nokta2(b.x(), b.y());
        akis += " l S\n";
    }
    void elips(const QRectF& r)
    {
        // A circle or ellipse as four cubic Bézier arcs with control points at 0.5522847498 of the
        // radius, starting at the right-hand point and closed with h.
        constexpr double k = 0.5522847498;
        const double cx = r.center().x(), cy = r.center().y(), rx = r.width() / 2, ry = r.height() / 2;
        auto egri = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
            nokta2(x1, y1);
            akis += ' ';
            nokta2(x2, y2);
            akis += ' ';
            nokta2(x3, y3);
            akis += " c\n";
        };
        nokta2(cx + rx, cy);
        akis += " m\n";
        egri(cx + rx, cy + k * ry, cx + k * rx, cy + ry, cx, cy + ry);
        egri(cx - k * rx, cy + ry, cx - rx, cy + k * ry, cx - rx, cy);
        egri(cx - rx, cy - k * ry, cx - k * rx, cy - ry, cx, cy - ry);
        egri(cx + k * rx, cy - ry, cx + rx, cy - k * ry, cx + rx, cy);
        akis += "h\n";
    }

    // Invalid or fully transparent colours paint nothing.
    void kutuDoldur(const QRectF& r, const QColor& renk)
    {
        if (!renk.isValid() || renk.alpha() == 0)
            return;
        metniKapat();
        dolguRengi(renk);
        dortgen(r);
        akis += "f\n";
    }

    // Draws a laid-out text with its layout origin at `koken`, lines aligned
    // in a box `genislik` pixels wide.
    void metinCiz(const DizilmisMetin& d, size_t satirSayisi, QPointF koken, double genislik, Hizalama hizalama,
                  const QColor& renk)
    {
        for (size_t i = 0; i < satirSayisi; ++i) {
            const DizilmisSatir& satir = d.satirlar[i];
            double x = koken.x();
            if (hizalama == Hizalama::Sag)
                x += genislik - satir.ilerleme;
            else if (hizalama == Hizalama::Orta)
                x += (genislik - satir.ilerleme) / 2;
            for (size_t j = 0; j < satir.parcalar.size(); ++j) {
                const Parca& p = satir.parcalar[j];
                GomuluYazi& yazi = *yazilar[size_t(p.yazi)];
                // Outline pieces are drawn as paths, which closes any open text object; the next
                // TrueType piece opens a new one.
                if (yazi.cizgiyle) {
                    glifleriCiz(yazi, p, x, koken.y(), renk);
                    continue;
                }
                if (!metinIcinde) {
                    dolguRengi(renk);
                    akis += "BT\n";
                    metinIcinde = true;
                } else {
                    dolguRengi(renk);
                }
                if (akisYazisi != p.yazi || akisBoyutu != p.boyut) {
                    akisYazisi = p.yazi;
                    akisBoyutu = p.boyut;
                    akis += "/F" + QByteArray::number(yazi.no) + ' ';
                    sayiEkle(akis, p.boyut, 3);
                    akis += " Tf\n";
                }
                // The text matrix flips y back, since the page matrix puts y downwards and glyphs
                // would otherwise stand on their heads.
                akis += "1 0 0 -1 ";
                nokta2(x + p.x, koken.y() + p.y);
                akis += " Tm ";
                akis += p.tj;
            }
            // Decorations are filled after the line's pieces; kutuDoldur closes the text object.
            for (const QRectF& c : satir.cizgiler)
                kutuDoldur(c.translated(x, koken.y()), renk);
        }
    }

    // Paths are cached per glyph and size in pixels around the glyph's origin; each glyph is
    // placed with a translation inside q/Q. The fill colour is set before the q, so the tracked
    // colour stays true after the Q.
    void glifleriCiz(GomuluYazi& yazi, const Parca& p, double x, double y, const QColor& renk)
    {
        metniKapat();
        dolguRengi(renk);
        // The outline at the size the text was laid out at, as Qt's engine
        // draws a face it cannot embed.
        QRawFont boyutlu = yazi.ham;
        boyutlu.setPixelSize(p.boyut);
        for (size_t i = 0; i < p.glifler.size(); ++i) {
            const QPair<quint32, double> anahtar(p.glifler[i], p.boyut);
            auto it = yazi.cizgiler.find(anahtar);
            if (it == yazi.cizgiler.end()) {
                QByteArray yol;
                const QPainterPath pp = boyutlu.pathForGlyph(p.glifler[i]);
                // A curve appears as its first control point followed by two data elements, and
                // "c" follows only the last of them. Each new move closes the previous subpath
                // with h.
                for (int e = 0; e < pp.elementCount(); ++e) {
                    const QPainterPath::Element el = pp.elementAt(e);
                    if (el.type == QPainterPath::MoveToElement && e > 0)
                        yol += "h ";
                    ikiliEkle(yol, el.x, el.y);
                    switch (el.type) {
                    case QPainterPath::MoveToElement: yol += " m\n"; break;
                    case QPainterPath::LineToElement: yol += " l\n"; break;
                    case QPainterPath::CurveToElement: yol += ' '; break;
                    case QPainterPath::CurveToDataElement:
                        yol += (e + 1 < pp.elementCount() && pp.elementAt(e + 1).type == QPainterPath::CurveToDataElement) ? " " : " c\n";
                        break;
                    }
                }
                if (pp.elementCount())
                    yol += "h f\n";
                it = yazi.cizgiler.insert(anahtar, yol);
            }
            // A glyph with no outline, such as a space, caches an empty path and draws nothing.
            if (it->isEmpty())
                continue;
            akis += "q 1 0 0 1 ";
            nokta2(x + p.yerler[i].x(), y + p.yerler[i].y());
            akis += " cm\n";
            akis += *it;
            akis += "Q\n";
        }
    }

    // Draws one text item: background, the text in its box, then the chosen frame sides;
    // millimetres become page pixels first.
    void metin(const CizilenMetin& m)
    {
        QRectF kutu(m.kutu.x() * MmPx, m.kutu.y() * MmPx, m.kutu.width() * MmPx, m.kutu.height() * MmPx);
        if (m.zemin.isValid())
            kutuDoldur(kutu, m.zemin);
        const bool donuk = m.derece % 360 != 0;
        if (!m.metin.isEmpty() || donuk) {
            bool sar = m.kaydirma, kirp = m.kirp, dikeyOrta = !m.kaydirma;
            // A rotated text is drawn in a frame turned about the box's centre, with the box
            // rebuilt around the new origin; at 90 or 270 degrees width and height swap, so a 10 ×
            // 40 mm box lays its text out 40 wide and 10 high.
            if (donuk) {
                // Rotated about the box's centre; the text keeps its own length.
                sar = false;
                kirp = true;
                dikeyOrta = true;
                kaydet();
                const double a = -m.derece * M_PI / 180.0;
                sayiEkle(akis, std::cos(a), 4);
                akis += ' ';
                sayiEkle(akis, std::sin(a), 4);
                akis += ' ';
                sayiEkle(akis, -std::sin(a), 4);
                akis += ' ';
                sayiEkle(akis, std::cos(a), 4);
                akis += ' ';
                nokta2(kutu.center().x(), kutu.center().y());
                akis += " cm\n";
                const bool dik = (std::abs(m.derece) % 180) == 90;
                const QSizeF boyut = dik ? QSizeF(kutu.height(), kutu.width()) : kutu.size();
                kutu = QRectF(QPointF(-boyut.width() / 2, -boyut.height() / 2), boyut);
            }
            if (!m.metin.isEmpty()) {
                const DizilmisMetin& d = diz(stilBul(m.yazi), m.metin, sar, kutu.width());
                // A clipped text's lines end with the first that reaches the
                // box's bottom: drawText lays out no more, and what it did not
                // draw must not be found in the PDF's text either.
                size_t satirSayisi = d.satirlar.size();
                double yukseklik = d.yukseklik, genislik = d.genislik;
                // Example: lines ending at 14.2, 30.2 and 46.2 px in a 25 px box keep two lines
                // with height 30.2, which overflows the box and so turns on the clip below.
                if (kirp && satirSayisi > 1) {
                    satirSayisi = 0;
                    genislik = 0;
                    for (size_t i = 0; i < d.satirlar.size(); ++i) {
                        const DizilmisSatir& s = d.satirlar[i];
                        ++satirSayisi;
                        yukseklik = s.altKenar;
                        genislik = std::max(genislik, s.dogalGenislik);
                        if (yukseklik >= kutu.height())
                            break;
                    }
                }
                // Unwrapped and rotated texts are centred vertically; a text taller than its box
                // gets a negative shift and spreads above and below it.
                const double yKaydir = dikeyOrta ? (kutu.height() - yukseklik) / 2 : 0;
                double xKaydir = 0;
                if (m.hizalama == Hizalama::Sag)
                    xKaydir = kutu.width() - genislik;
                else if (m.hizalama == Hizalama::Orta)
                    xKaydir = (kutu.width() - genislik) / 2;
                const QRectF sinir(kutu.x() + xKaydir, kutu.y() + yKaydir, genislik, yukseklik);
                // Cut at the box only when it overflows it, as drawText does.
                const bool kes = kirp && !kutu.contains(sinir);
                if (kes) {
                    kaydet();
                    dortgen(kutu);
                    akis += "W n\n";
                }
                metinCiz(d, satirSayisi, QPointF(kutu.x(), kutu.y() + yKaydir), kutu.width(), m.hizalama, m.yazi.renk);
                if (kes)
                    geriAl();
            }
            if (donuk)
                geriAl();
        }
        // Each chosen side of kutu is stroked as its own line, with the thickness turned from
        // points into pixels.
        if (m.cerceve.herhangi()) {
            metniKapat();
            cizgiKur(m.cerceve.renk, nokta(m.cerceve.kalinlik));
            if (m.cerceve.ust)
                cizgiCek(kutu.topLeft(), kutu.topRight());
            if (m.cerceve.alt)
                cizgiCek(kutu.bottomLeft(), kutu.bottomRight());
            if (m.cerceve.sol)
                cizgiCek(kutu.topLeft(), kutu.bottomLeft());
            if (m.cerceve.sag)
                cizgiCek(kutu.topRight(), kutu.bottomRight());
        }
    }

    // Draws one shape: the paint operator follows pen and brush (B for both, S stroke only, f fill
    // only, n neither). Rectangles and ellipses take both, the line kinds only the pen, so a line
    // with no pen draws nothing.
    void sekil(const CizilenSekil& s)
    {
        metniKapat();
        const QRectF kutu(s.kutu.x() * MmPx, s.kutu.y() * MmPx, s.kutu.width() * MmPx, s.kutu.height() * MmPx);
        const bool kalem = s.cizgi.isValid() && s.cizgi.alpha() > 0;
        const bool firca = s.dolgu.isValid() && s.dolgu.alpha() > 0;
        if (kalem)
            cizgiKur(s.cizgi, nokta(s.kalinlik));
        if (firca)
            dolguRengi(s.dolgu);
        const char* boya = kalem && firca ? "B\n" : kalem ? "S\n" : firca ? "f\n" : "n\n";
        switch (s.sekil) {
        case SekilTuru::Dikdortgen:
            dortgen(kutu);
            akis += boya;
            return;
        case SekilTuru::Cember:
            elips(kutu);
            akis += boya;
            return;
        default:
            break;
        }
        if (!kalem)
            return;
        switch (s.sekil) {
        case SekilTuru::DikeyCizgi:
            cizgiCek(QPointF(kutu.center().x(), kutu.top()), QPointF(kutu.center().x(), kutu.bottom()));
            break;
        case SekilTuru::YatayCizgi:
            cizgiCek(QPointF(kutu.left(), kutu.center().y()), QPointF(kutu.right(), kutu.center().y()));
            break;
        case SekilTuru::AltUstCizgi:
            cizgiCek(kutu.topLeft(), kutu.topRight());
            cizgiCek(kutu.bottomLeft(), kutu.bottomRight());
            break;
        case SekilTuru::SagSolCizgi:
            cizgiCek(kutu.topLeft(), kutu.bottomLeft());
            cizgiCek(kutu.topRight(), kutu.bottomRight());
            break;
        default:
            break;
        }
    }

    // Returns the 1-based /Im number for a picture, writing its object the first time its cacheKey
    // is seen. JPEG source bytes are reused when they have 1 or 3 components, match the image's
    // size and it has no alpha; otherwise 8-bit grey or RGB rows are deflated, with alpha as a
    // separate grey SMask object.
    int resimNesnesi(const QImage& resim, const QByteArray& jpeg)
    {
        const auto bulunan = resimler.find(resim.cacheKey());
        if (bulunan != resimler.end())
            return bulunan->second;
        const int n = yeniNesne();
        QByteArray sozluk = " /Type /XObject /Subtype /Image /Width " + QByteArray::number(resim.width()) + " /Height "
                            + QByteArray::number(resim.height()) + " /BitsPerComponent 8";
        const auto j = jpegOku(jpeg);
        if (j && (j->bilesen == 1 || j->bilesen == 3) && j->en == resim.width() && j->boy == resim.height()
            && !resim.hasAlphaChannel()) {
            // The camera's or scanner's own bytes: no second lossy pass.
            sozluk += j->bilesen == 1 ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB";
            jpegNesnesi(n, sozluk, jpeg);
        } else {
            const bool gri = resim.allGray();
            const QImage rgb = resim.convertToFormat(gri ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
            // Rows are copied one by one because QImage scan lines are padded to four bytes: a
            // 101-pixel RGB row is 303 bytes in a 304-byte line.
            const int satir = rgb.width() * (gri ? 1 : 3);
            QByteArray ham;
            ham.reserve(qsizetype(satir) * rgb.height());
            for (int y = 0; y < rgb.height(); ++y)
                ham.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), satir);
            sozluk += gri ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB";
            if (resim.hasAlphaChannel()) {
                const QImage alfa = resim.convertToFormat(QImage::Format_Alpha8);
                QByteArray a;
                a.reserve(qsizetype(alfa.width()) * alfa.height());
                for (int y = 0; y < alfa.height(); ++y)
                    a.append(reinterpret_cast<const char*>(alfa.constScanLine(y)), alfa.width());
                const int maske = yeniNesne();
                sikistirilmisAkis(maske,
                                  " /Type /XObject /Subtype /Image /Width " + QByteArray::number(alfa.width()) + " /Height "
                                      + QByteArray::number(alfa.height()) + " /BitsPerComponent 8 /ColorSpace /DeviceGray",
                                  a, KaynakSikistirma);
                sozluk += " /SMask " + QByteArray::number(maske) + " 0 R";
            }
            sikistirilmisAkis(n, sozluk, ham, KaynakSikistirma);
        }
        resimNesneleri.push_back(n);
        const int no = int(resimNesneleri.size());
        resimler.emplace(resim.cacheKey(), no);
        return no;
    }
    // A JPEG's own bytes as the picture's stream.
    void jpegNesnesi(int n, const QByteArray& sozluk, const QByteArray& jpeg)
    {
        nesneBasla(n);
        yaz("<<" + sozluk + " /Filter /DCTDecode /Length " + QByteArray::number(jpeg.size()) + " >>\nstream\n");
        yaz(jpeg);
        yaz("\nendstream\nendobj\n");
    }

    // Draws a picture: stretched over its box, or at its size at 96 dpi from the top left or
    // centred, clipped to the box.
    void resim(const CizilenResim& c)
    {
        if (c.resim.isNull())
            return;
        metniKapat();
        const QRectF kutu(c.kutu.x() * MmPx, c.kutu.y() * MmPx, c.kutu.width() * MmPx, c.kutu.height() * MmPx);
        QRectF yer = kutu;
        bool kes = false;
        if (!c.sigdir) {
            // Natural size at 96 dpi, centred or from the top left, clipped.
            yer = QRectF(kutu.topLeft(), QSizeF(c.resim.width() * OlcuDpi / 96.0, c.resim.height() * OlcuDpi / 96.0));
            if (c.ortala)
                yer.moveCenter(kutu.center());
            kes = true;
        }
        const int no = resimNesnesi(c.resim, c.kaynak);
        kaydet();
        if (kes) {
            dortgen(kutu);
            akis += "W n\n";
        }
        // The image's unit square is mapped with y flipped, since the page's y runs down: at x 10,
        // y 20, 100 × 50 px the matrix is "100 0 0 -50 10 70".
        nokta2(yer.width(), 0);
        akis += " 0 ";
        nokta2(-yer.height(), yer.x());
        akis += ' ';
        sayiEkle(akis, yer.bottom());
        akis += " cm /Im" + QByteArray::number(no) + " Do\n";
        geriAl();
    }

    // Builds and writes one page. The matrix scales pixels to points and flips y, so pixel (0, 0)
    // lands on the top of the media box; items are drawn in list order, so later ones cover
    // earlier ones. Content and page objects are numbered after drawing, since pictures may take
    // numbers meanwhile.
    bool sayfaYaz(const CiktiSayfasi& s)
    {
        akis.clear();
        akis.reserve(96 * 1024);
        metinIcinde = false;
        akisYazisi = -1;
        dolgu.reset();
        cizgi.reset();
        cizgiKalinligi = -1;
        const double enPt = s.genislik * 72.0 / 25.4, boyPt = s.yukseklik * 72.0 / 25.4;
        // Pixels, y downwards; lines as QPen draws them by default (square
        // caps, bevelled joins).
        sayiEkle(akis, PxPt, 4);
        akis += " 0 0 ";
        sayiEkle(akis, -PxPt, 4);
        akis += " 0 ";
        sayiEkle(akis, boyPt, 3);
        akis += " cm 2 J 2 j\n";
        for (const auto& oge : s.ogeler) {
            if (const auto* k = std::get_if<CizilenKutu>(&oge))
                kutuDoldur(QRectF(k->kutu.x() * MmPx, k->kutu.y() * MmPx, k->kutu.width() * MmPx, k->kutu.height() * MmPx),
                           k->renk);
            else if (const auto* m = std::get_if<CizilenMetin>(&oge))
                metin(*m);
            else if (const auto* sk = std::get_if<CizilenSekil>(&oge))
                sekil(*sk);
            else if (const auto* r = std::get_if<CizilenResim>(&oge))
                resim(*r);
        }
        metniKapat();
        // Every page points to resources object 3, which bitir fills with all fonts and pictures
        // of the file.
        const int icerik = yeniNesne(), sayfa = yeniNesne();
        sikistirilmisAkis(icerik, QByteArray(), akis, AkisSikistirma);
        QByteArray g = "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 ";
        sayiEkle(g, enPt, 3);
        g += ' ';
        sayiEkle(g, boyPt, 3);
        g += "] /Resources 3 0 R /Contents " + QByteArray::number(icerik) + " 0 R >>";
        nesne(sayfa, g);
        sayfaNesneleri.push_back(sayfa);
        // A buffer grown past 4 MiB for one large page is released rather than kept for every
        // later page.
        if (akis.capacity() > 4 * 1024 * 1024)
            akis = QByteArray();
        return !hataVar;
    }

    // ---- the end of the file ----------------------------------------------------
    QByteArray yaziAdi(const GomuluYazi& y) const
    {
        QByteArray ad;
        for (QChar c : y.ham.familyName() + QLatin1Char('-') + y.ham.styleName())
            if (c.unicode() > 32 && c.unicode() < 127 && !QByteArrayLiteral("()<>[]{}/%# ").contains(char(c.unicode())))
                ad += char(c.unicode());
        // A subset's name starts with six capitals of its own.
        QByteArray on;
        quint32 h = quint32(qHash(y.anahtar)) ^ quint32(y.no * 2654435761u);
        for (int i = 0; i < 6; ++i, h /= 26)
            on += char('A' + h % 26);
        return on + '+' + (ad.isEmpty() ? QByteArray("Font") : ad);
    }

    // Subsets the face to the glyphs marked used, keeping glyph ids so the page streams' codes and
    // /W indexes stay right. Without a subset input it fails with a message and an empty result; a
    // failed subset returns the whole sfnt.
    QByteArray altKume(GomuluYazi& y, QString* hata)
    {
        hb_subset_input_t* girdi = hb_subset_input_create_or_fail();
        if (!girdi) {
            if (hata)
                *hata = QStringLiteral("Yazı tipi küçültülemedi (bellek).");
            return {};
        }
        hb_set_t* glifler = hb_subset_input_glyph_set(girdi);
        for (size_t g = 0; g < y.kullanildi.size(); ++g)
            if (y.kullanildi[g])
                hb_set_add(glifler, hb_codepoint_t(g));
        // Glyph ids stay what the page streams use; shaping and hinting
        // tables are of no use inside a PDF.
        hb_subset_input_set_flags(girdi, HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
        hb_set_t* at = hb_subset_input_set(girdi, HB_SUBSET_SETS_DROP_TABLE_TAG);
        for (const char* e : {"GSUB", "GPOS", "GDEF", "kern", "gasp", "name", "cmap"})
            hb_set_add(at, hb_tag_from_string(e, 4));
        hb_face_t* alt = hb_subset_or_fail(y.yuz, girdi);
        hb_subset_input_destroy(girdi);
        if (!alt) {
            // The whole font then: larger, never wrong.
            return y.sfnt;
        }
        hb_blob_t* blob = hb_face_reference_blob(alt);
        unsigned uzunluk = 0;
        const char* veri = hb_blob_get_data(blob, &uzunluk);
        QByteArray sonuc(veri, qsizetype(uzunluk));
        hb_blob_destroy(blob);
        hb_face_destroy(alt);
        return sonuc.isEmpty() ? y.sfnt : sonuc;
    }

    // Fills the five objects reserved in yaziBul; it must run after every page, since only then
    // are the used glyphs and their characters complete.
    bool yaziYaz(GomuluYazi& y, QString* hata)
    {
        const QByteArray ad = yaziAdi(y);
        const int tip0 = y.nesne, cid = y.nesne + 1, tanim = y.nesne + 2, dosya = y.nesne + 3, unicodeNo = y.nesne + 4;
        const QByteArray head = y.ham.fontTable("head"), hhea = y.ham.fontTable("hhea"), post = y.ham.fontTable("post");
        // Font units to 1000 per em: 1638 at 2048 units per em gives 800.
        auto olcek = [&](double v) { return QByteArray::number(qlonglong(std::lround(v * 1000.0 / y.upem))); };
        QByteArray kutu = "[0 0 1000 1000]";
        if (head.size() >= 54)
            kutu = "[" + olcek(oku16(head, 36)) + ' ' + olcek(oku16(head, 38)) + ' ' + olcek(oku16(head, 40)) + ' '
                   + olcek(oku16(head, 42)) + "]";
        // Without a usable hhea table, ascent and descent fall back to 0.8 and -0.2 of the em.
        const double yukari = hhea.size() >= 8 ? oku16(hhea, 4) : 0.8 * y.upem;
        const double asagi = hhea.size() >= 8 ? oku16(hhea, 6) : -0.2 * y.upem;
        // The italic angle is a 16.16 fixed-point value: 0xFFF40000 reads as -12.0.
        const double egim = post.size() >= 8 ? double(qint32(oku32(post, 4))) / 65536.0 : 0;

        QByteArray w = "[";
        // Consecutive used glyphs share one group: used ids 3, 4, 5 and 9 give "[3 [w3 w4 w5 ] 9
        // [w9 ] ]".
        for (size_t g = 0; g < y.kullanildi.size();) {
            if (!y.kullanildi[g]) {
                ++g;
                continue;
            }
            w += QByteArray::number(qulonglong(g)) + " [";
            while (g < y.kullanildi.size() && y.kullanildi[g]) {
                w += QByteArray::number(y.genislik[g]) + ' ';
                ++g;
            }
            w += "] ";
        }
        w += "]";

        nesne(tip0, "<< /Type /Font /Subtype /Type0 /BaseFont /" + ad + " /Encoding /Identity-H /DescendantFonts ["
                        + QByteArray::number(cid) + " 0 R] /ToUnicode " + QByteArray::number(unicodeNo) + " 0 R >>");
        nesne(cid, "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /" + ad
                       + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> /FontDescriptor "
                       + QByteArray::number(tanim) + " 0 R /CIDToGIDMap /Identity /DW 1000 /W " + w + " >>");
        nesne(tanim, "<< /Type /FontDescriptor /FontName /" + ad + " /Flags " + QByteArray(egim != 0 ? "96" : "32")
                         + " /FontBBox " + kutu + " /ItalicAngle " + QByteArray::number(egim, 'f', 2) + " /Ascent "
                         + olcek(yukari) + " /Descent " + olcek(asagi) + " /CapHeight " + olcek(yukari)
                         + " /StemV 80 /FontFile2 " + QByteArray::number(dosya) + " 0 R >>");
        const QByteArray govde = altKume(y, hata);
        if (govde.isEmpty())
            return false;
        const QByteArray sikisik = sikistir(govde, KaynakSikistirma);
        // /Length1 is the font's uncompressed size, while /Length counts the deflated bytes.
        akisNesnesi(dosya, " /Length1 " + QByteArray::number(govde.size()), sikisik, true);

        // ToUnicode: glyph id -> the characters it stands for.
        QByteArray cmap =
            "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n/CIDSystemInfo << /Registry (Adobe) "
            "/Ordering (UCS) /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
            "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        // Only glyphs marked used are mapped, sorted by id, in blocks of at most 100 entries as
        // CMaps allow; glyph 0x0123 for "fi" becomes "<0123> <00660069>".
        std::vector<std::pair<quint32, QString>> esler;
        for (auto it = y.unicode.cbegin(); it != y.unicode.cend(); ++it)
            if (it.key() < y.kullanildi.size() && y.kullanildi[it.key()])
                esler.emplace_back(it.key(), it.value());
        std::sort(esler.begin(), esler.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < esler.size(); i += 100) {
            const size_t son = std::min(esler.size(), i + 100);
            cmap += QByteArray::number(qulonglong(son - i)) + " beginbfchar\n";
            for (size_t j = i; j < son; ++j) {
                cmap += '<';
                onaltiliEkle(cmap, esler[j].first, 4);
                cmap += "> <";
                for (QChar c : esler[j].second)
                    onaltiliEkle(cmap, c.unicode(), 4);
                cmap += ">\n";
            }
            cmap += "endbfchar\n";
        }
        cmap += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        sikistirilmisAkis(unicodeNo, QByteArray(), cmap, KaynakSikistirma);
        return !hataVar;
    }

    // Writes fonts, the shared resources, page tree, catalog and info, then the xref and trailer.
    // Fonts go first because a failure there returns at once, before the rest of the file.
    bool bitir(QString* hata)
    {
        for (auto& y : yazilar)
            if (!y->cizgiyle && !yaziYaz(*y, hata))
                return false;
        QByteArray k = "<< /ProcSet [/PDF /Text /ImageB /ImageC] /Font <<";
        for (const auto& y : yazilar)
            if (!y->cizgiyle)
                k += " /F" + QByteArray::number(y->no) + ' ' + QByteArray::number(y->nesne) + " 0 R";
        k += " >> /XObject <<";
        for (size_t i = 0; i < resimNesneleri.size(); ++i)
            k += " /Im" + QByteArray::number(qulonglong(i + 1)) + ' ' + QByteArray::number(resimNesneleri[i]) + " 0 R";
        k += " >> >>";
        nesne(Kaynaklar, k);
        QByteArray s = "<< /Type /Pages /Count " + QByteArray::number(qulonglong(sayfaNesneleri.size())) + " /Kids [";
        for (int n : sayfaNesneleri)
            s += QByteArray::number(n) + " 0 R ";
        s += "] >>";
        nesne(Sayfalar, s);
        nesne(Katalog, "<< /Type /Catalog /Pages 2 0 R >>");
        const QDateTime simdi = QDateTime::currentDateTime();
        // The creation date ends with the UTC offset as +HH'mm': 180 minutes east gives "+03'00'".
        const int fark = simdi.offsetFromUtc() / 60;
        const QByteArray tarih = "(D:" + simdi.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                                 + (fark >= 0 ? '+' : '-') + QByteArray::number(std::abs(fark) / 60).rightJustified(2, '0') + '\''
                                 + QByteArray::number(std::abs(fark) % 60).rightJustified(2, '0') + "')";
        nesne(Bilgi, "<< /Title " + metinDizgisi(baslik) + " /Creator (Kavelmont) /Producer (Kavelmont) /CreationDate "
                         + tarih + " >>");
        const qint64 xref = konum;
        // Each xref entry is 20 bytes: a ten-digit offset, the generation and the in-use mark;
        // object 0 is the head of the free list.
        QByteArray x = "xref\n0 " + QByteArray::number(qulonglong(yerler.size())) + "\n0000000000 65535 f \n";
        for (size_t i = 1; i < yerler.size(); ++i)
            x += QByteArray::number(yerler[i]).rightJustified(10, '0') + " 00000 n \n";
        // Both IDs are one MD5 of the title, date and file length, the same on first writing.
        const QByteArray kimlik =
            QCryptographicHash::hash(baslik.toUtf8() + tarih + QByteArray::number(konum), QCryptographicHash::Md5).toHex();
        x += "trailer\n<< /Size " + QByteArray::number(qulonglong(yerler.size())) + " /Root 1 0 R /Info 4 0 R /ID [<" + kimlik
             + "> <" + kimlik + ">] >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
        yaz(x);
        if (hataVar && hata)
            *hata = cihaz.errorString();
        return !hataVar;
    }
};

PdfYazici::PdfYazici(QIODevice& cihaz, const QString& baslik) : d(std::make_unique<Ic>(cihaz, baslik)) {}

PdfYazici::~PdfYazici() = default;

bool PdfYazici::sayfaYaz(const CiktiSayfasi& sayfa, QString* hata)
{
    if (!d->sayfaYaz(sayfa)) {
        if (hata)
            *hata = d->cihaz.errorString();
        return false;
    }
    return true;
}

bool PdfYazici::bitir(QString* hata)
{
    // A document with no page gets one empty page, so the page tree is never empty.
    if (d->sayfaNesneleri.empty())
        d->sayfaYaz(CiktiSayfasi{});
    return d->bitir(hata);
}

int PdfYazici::sayfaSayisi() const
{
    return int(d->sayfaNesneleri.size());
}
