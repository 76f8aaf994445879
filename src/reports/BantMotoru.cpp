#include "reports/BantMotoru.h"

#include "platform/dataset/DatasetBase.h"
#include "platform/text/SayiDesen.h"
#include "reports/Barkod.h"
#include "reports/RaporIfade.h"

#include <QHash>

#include <limits>
#include <map>
#include <memory>

// ---- rules the engine and its tests share -------------------------------------------

QColor RaporRengi(const QString& metin)
{
    const QString t = metin.trimmed();
    if (t.startsWith(QLatin1Char('#')))
        return QColor::fromString(t);
    // Numbers hold blue, green and red from the high byte down ("$0000FFFF"
    // is yellow); the top byte marks system colours, which a page has not.
    bool ok = false;
    const quint32 sayi = t.startsWith(QLatin1Char('$')) ? t.mid(1).toUInt(&ok, 16) : t.toUInt(&ok, 10);
    if (ok)
        return sayi > 0xFFFFFF ? QColor() : QColor(int(sayi & 0xFF), int((sayi >> 8) & 0xFF), int((sayi >> 16) & 0xFF));
    // Colour names: "cl" and the name of one of the sixteen basic colours
    // (clYellow, clNavy, clAqua ...), which are the web's colours of that name.
    static const QStringList temel{QStringLiteral("black"), QStringLiteral("maroon"), QStringLiteral("green"),
                                   QStringLiteral("olive"), QStringLiteral("navy"), QStringLiteral("purple"),
                                   QStringLiteral("teal"), QStringLiteral("gray"), QStringLiteral("silver"),
                                   QStringLiteral("red"), QStringLiteral("lime"), QStringLiteral("yellow"),
                                   QStringLiteral("blue"), QStringLiteral("fuchsia"), QStringLiteral("aqua"),
                                   QStringLiteral("white")};
    if (t.startsWith(QLatin1String("cl"), Qt::CaseInsensitive) && temel.contains(t.mid(2).toLower()))
        return QColor::fromString(t.mid(2).toLower());
    return {};
}

void SatirEkiUygula(const QString& ek, YaziTanimi& yazi, QColor& renk)
{
    yazi.kalin = yazi.italik = yazi.altiCizili = yazi.ustuCizili = false;
    QStringList parcalar = ek.split(QLatin1Char('|'));
    parcalar.removeLast();  // after the last bar: not a finished item
    for (const QString& p : std::as_const(parcalar)) {
        const qsizetype esit = p.indexOf(QLatin1Char('='));
        if (esit < 0)
            continue;
        const QString ad = p.left(esit).trimmed().toUpper();
        const QString deger = p.mid(esit + 1).trimmed();
        if (ad == QLatin1String("COLOR")) {
            if (const QColor c = RaporRengi(deger); c.isValid())
                renk = c;
        } else if (ad == QLatin1String("FONT.SIZE")) {
            bool ok = false;
            const double boyut = deger.toDouble(&ok);
            if (ok && boyut > 0)
                yazi.boyut = boyut;
        } else if (ad == QLatin1String("FONT.COLOR")) {
            if (const QColor c = RaporRengi(deger); c.isValid())
                yazi.renk = c;
        } else if (ad == QLatin1String("FONT.STYLE")) {
            const QString stil = deger.toUpper();
            if (stil == QLatin1String("BOLD"))
                yazi.kalin = true;
            else if (stil == QLatin1String("ITALIC"))
                yazi.italik = true;
            else if (stil == QLatin1String("UNDERLINE"))
                yazi.altiCizili = true;
            else if (stil == QLatin1String("STRIKEOUT"))
                yazi.ustuCizili = true;
        }
    }
}

int FaturaSatirSayisi(const RaporSayfasi& sayfa)
{
    bool ok = false;
    const int n = sayfa.ipucu.deger(QStringLiteral("HAREKETSAYISI")).toInt(&ok);
    return ok && n > 0 ? n : 10;
}

double FaturaAlanYuksekligi(const RaporSayfasi& sayfa)
{
    bool ok = false;
    const double h = sayfa.ipucu.deger(QStringLiteral("HAREKETALANIYUKSEKLIK")).toDouble(&ok);
    return ok && h > 0 ? h : 100;
}

