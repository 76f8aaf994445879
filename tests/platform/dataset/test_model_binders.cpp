// The grid adapter and the widget binders, on a memory table.
#include "platform/binders/Binders.h"
#include "platform/dataset/DatasetTableModel.h"
#include "platform/dataset/MemTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

// Errors that widgets hand over, collected instead of shown.
struct CollectedErrors {
    QStringList texts;
    CollectedErrors()
    {
        arayuzHataIsleyiciAta([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const VeriSetiHatasi& h) {
                texts << h.mesaj();
            } catch (const std::exception& x) {
                texts << QString::fromUtf8(x.what());
            }
        });
    }
    ~CollectedErrors() { arayuzHataIsleyiciAta({}); }
};

void fill(MemTable& t)
{
    t.addField(QStringLiteral("ADI"), FieldType::String, 10).setDisplayLabel(QStringLiteral("Adı"));
    t.addField(QStringLiteral("TUTAR"), FieldType::Float).setDisplayFormat(QStringLiteral(",0.00;-,0.00"));
    t.addField(QStringLiteral("KAPALI"), FieldType::String, 1);
    t.addField(QStringLiteral("TARIHI"), FieldType::Date);
    t.addField(QStringLiteral("KOD"), FieldType::Integer).setReadOnly(true);
    t.addField(QStringLiteral("NOTU"), FieldType::Memo);
    t.addField(QStringLiteral("SAATI"), FieldType::Time);
    t.open();
    const QVariantList rows[] = {{QStringLiteral("Ayşe"), 1234.5, QStringLiteral("1"), QDate(2026, 3, 1), 1},
                                 {QStringLiteral("Şule"), -12.0, QStringLiteral("0"), QVariant(), 2}};
    for (const QVariantList& r : rows) {
        t.append();
        for (int i = 0; i < r.size(); ++i)
            if (i != 4)
                t.fieldAt(i).setValue(r[i]);
        t.post();
    }
    // the read-only key is set the way a rule would set it: before it became read-only
    t.field("KOD").setReadOnly(false);
    for (int i = 0; i < 2; ++i) {
        t.moveTo(i);
        t.edit();
        t.field("KOD").setValue(rows[i][4]);
        t.post();
    }
    t.field("KOD").setReadOnly(true);
    t.first();
}

}  // namespace

TEST(DatasetTableModel, ShowsFormattedRowsAndEditsThroughTheDataset)
{
    CollectedErrors errors;
    MemTable t;
    fill(t);
    DatasetTableModel m(&t, {QStringLiteral("ADI"), QStringLiteral("TUTAR"), QStringLiteral("KOD")});
    ASSERT_EQ(m.rowCount(), 2);
    ASSERT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Adı"));
    EXPECT_EQ(m.data(m.index(0, 1)).toString(), QStringLiteral("1.234,50"));
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), QStringLiteral("-12,00"));
    EXPECT_EQ(m.data(m.index(1, 0)).toString(), QStringLiteral("Şule"));
    EXPECT_FALSE(m.flags(m.index(0, 2)).testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(m.flags(m.index(0, 1)).testFlag(Qt::ItemIsEditable));

    QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
    EXPECT_TRUE(m.setData(m.index(1, 1), QStringLiteral("2.000,25")));
    EXPECT_EQ(t.recNo(), 1);
    EXPECT_EQ(t.state(), DatasetBase::State::Edit);
    EXPECT_EQ(t.field("TUTAR").asDouble(), 2000.25);
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_EQ(m.data(m.index(1, 1)).toString(), QStringLiteral("2.000,25"));

    EXPECT_FALSE(m.setData(m.index(1, 1), QStringLiteral("iki bin")));
    ASSERT_EQ(errors.texts.size(), 1);
    EXPECT_TRUE(errors.texts[0].contains(QStringLiteral("iki bin")));
    EXPECT_EQ(t.field("TUTAR").asDouble(), 2000.25);

    // Editing another row saves this one first, as a grid user expects.
    EXPECT_TRUE(m.setData(m.index(0, 0), QStringLiteral("Ayten")));
    EXPECT_EQ(t.recNo(), 0);
    t.post();
    t.moveTo(1);
    EXPECT_EQ(t.field("TUTAR").asDouble(), 2000.25);

    QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
    QSignalSpy current(&m, &DatasetTableModel::currentRowChanged);
    t.append();
    EXPECT_EQ(inserted.size(), 1);
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(current.last().at(0).toInt(), 2);
    t.cancel();
    EXPECT_EQ(m.rowCount(), 2);

    // A walk with controls off tells the grid nothing until it is over.
    QSignalSpy resets(&m, &QAbstractItemModel::modelReset);
    inserted.clear();
    t.disableControls();
    t.append();
    t.field("ADI").setValue(QStringLiteral("Yeni"));
    t.post();
    EXPECT_TRUE(inserted.isEmpty());
    t.enableControls();
    EXPECT_EQ(resets.size(), 1);
    EXPECT_EQ(m.rowCount(), 3);
    t.close();
    EXPECT_EQ(m.rowCount(), 0);
}

