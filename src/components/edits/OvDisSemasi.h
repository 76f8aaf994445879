#pragma once
// A dental chart of the 32 permanent teeth in FDI order, as the dentist reads
// it facing the patient: upper jaw 18…11 | 21…28, lower jaw 48…41 | 31…38,
// each tooth with its number. A marked tooth is filled; a tooth with a note
// carries a corner mark and shows the note as its tool tip.
//
// Mouse: a click toggles a tooth, Ctrl+click asks for the tooth's note
// (notIstendi). Keyboard: arrows move between teeth (up/down between the
// jaws), space toggles, Ctrl+space asks for the note.
//
// Each tooth is one "1"/"0" column of a row: the column name is the chart's
// prefix followed by the half-jaw stem and the position, SOLUST1…8 for 11…18,
// SAGUST1…8 for 21…28, SAGALT1…8 for 31…38, SOLALT1…8 for 41…48
// (CEKIMSAGALT4 is tooth 34 of the chart with prefix "CEKIM").

#include "platform/dataset/DatasetBase.h"

#include <QMap>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>

class TOvDisSemasi : public QWidget {
    Q_OBJECT
public:
    explicit TOvDisSemasi(QWidget* parent = nullptr);

    // The teeth in drawing order: 16 of the upper row, then 16 of the lower.
    static const QVector<int>& FdiSirasi();
    // "SAGALT4" for 34; empty for a number that is not a permanent tooth.
    static QString DisKoku(int fdi);
    // The tooth of a column name with the given prefix, 0 when it is none.
    static int FdiNumarasi(const QString& onek, const QString& kolon);

    void setOnek(const QString& onek) { onek_ = onek; }
    const QString& onek() const { return onek_; }
    QString kolonAdi(int fdi) const { return onek_ + DisKoku(fdi); }

    bool isaretli(int fdi) const { return isaretler_.value(fdi, false); }
    void setIsaretli(int fdi, bool isaretli);
    // The note of a tooth, empty when it has none.
    QString disNotu(int fdi) const { return notlar_.value(fdi); }
    void setDisNotu(int fdi, const QString& not_);
    void notlariTemizle();

    void setSaltOkunur(bool on) { saltOkunur_ = on; }
    bool saltOkunur() const { return saltOkunur_; }

    // The tooth the keyboard is on.
    int secili() const { return FdiSirasi().at(secili_); }
    void setSecili(int fdi);

    // Where a tooth is drawn (for tests and the try-in report).
    QRect disAlani(int fdi) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user toggled a tooth.
    void degistirildi(int fdi, bool isaretli);
    // Ctrl+click or Ctrl+space on a tooth.
    void notIstendi(int fdi);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    int disAt(const QPoint& p) const;  // index in FdiSirasi, -1 outside
    void kullaniciDegistir(int sira);
    QRect hucre(int sira) const;

    QString onek_;
    QMap<int, bool> isaretler_;
    QMap<int, QString> notlar_;
    bool saltOkunur_ = false;
    int secili_ = 0;
};

// Keeps a chart and the tooth columns of a dataset's current row in step: the
// chart shows the row as it changes, a toggle by the user puts the row into
// edit and writes "1"/"0". A refused edit (the row is locked by another
// workstation) goes to the error handler and the chart shows the row again.
// The binder is a child of the chart.
class DisSemasiBaglayici : public QObject {
    Q_OBJECT
public:
    DisSemasiBaglayici(DatasetBase& ds, TOvDisSemasi& sema);
    void yenile();

private:
    QPointer<DatasetBase> ds_;
    TOvDisSemasi& sema_;
    bool yaziyor_ = false;
};