namespace {

constexpr double Pay = 0.001;  // millimetres treated as equal

bool kalemYazidir(KalemTuru t)
{
    switch (t) {
    case KalemTuru::Metin:
    case KalemTuru::VeriMetni:
    case KalemTuru::Ifade:
    case KalemTuru::SistemBilgisi:
    case KalemTuru::CokSatirliMetin:
    case KalemTuru::DikeyMetin:
    case KalemTuru::VeriDikeyMetin:
        return true;
    default:
        return false;
    }
}

// Where a dataset stood before the report moved it.
struct Konum {
    DatasetBase* ds;
    int satir;
};

class Yerlesim {
public:
    Yerlesim(const RaporSayfasi& s, const RaporSorulari& q) : s_(s), q_(q), js_(q.ifadeSuresiMs)
    {
        zaman_ = q.zaman.isValid() ? q.zaman : QDateTime::currentDateTime();
        fatura_ = s.faturaFormu();
        sutun_ = std::max(1, s.sutunSayisi);
        if (fatura_) {
            hareketSayisi_ = FaturaSatirSayisi(s);
            hareketAlan_ = FaturaAlanYuksekligi(s);
            hareketBas_ = s.ipucu.deger(QStringLiteral("HAREKETBASLANGIC")).toDouble();
            satirYuksekligi_ = hareketAlan_ / hareketSayisi_;
        }
        for (const auto& b : s.bantlar) {
            jsGerekli_ = jsGerekli_ || b.tur == BantTuru::GrupBasligi;
            for (const auto& k : b.kalemler) {
                if (k.tur == KalemTuru::Ifade)
                    ifadeler_.emplace(&k, std::make_unique<RaporIfadesi>(k.ifade));
                if (!k.kosul.ifade.isEmpty() && kalemYazidir(k.tur)) {
                    kosullar_.emplace(&k, std::make_unique<RaporIfadesi>(k.kosul.ifade));
                    jsGerekli_ = true;
                }
                // A design's pictures are decoded once for the whole report.
                if (k.tur == KalemTuru::Resim)
                    resimler_.insert(&k, QImage::fromData(k.resim));
            }
        }
        jsGerekli_ = jsGerekli_ || !ifadeler_.empty();
    }

    std::vector<CiktiSayfasi> calistir()
    {
        akis_ = bool(q_.sayfaBitti) && !sayfayaBagli();
        ana_ = veriSeti(s_.veriSeti());
        hazirla();
        try {
            yeniSayfa();
            const BantTanimi* detay = s_.bant(BantTuru::Detay);
            if (detay)
                detaylar(*detay);
            if (const BantTanimi* ozet = s_.bant(BantTuru::Ozet)) {
                if (fatura_)
                    y_ = std::max(y_, hareketBas_ + hareketAlan_);
                bantBas(*ozet, nullptr);
            }
            altligiBas();
        } catch (...) {
            // Stopped by the user or by an error: the datasets are given back as they were.
            geriAl();
            throw;
        }
        secenekleriUygula();
        geriAl();
        if (akis_ && !sayfalar_.empty()) {
            q_.sayfaBitti(std::move(sayfalar_.back()));
            sayfalar_.clear();
        }
        if (q_.uyari)
            for (const QString& ifade : js_.kesilenler())
                q_.uyari(IfadeKesildiMesaji(ifade));
        return std::move(sayfalar_);
    }

private:
    // ---- datasets -----------------------------------------------------------------
    DatasetBase* veriSeti(const QString& ad)
    {
        if (ad.isEmpty() || !q_.veriSeti)
            return nullptr;
        const QString buyuk = ad.toUpper();
        auto it = veriler_.find(buyuk);
        if (it == veriler_.end())
            it = veriler_.insert(buyuk, q_.veriSeti(ad));
        return it.value();
    }

    void hazirla()
    {
        // Every dataset the design names: remembered where it stood, fetched to
        // its end (row tags and the row count need every row), quiet while
        // the report walks it, and reachable by name in expressions.
        QList<DatasetBase*> gorulen;
        auto ekle = [&](const QString& ad) {
            DatasetBase* ds = veriSeti(ad);
            if (!ds || gorulen.contains(ds) || !ds->isOpen())
                return;
            gorulen << ds;
            konumlar_.push_back({ds, ds->recNo()});
            ds->disableControls();
            ds->last();
            ds->first();
        };
        ekle(s_.veriSeti());
        for (const auto& b : s_.bantlar) {
            ekle(b.ipucu.deger(QStringLiteral("DATASET")));
            for (const auto& k : b.kalemler)
                ekle(k.veriSeti());
        }
        if (!jsGerekli_)
            return;
        for (auto it = veriler_.cbegin(); it != veriler_.cend(); ++it)
            js_.veriSetiAyarla(it.key(), it.value());
        js_.paraBirimiAyarla(paraBirimi());
        // Headers above the first row see its fields too.
        if (ana_)
            js_.satirAyarla(ana_);
    }

    // The laboratory's currency for PARA(): given, else the settings' symbol.
    QString paraBirimi()
    {
        if (!q_.paraBirimi.isEmpty())
            return q_.paraBirimi;
        if (DatasetBase* ayar = veriSeti(QStringLiteral("AYAR")); ayar && ayar->isOpen())
            if (const Field* f = ayar->findField(QStringLiteral("PARASIMGE")); f && !f->asString().trimmed().isEmpty())
                return f->asString().trimmed();
        return QStringLiteral("TL");
    }

    void geriAl()
    {
        for (auto it = konumlar_.rbegin(); it != konumlar_.rend(); ++it) {
            if (it->satir >= 0 && it->satir < it->ds->recordCount())
                it->ds->moveTo(it->satir);
            it->ds->enableControls();
        }
    }

    void satirDegisti(DatasetBase* ds)
    {
        // A design without expressions or groups never reads the variables:
        // long lists do not pay for handing every row to the script engine.
        if (!jsGerekli_)
            return;
        js_.satirAyarla(ds);
        for (auto it = veriler_.cbegin(); it != veriler_.cend(); ++it)
            if (it.value() == ds)
                js_.veriSetiAyarla(it.key(), ds);
    }