TEST(Binders, WidgetsFollowTheRowAndWriteWhatTheUserEnters)
{
    CollectedErrors errors;
    MemTable t;
    fill(t);
    QLineEdit adi, tutar;
    QCheckBox kapali;
    QComboBox secim;
    secim.addItems({QStringLiteral("0"), QStringLiteral("1")});
    QDateEdit tarih;
    new LineEditBinder(t, QStringLiteral("ADI"), &adi);
    new LineEditBinder(t, QStringLiteral("TUTAR"), &tutar);
    new CheckBoxBinder(t, QStringLiteral("KAPALI"), &kapali);
    new ComboBoxBinder(t, QStringLiteral("KAPALI"), &secim);
    new DateEditBinder(t, QStringLiteral("TARIHI"), &tarih);

    EXPECT_EQ(adi.text(), QStringLiteral("Ayşe"));
    EXPECT_EQ(adi.maxLength(), 10);
    EXPECT_EQ(tutar.text(), QStringLiteral("1.234,50"));
    EXPECT_TRUE(kapali.isChecked());
    EXPECT_EQ(secim.currentText(), QStringLiteral("1"));
    EXPECT_EQ(tarih.date(), QDate(2026, 3, 1));
    t.next();
    EXPECT_EQ(adi.text(), QStringLiteral("Şule"));
    EXPECT_FALSE(kapali.isChecked());
    EXPECT_EQ(tarih.text(), QStringLiteral(" "));  // an empty date shows blank

    // Typing starts the edit; the text reaches the field when the row is saved.
    adi.selectAll();
    QTest::keyClicks(&adi, QStringLiteral("Umran"));
    EXPECT_EQ(t.state(), DatasetBase::State::Edit);
    EXPECT_EQ(t.field("ADI").asString(), QStringLiteral("Şule"));
    tutar.selectAll();
    QTest::keyClicks(&tutar, QStringLiteral("1.500,5"));
    kapali.click();  // written at once
    EXPECT_EQ(t.field("KAPALI").asString(), QStringLiteral("1"));
    EXPECT_EQ(secim.currentText(), QStringLiteral("1"));  // the other widget of that field follows
    t.post();
    EXPECT_EQ(t.field("ADI").asString(), QStringLiteral("Umran"));
    EXPECT_EQ(t.field("TUTAR").asDouble(), 1500.5);
    EXPECT_EQ(tutar.text(), QStringLiteral("1.500,50"));

    // Text the field refuses stops the save and stays for correction.
    tutar.selectAll();
    QTest::keyClicks(&tutar, QStringLiteral("yuz"));
    EXPECT_THROW(t.post(), VeriSetiHatasi);
    EXPECT_EQ(t.state(), DatasetBase::State::Edit);
    EXPECT_EQ(tutar.text(), QStringLiteral("yuz"));
    t.cancel();
    EXPECT_EQ(tutar.text(), QStringLiteral("1.500,50"));
    EXPECT_TRUE(errors.texts.isEmpty());

    // Memo and time: the memo writes when saved, a time the user sets at once;
    // an empty time shows blank until the user gives it one.
    QPlainTextEdit notu;
    QTimeEdit saati;
    new PlainTextEditBinder(t, QStringLiteral("NOTU"), &notu);
    new TimeEditBinder(t, QStringLiteral("SAATI"), &saati);
    EXPECT_EQ(saati.text(), QStringLiteral(" "));
    QTest::keyClicks(&notu, QStringLiteral("ilk satir"));
    EXPECT_EQ(t.state(), DatasetBase::State::Edit);
    EXPECT_TRUE(t.field("NOTU").isNull());
    saati.setTime(QTime(14, 30));  // as the spin buttons do
    EXPECT_EQ(t.field("SAATI").asTime(), QTime(14, 30));
    saati.setTime(QTime(0, 0));  // stepped down to midnight: a time, not empty
    EXPECT_EQ(t.field("SAATI").asTime(), QTime(0, 0));
    EXPECT_EQ(saati.text(), QTime(0, 0).toString(saati.displayFormat()));
    saati.setTime(QTime(14, 30));
    t.post();
    EXPECT_EQ(t.field("NOTU").asString(), QStringLiteral("ilk satir"));
    t.first();
    EXPECT_EQ(notu.toPlainText(), QString());
    EXPECT_EQ(saati.text(), QStringLiteral(" "));

    // A read-only field cannot be changed from its widget.
    QLineEdit kod;
    new LineEditBinder(t, QStringLiteral("KOD"), &kod);
    EXPECT_TRUE(kod.isReadOnly());
    EXPECT_EQ(kod.text(), QStringLiteral("1"));
}
