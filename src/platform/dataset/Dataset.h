#pragma once
// The updatable dataset over a select statement. Changes go to the database
// in the dataset's transaction, through statements either
// - generated from the table it writes (setUpdateTable): INSERT of the table's
//   stored columns the dataset has, UPDATE of the changed columns and DELETE,
//   both WHERE key = the key the row had, every value a bound parameter. The
//   UPDATE also requires the row's record version to be the one read when the
//   edit began, so no workstation, and no other dataset holding the same row
//   (on this transaction or another), silently overwrites a change saved
//   since (KayitDegisti); or
// - given explicitly (insertSql ... refreshSql) with :NAME for a field's value
//   and :OLD_NAME for its value before the edit.
// The transaction is not committed here: the program's after-post and
// after-delete rules decide that.

#include "SqlDataset.h"

#include <QSet>

#include <functional>

class Dataset : public SqlDataset {
    Q_OBJECT
public:
    enum class GeneratorWhen { OnNewRecord, OnPost };

    using SqlDataset::SqlDataset;

    // table and key fields are program constants (plain identifiers).
    void setUpdateTable(const QString& table, const QStringList& keyFields);
    const QString& updateTable() const { return table_; }
    const QStringList& keyFields() const { return keys_; }

    QStringList& insertSql() { return insertSql_; }
    QStringList& modifySql() { return modifySql_; }
    QStringList& deleteSql() { return deleteSql_; }
    // Re-reads a saved row (values the database computed); :NAME as above.
    QStringList& refreshSql() { return refreshSql_; }

    // The key field takes the generator's next value when the row is created,
    // or when a new row is saved with the field still empty.
    void setGeneratorLink(const QString& field, const QString& generator, GeneratorWhen when);

    // How every generator link of the process draws its value (step 1);
    // GEN_ID by default. A program whose users may not touch generators
    // directly draws through a routine of its database instead.
    using KeyDrawer = std::function<qint64(fb::Transaction&, const QString& generator)>;
    static void setKeyDrawer(KeyDrawer drawer);
    void clearGeneratorLink() { genField_.clear(); }

protected:
    bool columnRequired(const fb::ColumnInfo& c) const override;
    QStringList rowKeyFields() const override;
    void writeInsert(int row) override;
    void writeUpdate(const QVariantList& old, int row) override;
    void editHook() override;
    void writeDelete(int row) override;
    void newRecordHook() override;
    void postHook() override;
    void openData() override;

private:
    void runModification(const QStringList& lines, int row, const QVariantList* old);
    void rereadRow(int row);
    const QSet<QString>& storedColumns();
    const std::vector<Field*>& tableFields();
    QString keyCondition(QVariantList& params, const QVariantList& from) const;
    // The table's columns of the row with old's key, as stored now, and the
    // record version; false when the row is gone.
    bool readStored(const QVariantList& old, std::vector<Field*>& fields, QVariantList& values, QVariant& version);
    bool sameStoredRow(const QVariantList& old, int row);
    void assignGenerated();

    QString table_;
    QStringList keys_;
    QSet<QString> storedColumns_;
    bool columnsRead_ = false;
    // Made once per layout of the fields (each open): the table's fields and
    // the statements that write and re-read a row of them.
    std::vector<Field*> tableFields_;
    bool tableFieldsMade_ = false;
    QString insertText_, storedText_;
    QStringList insertSql_, modifySql_, deleteSql_, refreshSql_;
    QVariant editVersion_;  // record version of the row when its edit began
    QString genField_, generator_;
    GeneratorWhen genWhen_ = GeneratorWhen::OnPost;
};