    // ---- pages --------------------------------------------------------------------
    double genislik() const { return s_.genislik - s_.solBosluk - s_.sagBosluk; }
    double altSinir() const
    {
        const BantTanimi* a = s_.bant(BantTuru::SayfaAltligi);
        return s_.yukseklik - s_.altBosluk - (a ? altlikYuksekligi(*a) : 0);
    }
    // A page footer whose height came out of the page as nothing or less is
    // drawn 10 mm high rather than upwards over the lines.
    static double altlikYuksekligi(const BantTanimi& b) { return b.yukseklik > 0 ? b.yukseklik : 10; }

    // Whether anything on the pages depends on how many pages there are.
    bool sayfayaBagli() const
    {
        for (const auto& b : s_.bantlar)
            for (const auto& k : b.kalemler) {
                if (k.tur == KalemTuru::SistemBilgisi && k.sistem == SistemBilgisiTuru::SayfaNoToplam)
                    return true;
                bool ok = false;
                const int secenek = k.ipucu.deger(QStringLiteral("PRINTOPTION")).toInt(&ok);
                if (kalemYazidir(k.tur) && ok && secenek >= 0 && secenek <= 3)
                    return true;
            }
        return false;
    }

    void yeniSayfa()
    {
        if (!sayfalar_.empty()) {
            altligiBas();
            // A finished page leaves at once when the pages stream.
            if (akis_) {
                q_.sayfaBitti(std::move(sayfalar_.back()));
                sayfalar_.clear();
            }
        }
        ++sayfaNo_;
        if (q_.sayfaBasladi && !q_.sayfaBasladi(sayfaNo_))
            throw RaporIptal{};
        sayfalar_.push_back(CiktiSayfasi{s_.genislik, s_.yukseklik, {}});
        filigranCiz();
        y_ = s_.ustBosluk;
        if (const BantTanimi* b = s_.bant(BantTuru::SayfaBasligi))
            bantCiz(*b, nullptr, s_.solBosluk, genislik(), b->yukseklik);
        if (sayfaNo_ == 1)
            if (const BantTanimi* b = s_.bant(BantTuru::Baslik))
                bantCiz(*b, nullptr, s_.solBosluk, genislik(), b->yukseklik);
        if (const BantTanimi* b = s_.bant(BantTuru::KolonBasligi))
            bantCiz(*b, nullptr, s_.solBosluk, genislik(), b->yukseklik);
        if (fatura_)
            y_ = std::max(y_, hareketBas_);
        govdeBasi_ = y_;
    }

    // The watermark goes first, so that everything else prints over it.
    void filigranCiz()
    {
        const FiligranTanimi& f = s_.filigran;
        if (f.metin.isEmpty())
            return;
        CizilenMetin m;
        m.kutu = QRectF(0, 0, s_.genislik, s_.yukseklik);
        m.metin = f.metin;
        m.yazi.boyut = f.boyut;
        m.yazi.kalin = true;
        m.yazi.renk = f.renk;
        m.hizalama = Hizalama::Orta;
        m.derece = f.derece;
        m.kirp = false;
        sayfalar_.back().ogeler.push_back(m);
    }

    void altligiBas()
    {
        const BantTanimi* b = s_.bant(BantTuru::SayfaAltligi);
        if (!b || sayfalar_.empty())
            return;
        const double h = altlikYuksekligi(*b);
        const double eski = y_;
        y_ = s_.yukseklik - s_.altBosluk - h;
        bantCiz(*b, nullptr, s_.solBosluk, genislik(), h);
        y_ = eski;
    }

    // A band in the flow: a new page first when it does not fit (unless the
    // page has nothing yet, so a band taller than the page cannot loop), then
    // the band and its child bands.
    void bantBas(const BantTanimi& b, DatasetBase* satir, double yukseklik = -1)
    {
        // Stretching texts are measured first: the band's full height
        // decides whether it still fits on the page.
        const double ek = uzamaHesapla(b);
        const double h = (yukseklik >= 0 ? yukseklik : std::max(0.0, b.yukseklik)) + ek;
        if (b.yeniSayfa && y_ > govdeBasi_ + Pay)
            yeniSayfa();
        if (y_ + h > altSinir() + Pay && y_ > govdeBasi_ + Pay)
            yeniSayfa();
        bantCiz(b, satir, s_.solBosluk, genislik(), h, true, ek);
        // Child bands that lead back to their parent are refused before the
        // report runs (TasarimHatalari); the depth stops them here as well.
        if (++cocukDerinligi_ <= int(s_.bantlar.size()))
            for (const auto& c : s_.bantlar)
                if (c.tur == BantTuru::Cocuk && !b.ad.isEmpty() && c.ustBant.compare(b.ad, Qt::CaseInsensitive) == 0)
                    bantBas(c, satir);
        --cocukDerinligi_;
    }

    const YaziTanimi& bantYazisi(const BantTanimi& b) const
    {
        return satirYazisi_ && b.tur == BantTuru::Detay ? *satirYazisi_ : b.yazi;
    }

    static bool uzayan(const KalemTanimi& k)
    {
        return k.uzat && kalemYazidir(k.tur) && k.tur != KalemTuru::DikeyMetin && k.tur != KalemTuru::VeriDikeyMetin;
    }

