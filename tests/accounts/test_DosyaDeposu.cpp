// Files stored in the attachments database: the bytes' format and a picture's
// round trip through DOSYA.FDB.
#include "data/Dizinler.h"
#include "data/DosyaDeposu.h"
#include "platform/dataset/Dataset.h"
#include "support/LabVeritabani.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QScopeGuard>
#include <QSet>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>

namespace {

QByteArray zlibAc(const QByteArray& akis, qsizetype boyut)
{
    QByteArray cikti(boyut, '\0');
    uLongf n = uLongf(boyut);
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(cikti.data()), &n, reinterpret_cast<const Bytef*>(akis.constData()),
                         uLong(akis.size())),
              Z_OK);
    cikti.resize(qsizetype(n));
    return cikti;
}

}  // namespace

// One bare zlib stream at the fastest level: header 78 01, the Adler-32 of
// the file at the end (big-endian), readable by any zlib.
TEST(DosyaDeposu, AkisBicimi)
{
    QByteArray veri;
    for (int i = 0; i < 5000; ++i)
        veri += char(i * 7 % 251);
    const QByteArray akis = DosyaSikistir(veri);
    ASSERT_GT(akis.size(), 6);
    EXPECT_EQ(quint8(akis[0]), 0x78);
    EXPECT_EQ(quint8(akis[1]), 0x01);
    const uLong adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(veri.constData()), uInt(veri.size()));
    const QByteArray son = akis.right(4);
    EXPECT_EQ((quint32(quint8(son[0])) << 24 | quint32(quint8(son[1])) << 16 | quint32(quint8(son[2])) << 8 |
               quint32(quint8(son[3]))),
              quint32(adler));
    EXPECT_EQ(zlibAc(akis, veri.size()), veri);
    EXPECT_EQ(DosyaCoz(akis), veri);
    EXPECT_EQ(DosyaCoz(DosyaSikistir({})), QByteArray());

    // A plain bitmap (a stock picture) or a cut stream is not a stored file.
    EXPECT_THROW(DosyaCoz(QByteArray("BM\x10\x00\x00\x00", 6)), VeriSetiHatasi);
    EXPECT_THROW(DosyaCoz(akis.left(akis.size() / 2)), VeriSetiHatasi);

    for (const auto& [ad, resim] : {std::pair{"a.jpg", true}, {"A.BMP", true}, {"x.gif", true}, {"b.jpeg", false},
                                    {"c.png", false}, {"rapor.pdf", false}})
        EXPECT_EQ(ResimMi(QLatin1String(ad)), resim) << ad;
}

// A bitmap goes in as a JPEG named ".jpg" and comes back as a picture; any
// other file keeps its name and bytes. An unreadable file leaves no row.
TEST(DosyaDeposu, VeritabaniGidisDonus)
{
    kvtest::LabVeritabani lab;
    QTemporaryDir klasor;
    QImage resim(40, 30, QImage::Format_RGB32);
    resim.fill(QColor(200, 30, 30));
    ASSERT_TRUE(resim.save(klasor.filePath("tarama.bmp"), "BMP"));
    QFile pdf(klasor.filePath("rapor.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    const QByteArray pdfBaytlari("%PDF-1.4\n% Gülüş'ün raporu\n");
    pdf.write(pdfBaytlari);
    pdf.close();

    fb::Database db;
    db.attach(lab.dosya());
    fb::Transaction tr(db);
    Dataset dosya(tr);
    dosya.sql() = {QStringLiteral("SELECT * FROM DOSYA"), QStringLiteral("ORDER BY BLKODU")};
    dosya.setUpdateTable(QStringLiteral("DOSYA"), {QStringLiteral("BLKODU")});
    dosya.setGeneratorLink(QStringLiteral("BLKODU"), QStringLiteral("DOSYA_GEN"), Dataset::GeneratorWhen::OnPost);
    dosya.open();
    DosyaKaydet(klasor.filePath("tarama.bmp"), QStringLiteral("CARI_17"), dosya.field(QStringLiteral("FILEDATA")), true);
    DosyaKaydet(klasor.filePath("rapor.pdf"), QString(), dosya.field(QStringLiteral("FILEDATA")), true);
    EXPECT_THROW(DosyaKaydet(klasor.filePath("yok.jpg"), QStringLiteral("CARI_17"),
                             dosya.field(QStringLiteral("FILEDATA")), true),
                 VeriSetiHatasi);
    EXPECT_EQ(dosya.state(), DatasetBase::State::Browse);
    tr.commit();
    // Nothing was left beside the user's file.
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files).size(), 2);

    fb::Transaction oku(db);
    fb::Statement st(oku, QStringLiteral("SELECT DOSYAADI, BAGKODU, FILEDATA FROM DOSYA ORDER BY BLKODU"));
    st.execute();
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toString(), QStringLiteral("tarama.jpg"));
    EXPECT_EQ(st.value(1).toString(), QStringLiteral("CARI_17"));
    const QByteArray jpeg = DosyaCoz(st.value(2).toByteArray());
    EXPECT_TRUE(jpeg.startsWith("\xFF\xD8"));
    const QImage geri = KayitliResim(st.value(0).toString(), st.value(2).toByteArray());
    EXPECT_EQ(geri.size(), QSize(40, 30));
    ASSERT_TRUE(st.fetch());
    EXPECT_EQ(st.value(0).toString(), QStringLiteral("rapor.pdf"));
    EXPECT_TRUE(st.isNull(1));
    EXPECT_EQ(DosyaCoz(st.value(2).toByteArray()), pdfBaytlari);
    EXPECT_TRUE(KayitliResim(QStringLiteral("rapor.pdf"), st.value(2).toByteArray()).isNull());
    EXPECT_FALSE(st.fetch());
}

