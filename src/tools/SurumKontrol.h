#pragma once
// The version check's rules, without a window: its settings file, the answer
// of the maker's version service and the comparison with the installed version.

#include <QString>
#include <QUrl>

// "guncellemeayar.ini" in the program folder, key=value lines.
inline const QString SurumAyarDosyaAdi = QStringLiteral("guncellemeayar.ini");
// The maker's version service unless the settings name another.
inline const QString VarsayilanSurumAdresi = QStringLiteral("https://www.velmorix.com.tr/versiyonkontrol.php");
// The program's product code the service is asked about.
inline const QString ProgramKodu = QStringLiteral("KAVELMONT");
inline const QString UreticiFirma = QStringLiteral("VELMORIX Yazılım");

struct SurumAyari {
    bool otoKontrol = true;                  // OTOKONTROL
    int aralik = 7;                          // ARALIK, days
    QString adres = VarsayilanSurumAdresi;   // ADRES: the version service
};

// The settings of the file; the defaults for a missing file or key, or a value that is not one.
SurumAyari SurumAyariOku(const QString& yol);
// Writes OTOKONTROL, ARALIK and ADRES, keeping the file's other lines, through
// a temporary file and a rename. False when it could not be written.
bool SurumAyariYaz(const QString& yol, const SurumAyari& ayar);

struct SurumCevabi {
    QString surum;         // SURUM
    QString indirmeAdresi; // DOWNLOADLINK
};
// The service's text answer: "<br>" separated (or line separated) key=value lines.
SurumCevabi SurumCevabiCoz(const QString& metin);

// The installed version without its letter ("s3.05.04" -> "3.05.04").
QString KuruluSurum(const QString& progSurum);
// Whether the server's version is newer, in plain character order.
bool GuncellemeGerekli(const QString& sunucuSurumu, const QString& progSurum);

// The request: adres + "?prg=" + the product code.
QUrl SurumIstegi(const QString& adres, const QString& progKod = ProgramKodu);
// The maker's news page next to the version service: "guncelhaber.php?id=&surum="
// + the installed version from its fourth character ("s3.05.04" -> "05.04").
QUrl GuncelHaberAdresi(const QString& adres, const QString& progSurum);