    // How much taller than designed the band must be for its stretching
    // texts; their texts are kept for drawing, so each is worked out once.
    double uzamaHesapla(const BantTanimi& b)
    {
        double ek = 0;
        for (const auto& k : b.kalemler) {
            if (!uzayan(k))
                continue;
            const QString m = yazilacakMetin(k);
            hazirMetin_.insert(&k, m);
            if (!m.isEmpty())
                ek = std::max(ek, SarilmisYukseklik(k.yazi ? *k.yazi : bantYazisi(b), m, k.genislik) - k.yukseklik);
        }
        return ek;
    }

    // Draws the band at the current height and moves below it. `ek`: how much
    // its stretching texts grew (worked out here when not given).
    void bantCiz(const BantTanimi& b, DatasetBase* satir, double x, double w, double h, bool ilerle = true, double ek = -1)
    {
        if (ek < 0) {
            ek = uzamaHesapla(b);
            h += ek;
        }
        const QColor renk = satirRengi_.isValid() && b.tur == BantTuru::Detay ? satirRengi_ : b.renk;
        auto& ogeler = sayfalar_.back().ogeler;
        if (renk.isValid() && h > 0)
            ogeler.push_back(CizilenKutu{QRectF(x, y_, w, h), renk});
        const YaziTanimi yazi = bantYazisi(b);
        // Items below the stretching ones move down with them.
        double uzayanAlt = std::numeric_limits<double>::max();
        if (ek > 0)
            for (const auto& k : b.kalemler)
                if (uzayan(k))
                    uzayanAlt = std::min(uzayanAlt, k.ust + k.yukseklik);
        for (const auto& k : b.kalemler) {
            const double asagi = ek > 0 && !uzayan(k) && k.ust >= uzayanAlt - Pay ? ek : 0;
            kalemCiz(k, yazi, QPointF(x, y_ + asagi), ek > 0 && uzayan(k) ? ek : 0);
        }
        (void)satir;
        if (ilerle)
            y_ += h;
    }

    // ---- items --------------------------------------------------------------------
    QString alanMetni(const KalemTanimi& k, DatasetBase* ds, const Field& f) const
    {
        if (k.etiket < 0) {
            // The k-th row's value, wherever the dataset stands.
            const int satir = -k.etiket - 1;
            if (satir >= ds->recordCount())
                return {};
            return f.format(ds->rowValue(satir, f.index()), false);
        }
        if (f.isNumeric() && !f.isNull()) {
            if (!k.maske.isEmpty())
                return SayiBicimle(k.maske, f.asDouble());
            if (f.displayFormat().isEmpty() && !q_.hassasiyet.isEmpty())
                return SayiBicimle(q_.hassasiyet, f.asDouble());
        }
        return f.displayText();
    }

    // An item's dataset and field, looked up by name once per report (a
    // dataset opened again for each master row is checked by the field's name).
    const Field* alan(const KalemTanimi& k, DatasetBase** ds)
    {
        auto it = alanlar_.find(&k);
        if (it == alanlar_.end())
            it = alanlar_.insert(&k, {veriSeti(k.veriSeti()), -1});
        *ds = it->first;
        DatasetBase* d = it->first;
        if (!d || !d->isOpen())
            return nullptr;
        int& sira = it->second;
        if (sira < 0 || sira >= d->fieldCount() || d->fieldAt(sira).name().compare(k.veriAlani(), Qt::CaseInsensitive) != 0) {
            const Field* f = d->findField(k.veriAlani());
            if (!f)
                return nullptr;
            sira = f->index();
        }
        return &d->fieldAt(sira);
    }

    QString sistemMetni(SistemBilgisiTuru t) const
    {
        switch (t) {
        case SistemBilgisiTuru::RaporSaati: return zaman_.toString(QStringLiteral("hh:mm:ss"));
        case SistemBilgisiTuru::RaporTarihi: return zaman_.toString(QStringLiteral("dd.MM.yyyy"));
        case SistemBilgisiTuru::TarihSaat: return zaman_.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        case SistemBilgisiTuru::SayfaNo: return QString::number(sayfaNo_);
        case SistemBilgisiTuru::SayfaNoToplam: return QStringLiteral("Sayfa %1 / %2").arg(sayfaNo_).arg(QStringLiteral("%1"));
        case SistemBilgisiTuru::RaporBasligi: return s_.baslik;
        case SistemBilgisiTuru::SatirSayisi: return QString::number(ana_ ? ana_->recordCount() : 0);
        case SistemBilgisiTuru::SatirNo: return QString::number(satirNo_);
        }
        return {};
    }

