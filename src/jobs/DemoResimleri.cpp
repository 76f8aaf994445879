/*
 * Reads every job from the dental database and adds notes on some of its marked teeth, then gives
 * each job two small drawn JPEG pictures in the file database. The two databases are filled one
 * after the other, each with its own attach, transaction, commit and detach. The job cursor is
 * ordered by BLKODU and all choices come from one generator seeded from tohum, so the same seed
 * and the same jobs give the same notes and pictures. The result counts the notes and the pictures
 * written.
 */
#include "jobs/DemoResimleri.h"

#include "data/DosyaDeposu.h"
#include "platform/firebird/Firebird.h"

#include <QBuffer>
#include <QPair>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringList>

#include <cmath>
#include <iterator>

namespace {

// The empty prefix comes first, so plain names such as SOLUST1 come before CEKIMSOLUST1. The order
// matters because query column i+1 is matched to disKolonlari()[i].
const char* const Onekler[] = {"", "CEKIM", "ISKELET", "DIS"};
const char* const Kokler[] = {"SOLUST", "SAGUST", "SAGALT", "SOLALT"};

const char* const Notlar[] = {
    "Kole bölgesinde hassasiyet var, basamak dikkatli hazırlanmalı.",
    "Komşu dişle kontakt sıkı olsun.",
    "Hasta renk konusunda hassas; insizal bölge biraz daha şeffaf.",
    "Kanal tedavili diş, post-core üzerine kuron.",
    "Okluzyonda erken temas kontrol edilecek.",
    "Gingival sınır subgingival, ölçü tekrar kontrol edilsin.",
    "Metal altyapıda porselen için yeterli yer bırakılmalı.",
    "Prova sonrası mesial kenar kısaltılacak.",
    "Hasta bruksizm hastası, zirkonyum tercih edildi.",
    "Köprü ayağı; paralellik kontrol edilmeli.",
};

// Builds 4 prefixes × 4 roots × 8 teeth = 128 tooth column names, for example CEKIMSAGALT3.
QStringList disKolonlari()
{
    QStringList k;
    for (const char* onek : Onekler)
        for (const char* kok : Kokler)
            for (int i = 1; i <= 8; ++i)
                k << QLatin1String(onek) + QLatin1String(kok) + QString::number(i);
    return k;
}

// A small sketch of a case: an arch of teeth in the job's colour, the chosen
// tooth marked. No text: the program that makes the demo has no fonts.
QByteArray resimCiz(QRandomGenerator& r, int sira)
{
    QImage resim(160, 120, QImage::Format_RGB32);
    const QColor zemin = QColor::fromHsv(int(r.bounded(360)), 40, 235);
    resim.fill(zemin);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 60, 60), 3));
    p.setBrush(QColor(230, 150, 150));
    p.drawChord(QRectF(20, 25, 120, 110), 0, 180 * 16);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    const int isaretli = int(r.bounded(8));
    for (int i = 0; i < 8; ++i) {
        p.setBrush(i == isaretli ? QColor(250, 200, 60) : QColor(250, 250, 245));
        // Teeth are 14.5 px apart, odd ones sit 3 px lower, and they drop further from the middle
        // to form an arch. For example i=0 gives y=38+0+14=52, while i=3 gives y=38+3+2=43.
        p.drawRoundedRect(QRectF(24 + i * 14.5, 38 + (i % 2) * 3 + std::abs(i - 3.5) * 4, 12, 16), 3, 3);
    }
    p.setBrush(Qt::NoBrush);
    // The frame hue steps 67 degrees per sira, so sira 3 gives hue 201.
    p.setPen(QPen(QColor::fromHsv((sira * 67) % 360, 200, 160), 4));
    p.drawRect(2, 2, 155, 115);
    p.end();
    QByteArray jpeg;
    QBuffer tampon(&jpeg);
    tampon.open(QIODevice::WriteOnly);
    resim.save(&tampon, "JPG", 80);
    return jpeg;
}

}  // namespace

