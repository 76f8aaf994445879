#include "SqlDataset.h"

#include "SqlParams.h"

#include "platform/text/TurkceMetin.h"

#include <QMutex>

#include <algorithm>
#include <unordered_map>

namespace {

// The statement a dataset's cursor ran last, kept for its next open: a list
// filtered again runs the same text, and preparing it (the server's parse and
// plan, then the description of every column) costs about as much as reading
// a screen of rows. It goes when the dataset opens another text or goes away,
// and when its transaction ends with a hard commit or rollback (a schema
// change committed meanwhile would not be seen by it) or is destroyed.
struct KeptStatement {
    QString sql;
    std::unique_ptr<fb::Statement> st;
    int listener = 0;
};

QMutex keptMutex;
std::unordered_map<const SqlDataset*, KeptStatement> keptStatements;

// Takes the dataset's kept statement out (the caller destroys it outside the lock).
std::unique_ptr<fb::Statement> removeKept(const SqlDataset* ds, QString* sql = nullptr)
{
    std::unique_ptr<fb::Statement> st;
    QMutexLocker lock(&keptMutex);
    auto it = keptStatements.find(ds);
    if (it == keptStatements.end())
        return st;
    st = std::move(it->second.st);
    if (sql)
        *sql = it->second.sql;
    if (st && it->second.listener)
        st->transaction().removeEndListener(it->second.listener);
    keptStatements.erase(it);
    return st;
}

void dropKept(const SqlDataset* ds)
{
    try {
        removeKept(ds);
    } catch (...) {
        // Freeing a statement of a lost connection: it is gone either way.
    }
}

// The kept statement when it is sql prepared in tr on tr's current attachment.
std::unique_ptr<fb::Statement> takeKept(const SqlDataset* ds, fb::Transaction& tr, const QString& sql)
{
    QString keptSql;
    std::unique_ptr<fb::Statement> st = removeKept(ds, &keptSql);
    if (st && keptSql == sql && &st->transaction() == &tr)
        return st;
    return nullptr;
}

// Keeps the statement of a cursor that is no longer read, its cursor closed
// so that the engine holds no rows for it.
void keep(const SqlDataset* ds, std::unique_ptr<fb::Statement> st)
{
    dropKept(ds);
    if (!st)
        return;
    try {
        st->close();
    } catch (...) {
        return;  // a cursor that cannot be closed (a lost connection) dies with its statement
    }
    fb::Transaction& tr = st->transaction();
    QMutexLocker lock(&keptMutex);
    KeptStatement& k = keptStatements[ds];
    k.sql = st->sql();
    k.st = std::move(st);
    k.listener = tr.addEndListener([ds](bool) {
        // Called while the transaction ends: it forgets its listeners itself.
        std::unique_ptr<fb::Statement> gone;
        QMutexLocker lock(&keptMutex);
        auto it = keptStatements.find(ds);
        if (it != keptStatements.end()) {
            gone = std::move(it->second.st);
            keptStatements.erase(it);
        }
        lock.unlock();
        try {
            gone.reset();
        } catch (...) {
        }
    });
}

// Binds each :NAME parameter of named from lookup (see prepareBound).
void bindNamed(fb::Statement& st, const NamedSql& named, const std::function<QVariant(const QString&)>& lookup,
               bool search)
{
    st.clearParams();
    for (int i = 0; i < named.names.size() && i < st.paramCount(); ++i) {
        QVariant v = lookup(named.names[i]);
        if (search && v.typeId() == QMetaType::QString) {
            QString text = v.toString();
            if (const QString c = KodSayfasiDisiKarakter(text); !c.isEmpty())
                throw VeriSetiHatasi(KodSayfasiDisiMesaji(c));
            if (const int width = st.paramTextLength(i); width > 0 && text.size() > width)
                v = text.left(width);
        }
        st.setParam(i, v);
    }
}

}  // namespace

