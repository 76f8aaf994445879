#pragma once
// Tooth notes (ISLEMDISACIKLAMA, IslemAciklama_Ds): one short text per tooth
// column of a saved job, written on the job card by a Ctrl+click on a tooth.
//
// Rules on the shared data module: a note of spaces only is refused with
// "Aciklama belirtiniz..."; its key comes from ISLEM_GEN; a note is deleted
// without the delete question (the note window's "Sil" and the Ctrl+click on
// an unmarked tooth); saves and deletes commit with the job's unit of work.

#include <QString>

class TD_Genel;

// The note rules, installed on every data module made afterwards.
void DisNotuKurallariniEkle();

enum class DisNotuSonucu {
    KayitYok,      // the job is not saved yet: told to the user, nothing changed
    NotPenceresi,  // a marked tooth: IslemAciklama_Ds is on its note (new or in edit) for the note window
    Isaretlendi,   // an unmarked tooth: its note (if any) deleted, the tooth marked
};

// The Ctrl+click on the tooth column `kolon` ("CEKIMSAGALT4") of the current
// job, whose mark is `isaretli`. On a marked tooth the note set is opened on
// (job, column) and its note put into edit, or a new one appended; the
// caller shows the note window and then calls DisNotuBitti. On an unmarked
// tooth the note is deleted without a question and the tooth marked, the job
// going into edit.
DisNotuSonucu DisNotuIstegi(TD_Genel& genel, const QString& kolon, bool isaretli);

// After the note window: the job goes into edit (saved with the card).
void DisNotuBitti(TD_Genel& genel);

// The note window's title for a tooth: 11-18 "Sol Ust (n)", 21-28 "Sag Ust
// (n)", 31-38 "Sag Alt (n)", 41-48 "Sol Alt (n)".
QString DisNotuBasligi(int fdi);
