/*
 * Reads and writes report designs as JSON and holds the small helpers the design types use:
 * key=value binding text, band lookup and paper sizes. Okuyucu walks the document from page to
 * band to item. It fills each field from its key or from the type's default, and throws
 * RaporOkunamadi on any malformed value, so a design is either read whole or not at all. The
 * writers mirror the reader, mostly leaving out values equal to what the reader assumes when a key
 * is missing. Item lists can also be written and read alone as a separate "rapor parcasi"
 * document.
 */
#include "reports/RaporTanimi.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <array>
#include <utility>

RaporOkunamadi::RaporOkunamadi(const QString& dosya)
    : std::runtime_error((dosya + QStringLiteral(" can not be read")).toStdString())
{
}

// ---- binding text -------------------------------------------------------------------

namespace {
// Matches the key before the first '=', trimmed and case-insensitively, and returns the first such
// line. esit > 0 means a line starting with '=' or holding no '=' never matches.
int satirBul(const QStringList& satirlar, const QString& ad)
{
    for (int i = 0; i < satirlar.size(); ++i) {
        const qsizetype esit = satirlar[i].indexOf(QLatin1Char('='));
        if (esit > 0 && satirlar[i].left(esit).trimmed().compare(ad, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}
}  // namespace

bool BaglamaMetni::var(const QString& ad) const { return satirBul(satirlar_, ad) >= 0; }

QString BaglamaMetni::deger(const QString& ad) const
{
    const int i = satirBul(satirlar_, ad);
    // The value is everything after the first '=', trimmed, so "Alan = a=b" gives "a=b". A missing
    // key gives an empty string, the same as an empty value.
    return i < 0 ? QString() : satirlar_[i].mid(satirlar_[i].indexOf(QLatin1Char('=')) + 1).trimmed();
}

void BaglamaMetni::ayarla(const QString& ad, const QString& deger)
{
    const int i = satirBul(satirlar_, ad);
    // An empty value removes the first matching line instead of storing "ad=", which keeps var()
    // false for cleared keys.
    if (deger.isEmpty()) {
        if (i >= 0)
            satirlar_.removeAt(i);
        return;
    }
    // The key is stored as given, while the old line, matched case-insensitively, is replaced in
    // place and keeps its position.
    const QString satir = ad + QLatin1Char('=') + deger;
    if (i >= 0)
        satirlar_[i] = satir;
    else
        satirlar_ << satir;
}

// Returns the first band of that kind. The pointer aims into bantlar and is only valid until that
// vector changes.
const BantTanimi* RaporSayfasi::bant(BantTuru tur) const
{
    for (const auto& b : bantlar)
        if (b.tur == tur)
            return &b;
    return nullptr;
}

const BantTanimi* RaporSayfasi::bant(const QString& ad) const
{
    // An empty name returns null, so unnamed bands never match each other.
    if (ad.isEmpty())
        return nullptr;
    for (const auto& b : bantlar)
        if (b.ad.compare(ad, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

// Sizes are portrait millimetres, and the name is matched case-insensitively. On an unknown name,
// false is returned and the outputs are left untouched.
bool KagitOlcusu(const QString& ad, double& genislik, double& yukseklik)
{
    static const std::array<std::tuple<const char*, double, double>, 10> olculer{{
        {"A3", 297, 420}, {"A4", 210, 297}, {"A4Small", 210, 297}, {"A5", 148, 210}, {"B4", 250, 353},
        {"B5", 176, 250}, {"Letter", 215.9, 279.4}, {"Legal", 215.9, 355.6}, {"Executive", 184.2, 266.7},
        {"Folio", 215.9, 330.2},
    }};
    for (const auto& [n, g, y] : olculer)
        if (ad.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) {
            genislik = g;
            yukseklik = y;
            return true;
        }
    return false;
}

// ---- names of the enumerations in the file ---------------------------------------

namespace {

// Two-way lookup between an enumeration value and its name in the file, by linear scan. A value
// missing from the table gives an empty name. Names are matched case-insensitively when read.
template <class E, size_t N>
struct Adlar {
    std::array<std::pair<E, const char*>, N> tablo;
    QString ad(E e) const
    {
        for (const auto& [d, a] : tablo)
            if (d == e)
                return QString::fromLatin1(a);
        return {};
    }
    std::optional<E> deger(const QString& a) const
    {
        for (const auto& [d, n] : tablo)
            if (a.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
                return d;
        return std::nullopt;
    }
};

// File names need not equal enumerator names: DikeyMetin is stored as "TOQRLabel", and changing
// any string here breaks existing design files.
const Adlar<KalemTuru, 15> kalemAdlari{{{
    {KalemTuru::Metin, "Metin"},
    {KalemTuru::VeriMetni, "VeriMetni"},
    {KalemTuru::Ifade, "Ifade"},
    {KalemTuru::SistemBilgisi, "SistemBilgisi"},
    {KalemTuru::CokSatirliMetin, "CokSatirliMetin"},
    {KalemTuru::Sekil, "Sekil"},
    {KalemTuru::Resim, "Resim"},
    {KalemTuru::VeriResmi, "VeriResmi"},
    {KalemTuru::DikeyMetin, "TOQRLabel"},
    {KalemTuru::VeriDikeyMetin, "TOQRDBText"},
    {KalemTuru::Barkod, "Barkod"},
    {KalemTuru::VeriBarkod, "VeriBarkod"},
    {KalemTuru::MetinAlani, "MetinAlani"},
    {KalemTuru::MetinSistemBilgisi, "MetinSistemBilgisi"},
    {KalemTuru::ToplamAlani, "ToplamAlani"},
}}};

const Adlar<BantTuru, 10> bantAdlari{{{
    {BantTuru::Baslik, "Baslik"},
    {BantTuru::SayfaBasligi, "SayfaBasligi"},
    {BantTuru::KolonBasligi, "KolonBasligi"},
    {BantTuru::GrupBasligi, "GrupBasligi"},
    {BantTuru::GrupAltligi, "GrupAltligi"},
    {BantTuru::Detay, "Detay"},
    {BantTuru::AltDetay, "AltDetay"},
    {BantTuru::Ozet, "Ozet"},
    {BantTuru::SayfaAltligi, "SayfaAltligi"},
    {BantTuru::Cocuk, "Cocuk"},
}}};

const Adlar<SistemBilgisiTuru, 8> sistemAdlari{{{
    {SistemBilgisiTuru::SayfaNoToplam, "SayfaNoToplam"},
    {SistemBilgisiTuru::RaporSaati, "RaporSaati"},
    {SistemBilgisiTuru::RaporTarihi, "RaporTarihi"},
    {SistemBilgisiTuru::TarihSaat, "TarihSaat"},
    {SistemBilgisiTuru::SayfaNo, "SayfaNo"},
    {SistemBilgisiTuru::RaporBasligi, "RaporBasligi"},
    {SistemBilgisiTuru::SatirSayisi, "SatirSayisi"},
    {SistemBilgisiTuru::SatirNo, "SatirNo"},
}}};

const Adlar<SekilTuru, 6> sekilAdlari{{{
    {SekilTuru::Dikdortgen, "Dikdortgen"},
    {SekilTuru::Cember, "Cember"},
    {SekilTuru::DikeyCizgi, "DikeyCizgi"},
    {SekilTuru::YatayCizgi, "YatayCizgi"},
    {SekilTuru::AltUstCizgi, "AltUstCizgi"},
    {SekilTuru::SagSolCizgi, "SagSolCizgi"},
}}};

const Adlar<Hizalama, 3> hizaAdlari{{{{Hizalama::Sol, "Sol"}, {Hizalama::Sag, "Sag"}, {Hizalama::Orta, "Orta"}}}};

// ---- reading ------------------------------------------------------------------------

struct Okuyucu {
    QString dosya;

    // Every read error ends up here, so the exception carries only the file name, not what was
    // wrong.
    [[noreturn]] void hata() const { throw RaporOkunamadi(dosya); }

    template <class E, size_t N>
    E enumOku(const Adlar<E, N>& adlar, const QJsonValue& v, E varsayilan) const
    {
        // A missing key keeps the default, but a present key with an unknown name, or one that is
        // not a string, throws.
        if (v.isUndefined())
            return varsayilan;
        const auto d = adlar.deger(v.toString());
        if (!d)
            hata();
        return *d;
    }
    QColor renk(const QJsonValue& v, QColor varsayilan = {}) const
    {
        // Missing and null both give the default, which lets writers store an invalid colour as
        // null. Any other value that does not parse, such as a number, throws.
        if (v.isUndefined() || v.isNull())
            return varsayilan;
        const QColor c = QColor::fromString(v.toString());
        if (!c.isValid())
            hata();
        return c;
    }
    double sayi(const QJsonObject& o, const char* ad, double varsayilan) const
    {
        const QJsonValue v = o.value(QLatin1String(ad));
        if (v.isUndefined())
            return varsayilan;
        // A present value must be a JSON number, so "10" as a string throws rather than falling
        // back.
        if (!v.isDouble())
            hata();
        return v.toDouble();
    }
    QStringList satirlar(const QJsonValue& v) const
    {
        // Accepts one string split on '\n' or an array of strings. Anything else gives an empty
        // list, and non-string array items become empty strings.
        if (v.isString())
            return v.toString().split(QLatin1Char('\n'));
        QStringList s;
        for (const auto& x : v.toArray())
            s << x.toString();
        return s;
    }
    YaziTanimi yazi(const QJsonObject& o) const
    {
        YaziTanimi y;
        y.aile = o.value(QLatin1String("aile")).toString(y.aile);
        y.boyut = sayi(o, "boyut", y.boyut);
        // Missing style flags read as false, and a missing colour as black, which matches what
        // yaziYaz leaves out.
        y.kalin = o.value(QLatin1String("kalin")).toBool();
        y.italik = o.value(QLatin1String("italik")).toBool();
        y.altiCizili = o.value(QLatin1String("altiCizili")).toBool();
        y.ustuCizili = o.value(QLatin1String("ustuCizili")).toBool();
        y.renk = renk(o.value(QLatin1String("renk")), Qt::black);
        return y;
    }

    KalemTanimi kalem(const QJsonObject& o) const
    {
        KalemTanimi k;
        // The kind is required here. enumOku alone would accept a missing kind and keep the
        // default.
        if (!o.value(QLatin1String("tur")).isString())
            hata();
        k.tur = enumOku(kalemAdlari, o.value(QLatin1String("tur")), k.tur);
        k.ad = o.value(QLatin1String("ad")).toString();
        k.sol = sayi(o, "sol", k.sol);
        k.ust = sayi(o, "ust", k.ust);
        k.genislik = sayi(o, "genislik", k.genislik);
        k.yukseklik = sayi(o, "yukseklik", k.yukseklik);
        k.metin = o.value(QLatin1String("metin")).toString();
        k.satirlar = satirlar(o.value(QLatin1String("satirlar")));
        // A missing "yazi" leaves the item's font unset, so it can inherit one from elsewhere,
        // while a present but non-object value reads as an all-default font.
        if (o.contains(QLatin1String("yazi")))
            k.yazi = yazi(o.value(QLatin1String("yazi")).toObject());
        k.renk = renk(o.value(QLatin1String("renk")));
        k.hizalama = enumOku(hizaAdlari, o.value(QLatin1String("hizalama")), k.hizalama);
        k.kaydirma = o.value(QLatin1String("kaydirma")).toBool();
        k.otomatikBoyut = o.value(QLatin1String("otomatikBoyut")).toBool();
        k.uzat = o.value(QLatin1String("uzat")).toBool();
        const QJsonObject ks = o.value(QLatin1String("kosul")).toObject();
        k.kosul.ifade = ks.value(QLatin1String("ifade")).toString();
        k.kosul.renk = renk(ks.value(QLatin1String("renk")));
        k.kosul.zemin = renk(ks.value(QLatin1String("zemin")));
        k.kosul.kalin = ks.value(QLatin1String("kalin")).toBool();
        const QJsonObject c = o.value(QLatin1String("cerceve")).toObject();
        k.cerceve.ust = c.value(QLatin1String("ust")).toBool();
        k.cerceve.alt = c.value(QLatin1String("alt")).toBool();
        k.cerceve.sol = c.value(QLatin1String("sol")).toBool();
        k.cerceve.sag = c.value(QLatin1String("sag")).toBool();
        k.cerceve.renk = renk(c.value(QLatin1String("renk")), Qt::black);
        k.cerceve.kalinlik = sayi(c, "kalinlik", 1);
        k.ipucu = BaglamaMetni(satirlar(o.value(QLatin1String("ipucu"))));
        // Numeric fields stored as int are truncated toward zero: 2.9 gives 2.
        k.etiket = int(sayi(o, "etiket", 0));
        k.ifade = o.value(QLatin1String("ifade")).toString();
        k.maske = o.value(QLatin1String("maske")).toString();
        k.yazResetle = o.value(QLatin1String("yazResetle")).toBool();
        k.sistem = enumOku(sistemAdlari, o.value(QLatin1String("sistem")), k.sistem);
        k.sekil = enumOku(sekilAdlari, o.value(QLatin1String("sekil")), k.sekil);
        k.dolguRengi = renk(o.value(QLatin1String("dolguRengi")));
        k.cizgiRengi = renk(o.value(QLatin1String("cizgiRengi")), Qt::black);
        k.cizgiKalinligi = sayi(o, "cizgiKalinligi", 1);
        if (o.contains(QLatin1String("resim"))) {
            // Invalid base64 makes the decode result false and throws, rather than keeping a
            // partial picture.
            const auto r = QByteArray::fromBase64Encoding(o.value(QLatin1String("resim")).toString().toLatin1());
            if (!r)
                hata();
            k.resim = *r;
        }
        k.ortala = o.value(QLatin1String("ortala")).toBool();
        // Fit-to-box defaults to true, and barcode text display below also defaults to true, so
        // writers must store these even when false.
        k.sigdir = o.value(QLatin1String("sigdir")).toBool(true);
        k.derece = int(sayi(o, "derece", 0));
        const QJsonObject b = o.value(QLatin1String("barkod")).toObject();
        k.barkod.tip = b.value(QLatin1String("tip")).toString(k.barkod.tip);
        k.barkod.kod = b.value(QLatin1String("kod")).toString();
        k.barkod.kodGoster = b.value(QLatin1String("kodGoster")).toBool(true);
        return k;
    }

    BantTanimi bant(const QJsonObject& o) const
    {
        BantTanimi b;
        if (!o.value(QLatin1String("tur")).isString())
            hata();
        b.tur = enumOku(bantAdlari, o.value(QLatin1String("tur")), b.tur);
        b.ad = o.value(QLatin1String("ad")).toString();
        b.yukseklik = sayi(o, "yukseklik", b.yukseklik);
        b.renk = renk(o.value(QLatin1String("renk")));
        if (o.contains(QLatin1String("yazi")))
            b.yazi = yazi(o.value(QLatin1String("yazi")).toObject());
        b.yeniSayfa = o.value(QLatin1String("yeniSayfa")).toBool();
        b.ipucu = BaglamaMetni(satirlar(o.value(QLatin1String("ipucu"))));
        b.ustBant = o.value(QLatin1String("ustBant")).toString();
        b.basBant = o.value(QLatin1String("basBant")).toString();
        b.altBant = o.value(QLatin1String("altBant")).toString();
        b.ifade = o.value(QLatin1String("ifade")).toString();
        const QJsonValue kalemler = o.value(QLatin1String("kalemler"));
        if (!kalemler.isUndefined() && !kalemler.isArray())
            hata();
        for (const auto& k : kalemler.toArray()) {
            if (!k.isObject())
                hata();
            b.kalemler.push_back(kalem(k.toObject()));
        }
        return b;
    }

    RaporSayfasi sayfa(const QJsonObject& o) const
    {
        RaporSayfasi s;
        const QString tur = o.value(QLatin1String("tur")).toString();
        // Only these two page kinds exist. Any other, or a missing "tur", throws.
        if (tur != QLatin1String("band") && tur != QLatin1String("metin"))
            hata();
        s.metin = tur == QLatin1String("metin");
        s.ad = o.value(QLatin1String("ad")).toString();
        s.baslik = o.value(QLatin1String("baslik")).toString();
        if (s.metin) {
            // Text pages start from their own size and zero margins before the file's values are
            // applied.
            s.genislik = 80;
            s.yukseklik = 66;
            s.solBosluk = s.ustBosluk = s.sagBosluk = s.altBosluk = 0;
        }
        const QJsonObject k = o.value(QLatin1String("kagit")).toObject();
        // Text pages default to "Custom" paper, so the size table below is skipped for them.
        s.kagitBoyutu = k.value(QLatin1String("boyut")).toString(s.metin ? QStringLiteral("Custom") : s.kagitBoyutu);
        s.yatay = k.value(QLatin1String("yon")).toString() == QLatin1String("yatay");
        double g = 0, y = 0;
        // A known paper name sets the size, swapped for landscape: "A4" with "yatay" gives 297 ×
        // 210. Explicit "genislik" and "yukseklik" keys read next override it, which is why
        // sayfaYaz always writes them.
        if (!s.metin && KagitOlcusu(s.kagitBoyutu, g, y)) {
            s.genislik = s.yatay ? y : g;
            s.yukseklik = s.yatay ? g : y;
        }
        s.genislik = sayi(k, "genislik", s.genislik);
        s.yukseklik = sayi(k, "yukseklik", s.yukseklik);
        const QJsonObject b = o.value(QLatin1String("kenar")).toObject();
        s.solBosluk = sayi(b, "sol", s.solBosluk);
        s.ustBosluk = sayi(b, "ust", s.ustBosluk);
        s.sagBosluk = sayi(b, "sag", s.sagBosluk);
        s.altBosluk = sayi(b, "alt", s.altBosluk);
        s.sutunSayisi = int(sayi(o, "sutunSayisi", 1));
        s.sutunAraligi = sayi(o, "sutunAraligi", 0);
        // Checked after all overrides, so a file can neither zero out the paper nor ask for fewer
        // than one column.
        if (s.genislik <= 0 || s.yukseklik <= 0 || s.sutunSayisi < 1)
            hata();
        s.ipucu = BaglamaMetni(satirlar(o.value(QLatin1String("ipucu"))));
        const QJsonObject f = o.value(QLatin1String("filigran")).toObject();
        s.filigran.metin = f.value(QLatin1String("metin")).toString();
        s.filigran.renk = renk(f.value(QLatin1String("renk")), s.filigran.renk);
        s.filigran.boyut = sayi(f, "boyut", s.filigran.boyut);
        s.filigran.derece = int(sayi(f, "derece", s.filigran.derece));
        // A missing or non-array "bantlar" gives a page with no bands, while a non-object entry
        // throws.
        for (const auto& x : o.value(QLatin1String("bantlar")).toArray()) {
            if (!x.isObject())
                hata();
            s.bantlar.push_back(bant(x.toObject()));
        }
        return s;
    }
};

// ---- writing ------------------------------------------------------------------------

QJsonValue renkYaz(const QColor& c) { return c.isValid() ? QJsonValue(c.name(QColor::HexArgb)) : QJsonValue(); }

QJsonArray satirlarYaz(const QStringList& s)
{
    QJsonArray a;
    for (const auto& x : s)
        a.append(x);
    return a;
}

QJsonObject yaziYaz(const YaziTanimi& y)
{
    // Family and size are always written. The other fields only when they differ from the reader's
    // defaults.
    QJsonObject o{{"aile", y.aile}, {"boyut", y.boyut}};
    if (y.kalin)
        o["kalin"] = true;
    if (y.italik)
        o["italik"] = true;
    if (y.altiCizili)
        o["altiCizili"] = true;
    if (y.ustuCizili)
        o["ustuCizili"] = true;
    if (y.renk != Qt::black)
        o["renk"] = renkYaz(y.renk);
    return o;
}

QJsonObject kalemYaz(const KalemTanimi& k)
{
    const KalemTanimi bos;
    // Kind and geometry are always written. The rest goes through the helpers below, which skip
    // empty strings and false flags.
    QJsonObject o{{"tur", kalemAdlari.ad(k.tur)}, {"sol", k.sol}, {"ust", k.ust}, {"genislik", k.genislik},
                  {"yukseklik", k.yukseklik}};
    auto metinYaz = [&](const char* ad, const QString& v) {
        if (!v.isEmpty())
            o[QLatin1String(ad)] = v;
    };
    auto bayrak = [&](const char* ad, bool v) {
        if (v)
            o[QLatin1String(ad)] = true;
    };
    metinYaz("ad", k.ad);
    metinYaz("metin", k.metin);
    if (!k.satirlar.isEmpty())
        o["satirlar"] = satirlarYaz(k.satirlar);
    if (k.yazi)
        o["yazi"] = yaziYaz(*k.yazi);
    if (k.renk.isValid())
        o["renk"] = renkYaz(k.renk);
    if (k.hizalama != Hizalama::Sol)
        o["hizalama"] = hizaAdlari.ad(k.hizalama);
    bayrak("kaydirma", k.kaydirma);
    bayrak("otomatikBoyut", k.otomatikBoyut);
    bayrak("uzat", k.uzat);
    // The whole condition block is written once any part differs from an empty KosulluStil.
    if (!(k.kosul == KosulluStil())) {
        QJsonObject ks{{"ifade", k.kosul.ifade}};
        if (k.kosul.renk.isValid())
            ks["renk"] = renkYaz(k.kosul.renk);
        if (k.kosul.zemin.isValid())
            ks["zemin"] = renkYaz(k.kosul.zemin);
        if (k.kosul.kalin)
            ks["kalin"] = true;
        o["kosul"] = ks;
    }
    // Everything that differs from what the reader assumes is written, so a
    // design the designer saves reads back exactly (a frame colour chosen
    // before its sides are switched on is kept).
    if (!(k.cerceve == CerceveTanimi())) {
        QJsonObject c;
        c["ust"] = k.cerceve.ust;
        c["alt"] = k.cerceve.alt;
        c["sol"] = k.cerceve.sol;
        c["sag"] = k.cerceve.sag;
        c["renk"] = renkYaz(k.cerceve.renk);
        c["kalinlik"] = k.cerceve.kalinlik;
        o["cerceve"] = c;
    }
    if (!k.ipucu.bos())
        o["ipucu"] = satirlarYaz(k.ipucu.satirlar());
    if (k.etiket)
        o["etiket"] = k.etiket;
    metinYaz("ifade", k.ifade);
    metinYaz("maske", k.maske);
    bayrak("yazResetle", k.yazResetle);
    const bool sistemli = k.tur == KalemTuru::SistemBilgisi || k.tur == KalemTuru::MetinSistemBilgisi;
    // System-info items always carry their kind, even the default one, so the key is present for
    // the item kinds that use it.
    if (sistemli || k.sistem != bos.sistem)
        o["sistem"] = sistemAdlari.ad(k.sistem);
    // The shape block is written whole once the item is a shape or any shape field differs. The
    // line colour and width go in with it even when default.
    if (k.tur == KalemTuru::Sekil || k.sekil != bos.sekil || k.dolguRengi.isValid() || k.cizgiRengi != bos.cizgiRengi
        || k.cizgiKalinligi != bos.cizgiKalinligi) {
        o["sekil"] = sekilAdlari.ad(k.sekil);
        if (k.dolguRengi.isValid())
            o["dolguRengi"] = renkYaz(k.dolguRengi);
        o["cizgiRengi"] = renkYaz(k.cizgiRengi);
        o["cizgiKalinligi"] = k.cizgiKalinligi;
    }
    if (!k.resim.isEmpty())
        o["resim"] = QString::fromLatin1(k.resim.toBase64());
    // "sigdir" is written explicitly because the reader assumes true when it is missing, so a
    // false must be stored.
    if (k.tur == KalemTuru::Resim || k.tur == KalemTuru::VeriResmi || k.ortala != bos.ortala || k.sigdir != bos.sigdir) {
        bayrak("ortala", k.ortala);
        o["sigdir"] = k.sigdir;
    }
    if (k.derece)
        o["derece"] = k.derece;
    // Barcode settings are written whole for barcode items, or when any of them differs, including
    // "kodGoster", which the reader defaults to true.
    if (k.tur == KalemTuru::Barkod || k.tur == KalemTuru::VeriBarkod || !(k.barkod == bos.barkod))
        o["barkod"] = QJsonObject{{"tip", k.barkod.tip}, {"kod", k.barkod.kod}, {"kodGoster", k.barkod.kodGoster}};
    return o;
}

QJsonObject bantYaz(const BantTanimi& b)
{
    QJsonObject o{{"tur", bantAdlari.ad(b.tur)}, {"yukseklik", b.yukseklik}};
    if (!b.ad.isEmpty())
        o["ad"] = b.ad;
    if (b.renk.isValid())
        o["renk"] = renkYaz(b.renk);
    if (!(b.yazi == YaziTanimi()))
        o["yazi"] = yaziYaz(b.yazi);
    if (b.yeniSayfa)
        o["yeniSayfa"] = true;
    if (!b.ipucu.bos())
        o["ipucu"] = satirlarYaz(b.ipucu.satirlar());
    // Pointers avoid copying the strings. Each link or expression is written only when non-empty.
    for (const auto& [ad, v] : {std::pair{"ustBant", &b.ustBant}, std::pair{"basBant", &b.basBant},
                                std::pair{"altBant", &b.altBant}, std::pair{"ifade", &b.ifade}})
        if (!v->isEmpty())
            o[QLatin1String(ad)] = *v;
    QJsonArray kalemler;
    for (const auto& k : b.kalemler)
        kalemler.append(kalemYaz(k));
    // The item array is always written, even when empty.
    o["kalemler"] = kalemler;
    return o;
}

QJsonObject sayfaYaz(const RaporSayfasi& s)
{
    QJsonObject o{{"tur", s.metin ? "metin" : "band"}, {"ad", s.ad}};
    if (!s.baslik.isEmpty())
        o["baslik"] = s.baslik;
    // The size is stored beside the paper name so the reader's explicit override restores the
    // exact, already oriented size.
    QJsonObject k{{"boyut", s.kagitBoyutu}, {"genislik", s.genislik}, {"yukseklik", s.yukseklik}};
    if (s.yatay)
        k["yon"] = "yatay";
    o["kagit"] = k;
    o["kenar"] = QJsonObject{{"sol", s.solBosluk}, {"ust", s.ustBosluk}, {"sag", s.sagBosluk}, {"alt", s.altBosluk}};
    if (s.sutunSayisi != 1)
        o["sutunSayisi"] = s.sutunSayisi;
    if (s.sutunAraligi != 0)
        o["sutunAraligi"] = s.sutunAraligi;
    if (!s.ipucu.bos())
        o["ipucu"] = satirlarYaz(s.ipucu.satirlar());
    // All four watermark fields are written together once any differs from FiligranTanimi().
    if (!(s.filigran == FiligranTanimi()))
        o["filigran"] = QJsonObject{{"metin", s.filigran.metin}, {"renk", renkYaz(s.filigran.renk)},
                                    {"boyut", s.filigran.boyut}, {"derece", s.filigran.derece}};
    QJsonArray bantlar;
    for (const auto& b : s.bantlar)
        bantlar.append(bantYaz(b));
    o["bantlar"] = bantlar;
    return o;
}

}  // namespace

RaporTanimi RaporOku(const QByteArray& json, const QString& dosyaAdi)
{
    const Okuyucu oku{dosyaAdi};
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(json, &hata);
    // Syntax errors and non-object roots are reported the same way, without the parser's message.
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        oku.hata();
    const QJsonObject kok = belge.object();
    if (kok.value(QLatin1String("bicim")).toString() != QLatin1String("Kavelmont rapor tanimi"))
        oku.hata();
    const int surum = kok.value(QLatin1String("surum")).toInt(0);
    // Files newer than RaporDosyasiSurumu or without a version are refused.
    if (surum < 1 || surum > RaporDosyasiSurumu)
        oku.hata();
    RaporTanimi r;
    for (const auto& s : kok.value(QLatin1String("sayfalar")).toArray()) {
        if (!s.isObject())
            oku.hata();
        r.sayfalar.push_back(oku.sayfa(s.toObject()));
    }
    // A file with no pages is refused as unreadable.
    if (r.sayfalar.empty())
        oku.hata();
    // All pages of one file are of one kind, as the mark says.
    const bool metin = kok.value(QLatin1String("CheckZReport")).toBool();
    for (const auto& s : r.sayfalar)
        if (s.metin != metin)
            oku.hata();
    return r;
}

RaporTanimi RaporDosyasiOku(const QString& dosya)
{
    QFile f(dosya);
    // An unopenable file raises the same exception as a malformed one.
    if (!f.open(QIODevice::ReadOnly))
        throw RaporOkunamadi(dosya);
    return RaporOku(f.readAll(), dosya);
}

QByteArray RaporYaz(const RaporTanimi& rapor)
{
    QJsonObject kok{{"bicim", "Kavelmont rapor tanimi"}, {"surum", RaporDosyasiSurumu}};
    // Sets the flag that RaporOku requires to match every page's kind.
    if (rapor.metinRaporu())
        kok["CheckZReport"] = true;
    QJsonArray sayfalar;
    for (const auto& s : rapor.sayfalar)
        sayfalar.append(sayfaYaz(s));
    kok["sayfalar"] = sayfalar;
    return QJsonDocument(kok).toJson(QJsonDocument::Indented);
}

QByteArray KalemParcasiYaz(const std::vector<KalemTanimi>& kalemler)
{
    QJsonArray a;
    for (const auto& k : kalemler)
        a.append(kalemYaz(k));
    // Compact, unlike the indented design file. The different "bicim" keeps fragments and whole
    // designs from being read as each other.
    return QJsonDocument(QJsonObject{{"bicim", "Kavelmont rapor parcasi"}, {"surum", RaporDosyasiSurumu}, {"kalemler", a}})
        .toJson(QJsonDocument::Compact);
}

std::vector<KalemTanimi> KalemParcasiOku(const QByteArray& json)
{
    // Errors name "Pano" as their file. Unlike RaporOku, only too-new versions are refused, so a
    // missing version is accepted.
    const Okuyucu oku{QStringLiteral("Pano")};
    const QJsonDocument belge = QJsonDocument::fromJson(json);
    const QJsonObject kok = belge.object();
    if (!belge.isObject() || kok.value(QLatin1String("bicim")).toString() != QLatin1String("Kavelmont rapor parcasi")
        || kok.value(QLatin1String("surum")).toInt(0) > RaporDosyasiSurumu)
        oku.hata();
    std::vector<KalemTanimi> kalemler;
    for (const auto& k : kok.value(QLatin1String("kalemler")).toArray()) {
        if (!k.isObject())
            oku.hata();
        kalemler.push_back(oku.kalem(k.toObject()));
    }
    return kalemler;
}

bool RaporDosyasiYaz(const RaporTanimi& rapor, const QString& dosya)
{
    // Unlike SlotAyarlariYaz, the folder is not created, so a missing folder makes open fail and
    // returns false. The old file stays until commit succeeds.
    QSaveFile f(dosya);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(RaporYaz(rapor));
    return f.commit();
}
