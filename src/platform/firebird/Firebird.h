#pragma once
// Thin wrapper over the Firebird 3 OO API: a database, a transaction, a
// statement (with its cursor), a blob, a service. Text crosses the wire in the
// attachment's character set (WIN1254) and is converted with Cp1254 here, so
// callers only see QString.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <stdexcept>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
class IResultSet;
class IMessageMetadata;
}

namespace fb {

// gdscodes the program classifies errors by.
namespace gds {
constexpr std::intptr_t io_error = 335544344;
constexpr std::intptr_t no_priv = 335544352;
constexpr std::intptr_t network_error = 335544721;
constexpr std::intptr_t login = 335544472;
constexpr std::intptr_t deadlock = 335544336;
constexpr std::intptr_t unique_key_violation = 335544665;
constexpr std::intptr_t no_dup = 335544349;
constexpr std::intptr_t lost_db_connection = 335544741;
constexpr std::intptr_t wrong_ods = 335544379;
constexpr std::intptr_t lock_conflict = 335544345;
constexpr std::intptr_t update_conflict = 335544451;
constexpr std::intptr_t dsql_error = 335544569;
constexpr std::intptr_t string_truncation = 335544914;
constexpr std::intptr_t arith_except = 335544321;
}  // namespace gds

class FbError : public std::runtime_error {
public:
    FbError(const QString& text, std::vector<std::intptr_t> gdscodes, int sqlCode = 0);

    // The server's message, all lines joined with "\n".
    const QString& text() const { return text_; }
    // Every isc_arg_gds code of the status vector, in order.
    const std::vector<std::intptr_t>& gdscodes() const { return codes_; }
    // The first gdscode, 0 for errors raised by the wrapper itself.
    std::intptr_t gdscode() const { return codes_.empty() ? 0 : codes_.front(); }
    bool has(std::intptr_t code) const;
    int sqlCode() const { return sqlCode_; }

private:
    QString text_;
    std::vector<std::intptr_t> codes_;
    int sqlCode_;
};

// "Firebird 3.0"-style version text of the loaded client library,
// e.g. "LI-V3.0.11.33637 Firebird 3.0".
QString clientVersion();

// Ends the process without unloading the database engine. The embedded engine
// finishes a failed service action (a backup of a damaged file) in a thread of
// its own that outlives the action; unloading the engine at exit under that
// thread crashes the process. Call it from main() once every object is gone.
[[noreturn]] void exitProcess(int code);

struct ConnectParams {
    QString database;           // connection string as the program builds it
    QString user;
    QString password;
    QString charset = QStringLiteral("WIN1254");
    QString role;
    // Per-attachment configuration text, e.g. "Providers=Engine12"; empty = client default.
    QString config;
    int dialect = 3;
    // Sets the database's forced writes as the attachment opens it: 0 off,
    // 1 on, -1 leaves them as they are. Bulk loads switch them off and on again.
    int forcedWrites = -1;
    // Page buffers of this attachment's cache; 0 = the database's default.
    int pageBuffers = 0;
};

class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void attach(const ConnectParams& params);
    void detach();                 // no-op when not attached
    bool isAttached() const;
    const ConnectParams& params() const { return params_; }

    // Creates a new database file (dialect 3, default character set from params.charset)
    // and leaves this object attached to it. Fails if the file exists.
    void create(const ConnectParams& params, int pageSize = 8192);
    void drop();                   // drops the attached database

    int odsMajor();
    int odsMinor();

    Firebird::IAttachment* handle() const { return att_; }
    // Changes with every attach and create: what was prepared in an earlier
    // attachment is of no use in this one.
    quint64 attachmentNumber() const { return attachmentNumber_; }

private:
    Firebird::IAttachment* att_ = nullptr;
    ConnectParams params_;
    quint64 attachmentNumber_ = 0;
};

class Statement;

// Transaction parameters. Every transaction of the program is read_committed,
// rec_version, nowait: that is the default.
struct TransactionParams {
    enum class Isolation { ReadCommitted, Concurrency, Consistency };
    Isolation isolation = Isolation::ReadCommitted;
    bool recVersion = true;
    bool wait = false;
    bool readOnly = false;
    int lockTimeout = 0;  // seconds, only with wait; 0 = none

    // From the names the program uses: "read_committed", "rec_version",
    // "no_rec_version", "nowait", "wait", "read", "write", "concurrency",
    // "consistency", "lock_timeout=N". Unknown names throw FbError.
    static TransactionParams fromNames(const QStringList& names);
};

