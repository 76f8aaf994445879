/*
 * Builds the main menu's definition as a tree of MenuTanimi values: twelve top-level entries, each
 * with its items and, for some, nested submenus. Each entry carries an object name, a caption, a
 * tag and an optional shortcut. menuKur assembles the tree and hizlandir then gives every level
 * its keyboard letters. AnaMenuTanimi does both once and hands out the same list on every later
 * call. YetkiliMenuAdlari keeps a fixed list of four menu names beside it.
 */
#include "shell/AnaMenu.h"

#include "components/menu/MenuEtiketi.h"
#include "platform/text/Hizlandirici.h"

#include <QStringList>

namespace {

// Builds one entry from the object name (read as Latin-1), the caption, the tag (0 when not given)
// and the children. The shortcut is always left empty, so an entry that needs one sets kisayol
// afterwards, as Kapat does below.
MenuTanimi oge(const char* ad, const QString& baslik, int etiket = 0, QList<MenuTanimi> alt = {})
{
    return MenuTanimi{QString::fromLatin1(ad), baslik, etiket, {}, std::move(alt)};
}

// A separator is an entry with no object name, the caption "-" and no tag, shortcut or children.
// It still passes through hizlandir like any other caption.
MenuTanimi ayrac() { return MenuTanimi{{}, QStringLiteral("-"), 0, {}, {}}; }

// Every level reached by keyboard: a letter of its own for each caption.
void hizlandir(QList<MenuTanimi>& duzey)
{
    QStringList basliklar;
    for (const MenuTanimi& m : duzey)
        basliklar << m.baslik;
    // The loop below reads back one caption per entry by position, so HizlandiriciAta must return
    // as many captions as it is given, in the same order. Letters are chosen among siblings only,
    // so entries on different levels may share one.
    basliklar = HizlandiriciAta(basliklar);
    for (qsizetype i = 0; i < duzey.size(); ++i) {
        duzey[i].baslik = basliklar.at(i);
        // The recursion ends at leaves, whose alt list is empty, so each submenu gets its own
        // separate call.
        hizlandir(duzey[i].alt);
    }
}

// Each top-level entry is tagged MenuEtiketiAgac and report items MenuEtiketiRapor. The nested
// Ayarlar, Yedekleme and Grup Girişleri submenus keep tag 0.
QList<MenuTanimi> menuKur()
{
    constexpr int Agac = MenuEtiketiAgac;
    constexpr int Rapor = MenuEtiketiRapor;
    QList<MenuTanimi> m;

    // Example for hizlandir: this level holds seven entries (five items, a separator and
    // Raporlar). Raporlar's own seven items get their letters in a separate recursive call.
    m << oge("HekimCari1", QStringLiteral("Hekim / Cari"), Agac,
             {oge("HekimCariKartKaydi1", QStringLiteral("Hekim / Cari Kart Kaydı")),
              oge("HekimIslemKayit1", QStringLiteral("Hekim İşlem Kayıt")),
              oge("HekimCariHareketGirisi1", QStringLiteral("Hekim / Cari Hareket Girişi")),
              oge("HekimCariKartArama1", QStringLiteral("Hekim / Cari Kart Arama")),
              oge("EskiCariHareketler1", QStringLiteral("Eski Cari Hareketler")),
              ayrac(),
              oge("Raporlar1", QStringLiteral("Raporlar"), Rapor,
                  {oge("IslemArama1", QStringLiteral("İşlem Arama"), Rapor),
                   oge("AltIslemListesi1", QStringLiteral("Alt İşlem Listesi"), Rapor),
                   oge("CariHareketRaporu1", QStringLiteral("Cari Hareket Raporu"), Rapor),
                   oge("BakiyelerListesi1", QStringLiteral("Bakiyeler Listesi"), Rapor),
                   oge("CariHareketAnalizi1", QStringLiteral("Cari Hareket Analizi"), Rapor),
                   oge("IsDonusSureleri1", QStringLiteral("İş Dönüş Süreleri"), Rapor),
                   oge("IslemBazindaStokRaporu1", QStringLiteral("İşlem Bazında Stok Raporu"), Rapor)})});

    m << oge("Islemler1", QStringLiteral("İşlemler"), Agac,
             {oge("IsTakipPanosu1", QStringLiteral("İş Takip Panosu")),
              oge("BarkodlaAsama1", QStringLiteral("Barkodla Aşama"))});

    m << oge("DisAciklamalari1", QStringLiteral("Diş Açıklamaları"), Agac,
             {oge("DentinDisAciklamalari1", QStringLiteral("Dentin Diş Açıklamaları")),
              oge("MetalDisAciklamalari1", QStringLiteral("Metal Diş Açıklamaları")),
              oge("IskeletDisAciklamalari1", QStringLiteral("İskelet Diş Açıklamaları")),
              oge("DisDisAciklamalari1", QStringLiteral("(Diş) Diş Açıklamaları"))});

    m << oge("Kasa1", QStringLiteral("Kasa"), Agac,
             {oge("YeniKasaHareketi1", QStringLiteral("Yeni Kasa Hareketi")),
              oge("GunlukKasaRaporu1", QStringLiteral("Günlük Kasa Raporu"), Rapor),
              oge("GenelKasaRaporu1", QStringLiteral("Genel Kasa Raporu"), Rapor)});

    m << oge("Fatura1", QStringLiteral("Fatura"), Agac,
             {oge("AlisFaturasi1", QStringLiteral("Alış Faturası")),
              oge("SatisFaturasi1", QStringLiteral("Satış Faturası")),
              oge("TopluIslemFaturalandirma1", QStringLiteral("Toplu İşlem Faturalandırma")),
              oge("AlisFaturaListesi1", QStringLiteral("Alış Fatura Listesi"), Rapor),
              oge("SatisFaturaListesi1", QStringLiteral("Satış Fatura Listesi"), Rapor)});

    m << oge("Stok1", QStringLiteral("Stok"), Agac,
             {oge("StokKayit1", QStringLiteral("Stok Kayıt")),
              oge("StokHareketGirisi1", QStringLiteral("Stok Hareket Girişi")),
              oge("StokGrupKaydi1", QStringLiteral("Stok Grup Kaydı")),
              oge("StokHareketleri1", QStringLiteral("Stok Hareketleri"), Rapor)});

    m << oge("Sabitler1", QStringLiteral("Sabitler"), Agac,
             {oge("RenkKayit1", QStringLiteral("Renk Kayıt")),
              oge("IslemSabitleri1", QStringLiteral("İşlem Sabitleri"))});

    m << oge("Sms1", QStringLiteral("SMS"), Agac,
             {oge("TekSmsGonder1", QStringLiteral("Tek SMS Gönder")),
              oge("TopluSmsGonder1", QStringLiteral("Toplu SMS Gönder")),
              oge("SmsIletimRaporu1", QStringLiteral("Toplu SMS İletim Raporu Al")),
              oge("KalanKontor1", QStringLiteral("Kalan Kontör Bilgisini Al")),
              oge("SmsHesabi1", QStringLiteral("SMS Hesabı"))});

    // Oturumu Kapat is the only entry tagged MenuEtiketiGizli. Some captions on this level already
    // contain an & before hizlandir runs.
    m << oge("YetkiliKisi1", QStringLiteral("Yetkili K&işi"), Agac,
             {oge("OturumuKapat1", QStringLiteral("Oturumu Kapat"), MenuEtiketiGizli),
              ayrac(),
              oge("AracCubugunuDuzenle1", QStringLiteral("Araç Çubuğunu Düzenle")),
              oge("AracCubugunuSifirla1", QStringLiteral("Araç Çubuğunu Sıfırla")),
              ayrac(),
              oge("SilinenKayitLoglari1", QStringLiteral("Silinen Kayıt Logları"), Rapor),
              oge("PersonelKayit1", QStringLiteral("&Personel Kayıt")),
              oge("Ayarlar1", QStringLiteral("Ayarlar"), 0,
                  {oge("GenelAyarlar1", QStringLiteral("Genel Ayarlar")),
                   oge("SifreDegistirme1", QStringLiteral("Şifre Değiştirme"))}),
              oge("YedeklemeMenu1", QStringLiteral("Yedekleme"), 0,
                  {oge("Yedekleme1", QStringLiteral("Yedekleme")),
                   oge("GeriYukleme1", QStringLiteral("Geri Yükleme")),
                   oge("CariBakiyeDenetimi1", QStringLiteral("Cari Bakiye Denetimi"))}),
              oge("GrupGirisleri1", QStringLiteral("Grup Girişleri"), 0,
                  {oge("CariGruplari1", QStringLiteral("Cari Grupları")),
                   oge("KasaGruplari1", QStringLiteral("Kasa Grupları"))})});

    m << oge("Araclar1", QStringLiteral("&Araçlar"), Agac,
             {oge("AraclarMenusunuDuzenle1", QStringLiteral("Araçlar Menüsünü &Düzenle")), ayrac()});

    m << oge("Notlar1", QStringLiteral("Notlar"), Agac,
             {oge("YeniNotEkle1", QStringLiteral("Yeni Not Ekle")),
              oge("NotlariGoster1", QStringLiteral("Notları Göster")),
              oge("NotlariGizle1", QStringLiteral("Notları Gizle"))});

    // Kapat is built on its own so its kisayol can be set to Esc before it becomes the last item
    // of the help menu, after the separator.
    MenuTanimi kapat = oge("Kapat1", QStringLiteral("Kapat"));
    kapat.kisayol = QStringLiteral("Esc");
    m << oge("YardimMenu1", QStringLiteral("&Yardım"), Agac,
             {oge("Yardim1", QStringLiteral("Kavelmont Yardım")),
              oge("Irtibat1", QStringLiteral("İrtibat")),
              oge("Hakkinda1", QStringLiteral("&Hakkında")),
              oge("WebSitesi1", QStringLiteral("VELMORIX Web Sitesi")),
              oge("ProgramSurumunuKontrolEt1", QStringLiteral("Program Sürümünü Kontrol Et")),
              ayrac(),
              kapat});
    return m;
}

}  // namespace

const QList<MenuTanimi>& AnaMenuTanimi()
{
    // Built on the first call only. C++ runs the initialisation of this static once, even with
    // concurrent callers, and every caller gets a reference to the same list, so the letters are
    // never reassigned.
    static const QList<MenuTanimi> menu = [] {
        QList<MenuTanimi> m = menuKur();
        hizlandir(m);
        return m;
    }();
    return menu;
}

const QStringList& YetkiliMenuAdlari()
{
    // Four names, fixed for the program's life and returned by reference, the same way the menu
    // tree is.
    static const QStringList adlar{AnaMenuAdi::PersonelKayit, AnaMenuAdi::GenelAyarlar,
                                   AnaMenuAdi::SifreDegistirme, AnaMenuAdi::YedeklemeMenusu};
    return adlar;
}