    QString kalemMetni(const KalemTanimi& k)
    {
        switch (k.tur) {
        case KalemTuru::Metin:
        case KalemTuru::DikeyMetin:
            if (k.ipucu.var(QStringLiteral("PARAMETRE")) && !k.parametre().isEmpty()) {
                const QString d = q_.parametre ? q_.parametre(k.parametre()) : QString();
                return d.isEmpty() ? QStringLiteral("ERROR") : d;
            }
            return k.metin;
        case KalemTuru::CokSatirliMetin:
            if (!k.veriSeti().isEmpty()) {
                DatasetBase* ds = nullptr;
                if (const Field* f = alan(k, &ds))
                    return f->asString();
                return {};
            }
            return k.satirlar.join(QLatin1Char('\n'));
        case KalemTuru::VeriMetni:
        case KalemTuru::VeriDikeyMetin: {
            DatasetBase* ds = nullptr;
            const Field* f = alan(k, &ds);
            return f ? alanMetni(k, ds, *f) : QString();
        }
        case KalemTuru::Ifade: {
            RaporIfadesi& ifade = *ifadeler_.at(&k);
            QString hata;
            const QVariant v = js_.hesapla(ifade, &hata);
            if (!hata.isEmpty())
                return QStringLiteral("ERROR");
            return IfadeMotoru::metin(v, k.maske.isEmpty() ? q_.hassasiyet : k.maske);
        }
        case KalemTuru::SistemBilgisi: return sistemMetni(k.sistem);
        default: return {};
        }
    }

    // Whether a conditional style's expression holds on this row (a failing
    // expression does not).
    bool kosulDogru(const RaporIfadesi& ifade)
    {
        QString hata;
        const QVariant v = js_.hesapla(ifade, &hata);
        if (!hata.isEmpty() || !v.isValid())
            return false;
        if (v.typeId() == QMetaType::Bool)
            return v.toBool();
        if (v.typeId() == QMetaType::Double)
            return v.toDouble() != 0;
        return !v.toString().isEmpty();
    }

    // "PRINTOPTION" 0 to 3, -1 for every page; read once per item.
    int yazdirmaSecenegi(const KalemTanimi& k)
    {
        auto it = secenekler_.constFind(&k);
        if (it == secenekler_.constEnd()) {
            bool ok = false;
            const int secenek = k.ipucu.deger(QStringLiteral("PRINTOPTION")).toInt(&ok);
            it = secenekler_.insert(&k, ok && secenek >= 0 && secenek <= 3 ? secenek : -1);
        }
        return *it;
    }

    // The text an item prints: its value, what OnLabelPrint makes of it, and
    // for forms with a box per character one character of it.
    QString yazilacakMetin(const KalemTanimi& k)
    {
        QString metin = kalemMetni(k);
        if (q_.etiketYazilirken)
            q_.etiketYazilirken(k, metin);
        if (k.etiket > 0 && (k.tur == KalemTuru::VeriMetni || k.tur == KalemTuru::VeriDikeyMetin))
            metin = metin.mid(k.etiket - 1, 1);
        return metin;
    }

    void kalemCiz(const KalemTanimi& k, const YaziTanimi& bantYazisi, QPointF koken, double uzama = 0)
    {
        auto& ogeler = sayfalar_.back().ogeler;
        const QRectF kutu(koken.x() + k.sol, koken.y() + k.ust, k.genislik, k.yukseklik + uzama);
        if (kalemYazidir(k.tur)) {
            const auto hazir = hazirMetin_.constFind(&k);
            QString metin;
            if (hazir != hazirMetin_.constEnd()) {
                metin = *hazir;
                hazirMetin_.erase(hazir);
            } else {
                metin = yazilacakMetin(k);
            }
            CizilenMetin m;
            m.kutu = kutu;
            m.metin = metin;
            m.yazi = k.yazi ? *k.yazi : bantYazisi;
            m.zemin = k.renk;
            m.hizalama = k.hizalama;
            m.kaydirma = k.kaydirma || k.tur == KalemTuru::CokSatirliMetin;
            // A stretching text wraps only when one line cannot hold it, so
            // that a short one sits in its row like the texts beside it.
            if (k.uzat && !m.kaydirma && !metin.isEmpty())
                m.kaydirma = MetinGenisligi(m.yazi, metin) > k.genislik;
            m.kirp = !k.otomatikBoyut;
            m.cerceve = k.cerceve;
            if (const auto kosul = kosullar_.find(&k); kosul != kosullar_.end() && kosulDogru(*kosul->second)) {
                if (k.kosul.renk.isValid())
                    m.yazi.renk = k.kosul.renk;
                if (k.kosul.zemin.isValid())
                    m.zemin = k.kosul.zemin;
                m.yazi.kalin = m.yazi.kalin || k.kosul.kalin;
            }
            if (k.tur == KalemTuru::DikeyMetin || k.tur == KalemTuru::VeriDikeyMetin)
                m.derece = k.derece;
            if (const int secenek = yazdirmaSecenegi(k); secenek >= 0)
                secenekli_.push_back({sayfalar_.size() - 1, ogeler.size(), secenek});
            // The page count is known once the last page is laid out.
            if (k.tur == KalemTuru::SistemBilgisi && k.sistem == SistemBilgisiTuru::SayfaNoToplam)
                toplamli_.push_back({sayfalar_.size() - 1, ogeler.size()});
            ogeler.push_back(m);
            if (k.tur == KalemTuru::Ifade && k.yazResetle)
                ifadeler_.at(&k)->sifirla();
            return;
        }
        switch (k.tur) {
        case KalemTuru::Sekil:
            ogeler.push_back(CizilenSekil{kutu, k.sekil, k.dolguRengi, k.cizgiRengi, k.cizgiKalinligi});
            break;
        case KalemTuru::Resim:
            ogeler.push_back(CizilenResim{kutu, resimler_.value(&k), k.ortala, k.sigdir, k.resim});
            break;
        case KalemTuru::VeriResmi: {
            DatasetBase* ds = nullptr;
            if (const Field* f = alan(k, &ds); f && !f->isNull()) {
                const QByteArray bayt = f->value().toByteArray();
                ogeler.push_back(CizilenResim{kutu, veriResmi(bayt), k.ortala, k.sigdir, bayt});
            }
            break;
        }
        case KalemTuru::Barkod:
        case KalemTuru::VeriBarkod: {
            QString kod = k.barkod.kod.isEmpty() ? k.metin : k.barkod.kod;
            if (k.tur == KalemTuru::VeriBarkod) {
                DatasetBase* ds = nullptr;
                const Field* f = alan(k, &ds);
                kod = f ? f->displayText() : QString();
            }
            QString hata;
            if (!BarkodCiz(k.barkod.tip, kod, k.barkod.kodGoster, kutu, ogeler, &hata)) {
                // A code the type cannot carry is shown, not left out unnoticed.
                CizilenMetin m;
                m.kutu = kutu;
                m.metin = QStringLiteral("ERROR: ") + kod;
                m.yazi.renk = Qt::red;
                ogeler.push_back(m);
            }
            break;
        }
        default:
            break;
        }
    }

