#pragma once
// The job board "İş Takip Panosu" without widgets: its statement, the open
// jobs read into one card each, and one list model per stage column.
//
// Only the jobs that are not delivered are read (IsAsamalari.h says what
// delivered means); the statement walks the finish date and invoiced flag
// indexes, so its cost follows the open jobs, not the years of delivered ones.
// The filters are bound values: the doctor (account key), the staff member
// who did a line of the job (user name) and the price-list group of a line.
// A board never reads more than PanoEnFazlaIs jobs: a laboratory that never
// marks jobs invoiced would otherwise pull its whole history into the window.

#include "jobs/IsAsamalari.h"
#include "jobs/IslemListeSorgulari.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QString>

#include <array>

class SqlDataset;

struct PanoFiltresi {
    qint64 hekim = 0;   // account key; 0: every doctor
    QString personel;   // staff user name; empty: anyone
    QString isGrubu;    // price-list group; empty: every group
};

inline constexpr int PanoEnFazlaIs = 20000;

// The board's statement: one row per open job with its doctor's names and a
// summary of its procedure lines (OZET). :BUGUN is the day that decides what
// is finished.
ListeCumlesi PanoCumlesi(const PanoFiltresi& filtre, const QDate& bugun);

struct PanoKarti {
    qint64 islem = 0;   // ISLEM.BLKODU
    qint64 hekim = 0;   // ISLEM.BLCRKODU
    QString islemKodu;
    QString hekimAdi;
    QString hasta;
    QString ozet;       // the procedure lines' names
    QDate teslim;       // invalid: nothing planned
    Gecikme gecikme = Gecikme::Yok;
    IsAsamasi asama = IsAsamasi::Kayit;
};

// The due date as the card shows it, with the word that carries the state
// for those who cannot tell the colours apart: "Gecikti: 10.12.2026",
// "Bugün: 13.12.2026", "Teslim: 15.12.2026", "Tarih yok".
QString TeslimMetni(const PanoKarti& kart);

// The open jobs of a filter, split into the stage columns. Each column holds
// its jobs most urgent first: by due date (late ones first), those without a
// date last, then by job key.
struct PanoVerisi {
    std::array<QList<PanoKarti>, AsamaSayisi> sutunlar;
    bool sinirda = false;  // more than PanoEnFazlaIs jobs are open; the first ones are shown
    int toplam() const;
};

// Runs the statement on sorgu (a query on the main database's transaction)
// and reads every row. The query is left closed.
PanoVerisi PanoOku(SqlDataset& sorgu, const PanoFiltresi& filtre, const QDate& bugun);

// One stage column of the board for a list view: the display text is the
// card's lines; the roles below give its parts.
class PanoSutunModeli : public QAbstractListModel {
    Q_OBJECT
public:
    enum Rol { IslemRolu = Qt::UserRole + 1, GecikmeRolu, KartRolu };

    explicit PanoSutunModeli(IsAsamasi asama, QObject* ebeveyn = nullptr);

    IsAsamasi asama() const { return asama_; }
    // Replaces the cards (a model reset).
    void kartlariAyarla(QList<PanoKarti> kartlar);
    const QList<PanoKarti>& kartlar() const { return kartlar_; }
    // The row of a job, -1 when it is not in this column.
    int satir(qint64 islem) const;
    // "Kayıt (12)"
    QString baslik() const;

    int rowCount(const QModelIndex& ebeveyn = {}) const override;
    QVariant data(const QModelIndex& index, int rol) const override;

private:
    IsAsamasi asama_;
    QList<PanoKarti> kartlar_;
};

Q_DECLARE_METATYPE(PanoKarti)

// The choices of the board's filters, each "every ..." first (an empty value):
// the doctors (account key, name), the staff (user name, name) and the
// price-list groups. Read through sorgu, left closed.
struct PanoSecenegi {
    QVariant deger;
    QString metin;
};
QList<PanoSecenegi> PanoHekimSecenekleri(SqlDataset& sorgu);
QList<PanoSecenegi> PanoPersonelSecenekleri(SqlDataset& sorgu);
QList<PanoSecenegi> PanoIsGrubuSecenekleri(SqlDataset& sorgu);
