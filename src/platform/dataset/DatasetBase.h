#pragma once
// What every dataset shares: buffered rows with a current row, the states
// Browse / Edit / Insert, navigation, Locate, the events the program's rules
// hang on, and fields by name. Subclasses say where rows come from (a select
// statement, nothing) and where changes go (the database, nowhere).
//
// Rows: a statement dataset reads its rows in batches (a grid asks for more as
// it scrolls, through canFetchMore / fetchMore); whatever needs the whole set
// reads the rest first: recordCount, last, append, a locate or move past the
// rows read, a save or deletion. Rows read from the database stay in compact
// form until a value is read; a row that is edited or has calculated fields is
// kept as values.
//
// Rules of the states, as the program's windows expect them:
// - moving to another row, or starting an insert, while a row is being edited
//   saves it first when it was changed, otherwise cancels it;
// - an exception thrown from a before-event (SessizIptal or any other) stops
//   the operation and leaves the dataset as it was;
// - a save refused by the database keeps the edit or insert state with every
//   typed value, and the error goes on to the caller.

#include "Exceptions.h"
#include "Field.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <map>
#include <memory>
#include <vector>

enum class LocateOption { CaseInsensitive = 1, PartialKey = 2 };
Q_DECLARE_FLAGS(LocateOptions, LocateOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(LocateOptions)

class DatasetBase : public QObject {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };
    using Event = std::function<void(DatasetBase&)>;

    explicit DatasetBase(QObject* parent = nullptr);
    ~DatasetBase() override;

    // Events. A before-event may throw to refuse. afterScroll follows every
    // change of the current row: opening with rows, moves, a new row, a
    // deletion, and the cancel of a new row.
    Event onNewRecord, beforeInsert, afterInsert, beforeEdit, afterEdit, beforePost, afterPost,
        beforeDelete, afterDelete, beforeCancel, afterCancel, beforeScroll, afterScroll, onCalcFields,
        afterOpen, beforeClose;

    // Opening and closing. close() while editing cancels the edit first (the
    // cancel events run, so locks taken for the edit are released).
    void open();
    void close();
    bool isOpen() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    bool isEditing() const { return state_ == State::Edit || state_ == State::Insert; }
    bool isModified() const { return modified_; }
    virtual bool canModify() const { return true; }

    // Rows. recordCount reads every row of the set first; fetchedCount is what
    // has been read so far (grids show that many).
    int recordCount() const;
    int fetchedCount() const { return int(rows_.size()); }
    bool canFetchMore() const { return isOpen() && moreRows(); }
    // Reads up to `rows` further rows (a grid scrolled to its end).
    void fetchMore(int rows = FetchBatch);
    void fetchAll();
    static constexpr int FetchBatch = 256;
    // Rows before the first one read. A statement dataset read from either end
    // (SqlDataset::setKeysetOrder) goes to its last row by reading the last
    // rows directly; the rows before them are read on demand (a grid scrolled
    // to its top, prior() on the first row read), placed before the others.
    // fetchAll, recordCount, locate and first() see every row as before.
    bool canFetchEarlier() const { return isOpen() && earlierRows(); }
    int fetchEarlier(int rows = FetchBatch);
    bool isEmpty() const;
    int recNo() const { return rows_.empty() ? -1 : cur_; }  // 0-based, -1 when empty
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    // A row identity that survives inserts and deletes of other rows (multi-row
    // selections in grids).
    quint64 bookmark() const;
    bool gotoBookmark(quint64 mark);

    // Moves to the first row whose fields equal the values; "A;B" with a
    // QVariantList for several fields. Text compares with Turkish case rules
    // when case-insensitive; a partial key matches a text start. The current
    // row stays when nothing matches.
    bool locate(const QString& fields, const QVariant& values, LocateOptions options = {});

    // Editing. edit() on an empty dataset starts a new row; post() and
    // cancel() outside an edit do nothing; remove() of a row being added
    // cancels it.
    void append();
    void insert();
    void edit();
    void post();
    void cancel();
    void remove();
    virtual void refresh();

    // Fields.
    int fieldCount() const { return int(fields_.size()); }
    Field& fieldAt(int index) const;
    Field& field(const QString& name) const;    // throws when there is none
    Field* findField(const QString& name) const;
    QStringList fieldNames() const;
    // Fields added in code on a closed dataset. On a statement dataset a data
    // field added this way keeps its settings across reopening and takes its
    // type from the column; on a memory table it defines the column.
    Field& addField(const QString& name, FieldType type = FieldType::Unknown, int size = 0);
    Field& addCalcField(const QString& name, FieldType type, int size = 0);

    // Any row's value, for grids.
    QVariant rowValue(int row, int fieldIndex) const;

    // Grids walk the rows without every bound view following each step.
    void disableControls() { ++controlsOff_; }
    void enableControls();
    bool controlsDisabled() const { return controlsOff_ > 0; }

    // Editors that keep typed text until they lose focus register a flush that
    // runs before the row is saved (it may throw to stop the save).
    int addEditorFlush(std::function<void()> flush);
    void removeEditorFlush(int id);

signals:
    void reset();                          // opened, closed, refreshed: read everything again
    void currentChanged(int row);          // another row became current
    void valueChanged(int row, int field); // one value of one row
    void rowChanged(int row);              // several values of one row
    void rowInserted(int row);
    void rowRemoved(int row);
    void rowsFetched(int first, int last);  // rows read from the database, appended
    void rowsPrepended(int count);          // rows read from the database, placed before row 0
    void stateChanged();

protected:
    struct Row {
        quint64 id = 0;
        const char* packed = nullptr;          // as read, in the source's compact form
        std::unique_ptr<QVariantList> values;  // every field, once the row was changed or computed
    };

    // Opening: build the fields (beginLayout / layoutField / endLayout) and load
    // rows with loadRow or loadPackedRow, data values in field order. A source
    // that keeps rows to read later says so through moreRows and reads them in
    // fetchRows.
    virtual void openData() = 0;
    virtual void closeData() {}
    virtual bool moreRows() const { return false; }
    virtual int fetchRows(int max) { return 0; }
    // A source that reads its last rows directly: replaces every row with the
    // last `max` ones (clearRows, then loaded nearest to the end first) and
    // keeps the rest to read backwards; false (nothing touched) when it cannot.
    virtual bool readLastRows(int max) { return false; }
    virtual bool earlierRows() const { return false; }
    // Loads up to max rows before the first loaded one, nearest first.
    virtual int fetchEarlierRows(int max) { return 0; }
    // The value of a data field in a packed row (the source's format).
    virtual QVariant packedValue(const char* packed, int fieldIndex) const { return {}; }
    // Writing a posted or deleted row; throwing refuses and keeps the state.
    // old: every field's value before the edit.
    virtual void writeInsert(int row) {}
    virtual void writeUpdate(const QVariantList& old, int row) {}
    virtual void writeDelete(int row) {}
    // Hooks of the updatable dataset (generator keys; the row as stored when
    // an edit begins).
    virtual void newRecordHook() {}
    virtual void postHook() {}
    virtual void editHook() {}
    // The values the row being edited had before the edit (a refused save
    // learns the row's new stored state into them).
    QVariantList& editOldValues() { return saved_; }

    void beginLayout();
    Field& layoutField(const QString& name, FieldType type, int size, const QString& originTable,
                       const QString& originColumn, bool required);
    void endLayout();
    void loadRow(QVariantList dataValues);
    // Keeps a copy of a packed row (size bytes) in the dataset's own store.
    void loadPackedRow(const char* data, size_t size);
    void clearRows();
    // Reads rows until at least n are there (or none are left); false when
    // fewer than n exist.
    bool ensureFetched(int n) const;

    // Every field's value of a row, as stored now.
    QVariantList rowValues(int row) const;
    // Stores a value without conversion or events (a row re-read after saving);
    // the caller announces it with notifyRow.
    void storeValue(int row, int fieldIndex, const QVariant& v);
    void notifyRow(int row);
    void setInternal(Field& f, const QVariant& v);  // bypasses read-only (generated keys)
    void calcRow(int row);
    void checkBrowseMode();
    // Reads the rows again through openData and stays on the row whose key
    // fields hold the current row's values (else on the same position). A
    // failing read leaves the dataset closed.
    void reloadKeeping(const QStringList& keyFields);
    void emitReset();
    void emitCurrent();
    bool quiet() const { return controlsOff_ > 0; }

private:
    friend class Field;
    QVariant cell(const Row& r, int fieldIndex) const;
    QVariantList& materialize(Row& r) const;
    int fetchInternal(int max);
    void fetchAllEarlier();
    void readFromStart();
    QVariant valueOf(const Field& f) const;
    void setValueOf(Field& f, const QVariant& v, bool internal);
    QVariant oldValueOf(const Field& f) const;
    void requireOpen() const;
    void requireEditable() const;
    void beginInsert(bool atEnd);
    void checkRequired();
    void flushEditors();
    void setState(State s);
    void moveInternal(int row, bool bof, bool eof);
    void finishRemoval(int pos);
    bool rowMatches(const Row& r, const std::vector<Field*>& fs, const QVariantList& vals, LocateOptions o) const;

    State state_ = State::Inactive;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<Field*> layoutOrder_;
    std::vector<Row> rows_;
    QVariantList saved_;        // the row as it was before Edit
    // Store of packed rows: blocks that live until the rows are cleared.
    std::vector<std::unique_ptr<char[]>> blocks_;
    size_t blockUsed_ = 0, blockSize_ = 0;
    int cur_ = 0;
    bool bof_ = true, eof_ = true;
    bool modified_ = false;
    int calcTarget_ = -1;       // row whose calculated fields are being computed
    quint64 nextId_ = 1;
    int controlsOff_ = 0;
    std::map<int, std::function<void()>> flushes_;
    int nextFlush_ = 1;
    bool flushing_ = false;
};
