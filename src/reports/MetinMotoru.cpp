/*
 * Lays text pages of a report out on a fixed grid of characters and lines, then turns the grid
 * into printer bytes or into preview pages. MetinRaporuHazirla runs one MetinYerlesimi per text
 * page: it walks the main dataset's rows through the detail band, breaks pages above the footer
 * and records each item's text with its page, line and column. Only after the last page is known
 * does yaz write those texts into blank lines, so last-page print options can be decided.
 * MetinCiktisi::bayt sends the pages with ESC/P codes; MetinSayfalari draws them as monospaced
 * lines.
 */
#include "reports/MetinMotoru.h"

#include "platform/dataset/DatasetBase.h"
#include "platform/text/Cp1254.h"
#include "platform/text/SayiDesen.h"
#include "reports/BantMotoru.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QTime>

// The twelve letters map by position: the first six are capitals and take duzBuyuk, the rest take
// duz; e.g. 'ş' at index 11 gives duz[5] 's', and 'İ' at index 4 gives 'I'.
QString TurkceHarfleriDegistir(const QString& metin)
{
    static const QString turkce = QStringLiteral("ÇĞÖÜİŞçğöüış");
    static const QString duz = QStringLiteral("CGOUISCGOUIS").toLower();
    static const QString duzBuyuk = QStringLiteral("CGOUIS");
    QString s = metin;
    for (auto& c : s) {
        const qsizetype i = turkce.indexOf(c);
        if (i >= 0)
            c = i < 6 ? duzBuyuk[i] : duz[i - 6];
    }
    return s;
}

// Every character comes out below 0x80, one for one, so the output has the same length as the
// input.
QString NoktaVurusluMetin(const QString& metin)
{
    QString s = TurkceHarfleriDegistir(metin);
    for (auto& c : s) {
        const char16_t u = c.unicode();
        if (u < 0x80)
            continue;
        // One character for one, so the columns of the page stay where they were laid out.
        switch (u) {
        case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212: case 0x00AD:
            c = QLatin1Char('-');
            continue;
        case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: case 0x00B4: case 0x0060:
            c = QLatin1Char('\'');
            continue;
        case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: case 0x00AB: case 0x00BB:
            c = QLatin1Char('"');
            continue;
        case 0x00A0: case 0x2002: case 0x2003: case 0x2009: case 0x202F:
            c = QLatin1Char(' ');
            continue;
        case 0x2022: case 0x25CF: case 0x00D7:
            c = QLatin1Char(u == 0x00D7 ? 'x' : '*');
            continue;
        case 0x2026: case 0x00B7:
            c = QLatin1Char('.');
            continue;
        case 0x20AC:
            c = QLatin1Char('E');
            continue;
        default:
            break;
        }
        // A letter with marks prints as its bare letter (é as e, â as a).
        const QString ayrik = QString(c).normalized(QString::NormalizationForm_KD);
        c = !ayrik.isEmpty() && ayrik[0].unicode() < 0x80 && ayrik[0].unicode() >= 0x20 ? ayrik[0] : QLatin1Char('?');
    }
    return s;
}

QByteArray MetinCiktisi::bayt() const
{
    // Over 150 columns the page prints condensed (SI here, DC2 at the end). ESC @ resets the
    // printer and ESC C n sets the page length to n lines; n is clamped to 1..127 to fit in one
    // byte.
    const bool dar = genislik > 150;
    QByteArray b("\x1b@");
    b += "\x1b" "C";
    b += char(std::clamp(yukseklik, 1, 127));
    if (dar)
        b += '\x0f';
    for (size_t i = 0; i < sayfalar.size(); ++i) {
        // A form feed goes between pages and another after the last, which is why trailing blank
        // lines need not be sent.
        if (i > 0)
            b += '\x0c';
        // Blank lines at the end of a page are left to the form feed.
        QStringList satirlar = sayfalar[i];
        while (!satirlar.isEmpty() && satirlar.last().isEmpty())
            satirlar.removeLast();
        // Only plain characters reach the printer, whatever its character table.
        b += Cp1254::fromUnicode(NoktaVurusluMetin(satirlar.join(QStringLiteral("\r\n"))));
    }
    if (dar)
        b += '\x12';
    b += '\x0c';
    return b;
}

