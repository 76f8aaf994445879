// Each filter input kind turns typed values into a condition that the real
// database runs and that selects the right rows of the deletion log.
#include "components/filter/OvFiltreEdit.h"

#include "components/filter/FiltreRutinleri.h"

#include "platform/dataset/Query.h"
#include "support/LabVeritabani.h"

#include <QDate>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Fixture that attaches to the lab's dental database and seeds four deletion-log rows, keys 10 to
// 13, so that each filter case below can name the exact subset it should select.
class FiltreVeritabani : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The database must be attached before any transaction is opened on it, here and in every
        // later helper.
        db.attach(lab.dental());
        fb::Transaction t(db);
        // The rows are laid out for the cases. One surname holds an apostrophe (O'Brien). Row 12
        // has a NULL description for the "is null" and "not containing" cases. Rows 11 and 12
        // share 5 Jan but differ in time (14:05 and 13:00), so date-and-time cases can split them.
        const QVariantList satirlar[] = {
            {10, "Ali", "O'Brien", "SYSDBA", "Fatura iptali", "F-001", "FATURA", QDate(2010, 1, 4), QTime(9, 0)},
            {11, "Şükrü", "Işık", "AYSE", "Müşteri'nin iadesi", "K-002", "KASAHR", QDate(2010, 1, 5),
             QTime(14, 5)},
            {12, "ismail", "Çelik", "MEHMET", QVariant(), "C-003", "CARIHR", QDate(2010, 1, 5), QTime(13, 0)},
            {13, "Alper", "Öz", "AYSE", "abc def", "F-004", "FATURA", QDate(2010, 1, 6), QTime(8, 0)},
        };
        for (const QVariantList& s : satirlar)
            fb::execSql(t,
                        QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, ADI, SOYADI, USERNAME, ACIKLAMA, KODU, ISLEM, "
                                       "TARIHI, SAATI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        s);
        // Committed so that the separate transactions opened by secilen and by later queries can
        // see the seeded rows.
        t.commit();
    }

    // The keys the condition selects, or the database's error.
    std::set<int> secilen(const QString& kosul)
    {
        // Each call opens its own transaction, so every case reads the committed rows
        // independently of the others.
        fb::Transaction t(db);
        Query q(t);
        // The fixed WHERE clause gives the condition something to join onto; the template cases
        // below start their code with AND and are appended after it unchanged.
        q.sql() << QStringLiteral("SELECT BLKODU FROM DELETE_LOG") << QStringLiteral("WHERE BLKODU > 0");
        // An empty condition adds nothing and selects every seeded row; the blank combo, "Hepsi"
        // and empty-date cases expect all four keys.
        if (!kosul.isEmpty())
            q.sql() << kosul;
        // A database error from a malformed condition is raised here, and the loop in the first
        // test catches it as std::exception.
        q.open();
        std::set<int> anahtarlar;
        for (q.first(); !q.eof(); q.next())
            anahtarlar.insert(q.field(QStringLiteral("BLKODU")).asInt());
        return anahtarlar;
    }

    // Declared before db, so db is destroyed first and is released while the lab database still
    // exists.
    kvtest::LabVeritabani lab;
    fb::Database db;
};

// One named case: the code that builds the condition and the keys that condition must select.
struct Durum {
    const char* ad;
    // Held as a function so that the condition text is built only in the loop, after every input
    // it reads from has been set up.
    std::function<QString()> kosul;
    std::set<int> beklenen;
};

// Builds an unparented text filter input that the caller must own. An empty collation means the
// input names none of its own.
TOvFiltreEdit* edit(const char* kolon, TFilterType tip, const char* metin, const char* collate = "")
{
    auto* e = new TOvFiltreEdit;
    e->F_FieldName = QString::fromUtf8(kolon);
    e->F_FilterType = tip;
    e->F_Collate = QString::fromUtf8(collate);
    e->setText(QString::fromUtf8(metin));
    return e;
}

