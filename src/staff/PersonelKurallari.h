#pragma once
// The rules of the staff table (Personel_Ds): a staff row and its server user
// are one pair. Saving checks the row first (names, user name, duplicates),
// only then creates the server user or sets its password, rewrites the user's
// rights in both databases and keeps no password in the row. Deleting takes
// the rights away and removes the server user before the row goes.

#include "staff/PersonelYetkileri.h"

#include <QObject>
#include <QString>

class TD_Genel;
class TabloVeriSeti;

namespace fb {
class Database;
}

// What USERPWD holds once the server keeps the password: it only says that a
// password is set. The password itself is never stored in the row.
inline const QString ParolaIsareti = QStringLiteral("********");

// The server's administrator: never a staff member.
inline const QString YoneticiKullanici = QStringLiteral("SYSDBA");

// Login passwords are typed into a field of this width.
constexpr int ParolaEnFazla = 16;

// What is wrong with a user name, empty when it is usable: not the
// administrator's (any case), A-Z, 0-9 and "_" only, at most enFazla characters.
QString KullaniciAdiHatasi(const QString& ad, int enFazla);
// What is wrong with a new password, empty when it is usable: a-z, 0-9 and "_"
// only, at most ParolaEnFazla characters.
QString ParolaHatasi(const QString& parola);

// What became of the server user while a save failed.
enum class SunucuKullaniciDurumu { Degismedi, OlusturulupSilindi, ParolasiDegisti };

// The report of rights that could not be written, during a save (the row was
// not saved) or by "Yetkileri Düzenle".
QString YetkiHatasiMesaji(const QString& personel, const QString& kullanici, const YetkiYazmaHatasi& hata,
                          SunucuKullaniciDurumu durum, bool kayitSirasinda = true);
// The report of a deletion whose rights could not be taken away.
QString YetkiKaldirmaHatasiMesaji(const QString& personel, const QString& kullanici, const YetkiYazmaHatasi& hata);

class PersonelKurallari : public QObject {
    Q_OBJECT
public:
    explicit PersonelKurallari(TD_Genel& genel);

    // The file database, whose DOSYA table the rights cover too (the
    // attachments module's connection). Without it no rights can be written.
    fb::Database* dosyaDb = nullptr;
    // "Parolası": a new password; empty leaves the server user's password as
    // it is. Cleared after every save, cancel and move to another row.
    QString yeniParola;
    // Runs each rights statement; empty = as it stands.
    CumleCalistirici cumleCalistirici;

    // "Yetkileri Düzenle": writes the current row's rights without saving the
    // row. Tells the user and returns false when the row's user name is not
    // usable or the rights could not be written.
    bool YetkileriDuzenle();

    // The rights of the current row's user as the server's grants hold them
    // (nothing for a new row). An edit of the row starts from these, so the
    // flags stored in the row count only once the card has shown them.
    YetkiBayraklari sunucuYetkileri();

private:
    void duzenlemeBasinda(TabloVeriSeti& ds);
    void kayitOncesi(TabloVeriSeti& ds);
    void silmeOncesi(TabloVeriSeti& ds);
    void kullaniciAdiKontrol(TabloVeriSeti& ds);
    QString personelAdi(TabloVeriSeti& ds) const;
    YetkiBayraklari bayraklar(TabloVeriSeti& ds) const;

    TD_Genel& genel_;
};

// Registers the installer of these rules for every data module the process
// creates (once, however often it is called). Call before TD_Genel is made.
void PersonelKurallariniEkle();
// The rules on a data module; throws std::logic_error when they were not installed.
PersonelKurallari& PersonelKurallariAl(TD_Genel& genel);