namespace {

// The layout of one text page, used once: the constructor reads the invoice settings and calistir
// makes the whole pass. y_ counts lines from the top of the page, and sayfa_ counts pages from 0.
class MetinYerlesimi {
public:
    MetinYerlesimi(const RaporSayfasi& s, const RaporSorulari& q, MetinCiktisi& cikti)
        : s_(s), q_(q), cikti_(cikti)
    {
        // On invoice forms rows take fixed slots: hareketSayisi_ rows per page, starting at line
        // HAREKETBASLANGIC.
        fatura_ = s.faturaFormu();
        if (fatura_) {
            hareketSayisi_ = FaturaSatirSayisi(s);
            hareketBas_ = s.ipucu.deger(QStringLiteral("HAREKETBASLANGIC")).toInt();
        }
    }

    void calistir()
    {
        // The pass moves the main dataset's current record, so that position is saved and its
        // controls are disabled until the end.
        ana_ = veriSeti(s_.veriSeti());
        const int eskiSatir = ana_ ? ana_->recNo() : -1;
        if (ana_)
            ana_->disableControls();
        yeniSayfa();
        if (const BantTanimi* d = s_.bant(BantTuru::Detay)) {
            if (!ana_ || !ana_->isOpen()) {
                // With no open main dataset the detail band prints once, one line high.
                bantBas(*d, 1);
            } else {
                ana_->last();
                // The loop condition only keeps an empty dataset out; the loop ends at the break
                // once the current record is the last, e.g. at recNo 2 of 3 records.
                for (ana_->first(); ana_->recordCount() > 0; ana_->next()) {
                    // With hareketSayisi_ 20, the 21st row (sayac_ 20) starts page 2. Each invoice
                    // row takes exactly one line, whatever the band's height.
                    if (fatura_ && sayac_ > 0 && sayac_ % hareketSayisi_ == 0)
                        yeniSayfa();
                    const int h = fatura_ ? 1 : std::max(0, int(d->yukseklik));
                    // The page breaks before the row is counted, so a page's
                    // footer totals the rows printed on it.
                    if (y_ + h > altSinir() && y_ > govdeBasi_)
                        yeniSayfa();
                    ++satirNo_;
                    toplamlar();
                    bantBas(*d, h);
                    ++sayac_;
                    if (ana_->recNo() + 1 >= ana_->recordCount())
                        break;
                }
            }
        }
        if (const BantTanimi* o = s_.bant(BantTuru::Ozet)) {
            if (fatura_)
                y_ = std::max(y_, hareketBas_ + FaturaSatirSayisi(s_));
            bantBas(*o);
        }
        // Earlier pages receive their footer when yeniSayfa starts the next page; the last page
        // receives it here.
        altligiBas();
        // Texts are placed only now, because print options 1 and 3 depend on which page is the
        // last.
        yaz();
        if (ana_) {
            // The old position is restored only while it is still within the dataset's records.
            if (eskiSatir >= 0 && eskiSatir < ana_->recordCount())
                ana_->moveTo(eskiSatir);
            ana_->enableControls();
        }
    }

private:
    // Null when the page names no dataset or no lookup callback is set.
    DatasetBase* veriSeti(const QString& ad)
    {
        if (ad.isEmpty() || !q_.veriSeti)
            return nullptr;
        return q_.veriSeti(ad);
    }

    int ustSinir() const { return int(s_.ustBosluk); }
    // The last line a body band may reach, e.g. 66 lines less a bottom margin of 2 and a 3-line
    // footer gives 61.
    int altSinir() const
    {
        const BantTanimi* a = s_.bant(BantTuru::SayfaAltligi);
        return int(s_.yukseklik - s_.altBosluk) - (a ? altlik(*a) : 0);
    }
    // A footer height that came out of the page as nothing or less is one line.
    static int altlik(const BantTanimi& b) { return b.yukseklik > 0 ? int(b.yukseklik) : 1; }

    // Before the first page sayfa_ is -1, so no footer is drawn. Headers are drawn with bantCiz
    // rather than bantBas, so they never trigger a page break themselves. The body then starts at
    // govdeBasi_, which on invoices is at least HAREKETBASLANGIC.
    void yeniSayfa()
    {
        if (sayfa_ >= 0)
            altligiBas();
        ++sayfa_;
        y_ = ustSinir();
        if (const BantTanimi* b = s_.bant(BantTuru::SayfaBasligi))
            bantCiz(*b, int(b->yukseklik));
        if (sayfa_ == 0)
            if (const BantTanimi* b = s_.bant(BantTuru::Baslik))
                bantCiz(*b, int(b->yukseklik));
        if (const BantTanimi* b = s_.bant(BantTuru::KolonBasligi))
            bantCiz(*b, int(b->yukseklik));
        if (fatura_)
            y_ = std::max(y_, hareketBas_);
        govdeBasi_ = y_;
    }