TEST_F(FiltreVeritabani, HerGirdiTuruDogruSatirlariSecer)
{
    using FT = TFilterType;
    using DT = TDateFilterType;
    // Owns every widget made by the helpers, so the raw pointers captured in the condition lambdas
    // stay valid until the test ends.
    std::vector<std::unique_ptr<QWidget>> sahip;
    // Generic lambda: it hands back the same pointer with its own type, so each helper can go on
    // setting fields specific to that widget.
    auto tut = [&](auto* w) {
        sahip.emplace_back(w);
        return w;
    };
    // A text input on any column, with a filter type and an optional collation.
    auto metin = [&](const char* kolon, FT tip, const char* m, const char* collate = "") {
        TOvFiltreEdit* e = tut(edit(kolon, tip, m, collate));
        return [e] { return e->GetFilterCode(); };
    };
    // Marked as an integer field, so lists such as "10, 13" are compared as numbers on BLKODU,
    // spaces included.
    auto sayi = [&](FT tip, const char* m) {
        TOvFiltreEdit* e = tut(edit("BLKODU", tip, m));
        e->F_FieldType = TFieldType::ftInteger;
        return [e] { return e->GetFilterCode(); };
    };
    // F_SQLCode is a template in which %v takes the typed value. Three cases cover it. "'nin"
    // finds row 11. A value that tries to close the quote selects nothing. An unquoted %v with
    // "F-001" still selects row 10.
    auto sablon = [&](const char* kod, const char* m) {
        TOvFiltreEdit* e = tut(edit("ADI", FT::ftEsit, m));
        e->F_SQLCode = QString::fromUtf8(kod);
        return [e] { return e->GetFilterCode(); };
    };
    // The blank first item stands for no choice and selects all rows. "ayse" matches the two AYSE
    // rows (11 and 13) despite the case difference.
    auto combo = [&](const char* m) {
        auto* c = tut(new TOvFiltreComboBox);
        c->F_FieldName = QStringLiteral("USERNAME");
        c->addItems({QStringLiteral(" "), QStringLiteral("SYSDBA"), QStringLiteral("AYSE")});
        c->setEditText(QString::fromUtf8(m));
        return [c] { return c->GetFilterCode(); };
    };
    // Four items but only three SQL values; the fourth item, "Hepsi", has none and is expected to
    // select all rows.
    auto radyo = [&](int sira) {
        auto* r = tut(new TOvFiltreRadioGroup);
        r->setItems({QStringLiteral("Cari Hareket"), QStringLiteral("Kasa Hareket"), QStringLiteral("Fatura"),
                     QStringLiteral("Hepsi")});
        r->F_SQLValues = QStringList{QStringLiteral("ISLEM='CARIHR'"), QStringLiteral("ISLEM='KASAHR'"),
                                     QStringLiteral("ISLEM='FATURA'")};
        r->setItemIndex(sira);
        return [r] { return r->GetFilterCode(); };
    };
    // A date input tied to a time input. The default invalid QTime means a date-only comparison.
    // With 14:05 on 5 Jan, the "from" case keeps 11 and 13 but drops 12 (13:00 that day). So the
    // two are compared as one point in time.
    auto tarih = [&](DT tip, QDate gun, QTime saat = {}) {
        auto* d = tut(new TOvFiltreDateEdit);
        auto* s = tut(new TOvFiltreTimeEdit);
        d->F_FieldName = QStringLiteral("TARIHI");
        d->F_FilterType = tip;
        d->setTarih(gun);
        s->F_FieldName = QStringLiteral("SAATI");
        s->setTime(saat);
        // Ties the time input to the date input. Without it the date filter would see no time, and
        // the date-and-time cases would fall back to whole days.
        d->setF_OvFltTimeEdit(s);
        return [d] { return d->GetFilterCode(); };
    };
    // A time input on its own. Strictly after 13:00 keeps only row 11 at 14:05; row 12 at exactly
    // 13:00 is excluded.
    auto saat = [&](DT tip, QTime t) {
        auto* s = tut(new TOvFiltreTimeEdit);
        s->F_FieldName = QStringLiteral("SAATI");
        s->F_FilterType = tip;
        s->setTime(t);
        return [s] { return s->GetFilterCode(); };
    };

    // The log's text columns compare in Turkish order: only with the same
    // collation on the value does "ali" find "Ali" (i and İ go together).
    const Durum durumlar[] = {
        {"ile başlayan", metin("ADI", FT::ftLike1, "ali", "PXW_TURK"), {10}},
        {"kesme işaretli eşit", metin("SOYADI", FT::ftEsit, "o'brien", "PXW_TURK"), {10}},
        {"kesme işaretli içeren", metin("ACIKLAMA", FT::ftLike2, "ŞTERİ'NİN"), {11}},
        {"Türkçe harf, Türkçe sıralama", metin("ADI", FT::ftLike1, "şük", "PXW_TURK"), {11}},
        {"Türkçe büyük harf", metin("SOYADI", FT::ftEsit, "IŞIK", "PXW_TURK"), {11}},
        {"birden çok değer", metin("SOYADI", FT::ftEsit, "öz,çelik", "PXW_TURK"), {12, 13}},
        {"içermeyen, boş geçer", metin("ACIKLAMA", FT::ftNotLike2, "fatura,iade", "PXW_TURK"), {12, 13}},
        {"boş", metin("ACIKLAMA", FT::ftIsNull, ""), {12}},
        {"sayı büyük eşit", sayi(FT::ftBuyukEsit, "12"), {12, 13}},
        {"sayı listesi", sayi(FT::ftEsit, "10, 13"), {10, 13}},
        {"sayı listesi dışı", sayi(FT::ftEsitDegil, "10,13"), {11, 12}},
        {"şablon", sablon("AND ACIKLAMA LIKE '%%v%'", "'nin"), {11}},
        {"şablon dışına kaçamaz", sablon("AND ADI = '%v'", "x' OR 'a'='a"), {}},
        {"şablonda tırnaksız yer", sablon("AND KODU=%v", "F-001"), {10}},
        {"açılır liste", combo("ayse"), {11, 13}},
        {"açılır liste boşluk", combo(" "), {10, 11, 12, 13}},
        {"seçenek", radyo(1), {11}},
        {"seçenek Hepsi", radyo(3), {10, 11, 12, 13}},
        {"tarih", tarih(DT::dftBuyukEsit, QDate(2010, 1, 5)), {11, 12, 13}},
        {"tarih önce", tarih(DT::dftKucuk, QDate(2010, 1, 5)), {10}},
        {"tarih ve saat", tarih(DT::dftBuyukEsit, QDate(2010, 1, 5), QTime(14, 5)), {11, 13}},
        {"tarih ve saat önce", tarih(DT::dftKucukEsit, QDate(2010, 1, 5), QTime(13, 30)), {10, 12}},
        {"boş tarih", tarih(DT::dftEsit, QDate()), {10, 11, 12, 13}},
        {"saat", saat(DT::dftBuyuk, QTime(13, 0)), {11}},
    };
    // Worked examples from the table: "öz,çelik" is a comma list and selects 12 and 13.
    // "fatura,iade" not-containing drops 10 and 11 and keeps 12, whose NULL description passes.
    for (const Durum& d : durumlar) {
        const QString kosul = d.kosul();
        // Only running the condition is guarded; a database error becomes a failure that names the
        // case and its condition, and the remaining cases still run.
        try {
            EXPECT_EQ(secilen(kosul), d.beklenen) << d.ad << ": " << kosul.toStdString();
        } catch (const std::exception& h) {
            ADD_FAILURE() << d.ad << ": " << kosul.toStdString() << ": " << h.what();
        }
    }
}

