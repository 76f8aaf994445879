#pragma once
// How long work takes, without widgets: over a period, per procedure group or
// per doctor, the number of jobs, the average and the 90th percentile of the
// days from record to finish, and the same for each try-in (departure to
// arrival: the days the work was out at the doctor).
//
// Which jobs: those FINISHED in the period, that is whose "İşlem Bitiş" date
// lies in it and has come (a finish date after today is a promise, not a
// finish; the period's end is cut at today). Every job counted therefore has
// its whole-job measure, and its try-ins are those that were done for it.
//
// What is measured, in calendar days:
// - the job: ISLEMBITISTARIHI - KAYITTARIHI;
// - a try-in: its arrival date - its departure date, when both are set and the
//   arrival has come.
// A measure that cannot be taken (no record date, a try-in not used or not
// back, a date before the one it is counted from: a typing error) leaves the
// job out of that measure only: it is never counted as 0 days.
//
// The 90th percentile is the nearest rank: of n days in ascending order, the
// one at rank ceil(0.9 * n) (so 1 to 9 values give their largest, 10 values
// their ninth). It is always a day count that occurred.
//
// Per procedure group: a job counts once in every group of its lines (a
// crown and a bridge on one job count in both groups); lines of a procedure
// not in the price list, or of one without a group, count under
// "(Grubu Yok)". The total row counts every job once.

#include "jobs/IsAsamalari.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class MemTable;
namespace fb {
class Transaction;
}

enum class DonusGruplamasi { IslemGrubu, Hekim };
// "İşlem Grubu", "Hekim": the grouping's caption, also the first column's title.
QString GruplamaBasligi(DonusGruplamasi g);

inline const QString GrubuYok = QStringLiteral("(Grubu Yok)");
inline const QString ToplamSatiriAdi = QStringLiteral("Toplam (her iş bir kez)");

// Report data names: the rows and the one-row summary (period, grouping, totals).
inline const QString DonusVeriAdi = QStringLiteral("DONUS");
inline const QString DonusOzetVeriAdi = QStringLiteral("DONUSOZET");

// Count, average and 90th percentile of some day counts. Without any day the
// average and percentile are absent (shown empty), not 0.
struct DonusOlcusu {
    int adet = 0;
    std::optional<double> ortalama;
    std::optional<int> p90;
};
DonusOlcusu DonusOlcusuHesapla(QList<int> gunler);
// The nearest rank (1-based) of the p-th percentile among n values; 0 for none.
int YakinSira(int n, int yuzde);

// The days one job adds to each measure (absent: left out of that measure).
struct IsSureleri {
    std::optional<int> is;
    std::optional<int> prova[ProvaSayisi];
};
IsSureleri IsSureleriniOlc(const QDate& kayitTarihi, const IsDurumu& durum, const QDate& bugun);

// One fetched row: a job under one group.
struct DonusKaydi {
    double isAnahtari = 0;
    QString grupAnahtari;  // what groups the rows: the doctor's key, or the group's name
    QString grupAdi;       // what the table shows
    QDate kayitTarihi;
    IsDurumu durum;
};

struct DonusSatiri {
    QString ad;
    DonusOlcusu is;
    DonusOlcusu prova[ProvaSayisi];
};
struct DonusSonucu {
    QList<DonusSatiri> satirlar;  // in the order the groups first come
    DonusSatiri toplam;           // every job once
};
DonusSonucu DonusHesapla(const QList<DonusKaydi>& kayitlar, const QDate& bugun);

// Why the period cannot be analysed (empty: it can).
QString DonemEngeli(const QDate& ilk, const QDate& son);

// The statement (one clause per line) and its bound values: the jobs whose
// finish date lies between :ILK and :SON, each with its group, ordered by the
// group's name in the Turkish collation.
struct DonusSorgusu {
    QStringList satirlar;
    QList<QPair<QString, QVariant>> parametreler;
};
DonusSorgusu DonusSorgusuYaz(DonusGruplamasi g, const QDate& ilk, const QDate& son);

// Runs the statement on the transaction; son is cut at bugun.
QList<DonusKaydi> DonusKayitlariniOku(fb::Transaction& tr, DonusGruplamasi g, const QDate& ilk, const QDate& son,
                                      const QDate& bugun);

// The row table: GRUPADI, then for the job ("IS") and each try-in ("METAL",
// "DENTIN", "ISKELET", "DIS") <ad>_ADET, <ad>_ORT (one decimal), <ad>_P90; an
// absent value is null. The summary (one row): DONEM (the period as shown),
// GRUPLAMA, GRUPSAYISI, and the total row's fields as above (GRUPADI: ToplamSatiriAdi).
QStringList DonusOlcuOnekleri();    // "IS", "METAL", "DENTIN", "ISKELET", "DIS"
QStringList DonusOlcuBasliklari();  // "İş", "Metal", "Dentin", "İskelet", "Diş"
void DonusTablosuKur(MemTable& tablo);
void DonusOzetTablosuKur(MemTable& tablo);
void DonusTablolariniDoldur(const DonusSonucu& sonuc, DonusGruplamasi g, const QDate& ilk, const QDate& son,
                            MemTable& satirlar, MemTable& ozet);
// "Bitişi 01.01.2026 – 31.03.2026 arasında olan işler".
QString DonemMetni(const QDate& ilk, const QDate& son);