class Transaction {
public:
    explicit Transaction(Database& db, TransactionParams params = {});
    ~Transaction();  // rolls back when still active
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void start();
    bool isActive() const { return tra_ != nullptr; }
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();

    Database& database() const { return db_; }
    const TransactionParams& params() const { return params_; }
    Firebird::ITransaction* handle() const { return tra_; }

    // Told before a hard commit or rollback ends the transaction: the cursors
    // opened in it die with it (retaining commits and rollbacks keep them), so
    // a reader that has not read all its rows reads them now. destroyed: the
    // transaction object itself goes away; nothing can be read any more.
    // Listeners must not throw.
    using EndListener = std::function<void(bool destroyed)>;
    int addEndListener(EndListener listener);
    void removeEndListener(int id);

    // A statement of this transaction prepared once and kept for the next
    // call with the same text, for statements that routines run again and
    // again (generated inserts and updates, key draws, postings): preparing
    // costs more than executing. Kept until the transaction ends with a hard
    // commit or rollback (schema changes are committed that way), at most
    // kKeptStatements of them. One that a caller still holds (its cursor being
    // read) is not handed out twice: a second caller gets a new one.
    std::shared_ptr<Statement> prepared(const QString& sql);
    static constexpr int kKeptStatements = 64;

private:
    void ending(bool destroyed);

    Database& db_;
    TransactionParams params_;
    Firebird::ITransaction* tra_ = nullptr;
    std::map<int, EndListener> endListeners_;
    int nextListener_ = 1;
    std::map<QString, std::shared_ptr<Statement>> kept_;
    quint64 keptAttachment_ = 0;
};

// The id of a blob (ISC_QUAD). A blob written with BlobWriter and not yet in a
// row is given to a statement's blob parameter as QVariant::fromValue(id): the
// row then takes that blob as it is, in the transaction that wrote it.
struct BlobId {
    quint32 high = 0;
    quint32 low = 0;
    bool operator==(const BlobId& o) const { return high == o.high && low == o.low; }
};

// Column types as the server describes them (SQL_* constants folded).
enum class ColumnType { Text, Smallint, Integer, Bigint, Float, Double, Date, Time, Timestamp, Blob, Boolean, Other };

struct ColumnInfo {
    QString name;       // field name (empty for expressions)
    QString alias;      // alias, what callers address the column by
    QString relation;   // table of the column, empty for expressions
    ColumnType type = ColumnType::Other;
    int scale = 0;      // for exact numerics
    int charLength = 0; // characters, for text columns
    int blobSubType = 0;
    bool nullable = true;
};

// How a fetched row is kept compactly (Statement::packRow): a null bitmap, the
// fixed-size values (numbers, dates, flags) at fixed places in the engine's own
// form, then each non-null text as its length and its bytes in the column's
// character set, and each blob read in full. Values become QVariant only when
// they are read.
class PackedLayout {
public:
    int columnCount() const { return int(cols_.size()); }
    bool isNull(const char* row, int index) const;
    QVariant value(const char* row, int index) const;

private:
    friend class Statement;
    struct Col {
        unsigned type = 0;     // SQL_* without the nullable bit
        int scale = 0;
        unsigned charset = 0;
        int blobSubType = 0;
        int fixed = -1;        // offset in the fixed part; -1 for texts and blobs
    };
    std::vector<Col> cols_;
    unsigned nullBytes_ = 0;
    unsigned fixedBytes_ = 0;
};

