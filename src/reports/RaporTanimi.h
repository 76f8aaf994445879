#pragma once
// A report definition (".orp"): pages, their bands and the printable items on
// them, with the binding text each item carries. Read from and written to the
// program's own JSON encoding (docs/rapor-dosyasi.md describes it). Band pages
// measure in millimetres, text pages in characters and lines.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

// The version this program writes; newer files are refused rather than
// printed with parts silently missing.
inline constexpr int RaporDosyasiSurumu = 1;

// A file that is missing, damaged or of a newer version: file name + " can not be read".
class RaporOkunamadi : public std::runtime_error {
public:
    explicit RaporOkunamadi(const QString& dosya);
    QString metin() const { return QString::fromUtf8(what()); }
};

// NAME=VALUE lines ("DATASET=CARILISTE"). Names compare without case; the
// first line of a name wins.
class BaglamaMetni {
public:
    BaglamaMetni() = default;
    explicit BaglamaMetni(QStringList satirlar) : satirlar_(std::move(satirlar)) {}
    const QStringList& satirlar() const { return satirlar_; }
    bool bos() const { return satirlar_.isEmpty(); }
    bool var(const QString& ad) const;
    QString deger(const QString& ad) const;
    // Sets or removes (empty value) a line, keeping the other lines.
    void ayarla(const QString& ad, const QString& deger);
    bool operator==(const BaglamaMetni&) const = default;

private:
    QStringList satirlar_;
};

struct YaziTanimi {
    QString aile = QStringLiteral("DejaVu Sans");
    double boyut = 9;  // points
    bool kalin = false, italik = false, altiCizili = false, ustuCizili = false;
    QColor renk = Qt::black;
    bool operator==(const YaziTanimi&) const = default;
};

struct CerceveTanimi {
    bool ust = false, alt = false, sol = false, sag = false;
    QColor renk = Qt::black;
    double kalinlik = 1;  // pen width in points
    bool herhangi() const { return ust || alt || sol || sag; }
    bool operator==(const CerceveTanimi&) const = default;
};

enum class KalemTuru {
    Metin,            // text label (also shows a parameter)
    VeriMetni,        // data field
    Ifade,            // expression
    SistemBilgisi,    // time, date, page number, title, row count, row number
    CokSatirliMetin,  // multi-line text
    Sekil,            // shape
    Resim,            // picture
    VeriResmi,        // data-bound picture
    DikeyMetin,       // rotated text (TOQRLabel)
    VeriDikeyMetin,   // rotated data text (TOQRDBText)
    Barkod,           // barcode with a fixed code
    VeriBarkod,       // data-bound barcode
    // text (dot-matrix) pages
    MetinAlani,       // data field or text
    MetinSistemBilgisi,
    ToplamAlani,      // running total of a data field
};

// SayfaNoToplam: "Sayfa N / M", the page number and the report's page count.
enum class SistemBilgisiTuru { RaporSaati, RaporTarihi, TarihSaat, SayfaNo, RaporBasligi, SatirSayisi, SatirNo, SayfaNoToplam };
enum class SekilTuru { Dikdortgen, Cember, DikeyCizgi, YatayCizgi, AltUstCizgi, SagSolCizgi };
enum class Hizalama { Sol, Sag, Orta };

struct BarkodTanimi {
    // UPC_A, UPC_E, EAN_8, EAN_13, Interleaved2of5, Codabar, Code11, Code39,
    // Code93, Code128 and QRCode.
    QString tip = QStringLiteral("Code128");
    QString kod;
    bool kodGoster = true;
    bool operator==(const BarkodTanimi&) const = default;
};

// A style an item takes on the rows where its expression is true (an overdue
// amount in red and bold).
struct KosulluStil {
    QString ifade;       // empty: no conditional style
    QColor renk, zemin;  // text and background colour; invalid: unchanged
    bool kalin = false;
    bool operator==(const KosulluStil&) const = default;
};

// A text printed large and light across every page, under the report.
struct FiligranTanimi {
    QString metin;  // empty: none
    QColor renk = QColor(210, 210, 210);
    double boyut = 60;  // points
    int derece = 45;    // counter-clockwise
    bool operator==(const FiligranTanimi&) const = default;
};

