/*
 * Implements the table dataset. The constructor sets it to SELECT * over its table with the key as
 * the update key, and links the key to the generator only for UretecBagi. satiriTazele rereads the
 * current row's own table columns by key with a prepared statement, stores them in the row buffer,
 * then recalculates the row and notifies. The post, insert, update and delete paths all run
 * through yazarken, which reports a failure to yazmaBasarisiz and rethrows. Destruction calls
 * terket on any open islemKapsami.
 */
#include "data/TabloVeriSeti.h"

#include "data/DmGenelU.h"
#include "data/IslemKapsami.h"

namespace {

QString tirnakli(const QString& ad)
{
    QString a = ad;
    // Doubling embedded quotes makes any column name a valid quoted identifier, e.g. A"B becomes
    // "A""B".
    a.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + a + QLatin1Char('"');
}

}  // namespace

TabloVeriSeti::~TabloVeriSeti()
{
    if (islemKapsami)
        islemKapsami->terket();
}

TabloVeriSeti::TabloVeriSeti(const TabloTanimi& tanim, fb::Transaction& tr, QObject* parent)
    : Dataset(parent), tanim_(tanim)
{
    setObjectName(tanim.ad);
    setTransaction(tr);
    sql() = QStringList{QStringLiteral("SELECT * FROM ") + tanim.tablo};
    setUpdateTable(tanim.tablo, {tanim.anahtar});
    if (tanim.kaynak == AnahtarKaynagi::UretecBagi)
        setGeneratorLink(tanim.anahtar, tanim.uretec, GeneratorWhen::OnPost);
}

void TabloVeriSeti::icDegerAta(const QString& alan, const QVariant& deger) { setInternal(field(alan), deger); }

bool TabloVeriSeti::satiriTazele()
{
    // With no row, or with a row in edit, there is nothing to reread, and this counts as success.
    if (state() != State::Browse || isEmpty())
        return true;
    const Field& anahtar = field(tanim_.anahtar);
    QStringList kolonlar;
    std::vector<const Field*> alanlar;
    for (int i = 0; i < fieldCount(); ++i) {
        const Field& f = fieldAt(i);
        // Calculated fields, fields without an origin column, and columns of other tables (joins)
        // are skipped, since the query reads only this table.
        if (f.isCalculated() || f.originColumn().isEmpty() ||
            f.originTable().compare(tanim_.tablo, Qt::CaseInsensitive) != 0)
            continue;
        kolonlar << tirnakli(f.originColumn());
        alanlar.push_back(&f);
    }
    if (alanlar.empty())
        return true;
    const std::shared_ptr<fb::Statement> st = transaction()->prepared(
        QStringLiteral("SELECT %1\nFROM %2\nWHERE %3 = ?")
            .arg(kolonlar.join(QStringLiteral(", ")), tanim_.tablo,
                 tirnakli(anahtar.originColumn().isEmpty() ? anahtar.name() : anahtar.originColumn())));
    // The key value comes from the buffer; the key column is its origin column, or the field name
    // when no origin is known.
    st->setParam(0, anahtar.value());
    st->execute();
    // The key has no row any more, so the buffer is left untouched.
    if (!st->fetch()) {
        st->close();
        return false;
    }
    const int satir = recNo();
    for (size_t i = 0; i < alanlar.size(); ++i)
        storeValue(satir, alanlar[i]->index(), st->value(int(i)));
    st->close();
    // Calculated fields are recomputed because they were not read from the table.
    calcRow(satir);
    notifyRow(satir);
    return true;
}

void TabloVeriSeti::refresh()
{
    // Leaves edit state first, so YenileKonumla reopens with no edit pending.
    if (isOpen())
        checkBrowseMode();
    YenileKonumla(*this);
}

template <typename F>
void TabloVeriSeti::yazarken(F&& yaz)
{
    try {
        yaz();
    } catch (...) {
        // The callback runs first, and the error then still reaches the caller unchanged.
        if (yazmaBasarisiz)
            yazmaBasarisiz(*this);
        throw;
    }
}

void TabloVeriSeti::postHook()
{
    yazarken([this] { Dataset::postHook(); });
}

void TabloVeriSeti::writeInsert(int row)
{
    yazarken([&] { Dataset::writeInsert(row); });
}

void TabloVeriSeti::writeUpdate(const QVariantList& old, int row)
{
    yazarken([&] { Dataset::writeUpdate(old, row); });
}

void TabloVeriSeti::writeDelete(int row)
{
    yazarken([&] { Dataset::writeDelete(row); });
}

void SigdirarakYaz(Field& alan, const QString& metin)
{
    // Only text fields with a positive size are cut; a 10-character column receives the first 10
    // characters.
    alan.setValue(alan.isText() && alan.size() > 0 ? metin.left(alan.size()) : metin);
}
