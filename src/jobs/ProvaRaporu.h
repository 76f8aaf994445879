#pragma once
// The try-in report's statements, without widgets: the jobs that have tooth
// notes (any kind), filtered and sorted as the report window asks, and the
// notes of one kind of one job, with the derived texts the grids and the
// report designs show.
//
// The kind of a note is the chart prefix of its tooth column: "" Dentin,
// "CEKIM" Metal, "ISKELET" İskelet, "DIS" Diş. Typed filter values are bound
// as parameters: texts upper-cased with the Turkish rules against columns
// upper-cased in the Turkish collation, "%" and "_" looked for as typed
// characters in the "contains"/"starts with" fields.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>

class DatasetBase;
class SqlDataset;

// The chart prefix that the four "Diş Açıklamaları" menu items set before the
// window opens is DisAciklamaOnEki() (data/RaporVerileri.h), which the report
// parameter "DISACIKLAMA" reads too.

struct ProvaTuru {
    const char* onek;
    const char* menuOgesi;     // the main menu item's object name
    const char* pencereBasligi;
    const char* turKelimesi;   // "Dentin", "Metal", ...
};
// The four kinds, in menu order.
const QList<ProvaTuru>& ProvaTurleri();
// The kind of a prefix (the Dentin kind for an unknown one).
const ProvaTuru& ProvaTuruBul(const QString& onek);

// The tooth name of a note column in a kind's window: kind word + half-jaw
// words + the tooth's number ("CEKIMSAGALT4" -> "Metal Sağ Alt 34"); empty
// for a column that is no tooth.
QString DisAdi(const QString& onek, const QString& kolon);

struct ProvaRaporFiltresi {
    QString bilKoduIlk, bilKoduSon;  // digits only
    QString cariKodu;                // equal, as typed
    QString hekimAdi, hekimSoyadi, ticUnvan;  // contains
    QString grubu, altGrubu;         // equal; blank " " adds nothing
    QString ozelKodu1, ozelKodu2, ozelKodu3;  // starts with
    QString hastaAdi, hastaSoyadi;   // contains
    QString islemKodu;               // the job's code: LIKE as typed (no wildcard added)
    QString hastaTcNo;               // equal
    QString islemOzKodu;             // a line of the job whose special code starts with it
    QString satirIslemKodu;          // a line of the job whose code is LIKE it
    bool bitenleriGosterme = false;
    QDate kayitIlk, kayitSon;
    QTime kayitSaatIlk, kayitSaatSon;
    QDate bitisIlk, bitisSon;
    QTime bitisSaatIlk, bitisSaatSon;
};

// The sort choices in radio order: "Hekim Bl. Kodu" ... "İşlem Bitiş Tarihi".
const QStringList& ProvaSiralamaKolonlari();

// Rewrites the job query (Islem_Q): every job with at least one note, the
// filters, the two ranges, then "ORDER BY" the chosen column (" DESC" when
// reversed). A key bound that is not a whole number throws VeriSetiHatasi
// with a message.
void ProvaIslemSorgusuKur(SqlDataset& sorgu, const ProvaRaporFiltresi& filtre, int siralama, bool ters);

// The derived texts of the job rows (HEKIMADISOYADI, HASTAADISOYADI, the
// stage times, the "Evet"/"Hayır" columns of the try-in flags and the
// invoice), added as calculated fields; call on the closed query once.
void ProvaIslemAlanlariKur(DatasetBase& sorgu);

// Rewrites the note query (Filtre_Q) for one job and one kind, with the
// derived ISLEMDIS_STR; call ProvaNotAlanlariKur once on the closed query.
void ProvaNotSorgusuKur(SqlDataset& sorgu, double islemKodu, const QString& onek);
void ProvaNotAlanlariKur(DatasetBase& sorgu, const QString& onek);
