/*
 * Builds small in-memory tables and report designs for the tests, answers the engine's dataset and
 * parameter lookups from hash tables, and reads written PDFs back through command-line tools. The
 * design builders nest: items go into bands, bands into a page, and a page into a report. A table
 * comes back open and on its first row. Veriler keeps only raw pointers to such tables, so the
 * tables must outlive any layout run that uses its answers. A PDF written for reading back lives
 * in a temporary folder owned by PdfMetni and disappears with it.
 */
#pragma once
// Small designs and in-memory datasets for the report tests, and the
// readers that look at what really landed on the pages (pdftotext,
// pdffonts, zbarimg).

#include "platform/dataset/MemTable.h"
#include "reports/BantMotoru.h"
#include "reports/RaporDisaAktar.h"

#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace raportest {

struct Alan {
    const char* ad;
    FieldType tur;
};

// A memory table with the fields and rows given (one QVariantList per row).
inline std::unique_ptr<MemTable> Tablo(std::initializer_list<Alan> alanlar, const QList<QVariantList>& satirlar)
{
    auto t = std::make_unique<MemTable>();
    for (const auto& a : alanlar)
        t->addField(QLatin1String(a.ad), a.tur, a.tur == FieldType::String ? 60 : 0);
    t->open();
    for (const auto& satir : satirlar) {
        t->append();
        // Values are set by position, so each row must list its values in the order the fields
        // were added.
        for (int i = 0; i < satir.size(); ++i)
            t->fieldAt(i).setValue(satir[i]);
        t->post();
    }
    // The table is left on its first row so a report reads it from the top.
    t->first();
    return t;
}

// A fixed-text item 5 high at the given place. Callers change tur to reuse its box for other kinds
// of item.
inline KalemTanimi Yazi(double sol, double ust, const QString& metin, double genislik = 60)
{
    KalemTanimi k;
    k.tur = KalemTuru::Metin;
    k.sol = sol;
    k.ust = ust;
    k.genislik = genislik;
    k.yukseklik = 5;
    k.metin = metin;
    return k;
}

inline KalemTanimi Veri(double sol, const QString& veriSeti, const QString& alan, double genislik = 60)
{
    // Starts from a text item at top 0.5 and switches it to a data item. The DATASET and DATAFIELD
    // entries in its hint bind it to a field.
    KalemTanimi k = Yazi(sol, 0.5, QString(), genislik);
    k.tur = KalemTuru::VeriMetni;
    k.ipucu = BaglamaMetni({QStringLiteral("DATASET=") + veriSeti, QStringLiteral("DATAFIELD=") + alan});
    return k;
}

inline BantTanimi Bant(BantTuru tur, double yukseklik, std::vector<KalemTanimi> kalemler = {}, const QString& ad = {})
{
    BantTanimi b;
    b.tur = tur;
    b.yukseklik = yukseklik;
    b.kalemler = std::move(kalemler);
    b.ad = ad;
    return b;
}

inline RaporSayfasi Sayfa(const QString& veriSeti, std::vector<BantTanimi> bantlar)
{
    RaporSayfasi s;
    s.ad = QStringLiteral("Report1");
    // An empty dataset name leaves the hint unset, which gives a page with no master dataset.
    if (!veriSeti.isEmpty())
        s.ipucu = BaglamaMetni({QStringLiteral("DATASET=") + veriSeti});
    s.bantlar = std::move(bantlar);
    return s;
}

inline RaporTanimi Rapor(RaporSayfasi s)
{
    RaporTanimi r;
    r.sayfalar.push_back(std::move(s));
    return r;
}

// Answers the engine's questions from a table of datasets and parameters.
struct Veriler {
    QHash<QString, DatasetBase*> tablolar;
    QHash<QString, QString> parametreler;
    RaporSorulari sorular() const
    {
        RaporSorulari q;
        // Both lookups upper-case the requested name, so tables and parameters must be stored
        // under upper-case keys. A missing name yields a null pointer or an empty string. The
        // lambdas capture this, so the answers must not outlive the Veriler.
        q.veriSeti = [this](const QString& ad) { return tablolar.value(ad.toUpper()); };
        q.parametre = [this](const QString& ad) { return parametreler.value(ad.toUpper()); };
        // A fixed report time, so date and time items print the same on every run.
        q.zaman = QDateTime(QDate(2026, 3, 14), QTime(9, 30, 0));
        return q;
    }
};

inline QString Calistir(const QString& program, const QStringList& argumanlar, int* cikis = nullptr)
{
    QProcess p;
    p.start(program, argumanlar);
    // Waits up to a minute. A tool that hangs fails the test and returns empty text instead of
    // blocking.
    if (!p.waitForFinished(60000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        return {};
    }
    // The exit code is written only when a pointer is given and the process has finished.
    if (cikis)
        *cikis = p.exitCode();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The PDF's text, page by page, as pdftotext reads it.
struct PdfMetni {
    // Owns the folder the PDF is written to, so the file is deleted together with the PdfMetni.
    QTemporaryDir klasor;
    QString dosya;
    int sayfaSayisi = 0;

    explicit PdfMetni(const std::vector<CiktiSayfasi>& sayfalar)
    {
        dosya = klasor.filePath(QStringLiteral("rapor.pdf"));
        QString hata;
        EXPECT_TRUE(PdfYaz(sayfalar, dosya, QStringLiteral("test"), &hata)) << hata.toStdString();
        // The page count comes from pdfinfo rather than from the page vector, so a writer that
        // drops or adds pages shows up in the tests.
        sayfaSayisi = sayfaSayisiOku(dosya);
    }
    static int sayfaSayisiOku(const QString& pdf)
    {
        const QString bilgi = Calistir(QStringLiteral("pdfinfo"), {pdf});
        for (const auto& satir : bilgi.split(QLatin1Char('\n')))
            if (satir.startsWith(QLatin1String("Pages:")))
                return satir.mid(6).trimmed().toInt();
        return 0;
    }
    QString sayfa(int n) const
    {
        // Setting both -f and -l to n limits the output to that one page, and "-" sends the text
        // to standard output.
        return Calistir(QStringLiteral("pdftotext"),
                        {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                         QString::number(n), dosya, QStringLiteral("-")});
    }
    QString hepsi() const { return Calistir(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), dosya, QStringLiteral("-")}); }
};

}  // namespace raportest