    // The footer always sits at the page's bottom edge; y_ is put back afterwards so the body
    // continues where it left off.
    void altligiBas()
    {
        const BantTanimi* b = s_.bant(BantTuru::SayfaAltligi);
        if (!b)
            return;
        const int eski = y_;
        y_ = int(s_.yukseklik - s_.altBosluk) - altlik(*b);
        bantCiz(*b, altlik(*b));
        y_ = eski;
    }

    // A negative height means the band's own height. The y_ > govdeBasi_ test lets a band taller
    // than the free space print on an empty body instead of breaking pages without end.
    void bantBas(const BantTanimi& b, int yukseklik = -1)
    {
        const int h = yukseklik >= 0 ? yukseklik : std::max(0, int(b.yukseklik));
        if (y_ + h > altSinir() && y_ > govdeBasi_)
            yeniSayfa();
        bantCiz(b, h);
    }

    // Each item is recorded at the band's line plus its top offset and at the left margin plus its
    // left offset, with a width of at least 1. A PRINTOPTION outside 0..3, or one that does not
    // parse, becomes -1. y_ advances by h even when the band has no items.
    void bantCiz(const BantTanimi& b, int h)
    {
        for (const auto& k : b.kalemler) {
            const QString metin = NoktaVurusluMetin(kalemMetni(k));
            bool ok = false;
            const int secenek = k.ipucu.deger(QStringLiteral("PRINTOPTION")).toInt(&ok);
            yazilar_.push_back({sayfa_, y_ + int(k.ust), int(s_.solBosluk + k.sol), std::max(1, int(k.genislik)),
                                metin, k.hizalama, ok && secenek >= 0 && secenek <= 3 ? secenek : -1});
        }
        y_ += h;
    }

    // dsCikti receives the dataset even when it is closed or lacks the field; the result is
    // non-null only for an open dataset that has the field.
    const Field* alan(const KalemTanimi& k, DatasetBase** dsCikti = nullptr) const
    {
        DatasetBase* ds = k.veriSeti().isEmpty() ? nullptr : q_.veriSeti(k.veriSeti());
        if (dsCikti)
            *dsCikti = ds;
        return ds && ds->isOpen() ? ds->findField(k.veriAlani()) : nullptr;
    }

    // A field's value as the line shows it: numbers through the item's mask,
    // times of fields named ...SAAT... or ...ZAMAN... as hh:mm:ss whatever
    // the window's own format, anything else as the field displays it.
    QString degerMetni(const KalemTanimi& k, const Field& f, const QVariant& v) const
    {
        // A null or invalid value shows as empty text.
        if (v.isNull() || !v.isValid())
            return {};
        if (f.isNumeric() && !k.maske.isEmpty())
            return sayi(k, f, v.toDouble());
        const QString ad = f.name().toUpper();
        if (ad.contains(QLatin1String("SAAT")) || ad.contains(QLatin1String("ZAMAN"))) {
            const QString ham = v.typeId() == QMetaType::QTime       ? v.toTime().toString(QStringLiteral("HH:mm:ss"))
                                 : v.typeId() == QMetaType::QDateTime ? v.toDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                                 : v.typeId() == QMetaType::QDate     ? v.toDate().toString(QStringLiteral("dd.MM.yyyy"))
                                                                      : v.toString();
            // Only text that looks like a bare time (a colon and no date dot) is parsed again:
            // "9:5" fails H:m:s, matches H:m and gives 09:05:00. Dates and date-times fall through
            // to the field's own format.
            if (ham.contains(QLatin1Char(':')) && !ham.contains(QLatin1Char('.'))) {
                QTime t = v.typeId() == QMetaType::QTime ? v.toTime() : QTime();
                for (const char* bicim : {"H:m:s", "H:m"})
                    if (!t.isValid())
                        t = QTime::fromString(ham.trimmed(), QLatin1String(bicim));
                if (t.isValid())
                    return t.toString(QStringLiteral("HH:mm:ss"));
            }
        }
        return f.format(v, false);
    }

