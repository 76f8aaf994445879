#pragma once
// The main window's menu as data: every top-level menu, its items and
// sub-menus with their object names, marks and shortcuts. The main window
// builds its menu bar from this table and binds each item to its action by
// name; an item without an action is shown disabled.

#include <QList>
#include <QString>

struct MenuTanimi {
    QString ad;          // object name of the item ("Kapat1"); tool bar buttons are named ad + "_SP"
    QString baslik;      // caption with its accelerator mark; "-" for a separator
    int etiket = 0;      // mark (MenuEtiketi.h): 2 tree, 65 report, -1 never on the tool bar
    QString kisayol;     // key sequence text, empty for none
    QList<MenuTanimi> alt;

    bool ayrac() const { return baslik == QLatin1String("-"); }
};

// The whole main menu in order.
const QList<MenuTanimi>& AnaMenuTanimi();

// Object names of the items that only the authorised user sees ("&Personel
// Kayıt", "Genel Ayarlar", "Şifre Değiştirme" and the "Yedekleme" sub-menu).
const QStringList& YetkiliMenuAdlari();

// Object names the main window's own code refers to.
namespace AnaMenuAdi {
inline const QString OturumuKapat = QStringLiteral("OturumuKapat1");
inline const QString AracCubuguDuzenle = QStringLiteral("AracCubugunuDuzenle1");
inline const QString AracCubuguSifirla = QStringLiteral("AracCubugunuSifirla1");
inline const QString GenelAyarlar = QStringLiteral("GenelAyarlar1");
inline const QString SifreDegistirme = QStringLiteral("SifreDegistirme1");
inline const QString PersonelKayit = QStringLiteral("PersonelKayit1");
inline const QString CariKartKaydi = QStringLiteral("HekimCariKartKaydi1");
inline const QString CariKartArama = QStringLiteral("HekimCariKartArama1");
inline const QString CariHareketGirisi = QStringLiteral("HekimCariHareketGirisi1");
inline const QString CariHareketRaporu = QStringLiteral("CariHareketRaporu1");
inline const QString CariHareketAnalizi = QStringLiteral("CariHareketAnalizi1");
inline const QString IsDonusSureleri = QStringLiteral("IsDonusSureleri1");
inline const QString BakiyelerListesi = QStringLiteral("BakiyelerListesi1");
inline const QString EskiCariHareketler = QStringLiteral("EskiCariHareketler1");
inline const QString IslemKayit = QStringLiteral("HekimIslemKayit1");
inline const QString IsTakipPanosu = QStringLiteral("IsTakipPanosu1");
inline const QString IslemArama = QStringLiteral("IslemArama1");
inline const QString BarkodlaAsama = QStringLiteral("BarkodlaAsama1");
inline const QString AltIslemListesi = QStringLiteral("AltIslemListesi1");
inline const QString IslemBazindaStokRaporu = QStringLiteral("IslemBazindaStokRaporu1");
inline const QString TopluIslemFaturalandirma = QStringLiteral("TopluIslemFaturalandirma1");
inline const QString CariGruplari = QStringLiteral("CariGruplari1");
inline const QString StokKayit = QStringLiteral("StokKayit1");
inline const QString StokHareketGirisi = QStringLiteral("StokHareketGirisi1");
inline const QString StokGrupKaydi = QStringLiteral("StokGrupKaydi1");
inline const QString StokHareketleri = QStringLiteral("StokHareketleri1");
inline const QString AlisFaturaListesi = QStringLiteral("AlisFaturaListesi1");
inline const QString SatisFaturaListesi = QStringLiteral("SatisFaturaListesi1");
inline const QString KasaGruplari = QStringLiteral("KasaGruplari1");
inline const QString YeniKasaHareketi = QStringLiteral("YeniKasaHareketi1");
inline const QString GunlukKasaRaporu = QStringLiteral("GunlukKasaRaporu1");
inline const QString GenelKasaRaporu = QStringLiteral("GenelKasaRaporu1");
inline const QString SilinenKayitLoglari = QStringLiteral("SilinenKayitLoglari1");
inline const QString RenkKayit = QStringLiteral("RenkKayit1");
inline const QString IslemSabitleri = QStringLiteral("IslemSabitleri1");
inline const QString YedeklemeMenusu = QStringLiteral("YedeklemeMenu1");
inline const QString Yedekleme = QStringLiteral("Yedekleme1");
inline const QString GeriYukleme = QStringLiteral("GeriYukleme1");
inline const QString CariBakiyeDenetimi = QStringLiteral("CariBakiyeDenetimi1");
inline const QString TekSms = QStringLiteral("TekSmsGonder1");
inline const QString TopluSms = QStringLiteral("TopluSmsGonder1");
inline const QString SmsRapor = QStringLiteral("SmsIletimRaporu1");
inline const QString SmsKontor = QStringLiteral("KalanKontor1");
inline const QString SmsHesabi = QStringLiteral("SmsHesabi1");
inline const QString Yardim = QStringLiteral("Yardim1");
inline const QString Irtibat = QStringLiteral("Irtibat1");
inline const QString Hakkinda = QStringLiteral("Hakkinda1");
inline const QString AraclarMenusunuDuzenle = QStringLiteral("AraclarMenusunuDuzenle1");
inline const QString SurumKontrol = QStringLiteral("ProgramSurumunuKontrolEt1");
inline const QString WebSitesi = QStringLiteral("WebSitesi1");
inline const QString Kapat = QStringLiteral("Kapat1");
}  // namespace AnaMenuAdi