// A prepared statement with its parameters and, for selects, its cursor.
// Values: null = an invalid or null QVariant; text = QString; DOUBLE/FLOAT =
// double; integers = int/qint64; DATE = QDate; TIME = QTime; TIMESTAMP =
// QDateTime; text blobs = QString; other blobs = QByteArray.
class Statement {
public:
    Statement(Transaction& tr, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Transaction& transaction() const { return tr_; }
    const QString& sql() const { return sql_; }

    int paramCount() const;
    // Characters a text parameter holds as the server describes it (the
    // column it is compared with); 0 for other parameters.
    int paramTextLength(int index) const;
    void setParam(int index, const QVariant& value);   // 0-based
    void setParams(const QVariantList& values);
    void clearParams();

    // Runs the statement. A select opens its cursor (then call fetch);
    // a statement returning one row (EXECUTE PROCEDURE, RETURNING) fills it.
    void execute();
    bool fetch();          // next row of the cursor; false at the end
    void close();          // closes the cursor, keeps the prepared statement
    bool isSelect() const;
    int affectedRows() const;
    // The access plan the server chose ("PLAN (CARIHR INDEX (...))").
    QString plan() const;

    int columnCount() const;
    const ColumnInfo& column(int index) const;
    int columnIndex(const QString& aliasOrName) const;  // -1 when absent, case-insensitive
    bool isNull(int index) const;
    QVariant value(int index) const;
    QVariant value(const QString& aliasOrName) const;

    // The id of a blob column of the current row, its contents left unread
    // (BlobReader reads them in this transaction); throws for a null value or
    // a column that is not a blob.
    BlobId blobId(int index) const;

    // The current row in compact form, appended to out; read it back through
    // packedLayout(). Blobs are read now: their ids die with the transaction.
    void packRow(std::string& out) const;
    const PackedLayout& packedLayout() const;

private:
    struct Impl;
    Transaction& tr_;
    QString sql_;
    std::unique_ptr<Impl> d_;
};

// One-shot helpers.
void execSql(Transaction& tr, const QString& sql, const QVariantList& params = {});
// The same through the transaction's kept statements (Transaction::prepared).
void execPrepared(Transaction& tr, const QString& sql, const QVariantList& params = {});
QVariant scalarPrepared(Transaction& tr, const QString& sql, const QVariantList& params = {});
// First column of the first row; an invalid QVariant when there is no row.
QVariant scalar(Transaction& tr, const QString& sql, const QVariantList& params = {});
// GEN_ID(name, step). The name is checked to be a plain identifier.
qint64 generatorValue(Transaction& tr, const QString& generator, qint64 step = 1);

// Blob access by id, for callers that stream large stored files.
class Blob {
public:
    static QByteArray read(Transaction& tr, const void* blobId /* ISC_QUAD */);
    static void write(Transaction& tr, void* blobIdOut /* ISC_QUAD */, const QByteArray& data);
};

// A new blob written piece by piece, so that a large one is never held in
// memory and the caller can do other work between the pieces. Use it in the
// thread that owns the attachment. Destroyed before close(), the blob is
// cancelled.
class BlobWriter {
public:
    explicit BlobWriter(Transaction& tr);
    ~BlobWriter();
    BlobWriter(const BlobWriter&) = delete;
    BlobWriter& operator=(const BlobWriter&) = delete;

    void write(const char* data, qint64 size);  // in segments of at most 65,535 bytes
    BlobId close();
    void cancel();  // nothing when already closed or cancelled

private:
    void* blob_ = nullptr;  // Firebird::IBlob
    BlobId id_;
};

// A stored blob read piece by piece (segments as stored, at most the buffer).
class BlobReader {
public:
    BlobReader(Transaction& tr, BlobId id);
    ~BlobReader();
    BlobReader(const BlobReader&) = delete;
    BlobReader& operator=(const BlobReader&) = delete;

    qint64 length();                         // bytes in all
    qint64 read(char* buffer, qint64 size);  // bytes read; 0 at the end

private:
    void* blob_ = nullptr;  // Firebird::IBlob
    bool end_ = false;
};

struct UserInfo {
    QString userName;
    QString password;     // only for add/modify; empty = unchanged on modify
    QString firstName;
    QString middleName;
    QString lastName;
    bool admin = false;
};

// The services manager of a server ("host/port" or "" for the local engine).
class Service {
public:
    Service();
    ~Service();
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    // host: "" for the local services manager (embedded engine when no server
    // listens), "127.0.0.1/3057" for a remote server.
    void attach(const QString& host, const QString& user, const QString& password,
                const QString& config = {});
    void detach();
    bool isAttached() const { return svc_ != nullptr; }

    QString serverVersion();
    QString serverRootDirectory();   // the server's base (installation) folder

    void addUser(const UserInfo& user);
    void modifyUser(const UserInfo& user);
    void deleteUser(const QString& userName);
    QList<UserInfo> listUsers();
    void changePassword(const QString& userName, const QString& newPassword);

    using LineCallback = std::function<void(const QString& line)>;
    // Verbose backup of one database into one file; each output line is passed
    // to onLine as the server sends it.
    void backup(const QString& database, const QString& backupFile, const LineCallback& onLine = {});
    // Restore of one backup file into a new database (replace = overwrite an existing one).
    void restore(const QString& backupFile, const QString& database, bool replace,
                 const LineCallback& onLine = {}, int pageSize = 0);

private:
    void runAction(const QByteArray& spb, const LineCallback& onLine);
    void waitUntilIdle(bool afterError);
    bool running();
    void* svc_ = nullptr;  // Firebird::IService*
    QString host_;
};

}  // namespace fb

Q_DECLARE_METATYPE(fb::BlobId)