// An input that names no collation compares in the collation of its column,
// read through the list's statement: on the log's Turkish-collated columns
// "ali" finds "Ali" and "ALİ" and "istanbul" finds "İSTANBUL", whichever way
// the list names the column; apostrophes stay inside their literal.
TEST_F(FiltreVeritabani, MetinFiltresiKolonunTurkceSiralamasiniKullanir)
{
    {
        // Adds key 14 ("ALİ") and key 15 ("ali"). Key 15 also has the surname "d' Işık", with an
        // apostrophe and a space, and a description with an apostrophe after "istanbul".
        fb::Transaction t(db);
        fb::execSql(t, QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, ADI, SOYADI, ACIKLAMA) VALUES (?, ?, ?, ?)"),
                    {14, QStringLiteral("ALİ"), QStringLiteral("Şahin"), QStringLiteral("İSTANBUL şubesi")});
        fb::execSql(t, QStringLiteral("INSERT INTO DELETE_LOG (BLKODU, ADI, SOYADI, ACIKLAMA) VALUES (?, ?, ?, ?)"),
                    {15, QStringLiteral("ali"), QStringLiteral("d' Işık"), QStringLiteral("istanbul'a gitti")});
        // Committed in its own scope, so this transaction ends before each case opens its own.
        t.commit();
    }
    // Each case gives the column name as the input knows it and the statement the filter is
    // applied to. The expected keys show that Turkish collation joins i with İ and ı with I, e.g.
    // "IŞIK" finds 11 and 15.
    const struct {
        const char* kolon;
        const char* secim;  // the list's statement's first line
        TFilterType tip;
        const char* metin;
        std::set<int> beklenen;
    } durumlar[] = {
        {"ADI", "SELECT * FROM DELETE_LOG", TFilterType::ftLike1, "ali", {10, 14, 15}},
        {"ADI", "SELECT * FROM DELETE_LOG", TFilterType::ftEsit, "ALİ", {10, 14, 15}},
        {"DELETE_LOG.ADI", "SELECT * FROM DELETE_LOG", TFilterType::ftEsit, "ali", {10, 14, 15}},
        {"ACIKLAMA", "SELECT * FROM DELETE_LOG", TFilterType::ftLike2, "istanbul", {14, 15}},
        {"ACIKLAMA", "SELECT * FROM DELETE_LOG", TFilterType::ftLike2, "istanbul'a", {15}},
        // A column the statement does not select, of its table.
        {"SOYADI", "SELECT BLKODU FROM DELETE_LOG", TFilterType::ftLike2, "IŞIK", {11, 15}},
        {"SOYADI", "SELECT BLKODU FROM DELETE_LOG", TFilterType::ftEsit, "d' ışık", {15}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::string(d.kolon) + " " + d.metin);
        // A fresh window per case, so the filter pass sees only this case's input; the input is
        // deleted with the window.
        QWidget pencere;
        auto* e = new TOvFiltreEdit(&pencere);
        e->F_FieldName = QString::fromUtf8(d.kolon);
        e->F_FilterType = d.tip;
        e->setText(QString::fromUtf8(d.metin));
        fb::Transaction t(db);
        Query q(t);
        // The statement's first line comes from the case; the WHERE clause lets the filter join
        // on.
        q.sql() << QString::fromUtf8(d.secim) << QStringLiteral("WHERE BLKODU > 0");
        // No collation was set on the input; the check after this call shows FiltreUygula filled
        // in PXW_TURK from the column. It does so for a qualified name and for a column the
        // statement does not select.
        FiltreUygula(q, &pencere);
        EXPECT_EQ(e->collate(), QStringLiteral("PXW_TURK"));
        q.open();
        std::set<int> anahtarlar;
        for (q.first(); !q.eof(); q.next())
            anahtarlar.insert(q.field(QStringLiteral("BLKODU")).asInt());
        // On a mismatch, the message shows the whole statement with the filter applied.
        EXPECT_EQ(anahtarlar, d.beklenen) << q.sql().join(QLatin1Char(' ')).toStdString();
    }

    // A column in the character set's own order keeps the plain comparison, and
    // a collation the list names wins over the column's.
    QWidget pencere;
    // CARI.ADI is expected to keep an empty collation, so it keeps the plain comparison.
    auto* e = new TOvFiltreEdit(&pencere);
    e->F_FieldName = QStringLiteral("CARI.ADI");
    // This input names WIN1254 itself; the expectation shows the named collation is kept over the
    // column's.
    auto* kendi = new TOvFiltreEdit(&pencere);
    kendi->F_FieldName = QStringLiteral("DELETE_LOG.ADI");
    kendi->F_Collate = QStringLiteral("WIN1254");
    fb::Transaction t(db);
    Query q(t);
    q.sql() << QStringLiteral("SELECT * FROM CARI");
    // The query is not opened here; only the collation each input ends up with is checked.
    FiltreAlanlariniOku(q, &pencere);
    EXPECT_EQ(e->collate(), QString());
    EXPECT_EQ(kendi->collate(), QStringLiteral("WIN1254"));
}