    // Rows that carry the same picture (a logo on every row) decode it once.
    QImage veriResmi(const QByteArray& bayt)
    {
        auto it = veriResimleri_.find(bayt);
        if (it == veriResimleri_.end()) {
            if (veriResimleri_.size() > 64)
                veriResimleri_.clear();
            it = veriResimleri_.insert(bayt, QImage::fromData(bayt));
        }
        return it.value();
    }

    // ---- rows ---------------------------------------------------------------------
    void biriktir(const BantTanimi* kapsam)
    {
        for (auto& [k, ifade] : ifadeler_) {
            if (!ifade->toplamVar() || altDetayKalemi(k) != kapsam)
                continue;
            js_.biriktir(*ifade);
        }
    }

    // The sub-detail band an item belongs to (its band, header or footer),
    // nullptr for the main rows.
    const BantTanimi* altDetayKalemi(const KalemTanimi* k) const
    {
        for (const auto& b : s_.bantlar) {
            bool icinde = false;
            for (const auto& x : b.kalemler)
                icinde = icinde || &x == k;
            if (!icinde)
                continue;
            if (b.tur == BantTuru::AltDetay)
                return &b;
            for (const auto& a : s_.bantlar)
                if (a.tur == BantTuru::AltDetay && !b.ad.isEmpty()
                    && (a.basBant.compare(b.ad, Qt::CaseInsensitive) == 0
                        || a.altBant.compare(b.ad, Qt::CaseInsensitive) == 0))
                    return &a;
            return nullptr;
        }
        return nullptr;
    }

    bool baskaSatirVar(DatasetBase* ds) const { return ds && ds->recNo() + 1 < ds->recordCount(); }

    void faturaSayfasi(bool dahaVar)
    {
        // The page is full when its rows are used up and more rows follow;
        // the last row never opens an empty page.
        if (fatura_ && sayac_ > 0 && sayac_ % hareketSayisi_ == 0 && dahaVar && bolunen_ != sayac_) {
            bolunen_ = sayac_;
            yeniSayfa();
        }
    }

    void altDetaylar(const BantTanimi& ust)
    {
        for (const auto& a : s_.bantlar) {
            if (a.tur != BantTuru::AltDetay)
                continue;
            if (!a.ustBant.isEmpty() && a.ustBant.compare(ust.ad, Qt::CaseInsensitive) != 0)
                continue;
            DatasetBase* ds = veriSeti(a.ipucu.deger(QStringLiteral("DATASET")));
            if (!ds || !ds->isOpen() || ds->isEmpty())
                continue;
            if (const BantTanimi* b = s_.bant(a.basBant))
                bantBas(*b, ds);
            ds->last();  // a detail query opened for this row may fetch on demand
            for (ds->first(); !ds->eof(); ds->next()) {
                satirDegisti(ds);
                faturaSayfasi(true);
                biriktir(&a);
                bantBas(a, ds, fatura_ ? satirYuksekligi_ : -1);
                ++sayac_;
                if (ds->recNo() + 1 >= ds->recordCount())
                    break;
            }
            if (const BantTanimi* b = s_.bant(a.altBant))
                bantBas(*b, ds);
            if (ana_)
                satirDegisti(ana_);
        }
    }

    struct Grup {
        const BantTanimi* bas;
        std::unique_ptr<RaporIfadesi> ifade;
        QVariant deger;
        bool acik = false;
    };

    QVariant grupDegeri(Grup& g)
    {
        QString hata;
        const QVariant v = js_.hesapla(*g.ifade, &hata);
        return hata.isEmpty() ? v : QVariant(QStringLiteral("ERROR"));
    }

