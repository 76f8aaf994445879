#include "Dataset.h"

#include <QRegularExpression>

namespace {

bool plainIdentifier(const QString& s)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(s).hasMatch();
}

QString quoted(const QString& column)
{
    QString c = column;
    c.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + c + QLatin1Char('"');
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    if (a.typeId() == QMetaType::Double || b.typeId() == QMetaType::Double)
        return a.toDouble() == b.toDouble();
    return a == b;
}

}  // namespace

void Dataset::setUpdateTable(const QString& table, const QStringList& keyFields)
{
    if (!plainIdentifier(table))
        throw VeriSetiHatasi(QStringLiteral("Geçersiz tablo adı: %1").arg(table));
    for (const QString& k : keyFields)
        if (!plainIdentifier(k))
            throw VeriSetiHatasi(QStringLiteral("Geçersiz anahtar alan adı: %1").arg(k));
    table_ = table.toUpper();
    keys_ = keyFields;
    columnsRead_ = false;
    storedColumns_.clear();
    tableFieldsMade_ = false;
}

void Dataset::openData()
{
    // The fields are laid out again: what was made of the old ones goes.
    tableFieldsMade_ = false;
    SqlDataset::openData();
}

void Dataset::setGeneratorLink(const QString& field, const QString& generator, GeneratorWhen when)
{
    if (!plainIdentifier(generator))
        throw VeriSetiHatasi(QStringLiteral("Geçersiz üreteç adı: %1").arg(generator));
    genField_ = field;
    generator_ = generator;
    genWhen_ = when;
}

bool Dataset::columnRequired(const fb::ColumnInfo& c) const
{
    return !c.nullable && !table_.isEmpty() && c.relation.compare(table_, Qt::CaseInsensitive) == 0;
}

QStringList Dataset::rowKeyFields() const { return keys_.isEmpty() ? SqlDataset::rowKeyFields() : keys_; }

// ---- generated keys ----------------------------------------------------------

namespace {
Dataset::KeyDrawer& keyDrawer()
{
    static Dataset::KeyDrawer drawer;
    return drawer;
}
}  // namespace

void Dataset::setKeyDrawer(KeyDrawer drawer) { keyDrawer() = std::move(drawer); }

void Dataset::assignGenerated()
{
    Field& f = field(genField_);
    fb::Transaction& tr = requireTransaction();
    setInternal(f, keyDrawer() ? keyDrawer()(tr, generator_) : fb::generatorValue(tr, generator_, 1));
}

void Dataset::newRecordHook()
{
    if (!genField_.isEmpty() && genWhen_ == GeneratorWhen::OnNewRecord)
        assignGenerated();
}

void Dataset::postHook()
{
    if (!genField_.isEmpty() && genWhen_ == GeneratorWhen::OnPost && state() == State::Insert &&
        field(genField_).isNull())
        assignGenerated();
}

// ---- generated statements ----------------------------------------------------

