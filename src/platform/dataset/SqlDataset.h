#pragma once
// What Query and Dataset share: a statement kept as lines (routines rewrite
// single lines), named parameters, and rows read through one forward cursor
// (Firebird 3 has no scrollable one): the first batch at open, the rest as they
// are needed. The cursor lives in the dataset's transaction: retaining commits
// keep it, and before a hard commit or rollback the dataset reads the rest.

#include "DatasetBase.h"

#include "platform/firebird/Firebird.h"

#include <QMap>

#include <algorithm>
#include <memory>

class SqlDataset : public DatasetBase {
    Q_OBJECT
public:
    explicit SqlDataset(QObject* parent = nullptr);
    explicit SqlDataset(fb::Transaction& tr, QObject* parent = nullptr);
    ~SqlDataset() override;

    // The transaction the statement runs in; it is started when needed.
    void setTransaction(fb::Transaction& tr);
    fb::Transaction* transaction() const { return tr_; }

    // Statement lines; a change takes effect at the next open or refresh.
    QStringList& sql() { return sql_; }
    const QStringList& sql() const { return sql_; }

    // ":NAME" parameters of the statement; a parameter never set is NULL.
    void setParam(const QString& name, const QVariant& value);
    QVariant param(const QString& name) const;
    void clearParams() { params_.clear(); }
    QStringList paramNames() const;  // of the current text, in order, without repeats

    // Reads the rows again and stays on the same row (found by its key fields,
    // else by position).
    void refresh() override;

    // Reading from either end: the rows come in the order of these columns
    // (unique together; the statement itself has no ORDER BY), and last()
    // reads the last rows through the reversed order instead of every row
    // before them; those are read backwards as they are needed. Empty, or a
    // statement with an "ORDER BY" line of its own: the statement as written,
    // read from the start only. Takes effect at the next open.
    void setKeysetOrder(const QStringList& columns) { keyset_ = columns; }
    const QStringList& keysetOrder() const { return keyset_; }
    // Rows read at open (from the next open on; at least one): a list sets
    // what its grid shows, the rest follow as the grid scrolls.
    void setFirstBatch(int rows) { firstBatch_ = std::max(1, rows); }
    int firstBatch() const { return firstBatch_; }

protected:
    using Lookup = std::function<QVariant(const QString& name)>;

    void openData() override;
    void closeData() override;
    bool moreRows() const override { return cursor_ != nullptr; }
    int fetchRows(int max) override;
    bool readLastRows(int max) override;
    bool earlierRows() const override { return earlier_ != nullptr; }
    int fetchEarlierRows(int max) override;
    QVariant packedValue(const char* packed, int fieldIndex) const override;
    // Whether a column starts as a required field (the updatable dataset's table).
    virtual bool columnRequired(const fb::ColumnInfo&) const { return false; }
    // Fields that identify a row across a refresh.
    virtual QStringList rowKeyFields() const;

    fb::Transaction& requireTransaction() const;
    // Prepares text with :NAME parameters and binds each from lookup. search:
    // the dataset's own statement, whose text parameters are typed search
    // values: a character the code page lacks is refused, a text longer than
    // what it is compared with is cut (it could not match beyond that).
    std::unique_ptr<fb::Statement> prepareBound(const QString& text, const Lookup& lookup, bool search = false) const;
    // Runs a non-select statement with the dataset's parameters; affected rows.
    int execStatement();

    static FieldType fieldTypeOf(const fb::ColumnInfo& c);

private:
    void releaseCursor();
    void releaseEarlier();
    // The statement with the reading order's line (reversed: from the end).
    QString statementText(bool reversed) const;
    bool keysetApplies() const;
    // Reads the rest before the transaction ends (a hard commit or rollback
    // would close the cursors), while either cursor is open.
    void watchTransactionEnd();
    int readPacked(fb::Statement& st, int max);

    fb::Transaction* tr_ = nullptr;
    std::unique_ptr<fb::Statement> cursor_;   // rows still to read
    std::unique_ptr<fb::Statement> earlier_;  // rows before the first read, nearest first
    QStringList keyset_;
    int endListener_ = 0;
    fb::PackedLayout layout_;
    std::string scratch_;
    QStringList sql_;
    QMap<QString, QVariant> params_;
    int firstBatch_ = 128;  // a window's first screen; the rest follow on demand
};