    void grupAltliklari(std::vector<Grup>& gruplar, size_t den)
    {
        for (size_t i = gruplar.size(); i-- > den;) {
            if (!gruplar[i].acik)
                continue;
            gruplar[i].acik = false;
            if (const BantTanimi* a = s_.bant(gruplar[i].bas->altBant))
                bantBas(*a, ana_);
        }
    }

    bool satirAlaniDogru(const QString& ad) const
    {
        const Field* f = ana_ ? ana_->findField(ad) : nullptr;
        if (!f || f->isNull())
            return false;
        const QVariant v = f->value();
        if (v.typeId() == QMetaType::QString) {
            const QString t = v.toString().trimmed().toUpper();
            return t == QLatin1String("1") || t == QLatin1String("TRUE") || t == QLatin1String("T");
        }
        return v.toBool();
    }

    QString satirAlani(const QString& ad) const
    {
        const Field* f = ana_ ? ana_->findField(ad) : nullptr;
        return f ? f->asString() : QString();
    }

    void detaylar(const BantTanimi& detay)
    {
        const double h = fatura_ ? satirYuksekligi_ : std::max(0.0, detay.yukseklik);
        if (!ana_ || !ana_->isOpen()) {
            // A page without a dataset prints its detail band once.
            satirNo_ = 1;
            biriktir(nullptr);
            bantBas(detay, nullptr, h);
            altDetaylar(detay);
            return;
        }
        if (sutun_ > 1) {
            etiketler(detay, h);
            return;
        }
        std::vector<Grup> gruplar;
        for (const auto& b : s_.bantlar)
            if (b.tur == BantTuru::GrupBasligi)
                gruplar.push_back({&b, std::make_unique<RaporIfadesi>(b.ifade), {}, false});
        const bool duz = !fatura_;
        const bool ekVar = duz && ana_->findField(QStringLiteral("QR_EK"));
        bool detayBasildi = false;
        for (ana_->first(); ana_->recordCount() > 0;) {
            satirDegisti(ana_);
            bool atla = false;
            if (duz) {
                atla = satirAlaniDogru(QStringLiteral("QR_SATIRIPTAL"));
                if (!atla && detayBasildi
                    && satirAlani(QStringLiteral("QR_KOMUT")).trimmed().compare(QLatin1String("NEWPAGE"), Qt::CaseInsensitive) == 0)
                    yeniSayfa();
            }
            if (!atla) {
                // Groups: a changed value closes this group and the inner ones
                // (footers with the previous row) and opens them again.
                for (size_t i = 0; i < gruplar.size(); ++i) {
                    const QVariant v = grupDegeri(gruplar[i]);
                    if (gruplar[i].acik && v == gruplar[i].deger)
                        continue;
                    if (gruplar[i].acik && onceki_ >= 0) {
                        const int simdi = ana_->recNo();
                        ana_->moveTo(onceki_);
                        satirDegisti(ana_);
                        grupAltliklari(gruplar, i);
                        ana_->moveTo(simdi);
                        satirDegisti(ana_);
                    }
                    for (size_t j = i; j < gruplar.size(); ++j) {
                        gruplar[j].deger = grupDegeri(gruplar[j]);
                        gruplar[j].acik = true;
                        bantBas(*gruplar[j].bas, ana_);
                    }
                    break;
                }
                satirYazisi_.reset();
                satirRengi_ = QColor();
                if (ekVar) {
                    YaziTanimi y = detay.yazi;
                    QColor r = detay.renk;
                    SatirEkiUygula(satirAlani(QStringLiteral("QR_EK")), y, r);
                    satirYazisi_ = y;
                    satirRengi_ = r;
                }
                faturaSayfasi(true);
                // A new page before the row is totalled, so page footers
                // total the rows printed above them.
                if ((detay.yeniSayfa || y_ + h > altSinir() + Pay) && y_ > govdeBasi_ + Pay)
                    yeniSayfa();
                ++satirNo_;
                biriktir(nullptr);
                bantBas(detay, ana_, h);
                satirYazisi_.reset();
                satirRengi_ = QColor();
                ++sayac_;
                detayBasildi = true;
                onceki_ = ana_->recNo();
                altDetaylar(detay);
            }
            if (!baskaSatirVar(ana_))
                break;
            ana_->next();
        }
        grupAltliklari(gruplar, 0);
    }

    // Label sheets: the detail band is one row of N labels; each position
    // takes the next row, and a row whose "BAS" is true leaves its place empty.
    void etiketler(const BantTanimi& detay, double h)
    {
        const double gen = (genislik() - (sutun_ - 1) * s_.sutunAraligi) / sutun_;
        const double adim = gen + s_.sutunAraligi;
        for (ana_->first(); ana_->recordCount() > 0;) {
            if (y_ + h > altSinir() + Pay && y_ > govdeBasi_ + Pay)
                yeniSayfa();
            bool son = false;
            for (int k = 0; k < sutun_ && !son; ++k) {
                satirDegisti(ana_);
                ++satirNo_;
                if (!satirAlaniDogru(QStringLiteral("BAS"))) {
                    biriktir(nullptr);
                    bantCiz(detay, ana_, s_.solBosluk + k * adim, gen, h, false);
                }
                son = !baskaSatirVar(ana_);
                if (!son)
                    ana_->next();
            }
            y_ += h;
            if (son)
                break;
        }
    }