DemoResimSonucu DemoNotVeResimleriYaz(const fb::ConnectParams& dental, const fb::ConnectParams& dosya, quint32 tohum,
                                      const std::function<void(const QString&)>& ilerleme)
{
    // The stream is derived from tohum only, so a given seed always draws the same notes, teeth
    // and colours.
    QRandomGenerator r(tohum ^ 0x5a17u);
    DemoResimSonucu sonuc;
    if (ilerleme)
        ilerleme(QStringLiteral("Diş açıklamaları yazılıyor..."));
    QList<qint64> isler;
    {
        fb::Database db;
        db.attach(dental);
        fb::Transaction tr(db);
        tr.start();
        const QStringList kolonlar = disKolonlari();
        fb::Statement oku(tr, QStringLiteral("SELECT BLKODU, ") + kolonlar.join(QLatin1Char(',')) +
                                  QStringLiteral("\nFROM ISLEM\nORDER BY BLKODU"));
        oku.execute();
        // Notes are gathered here and inserted only after the read cursor is closed, so fetching
        // and inserting never interleave.
        QList<QPair<qint64, QString>> yazilacak;
        while (oku.fetch()) {
            const qint64 is = oku.value(0).toLongLong();
            isler << is;
            QStringList isaretli;
            for (int i = 0; i < kolonlar.size(); ++i)
                if (oku.value(i + 1).toString() == QLatin1String("1"))
                    isaretli << kolonlar[i];
            // Most jobs get a note on one or two of their marked teeth.
            if (isaretli.isEmpty() || r.bounded(10) < 3)
                continue;
            // One or two notes per job. takeAt removes each chosen tooth, so no tooth gets two
            // notes, and a job with one marked tooth gets at most one.
            const int adet = 1 + int(r.bounded(2));
            for (int n = 0; n < adet && !isaretli.isEmpty(); ++n)
                yazilacak.append({is, isaretli.takeAt(int(r.bounded(isaretli.size())))});
        }
        oku.close();
        for (const auto& [is, kolon] : std::as_const(yazilacak)) {
            fb::execSql(tr,
                        QStringLiteral("INSERT INTO ISLEMDISACIKLAMA (BLKODU, BLISKODU, ISLEMDIS, ACIKLAMA)\n"
                                       "VALUES (GEN_ID(ISLEM_GEN, 1), ?, ?, ?)"),
                        {is, kolon, QString::fromUtf8(Notlar[r.bounded(int(std::size(Notlar)))])});
            ++sonuc.not_;
        }
        tr.commit();
        db.detach();
    }
    if (ilerleme)
        ilerleme(QStringLiteral("İşlem resimleri yazılıyor..."));
    fb::Database db;
    db.attach(dosya);
    fb::Transaction tr(db);
    tr.start();
    // The statement is prepared once, and its parameters are rebound for every picture.
    const std::shared_ptr<fb::Statement> yaz =
        tr.prepared(QStringLiteral("INSERT INTO DOSYA (BLKODU, BAGKODU, DOSYAADI, ACIKLAMA, OZELKODU, FILEDATA)\n"
                                   "VALUES (GEN_ID(DOSYA_GEN, 1), ?, ?, ?, ?, ?)"));
    static const char* const Aciklamalar[][2] = {{"Ağız içi fotoğraf", "ÖN"}, {"Prova fotoğrafı", "PROVA"}};
    for (const qint64 is : std::as_const(isler)) {
        for (int i = 0; i < 2; ++i) {
            // Each picture is linked to its job through the key, for example job 17 gives ISLEM_17
            // with the files vaka_17_1.jpg and vaka_17_2.jpg.
            yaz->setParam(0, QStringLiteral("ISLEM_") + QString::number(is));
            yaz->setParam(1, QStringLiteral("vaka_%1_%2.jpg").arg(is).arg(i + 1));
            yaz->setParam(2, QString::fromUtf8(Aciklamalar[i][0]));
            yaz->setParam(3, QString::fromUtf8(Aciklamalar[i][1]));
            // Using sira = is*2+i gives a job's two pictures different frame hues. The JPEG is
            // passed through DosyaSikistir before it is stored.
            yaz->setParam(4, DosyaSikistir(resimCiz(r, int(is) * 2 + i)));
            yaz->execute();
            ++sonuc.resim;
        }
    }
    yaz->close();
    tr.commit();
    db.detach();
    return sonuc;
}