SqlDataset::SqlDataset(QObject* parent) : DatasetBase(parent) {}

SqlDataset::SqlDataset(fb::Transaction& tr, QObject* parent) : DatasetBase(parent), tr_(&tr) {}

SqlDataset::~SqlDataset()
{
    releaseCursor();
    releaseEarlier();
    dropKept(this);
}

void SqlDataset::setTransaction(fb::Transaction& tr)
{
    if (isOpen())
        throw VeriSetiHatasi(QStringLiteral("Açık bir veri setinin işlemi (transaction) değiştirilemez."));
    tr_ = &tr;
}

fb::Transaction& SqlDataset::requireTransaction() const
{
    if (!tr_)
        throw VeriSetiHatasi(QStringLiteral("Veri setine işlem (transaction) atanmamış."));
    return *tr_;
}

void SqlDataset::setParam(const QString& name, const QVariant& value) { params_[name.toUpper()] = value; }

QVariant SqlDataset::param(const QString& name) const { return params_.value(name.toUpper()); }

QStringList SqlDataset::paramNames() const
{
    QStringList names = parseNamedParams(sql_.join(QLatin1Char('\n'))).names;
    names.removeDuplicates();
    return names;
}

std::unique_ptr<fb::Statement> SqlDataset::prepareBound(const QString& text, const Lookup& lookup, bool search) const
{
    const NamedSql named = parseNamedParams(text);
    if (named.sql.trimmed().isEmpty())
        throw VeriSetiHatasi(QStringLiteral("SQL cümlesi boş."));
    auto st = std::make_unique<fb::Statement>(requireTransaction(), named.sql);
    bindNamed(*st, named, lookup, search);
    return st;
}

int SqlDataset::execStatement()
{
    auto st = prepareBound(sql_.join(QLatin1Char('\n')), [this](const QString& n) { return params_.value(n); });
    st->execute();
    return st->affectedRows();
}

FieldType SqlDataset::fieldTypeOf(const fb::ColumnInfo& c)
{
    using fb::ColumnType;
    switch (c.type) {
    case ColumnType::Text:
        return FieldType::String;
    case ColumnType::Smallint:
    case ColumnType::Integer:
        return c.scale < 0 ? FieldType::Float : FieldType::Integer;
    case ColumnType::Bigint:
        return c.scale < 0 ? FieldType::Float : FieldType::LargeInt;
    case ColumnType::Float:
    case ColumnType::Double:
        return FieldType::Float;
    case ColumnType::Date:
        return FieldType::Date;
    case ColumnType::Time:
        return FieldType::Time;
    case ColumnType::Timestamp:
        return FieldType::DateTime;
    case ColumnType::Blob:
        return c.blobSubType == 1 ? FieldType::Memo : FieldType::Blob;
    case ColumnType::Boolean:
        return FieldType::Boolean;
    case ColumnType::Other:
        break;
    }
    return FieldType::Unknown;
}

bool SqlDataset::keysetApplies() const
{
    // A statement given its own order (another window reusing the dataset)
    // is read as written.
    if (keyset_.isEmpty())
        return false;
    for (const QString& line : sql_)
        if (line.trimmed().startsWith(QLatin1String("ORDER BY"), Qt::CaseInsensitive))
            return false;
    return true;
}

QString SqlDataset::statementText(bool reversed) const
{
    QString text = sql_.join(QLatin1Char('\n'));
    if (keysetApplies())
        text += QStringLiteral("\nORDER BY ")
            + (reversed ? keyset_.join(QStringLiteral(" DESC, ")) + QStringLiteral(" DESC")
                        : keyset_.join(QStringLiteral(", ")));
    return text;
}

void SqlDataset::watchTransactionEnd()
{
    if (endListener_ || !tr_)
        return;
    endListener_ = tr_->addEndListener([this](bool destroyed) {
        if (!destroyed) {
            try {
                fetchAll();
            } catch (...) {
                // A transaction ending on a lost connection: the rows not read are gone with it.
            }
        }
        // Not kept past the end of its transaction.
        dropKept(this);
        cursor_.reset();
        releaseCursor();
        releaseEarlier();
    });
}