struct KalemTanimi {
    KalemTuru tur = KalemTuru::Metin;
    QString ad;
    double sol = 0, ust = 0, genislik = 20, yukseklik = 5;
    QString metin;            // caption, or the fixed code of a barcode
    QStringList satirlar;     // multi-line text
    std::optional<YaziTanimi> yazi;  // none: the band's font
    QColor renk;              // background; invalid = transparent
    Hizalama hizalama = Hizalama::Sol;
    bool kaydirma = false, otomatikBoyut = false;
    // The text wraps and its band grows so that all of it prints; items
    // below it in the band move down with it.
    bool uzat = false;
    KosulluStil kosul;
    CerceveTanimi cerceve;
    BaglamaMetni ipucu;
    int etiket = 0;           // "Karakter": n-th character, -k: k-th row
    QString ifade, maske;
    bool yazResetle = false;
    SistemBilgisiTuru sistem = SistemBilgisiTuru::SayfaNo;
    SekilTuru sekil = SekilTuru::Dikdortgen;
    QColor dolguRengi;        // invalid: no fill
    QColor cizgiRengi = Qt::black;
    double cizgiKalinligi = 1;  // points
    QByteArray resim;         // picture bytes (PNG, JPEG ...)
    bool ortala = false, sigdir = true;
    int derece = 0;
    BarkodTanimi barkod;

    QString veriSeti() const { return ipucu.deger(QStringLiteral("DATASET")); }
    QString veriAlani() const { return ipucu.deger(QStringLiteral("DATAFIELD")); }
    QString parametre() const { return ipucu.deger(QStringLiteral("PARAMETRE")); }
    // Equal designs: every property the file holds (the designer compares a
    // design before and after saving, and undo restores it exactly).
    bool operator==(const KalemTanimi&) const = default;
};

enum class BantTuru { Baslik, SayfaBasligi, KolonBasligi, GrupBasligi, GrupAltligi, Detay, AltDetay, Ozet, SayfaAltligi, Cocuk };

struct BantTanimi {
    BantTuru tur = BantTuru::Detay;
    QString ad;
    double yukseklik = 6;
    QColor renk;  // invalid: transparent
    YaziTanimi yazi;
    bool yeniSayfa = false;
    BaglamaMetni ipucu;   // a sub-detail band's DATASET
    QString ustBant;      // sub-detail: its master band; child: its parent band
    QString basBant, altBant;  // sub-detail's header and footer; a group header's footer
    QString ifade;        // group header: the expression whose change starts a group
    std::vector<KalemTanimi> kalemler;
    bool operator==(const BantTanimi&) const = default;
};

struct RaporSayfasi {
    bool metin = false;   // a text page for dot-matrix printers
    QString ad;           // "Report1" ...
    QString baslik;       // report title (system data)
    // Band pages: millimetres; text pages: characters and lines.
    QString kagitBoyutu = QStringLiteral("A4");
    bool yatay = false;
    double genislik = 210, yukseklik = 297;
    double solBosluk = 10, ustBosluk = 10, sagBosluk = 10, altBosluk = 10;
    int sutunSayisi = 1;
    double sutunAraligi = 0;
    BaglamaMetni ipucu;   // DATASET of the page, invoice form values
    FiligranTanimi filigran;
    std::vector<BantTanimi> bantlar;

    QString veriSeti() const { return ipucu.deger(QStringLiteral("DATASET")); }
    bool faturaFormu() const { return ipucu.var(QStringLiteral("HAREKETSAYISI")); }
    const BantTanimi* bant(BantTuru tur) const;
    const BantTanimi* bant(const QString& ad) const;
    bool operator==(const RaporSayfasi&) const = default;
};

struct RaporTanimi {
    std::vector<RaporSayfasi> sayfalar;
    // The "CheckZReport" mark: the whole file is a text report.
    bool metinRaporu() const { return !sayfalar.empty() && sayfalar.front().metin; }
    bool operator==(const RaporTanimi&) const = default;
};

// Paper sizes by name (A4, A5, Letter ...), in millimetres portrait; false
// for "Custom" and unknown names.
bool KagitOlcusu(const QString& ad, double& genislik, double& yukseklik);

RaporTanimi RaporOku(const QByteArray& json, const QString& dosyaAdi);
RaporTanimi RaporDosyasiOku(const QString& dosya);  // throws RaporOkunamadi
QByteArray RaporYaz(const RaporTanimi& rapor);
// A fragment of a design: printable items as the file writes them, for the
// designer's clipboard ({"bicim": "Kavelmont rapor parcasi", "kalemler": [...]}).
// Reading something that is not such a fragment throws RaporOkunamadi.
QByteArray KalemParcasiYaz(const std::vector<KalemTanimi>& kalemler);
std::vector<KalemTanimi> KalemParcasiOku(const QByteArray& json);
// Writes through a temporary file, so a failed write leaves the old file whole.
bool RaporDosyasiYaz(const RaporTanimi& rapor, const QString& dosya);