    // ---- page-dependent items ----------------------------------------------------
    void secenekleriUygula()
    {
        for (const auto& [sayfa, oge] : toplamli_) {
            QString& m = std::get<CizilenMetin>(sayfalar_[sayfa].ogeler[oge]).metin;
            m = m.arg(sayfalar_.size());
        }
        const size_t son = sayfalar_.size() - 1;
        for (const auto& [sayfa, oge, secenek] : secenekli_) {
            const bool bas = (secenek == 0 && sayfa == 0) || (secenek == 1 && sayfa == son)
                             || (secenek == 2 && sayfa != 0) || (secenek == 3 && sayfa != son);
            if (!bas)
                std::get<CizilenMetin>(sayfalar_[sayfa].ogeler[oge]).metin.clear();
        }
    }

    const RaporSayfasi& s_;
    const RaporSorulari& q_;
    IfadeMotoru js_;
    QDateTime zaman_;
    QHash<QString, DatasetBase*> veriler_;
    std::vector<Konum> konumlar_;
    DatasetBase* ana_ = nullptr;
    std::vector<CiktiSayfasi> sayfalar_;
    std::map<const KalemTanimi*, std::unique_ptr<RaporIfadesi>> ifadeler_;
    std::map<const KalemTanimi*, std::unique_ptr<RaporIfadesi>> kosullar_;
    std::vector<std::tuple<size_t, size_t, int>> secenekli_;
    std::vector<std::pair<size_t, size_t>> toplamli_;
    bool akis_ = false;
    bool jsGerekli_ = false;
    QHash<const KalemTanimi*, std::pair<DatasetBase*, int>> alanlar_;
    QHash<const KalemTanimi*, int> secenekler_;
    int sayfaNo_ = 0;
    double y_ = 0, govdeBasi_ = 0;
    int satirNo_ = 0;
    int onceki_ = -1;
    bool fatura_ = false;
    int sutun_ = 1;
    int hareketSayisi_ = 10;
    double hareketAlan_ = 100, hareketBas_ = 0, satirYuksekligi_ = 10;
    int sayac_ = 0, bolunen_ = -1;
    std::optional<YaziTanimi> satirYazisi_;
    QColor satirRengi_;
    QHash<const KalemTanimi*, QImage> resimler_;
    QHash<const KalemTanimi*, QString> hazirMetin_;
    QHash<QByteArray, QImage> veriResimleri_;
    int cocukDerinligi_ = 0;
};

}  // namespace

std::vector<CiktiSayfasi> BantSayfasiHazirla(const RaporSayfasi& sayfa, const RaporSorulari& sorular)
{
    return Yerlesim(sayfa, sorular).calistir();
}

QString IfadeKesildiMesaji(const QString& ifade)
{
    return QStringLiteral("Rapordaki bir ifade çok uzun sürdüğü için durduruldu; yerine \"ERROR\" yazıldı:\r\n") + ifade;
}

std::vector<CiktiSayfasi> BantRaporuHazirla(const RaporTanimi& rapor, const RaporSorulari& sorular)
{
    std::vector<CiktiSayfasi> hepsi;
    const RaporSayfasi* son = nullptr;
    // One warning per text for the whole report, however many pages it has.
    QStringList uyarilar;
    RaporSorulari q = sorular;
    if (sorular.uyari)
        q.uyari = [&uyarilar](const QString& m) {
            if (!uyarilar.contains(m))
                uyarilar << m;
        };
    for (const auto& s : rapor.sayfalar)
        if (!s.metin)
            son = &s;
    if (sorular.sayfaBitti && son)
        q.sayfaBitti = [&sorular, son](CiktiSayfasi&& p) {
            p.genislik = son->genislik;
            p.yukseklik = son->yukseklik;
            sorular.sayfaBitti(std::move(p));
        };
    // Page numbers run on across the pages of a composite report.
    int onceki = 0;
    if (sorular.sayfaBasladi)
        q.sayfaBasladi = [&sorular, &onceki](int n) { return sorular.sayfaBasladi(onceki + n); };
    for (const auto& s : rapor.sayfalar) {
        if (s.metin)
            continue;
        int sayfaSayisi = 0;
        RaporSorulari qs = q;
        if (q.sayfaBasladi)
            qs.sayfaBasladi = [&](int n) {
                sayfaSayisi = n;
                return q.sayfaBasladi(n);
            };
        auto sayfalar = BantSayfasiHazirla(s, qs);
        onceki += sayfaSayisi;
        // Pages kept whole (their design counts pages) still stream in order.
        if (sorular.sayfaBitti) {
            for (auto& p : sayfalar)
                q.sayfaBitti(std::move(p));
            continue;
        }
        std::move(sayfalar.begin(), sayfalar.end(), std::back_inserter(hepsi));
    }
    // Several band pages print as one report on the paper of the last one.
    if (son)
        for (auto& p : hepsi) {
            p.genislik = son->genislik;
            p.yukseklik = son->yukseklik;
        }
    for (const QString& m : std::as_const(uyarilar))
        sorular.uyari(m);
    return hepsi;
}