    // The mask is the item's own mask, then the field's display format, then q_.hassasiyet.
    QString sayi(const KalemTanimi& k, const Field& f, double deger) const
    {
        QString maske = k.maske.isEmpty() ? f.displayFormat() : k.maske;
        if (maske.isEmpty())
            maske = q_.hassasiyet;
        return SayiBicimle(maske, deger);
    }

    // Adds the current row's field value to every total item on the page, keyed by the item's
    // address. Nothing resets toplam_ during the pass, so each total runs on across pages.
    void toplamlar()
    {
        for (const auto& b : s_.bantlar)
            for (const auto& k : b.kalemler)
                if (k.tur == KalemTuru::ToplamAlani)
                    if (const Field* f = alan(k))
                        toplam_[&k] += f->asDouble();
    }

    QString kalemMetni(const KalemTanimi& k) const
    {
        switch (k.tur) {
        case KalemTuru::MetinAlani: {
            // A parameter item shows the parameter's value, or "ERROR" when the value is empty or
            // no parameter callback is set.
            if (k.ipucu.var(QStringLiteral("PARAMETRE")) && !k.parametre().isEmpty()) {
                const QString d = q_.parametre ? q_.parametre(k.parametre()) : QString();
                return d.isEmpty() ? QStringLiteral("ERROR") : d;
            }
            if (k.veriSeti().isEmpty())
                return k.metin;
            DatasetBase* ds = nullptr;
            const Field* f = alan(k, &ds);
            if (!f)
                return {};
            // Tags as on band pages: -k the k-th row's value, n > 0 its n-th character.
            QVariant v = f->value();
            // Tag -1 reads row 0 and tag -3 reads row 2; a row past the end gives empty text. Tag
            // 3 keeps only the third character.
            if (k.etiket < 0) {
                const int satir = -k.etiket - 1;
                if (satir >= ds->recordCount())
                    return {};
                v = ds->rowValue(satir, f->index());
            }
            QString m = degerMetni(k, *f, v);
            if (k.etiket > 0)
                m = m.mid(k.etiket - 1, 1);
            return m;
        }
        case KalemTuru::ToplamAlani: {
            const Field* f = alan(k);
            return f ? sayi(k, *f, toplam_.value(&k)) : QString();
        }
        case KalemTuru::MetinSistemBilgisi: {
            // A valid q_.zaman gives every page the same time; otherwise the clock is read at each
            // call.
            const QDateTime z = q_.zaman.isValid() ? q_.zaman : QDateTime::currentDateTime();
            switch (k.sistem) {
            case SistemBilgisiTuru::RaporSaati: return z.toString(QStringLiteral("hh:mm:ss"));
            case SistemBilgisiTuru::RaporTarihi: return z.toString(QStringLiteral("dd.MM.yyyy"));
            case SistemBilgisiTuru::TarihSaat: return z.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
            case SistemBilgisiTuru::SayfaNo: return QString::number(sayfa_ + 1);
            case SistemBilgisiTuru::RaporBasligi: return s_.baslik;
            // SatirSayisi is the main dataset's record count; SatirNo counts the detail rows
            // printed so far, from 1.
            case SistemBilgisiTuru::SatirSayisi: return QString::number(ana_ ? ana_->recordCount() : 0);
            case SistemBilgisiTuru::SatirNo: return QString::number(satirNo_);
            }
            return {};
        }
        default:
            return k.metin;
        }
    }

