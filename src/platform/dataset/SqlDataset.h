#pragma once
// What Query and Dataset share: a statement kept as lines (routines rewrite
// single lines), named parameters, and all rows read at open into the buffer
// (Firebird 3 has no scrollable cursor).

#include "DatasetBase.h"

#include "platform/firebird/Firebird.h"

#include <QMap>

#include <memory>

class SqlDataset : public DatasetBase {
    Q_OBJECT
public:
    explicit SqlDataset(QObject* parent = nullptr);
    explicit SqlDataset(fb::Transaction& tr, QObject* parent = nullptr);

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

protected:
    using Lookup = std::function<QVariant(const QString& name)>;

    void openData() override;
    // Whether a column starts as a required field (the updatable dataset's table).
    virtual bool columnRequired(const fb::ColumnInfo&) const { return false; }
    // Fields that identify a row across a refresh.
    virtual QStringList rowKeyFields() const;

    fb::Transaction& requireTransaction() const;
    // Prepares text with :NAME parameters and binds each from lookup.
    std::unique_ptr<fb::Statement> prepareBound(const QString& text, const Lookup& lookup) const;
    // Runs a non-select statement with the dataset's parameters; affected rows.
    int execStatement();

    static FieldType fieldTypeOf(const fb::ColumnInfo& c);

private:
    fb::Transaction* tr_ = nullptr;
    QStringList sql_;
    QMap<QString, QVariant> params_;
};