void SqlDataset::openData()
{
    releaseCursor();
    releaseEarlier();
    const NamedSql named = parseNamedParams(statementText(false));
    if (named.sql.trimmed().isEmpty())
        throw VeriSetiHatasi(QStringLiteral("SQL cümlesi boş."));
    fb::Transaction& tr = requireTransaction();
    std::unique_ptr<fb::Statement> st = takeKept(this, tr, named.sql);
    if (!st)
        st = std::make_unique<fb::Statement>(tr, named.sql);
    bindNamed(*st, named, [this](const QString& n) { return params_.value(n); }, true);
    if (!st->isSelect() && st->columnCount() == 0)
        throw VeriSetiHatasi(QStringLiteral("SQL cümlesi kayıt döndürmüyor; açılamaz."));
    st->execute();
    const int n = st->columnCount();
    beginLayout();
    for (int i = 0; i < n; ++i) {
        const fb::ColumnInfo& c = st->column(i);
        layoutField(c.alias, fieldTypeOf(c), c.type == fb::ColumnType::Text ? c.charLength : 0, c.relation, c.name,
                    columnRequired(c));
    }
    endLayout();
    layout_ = st->packedLayout();
    cursor_ = std::move(st);
    watchTransactionEnd();
    fetchRows(firstBatch_);
}

// Up to max rows of st into the store; -1 when st has no more.
int SqlDataset::readPacked(fb::Statement& st, int max)
{
    int got = 0;
    while (got < max) {
        if (!st.fetch())
            return got > 0 ? got : -1;
        scratch_.clear();
        st.packRow(scratch_);
        loadPackedRow(scratch_.data(), scratch_.size());
        ++got;
    }
    return got;
}

int SqlDataset::fetchRows(int max)
{
    if (!cursor_)
        return 0;
    int got = 0;
    try {
        got = readPacked(*cursor_, max);
        if (got < max)
            releaseCursor();
    } catch (...) {
        releaseCursor();
        throw;
    }
    return std::max(got, 0);
}

bool SqlDataset::readLastRows(int max)
{
    if (!keysetApplies())
        return false;
    auto st = prepareBound(statementText(true), [this](const QString& n) { return params_.value(n); }, true);
    st->execute();
    releaseCursor();
    releaseEarlier();
    clearRows();
    layout_ = st->packedLayout();
    earlier_ = std::move(st);
    watchTransactionEnd();
    fetchEarlierRows(max);
    return true;
}

int SqlDataset::fetchEarlierRows(int max)
{
    if (!earlier_)
        return 0;
    int got = 0;
    try {
        got = readPacked(*earlier_, max);
        if (got < max)
            releaseEarlier();
    } catch (...) {
        releaseEarlier();
        throw;
    }
    return std::max(got, 0);
}

void SqlDataset::releaseCursor()
{
    keep(this, std::move(cursor_));
    if (!earlier_ && endListener_ && tr_) {
        tr_->removeEndListener(endListener_);
        endListener_ = 0;
    }
}

void SqlDataset::releaseEarlier()
{
    earlier_.reset();
    if (!cursor_ && endListener_ && tr_) {
        tr_->removeEndListener(endListener_);
        endListener_ = 0;
    }
}

void SqlDataset::closeData()
{
    releaseCursor();
    releaseEarlier();
}

QVariant SqlDataset::packedValue(const char* packed, int fieldIndex) const
{
    return layout_.value(packed, fieldIndex);
}

QStringList SqlDataset::rowKeyFields() const
{
    if (fieldCount() == 0)
        return {};
    return {fieldAt(0).name()};
}

void SqlDataset::refresh() { reloadKeeping(rowKeyFields()); }