    // Lays the texts into the pages' lines once the page count is known.
    void yaz()
    {
        // Each page is h lines of w spaces. New pages are appended after those already in the
        // output (from ilk), since every text page of the report writes into the same output.
        const int w = int(s_.genislik), h = int(s_.yukseklik);
        const size_t ilk = cikti_.sayfalar.size();
        for (int i = 0; i <= sayfa_; ++i)
            cikti_.sayfalar.emplace_back(QStringList(h, QString(w, QLatin1Char(' '))));
        for (const auto& y : yazilar_) {
            // Option 0 prints on the first page only, 1 on the last only, 2 on all pages but the
            // first, 3 on all but the last, and -1 on every page.
            const bool bas = y.secenek < 0 || (y.secenek == 0 && y.sayfa == 0) || (y.secenek == 1 && y.sayfa == sayfa_)
                             || (y.secenek == 2 && y.sayfa != 0) || (y.secenek == 3 && y.sayfa != sayfa_);
            if (!bas || y.satir < 0 || y.satir >= h || y.sutun >= w)
                continue;
            // Text longer than the width is cut. For width 10 and "abc", right alignment prepends
            // 7 spaces and centring prepends 3.
            QString m = y.metin.left(y.genislik);
            const int bosluk = y.genislik - int(m.size());
            if (y.hizalama == Hizalama::Sag)
                m = QString(bosluk, QLatin1Char(' ')) + m;
            else if (y.hizalama == Hizalama::Orta)
                m = QString(bosluk / 2, QLatin1Char(' ')) + m;
            QString& satir = cikti_.sayfalar[ilk + size_t(y.sayfa)][y.satir];
            // The text overwrites the line from its column and is clipped at the right edge; the
            // spaces left at line ends are trimmed below.
            satir.replace(y.sutun, std::min<qsizetype>(m.size(), w - y.sutun), m.left(w - y.sutun));
        }
        for (size_t i = ilk; i < cikti_.sayfalar.size(); ++i)
            for (auto& satir : cikti_.sayfalar[i])
                while (satir.endsWith(QLatin1Char(' ')))
                    satir.chop(1);
    }

    // One placed text: its page, line, first column, width, text, alignment and print option.
    struct Yerlesik {
        int sayfa, satir, sutun, genislik;
        QString metin;
        Hizalama hizalama;
        int secenek;
    };

    const RaporSayfasi& s_;
    const RaporSorulari& q_;
    MetinCiktisi& cikti_;
    DatasetBase* ana_ = nullptr;
    std::vector<Yerlesik> yazilar_;
    QHash<const KalemTanimi*, double> toplam_;
    int sayfa_ = -1, y_ = 0, govdeBasi_ = 0, satirNo_ = 0, sayac_ = 0;
    bool fatura_ = false;
    int hareketSayisi_ = 10, hareketBas_ = 0;
};

}  // namespace

// Pages that are not text pages are skipped. Every text page appends its pages to the same output,
// and the width and height stored are those of the last text page.
MetinCiktisi MetinRaporuHazirla(const RaporTanimi& rapor, const RaporSorulari& sorular)
{
    MetinCiktisi c;
    for (const auto& s : rapor.sayfalar) {
        if (!s.metin)
            continue;
        c.genislik = int(s.genislik);
        c.yukseklik = int(s.yukseklik);
        MetinYerlesimi(s, sorular, c).calistir();
    }
    return c;
}

namespace {

// The advance of one character of the preview's fixed-pitch font, in ems,
// measured (DejaVu Sans Mono is a little over 0.6), so that a line of n
// characters is exactly n columns wide.
double karakterGenisligi(const QString& aile)
{
    // Without a GUI application 0.6 is assumed; a measured advance outside 0.3..1.0 is also
    // replaced by 0.6.
    if (!qGuiApp)
        return 0.6;
    QFont f(aile);
    f.setPixelSize(1000);
    const double a = QFontMetricsF(f).horizontalAdvance(QLatin1Char('M')) / 1000.0;
    return a > 0.3 && a < 1.0 ? a : 0.6;
}

}  // namespace

std::vector<CiktiSayfasi> MetinSayfalari(const MetinCiktisi& cikti)
{
    const bool dar = cikti.genislik > 150;
    const double karakter = 25.4 / (dar ? 17 : 10), satir = 25.4 / 6;
    const QString aile = QStringLiteral("DejaVu Sans Mono");
    const double em = karakterGenisligi(aile);
    std::vector<CiktiSayfasi> sayfalar;
    for (const auto& s : cikti.sayfalar) {
        CiktiSayfasi p{cikti.genislik * karakter + 10, cikti.yukseklik * satir + 10, {}};
        for (int i = 0; i < s.size(); ++i) {
            if (s[i].isEmpty())
                continue;
            CizilenMetin m;
            m.kutu = QRectF(5, 5 + i * satir, s[i].size() * karakter, satir);
            m.metin = s[i];
            m.yazi.aile = aile;
            // The point size makes one advance equal one column: 2.54 mm / 0.6 em is about 4.23
            // mm, or 12 pt.
            m.yazi.boyut = karakter / em * 72 / 25.4;
            m.kirp = false;
            p.ogeler.push_back(m);
        }
        sayfalar.push_back(std::move(p));
    }
    return sayfalar;
}
