#pragma once
// The rules of the job (Islem_Ds), its procedure lines (IslemDetay_Ds), the
// price list (IslemSabit_Ds) and the shades (Renk_Ds) on the shared data
// module, whichever window edits them.
//
// Job:
// - a new job has every one-character flag "0" (tooth marks, stages, invoiced);
// - saving, while a job card is open: the patient ID number when the settings
//   ask for it, the card's doctor, the job number (numbering), the pending line
//   saved, then the doctor's "IS_" entries deleted and written again from the
//   lines; all of it inside the job's save, so the row, its lines and its
//   entries are committed together or not at all;
// - a job with lines is not deleted; deleting one takes its entries and its
//   tooth notes with it;
// - after a move, a save, a delete and a cancel: the job's lines are opened and
//   the open card is told (tooth notes, totals).
// Lines: a line change puts the job into edit; defaults, checks and the line
// code "AISL" + zeros + key; deleting a line deletes its stock rows.
//
// One unit of work spans a job's edit: it opens when the job goes into edit or
// a new job is started, and everything saved meanwhile on the module (lines,
// their stock rows) belongs to it; the job's save commits it all, the job's
// cancel takes it all back, a refused save leaves it open for the user to
// correct or cancel.

#include "jobs/IslemHareketi.h"

#include "data/IslemKapsami.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class TD_Genel;
class TabloVeriSeti;

// What the rules need of the job card while it is open.
class IslemKartiArayuzu {
public:
    virtual ~IslemKartiArayuzu() = default;
    // The doctor whose jobs the card shows; none before one is chosen.
    virtual std::optional<IslemHekimi> kartHekimi() const = 0;
    // The card's job changed (moved, saved, cancelled, deleted): jobVar is
    // false when the card shows no saved job (a new one or none); the notes
    // of its teeth by column name ("CEKIMSAGALT4" -> text).
    virtual void islemGosterildi(bool islemVar, const QMap<QString, QString>& disNotlari) = 0;
};

// The state the rules keep per data module.
class IslemKurallari : public QObject {
    Q_OBJECT
public:
    explicit IslemKurallari(TD_Genel& genel);
    ~IslemKurallari() override;

    // The rules of this module (created by the installer).
    static IslemKurallari& bul(TD_Genel& genel);

    // The open job card, nullptr while none is open.
    IslemKartiArayuzu* kart = nullptr;
    // Whether the sales invoice window is open (it waives the ID number).
    std::function<bool()> faturaAcik;
    // Set around the save of a doctor change: the job takes the card's doctor
    // whatever it had.
    bool hekimDegisiyor = false;

    TD_Genel& genel() const { return genel_; }

    // The unit of work of the job being edited.
    void duzenlemeBaslat();
    void duzenlemeTamamla();
    void duzenlemeGeriAl();
    bool duzenlemede() const { return duzenleme_ != nullptr; }

private:
    TD_Genel& genel_;
    std::unique_ptr<IslemKapsami> duzenleme_;
};

// Registers the rules for every data module the process creates (call it
// before the module is created; calling it again does nothing).
void IslemKurallariniEkle();
// Hangs the rules on one module's datasets (what the registration runs).
void IslemKurallariKur(TD_Genel& genel);

// The job card's jobs of a doctor, newest first (the descending index of
// doctor and record date), with only the first few read at open: the card
// shows one job at a time, and the rest are read as it moves on (or all at
// once for a count, the last job or a search). A doctor of many thousand jobs
// opens as fast as one of a few.
void HekiminIsleriniAc(TD_Genel& genel, qint64 blcrkodu);

// "AISL" + zeros + key, 10 characters; a key of 6 or more digits gets no zeros.
QString IslemSatirKodu(double anahtar);

// Moves the current job to the card's doctor (which the card has already
// changed) and rebuilds its entries under him, in one save: the job must be
// saved (browse). A refusal of the save goes on to the caller.
void IslemHekiminiDegistir(TD_Genel& genel);

// The job's after-scroll work run once by hand (a window that reopened and
// positioned the jobs with KaydirmaSessiz set): the lines, their stock rows,
// and the open card told.
void IslemKaydirmaSonrasi(TD_Genel& genel);

// The tooth notes of a job: ISLEMDIS (column name) -> ACIKLAMA.
QMap<QString, QString> IslemDisNotlari(TD_Genel& genel, double islemKodu);

// A setting of the settings row as text (the shared row when it is open).
QString IslemAyari(TD_Genel& genel, const QString& kolon);