// Text the database cannot take as typed: characters outside code page 1254
// are refused with a Turkish message naming them (never stored or compared as
// "?"), over-long values are cut so the server never sees them; in the filter
// inputs and in a search bound to a parameter alike.
TEST_F(FiltreVeritabani, YabanciKarakterVeUzunMetinTurkceMesajAlir)
{
    // Far longer than the surname column; it must be cut before it reaches the server, not
    // refused.
    const QString uzun(100000, QLatin1Char('x'));
    // For a refused value, the message must name the first character outside code page 1254: "技"
    // from "技工", "Ć" from "Ćwikła".
    const struct {
        QString metin;
        QString karakter;  // named in the message; empty: no refusal
    } durumlar[] = {
        {QStringLiteral("ali😀"), QStringLiteral("😀")},
        {QStringLiteral("技工"), QStringLiteral("技")},
        {QStringLiteral("Ćwikła"), QStringLiteral("Ć")},
        {uzun, QString()},
        {QStringLiteral("ali,") + uzun, QString()},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.metin.left(20).toStdString());
        // Equal, containing and not-starting filters each build their value literal, so each must
        // refuse or cut the value on its own.
        for (const TFilterType tip : {TFilterType::ftEsit, TFilterType::ftLike2, TFilterType::ftNotLike1}) {
            // Owned by unique_ptr here, as no fixture list holds it. The text is set afterwards
            // from the QString, so the emoji and CJK cases are passed in directly.
            std::unique_ptr<TOvFiltreEdit> e(edit("SOYADI", tip, "", "PXW_TURK"));
            e->setText(d.metin);
            if (d.karakter.isEmpty()) {
                // An over-long value must yield a condition the database runs without error.
                EXPECT_NO_THROW(secilen(e->GetFilterCode()));
                continue;
            }
            // The refusal is raised while the condition is being built, before any query runs.
            try {
                e->GetFilterCode();
                ADD_FAILURE() << "accepted";
            } catch (const FiltreDegerHatasi& h) {
                // The message names the offending character and carries the Turkish refusal word;
                // a "?" substitute would not contain the character.
                EXPECT_TRUE(h.mesaj().contains(d.karakter)) << h.mesaj().toStdString();
                EXPECT_TRUE(h.mesaj().contains(QStringLiteral("kullanılamaz"))) << h.mesaj().toStdString();
            }
        }
        // A search bound to a parameter (the account and list searches).
        fb::Transaction t(db);
        // The same rules at the dataset layer: the value goes in as a bound parameter rather than
        // as SQL text.
        Query q(t);
        q.sql() << QStringLiteral("SELECT BLKODU FROM DELETE_LOG")
                << QStringLiteral("WHERE UPPER(SOYADI COLLATE PXW_TURK) LIKE :ARANAN");
        q.setParam(QStringLiteral("ARANAN"), d.metin);
        if (d.karakter.isEmpty()) {
            EXPECT_NO_THROW(q.open());
            // The cut long value matches no surname, so the open succeeds with no rows.
            EXPECT_TRUE(q.isEmpty());
        } else {
            try {
                q.open();
                ADD_FAILURE() << "accepted";
            } catch (const VeriSetiHatasi& h) {
                EXPECT_TRUE(h.mesaj().contains(d.karakter)) << h.mesaj().toStdString();
            }
        }
    }
}

}  // namespace