const QSet<QString>& Dataset::storedColumns()
{
    if (columnsRead_)
        return storedColumns_;
    // Computed columns cannot be written; the system tables tell which they are.
    fb::Statement st(requireTransaction(),
                     QStringLiteral("SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
                                    "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                    "WHERE RF.RDB$RELATION_NAME = ? AND F.RDB$COMPUTED_BLR IS NULL"));
    st.setParam(0, table_);
    st.execute();
    QSet<QString> cols;
    while (st.fetch())
        cols.insert(st.value(0).toString());
    if (cols.isEmpty())
        throw VeriSetiHatasi(QStringLiteral("%1 tablosu veritabanında bulunamadı.").arg(table_));
    storedColumns_ = cols;
    columnsRead_ = true;
    return storedColumns_;
}

const std::vector<Field*>& Dataset::tableFields()
{
    if (tableFieldsMade_)
        return tableFields_;
    const QSet<QString>& cols = storedColumns();
    std::vector<Field*>& out = tableFields_;
    out.clear();
    QSet<QString> taken;
    for (int i = 0; i < fieldCount(); ++i) {
        Field& f = fieldAt(i);
        if (f.isCalculated() || f.originTable().compare(table_, Qt::CaseInsensitive) != 0)
            continue;
        if (!cols.contains(f.originColumn()) || taken.contains(f.originColumn()))
            continue;
        taken.insert(f.originColumn());
        out.push_back(&f);
    }
    QStringList names, marks;
    for (const Field* f : out) {
        names << quoted(f->originColumn());
        marks << QStringLiteral("?");
    }
    insertText_ = QStringLiteral("INSERT INTO %1 (%2)\nVALUES (%3)")
                      .arg(table_, names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    names << QStringLiteral("RDB$RECORD_VERSION");
    storedText_ = QStringLiteral("SELECT %1\nFROM %2\nWHERE ").arg(names.join(QStringLiteral(", ")), table_);
    tableFieldsMade_ = true;
    return out;
}

QString Dataset::keyCondition(QVariantList& params, const QVariantList& from) const
{
    if (keys_.isEmpty())
        throw VeriSetiHatasi(QStringLiteral("%1 için anahtar alan tanımlanmamış.").arg(table_));
    QStringList parts;
    for (const QString& k : keys_) {
        const Field& f = field(k);
        const QString column = f.originColumn().isEmpty() ? f.name() : f.originColumn();
        parts << quoted(column) + QStringLiteral(" = ?");
        params.append(from[f.index()]);
    }
    return parts.join(QStringLiteral(" AND "));
}

void Dataset::writeInsert(int r)
{
    if (!insertSql_.isEmpty()) {
        runModification(insertSql_, r, nullptr);
    } else {
        if (table_.isEmpty())
            throw VeriSetiHatasi(QStringLiteral("Bu veri setine kayıt eklenemez: yazılacak tablo tanımlanmamış."));
        QVariantList params;
        for (const Field* f : tableFields())
            params.append(rowValue(r, f->index()));
        if (params.isEmpty())
            throw VeriSetiHatasi(QStringLiteral("%1 tablosuna yazılacak alan yok.").arg(table_));
        fb::execPrepared(requireTransaction(), insertText_, params);
    }
    rereadRow(r);
}

// ---- the record version ------------------------------------------------------

bool Dataset::readStored(const QVariantList& old, std::vector<Field*>& fields, QVariantList& values,
                         QVariant& version)
{
    fields = tableFields();
    QVariantList params;
    const QString where = keyCondition(params, old);
    const std::shared_ptr<fb::Statement> st = requireTransaction().prepared(storedText_ + where);
    st->setParams(params);
    st->execute();
    if (!st->fetch()) {
        st->close();
        return false;
    }
    values.clear();
    for (int i = 0; i < int(fields.size()); ++i)
        values.append(st->value(i));
    version = st->value(int(fields.size()));
    st->close();
    return true;
}

// The row is read as it is stored when its edit begins: the user edits the
// current state, and the save is conditional on that state.
void Dataset::editHook()
{
    editVersion_ = QVariant();
    if (table_.isEmpty() || keys_.isEmpty() || !modifySql_.isEmpty())
        return;
    for (const QString& k : keys_)
        if (!findField(k))
            return;
    std::vector<Field*> fields;
    QVariantList values;
    QVariant version;
    const int r = recNo();
    if (!readStored(rowValues(r), fields, values, version))
        return;  // deleted meanwhile: the save says so
    bool changed = false;
    for (size_t i = 0; i < fields.size(); ++i)
        if (!sameValue(rowValue(r, fields[i]->index()), values[int(i)])) {
            storeValue(r, fields[i]->index(), values[int(i)]);
            changed = true;
        }
    if (changed) {
        calcRow(r);
        notifyRow(r);
    }
    editVersion_ = version;
}

// The update found no row in the state read: the row is gone, or stored
// differently. A new record version with the same values (a dummy update, the
// program's own statements) is no conflict: true, try again with it. Otherwise
// another user's committed change came between the read and the save: learn
// the stored row, keep what the user changed, take the rest from the database,
// and say so. Saving again writes the user's values.
bool Dataset::sameStoredRow(const QVariantList& old, int r)
{
    std::vector<Field*> fields;
    QVariantList stored;
    QVariant version;
    if (!readStored(old, fields, stored, version))
        throw VeriSetiHatasi(QStringLiteral("Kayıt başka bir kullanıcı tarafından silinmiş; "
                                            "değişiklikler kaydedilemedi."));
    QVariantList& before = editOldValues();
    bool same = true;
    for (size_t i = 0; i < fields.size(); ++i)
        same = same && sameValue(old[fields[i]->index()], stored[int(i)]);
    editVersion_ = version;
    if (same)
        return true;
    for (size_t i = 0; i < fields.size(); ++i) {
        const int fi = fields[i]->index();
        if (sameValue(before[fi], rowValue(r, fi)))
            storeValue(r, fi, stored[int(i)]);
        before[fi] = stored[int(i)];
    }
    calcRow(r);
    notifyRow(r);
    throw KayitDegisti();
}

void Dataset::writeUpdate(const QVariantList& old, int r)
{
    if (!modifySql_.isEmpty()) {
        runModification(modifySql_, r, &old);
    } else {
        if (table_.isEmpty())
            throw VeriSetiHatasi(QStringLiteral("Bu veri setinde değişiklik kaydedilemez: yazılacak tablo tanımlanmamış."));
        QStringList sets;
        QVariantList params;
        for (const Field* f : tableFields()) {
            const QVariant now = rowValue(r, f->index());
            if (sameValue(old[f->index()], now))
                continue;
            sets << quoted(f->originColumn()) + QStringLiteral(" = ?");
            params.append(now);
        }
        if (sets.isEmpty())
            return;  // nothing of the table changed
        const QString where = keyCondition(params, old);
        // Exactly the version the edit began from. A version this very
        // transaction wrote meanwhile is no exception: another dataset over
        // the same rows (a list and a card, another data module's dataset on
        // the same transaction) may have saved a change there. Whoever wrote
        // it, sameStoredRow compares the stored values: the same values (a
        // dummy update) let the save go on, others are a conflict.
        for (int attempt = 0;; ++attempt) {
            QVariantList all = params;
            QString condition = where;
            if (editVersion_.isValid()) {
                condition += QStringLiteral("\nAND RDB$RECORD_VERSION = ?");
                all.append(editVersion_);
            }
            const std::shared_ptr<fb::Statement> st = requireTransaction().prepared(
                QStringLiteral("UPDATE %1\nSET %2\nWHERE %3").arg(table_, sets.join(QStringLiteral(", ")), condition));
            st->setParams(all);
            st->execute();
            if (st->affectedRows() > 0)
                break;
            // Saving "nothing" must not look like success.
            if (!sameStoredRow(old, r) || attempt > 0)
                throw KayitDegisti();
        }
    }
    editVersion_ = QVariant();
    rereadRow(r);
}

void Dataset::writeDelete(int r)
{
    if (!deleteSql_.isEmpty()) {
        const QVariantList values = rowValues(r);
        runModification(deleteSql_, r, &values);
        return;
    }
    if (table_.isEmpty())
        throw VeriSetiHatasi(QStringLiteral("Bu veri setinden kayıt silinemez: yazılacak tablo tanımlanmamış."));
    QVariantList params;
    const QString where = keyCondition(params, rowValues(r));
    // A row already deleted elsewhere is gone either way: that is what was asked.
    fb::execPrepared(requireTransaction(), QStringLiteral("DELETE FROM %1\nWHERE %2").arg(table_, where), params);
}

// ---- explicit statements -------------------------------------------------------

void Dataset::runModification(const QStringList& lines, int r, const QVariantList* old)
{
    auto st = prepareBound(lines.join(QLatin1Char('\n')), [&](const QString& name) -> QVariant {
        if (const Field* f = findField(name))
            return rowValue(r, f->index());
        if (name.startsWith(QLatin1String("OLD_")))
            if (const Field* f = findField(name.mid(4)))
                return old ? (*old)[f->index()] : QVariant();
        throw VeriSetiHatasi(QStringLiteral("%1 parametresine karşılık gelen alan yok.").arg(name));
    });
    st->execute();
}

void Dataset::rereadRow(int r)
{
    if (refreshSql_.isEmpty())
        return;
    auto st = prepareBound(refreshSql_.join(QLatin1Char('\n')), [&](const QString& name) -> QVariant {
        const QString n = name.startsWith(QLatin1String("OLD_")) && !findField(name) ? name.mid(4) : name;
        if (const Field* f = findField(n))
            return rowValue(r, f->index());
        throw VeriSetiHatasi(QStringLiteral("%1 parametresine karşılık gelen alan yok.").arg(name));
    });
    st->execute();
    if (!st->fetch())
        return;
    for (int i = 0; i < st->columnCount(); ++i)
        if (const Field* f = findField(st->column(i).alias); f && !f->isCalculated())
            storeValue(r, f->index(), st->value(i));
    st->close();
}