// A file of many pieces stored while the workers compress: the blob holds one
// zlib stream (header, the file's Adler-32 at its end) that plain zlib opens
// to the file, the progress only grows and ends at the file's size; read back
// piece by piece it gives the file, and so does a stream at the default level
// as earlier builds stored it. A damaged stored stream leaves no file behind.
TEST(DosyaDeposu, ParcaParcaAkis)
{
    kvtest::LabVeritabani lab;
    QTemporaryDir klasor;
    ProgramDiziniAyarla(klasor.path());
    const auto geriAl = qScopeGuard([] { ProgramDiziniAyarla(QString()); });
    QByteArray icerik;
    QRandomGenerator r(11);
    // Text-like bytes, then a scan's grey noise: the pieces of one stream
    // are deflated in different ways and must still join into one stream.
    for (int i = 0; i < 3 * 1024 * 1024; ++i)
        icerik += char(i < 3 * 512 * 1024 ? (r.bounded(4) == 0 ? r.bounded(256) : 'a' + i % 7) : 245 + r.bounded(10));
    QFile f(klasor.filePath("tarama.raw"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
    f.close();

    fb::Database db;
    db.attach(lab.dosya());
    fb::Transaction tr(db);
    Dataset dosya(tr);
    dosya.sql() = {QStringLiteral("SELECT * FROM DOSYA"), QStringLiteral("ORDER BY BLKODU")};
    dosya.setUpdateTable(QStringLiteral("DOSYA"), {QStringLiteral("BLKODU")});
    dosya.setGeneratorLink(QStringLiteral("BLKODU"), QStringLiteral("DOSYA_GEN"), Dataset::GeneratorWhen::OnPost);
    dosya.open();
    QList<qint64> adimlar;
    DosyaKaydet(f.fileName(), QStringLiteral("ISLEM_5"), dosya.field(QStringLiteral("FILEDATA")), true,
                [&](qint64 yapilan, qint64 toplam) {
                    EXPECT_EQ(toplam, icerik.size());
                    adimlar.append(yapilan);
                });
    tr.commit();
    ASSERT_FALSE(adimlar.isEmpty());
    EXPECT_TRUE(std::is_sorted(adimlar.begin(), adimlar.end()));
    EXPECT_EQ(adimlar.last(), icerik.size());
    EXPECT_GT(QSet<qint64>(adimlar.begin(), adimlar.end()).size(), 3);

    fb::Transaction oku(db);
    fb::Statement st(oku, QStringLiteral("SELECT FILEDATA FROM DOSYA WHERE BAGKODU='ISLEM_5'"));
    st.execute();
    ASSERT_TRUE(st.fetch());
    const QByteArray akis = st.value(0).toByteArray();
    ASSERT_GT(akis.size(), 6);
    EXPECT_EQ(quint8(akis[0]), 0x78);
    EXPECT_EQ((quint8(akis[0]) * 256 + quint8(akis[1])) % 31, 0);
    const uLong adler = adler32(adler32(0, nullptr, 0), reinterpret_cast<const Bytef*>(icerik.constData()),
                                uInt(icerik.size()));
    EXPECT_EQ(akis.right(4), QByteArray::fromHex(QByteArray::number(quint32(adler), 16).rightJustified(8, '0')));
    EXPECT_EQ(zlibAc(akis, icerik.size()), icerik);
    EXPECT_LT(akis.size(), icerik.size() * 3 / 4);
    st.close();

    // The default level is what earlier builds stored.
    uLongf n = compressBound(uLong(icerik.size()));
    QByteArray eski(qsizetype(n), '\0');
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(eski.data()), &n, reinterpret_cast<const Bytef*>(icerik.constData()),
                        uLong(icerik.size()), Z_DEFAULT_COMPRESSION),
              Z_OK);
    eski.resize(qsizetype(n));
    fb::execSql(oku, QStringLiteral("INSERT INTO DOSYA (BLKODU, BAGKODU, DOSYAADI, FILEDATA) "
                                    "VALUES (GEN_ID(DOSYA_GEN, 1), 'ISLEM_6', 'eski.raw', ?)"),
                {eski});
    for (const char* bag : {"ISLEM_5", "ISLEM_6"}) {
        fb::Statement s(oku, QStringLiteral("SELECT FILEDATA FROM DOSYA WHERE BAGKODU=?"));
        s.setParam(0, QString::fromLatin1(bag));
        s.execute();
        ASSERT_TRUE(s.fetch());
        const QString yol = KayitliDosyaYaz(QStringLiteral("geri.raw"), oku, s.blobId(0));
        QFile geri(yol);
        ASSERT_TRUE(geri.open(QIODevice::ReadOnly));
        EXPECT_EQ(geri.readAll(), icerik) << bag;
        geri.close();
        QFile::remove(yol);
        EXPECT_EQ(DosyaCoz(s.value(0).toByteArray()), icerik) << bag;
    }

    // A stream cut short and one with bytes after its end are refused; no file stays.
    for (const QByteArray& bozuk : {akis.left(akis.size() / 2), akis + QByteArray("fazla")}) {
        fb::execSql(oku, QStringLiteral("UPDATE DOSYA SET FILEDATA=? WHERE BAGKODU='ISLEM_5'"), {bozuk});
        fb::Statement b(oku, QStringLiteral("SELECT FILEDATA FROM DOSYA WHERE BAGKODU='ISLEM_5'"));
        b.execute();
        ASSERT_TRUE(b.fetch());
        EXPECT_THROW(KayitliDosyaYaz(QStringLiteral("bozuk.raw"), oku, b.blobId(0)), VeriSetiHatasi);
        EXPECT_FALSE(QFile::exists(QDir(TempDizini()).filePath(QStringLiteral("bozuk.raw"))));
    }
}
