// Statements, cursors, values and blobs.
#include "FbInternal.h"

#include "platform/text/Cp1254.h"

#include <QDateTime>
#include <QRegularExpression>

#include <ibase.h>

#include <cmath>
#include <cstring>

namespace fb {

using namespace Firebird;
using detail::Status;

namespace {

// Maps an engine type code to the wrapper's column kind. The low bit of a type code only marks
// that the value may be NULL, so it is masked off first and each type needs one case. Types not
// listed come back as Other.
ColumnType columnType(unsigned sqlType)
{
    switch (sqlType & ~1u) {
    case SQL_TEXT:
    case SQL_VARYING:
        return ColumnType::Text;
    case SQL_SHORT:
        return ColumnType::Smallint;
    case SQL_LONG:
        return ColumnType::Integer;
    case SQL_INT64:
        return ColumnType::Bigint;
    case SQL_FLOAT:
        return ColumnType::Float;
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return ColumnType::Double;
    case SQL_TYPE_DATE:
        return ColumnType::Date;
    case SQL_TYPE_TIME:
        return ColumnType::Time;
    case SQL_TIMESTAMP:
        return ColumnType::Timestamp;
    case SQL_BLOB:
        return ColumnType::Blob;
    case SQL_BOOLEAN:
        return ColumnType::Boolean;
    default:
        return ColumnType::Other;
    }
}

// Gives the largest number of bytes one character takes in the given character set id. The
// constructor divides the server's byte lengths by it to get character widths. Every set not
// listed counts as one byte per character.
int bytesPerChar(unsigned charset)
{
    switch (charset) {
    case 3:  // UNICODE_FSS
        return 3;
    case 4:  // UTF8
        return 4;
    default:
        return 1;
    }
}

// Texts in this set are raw bytes. They stay QByteArray and never lose trailing blanks.
bool isBinaryCharset(unsigned charset) { return charset == 1; }  // OCTETS

ISC_DATE encodeDate(const QDate& d) { return detail::util()->encodeDate(d.year(), d.month(), d.day()); }

// The engine counts time fractions in ten-thousandths of a second, so milliseconds are multiplied
// by 10: 12:00:00.250 goes in with fraction 2500.
ISC_TIME encodeTime(const QTime& t)
{
    return detail::util()->encodeTime(t.hour(), t.minute(), t.second(), t.msec() * 10);
}

QDate decodeDate(ISC_DATE v)
{
    unsigned y = 0, m = 0, d = 0;
    detail::util()->decodeDate(v, &y, &m, &d);
    return QDate(int(y), int(m), int(d));
}

// The reverse of encodeTime: fraction 2505 becomes 250 ms, so the last digit is dropped.
QTime decodeTime(ISC_TIME v)
{
    unsigned h = 0, m = 0, s = 0, frac = 0;
    detail::util()->decodeTime(v, &h, &m, &s, &frac);
    return QTime(int(h), int(m), int(s), int(frac / 10));
}

// Gives the power of ten used for scales: pow10(2) is 100, and any n of zero or less gives 1.
qint64 pow10(int n)
{
    qint64 r = 1;
    while (n-- > 0)
        r *= 10;
    return r;
}

// Turns stored text bytes into a value. The binary set stays as bytes, sets 3 and 4 are decoded as
// UTF-8 and every other set goes through Cp1254. textBytes does the same in the other direction.
QVariant textValue(const char* p, int len, unsigned cs)
{
    if (isBinaryCharset(cs))
        return QByteArray(p, len);
    return (cs == 4 || cs == 3) ? QString::fromUtf8(p, len) : Cp1254::toUnicode(p, len);
}

// Gives the byte width of a value stored whole inside the message. It decides which columns get a
// slot in the packed row's fixed area and which output types fixedValue can decode.
int fixedSize(unsigned type)
{
    switch (type) {
    case SQL_SHORT:
        return 2;
    case SQL_LONG:
    case SQL_FLOAT:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME:
        return 4;
    case SQL_INT64:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
    case SQL_TIMESTAMP:
        return 8;
    case SQL_BOOLEAN:
        return 1;
    default:
        return -1;  // texts and blobs: variable
    }
}

// Copies the bytes into a T instead of dereferencing a cast pointer, so a value at any offset can
// be read.
template <typename T>
T load(const unsigned char* p)
{
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// A number, date, time or flag in the engine's form (p need not be aligned).
QVariant fixedValue(unsigned type, int scale, const unsigned char* p)
{
    // A negative scale turns the stored integer into a double: 12345 with scale -2 reads as 12345
    // / 100 = 123.45. A scale of zero or more keeps the integer.
    auto scaled = [scale](qint64 v) -> QVariant {
        if (scale >= 0)
            return QVariant(v);
        return QVariant(double(v) / double(pow10(-scale)));
    };
    switch (type) {
    case SQL_SHORT: {
        const qint64 v = load<ISC_SHORT>(p);
        // Without a scale, 16- and 32-bit integers come back as int and only BIGINT stays qint64.
        return scale < 0 ? scaled(v) : QVariant(int(v));
    }
    case SQL_LONG: {
        const qint64 v = load<ISC_LONG>(p);
        return scale < 0 ? scaled(v) : QVariant(int(v));
    }
    case SQL_INT64:
        return scaled(load<ISC_INT64>(p));
    case SQL_FLOAT:
        return QVariant(double(load<float>(p)));
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QVariant(load<double>(p));
    case SQL_TYPE_DATE:
        return QVariant(decodeDate(load<ISC_DATE>(p)));
    case SQL_TYPE_TIME:
        return QVariant(decodeTime(load<ISC_TIME>(p)));
    case SQL_TIMESTAMP: {
        const auto ts = load<ISC_TIMESTAMP>(p);
        // The date and time are combined with no time zone given, so QDateTime treats them as
        // local time.
        return QVariant(QDateTime(decodeDate(ts.timestamp_date), decodeTime(ts.timestamp_time)));
    }
    case SQL_BOOLEAN:
        // Any stored value other than FB_FALSE reads as true.
        return QVariant(load<FB_BOOLEAN>(p) != FB_FALSE);
    default:
        return {};
    }
}

}  // namespace

// The input message of a statement with every text parameter as a nullable
// VARCHAR of the width the server described, and where each value goes.
struct InputLayout {
    // Holds one reference to the rebuilt metadata and releases it on destruction. charsets and
    // lengths come from the server's own description and decide whether a text fits. types, scales
    // and offsets come from the rebuilt message.
    IMessageMetadata* meta = nullptr;
    unsigned length = 0;
    std::vector<unsigned> types, charsets, lengths, offsets, nullOffsets;
    std::vector<int> scales;
    ~InputLayout()
    {
        if (meta)
            meta->release();
    }
};

// Holds the state of one prepared statement. Columns and their positions are described once, at
// prepare. Each fetched row lands in outBuf. rs is set only from executing a select until close.
struct Statement::Impl {
    IStatement* stmt = nullptr;
    IResultSet* rs = nullptr;
    IMessageMetadata* outMeta = nullptr;
    // Sized to the output message length. Column i's value starts at outOffsets[i], and its null
    // flag is a short at outNullOffsets[i].
    std::vector<unsigned char> outBuf;
    std::vector<ColumnInfo> columns;
    std::vector<unsigned> outOffsets, outNullOffsets, outTypes, outLengths, outCharsets;
    std::vector<int> outScales;
    PackedLayout packed;
    QVariantList params;
    // Holds the character width of each text parameter and 0 for every other parameter.
    std::vector<int> paramTextLengths;
    unsigned paramCount = 0;
    unsigned type = 0;
    // True only while outBuf holds a row that fetch has handed out. isNull and value read NULL
    // otherwise.
    bool hasRow = false;
    // Set when a non-select with output columns has filled outBuf during execute. The next fetch
    // then reports that row without asking the server.
    bool singletonFilled = false;
    // The input message as the server describes it, made once: a statement
    // executed again and again (bulk inserts) binds into it directly.
    std::unique_ptr<InputLayout> inLayout;

    // Closes the cursor, releases the output metadata and frees the statement, in that order. On
    // success close and free release the interface themselves. On an error the interface is
    // released explicitly instead, and the error is not raised.
    ~Impl()
    {
        if (rs) {
            Status st;
            rs->close(&st.w);
            if (st.w.getState() & IStatus::STATE_ERRORS)
                rs->release();
        }
        if (outMeta)
            outMeta->release();
        if (stmt) {
            Status st;
            stmt->free(&st.w);
            if (st.w.getState() & IStatus::STATE_ERRORS)
                stmt->release();
        }
    }
};

// Prepares the SQL, sent as Cp1254 bytes, in the database's dialect, with metadata fetched by the
// prepare. Then it records parameter widths and describes every output column. The input layout
// used for binding is not built here but on the first execute.
Statement::Statement(Transaction& tr, const QString& sql) : tr_(tr), sql_(sql), d_(std::make_unique<Impl>())
{
    tr_.start();
    Status st;
    const QByteArray text = Cp1254::fromUnicode(sql);
    d_->stmt = tr_.database().handle()->prepare(&st.w, tr_.handle(), unsigned(text.size()), text.constData(),
                                                unsigned(tr_.database().params().dialect),
                                                IStatement::PREPARE_PREFETCH_METADATA);
    st.check();
    d_->type = d_->stmt->getType(&st.w);
    st.check();

    IMessageMetadata* in = d_->stmt->getInputMetadata(&st.w);
    st.check();
    d_->paramCount = in->getCount(&st.w);
    for (unsigned i = 0; i < d_->paramCount; ++i) {
        const unsigned t = in->getType(&st.w, i) & ~1u;
        // Gives the width in characters: a UTF8 VARCHAR described as 40 bytes gives 40 / 4 = 10.
        d_->paramTextLengths.push_back(t == SQL_TEXT || t == SQL_VARYING
                                           ? int(in->getLength(&st.w, i)) / bytesPerChar(in->getCharSet(&st.w, i))
                                           : 0);
    }
    in->release();
    // Starts with one invalid QVariant per parameter, and each one binds as NULL until it is set.
    d_->params = QVariantList();
    for (unsigned i = 0; i < d_->paramCount; ++i)
        d_->params.append(QVariant());

    d_->outMeta = d_->stmt->getOutputMetadata(&st.w);
    st.check();
    const unsigned n = d_->outMeta->getCount(&st.w);
    d_->outBuf.assign(d_->outMeta->getMessageLength(&st.w), 0);
    for (unsigned i = 0; i < n; ++i) {
        ColumnInfo c;
        // Names and aliases come back padded, so they are trimmed. An empty alias falls back to
        // the name, so columnIndex can always match on alias.
        c.name = QString::fromUtf8(d_->outMeta->getField(&st.w, i)).trimmed();
        c.alias = QString::fromUtf8(d_->outMeta->getAlias(&st.w, i)).trimmed();
        if (c.alias.isEmpty())
            c.alias = c.name;
        c.relation = QString::fromUtf8(d_->outMeta->getRelation(&st.w, i)).trimmed();
        const unsigned t = d_->outMeta->getType(&st.w, i);
        c.type = columnType(t);
        c.scale = d_->outMeta->getScale(&st.w, i);
        c.nullable = d_->outMeta->isNullable(&st.w, i);
        const unsigned cs = d_->outMeta->getCharSet(&st.w, i);
        const unsigned len = d_->outMeta->getLength(&st.w, i);
        if (c.type == ColumnType::Text)
            c.charLength = int(len) / bytesPerChar(cs);
        if (c.type == ColumnType::Blob)
            c.blobSubType = d_->outMeta->getSubType(&st.w, i);
        // These vectors run parallel to columns, indexed by column position.
        d_->outOffsets.push_back(d_->outMeta->getOffset(&st.w, i));
        d_->outNullOffsets.push_back(d_->outMeta->getNullOffset(&st.w, i));
        d_->outTypes.push_back(t & ~1u);
        d_->outLengths.push_back(len);
        d_->outCharsets.push_back(cs);
        d_->outScales.push_back(c.scale);
        d_->columns.push_back(c);
        PackedLayout::Col pc;
        pc.type = t & ~1u;
        pc.scale = c.scale;
        pc.charset = cs;
        pc.blobSubType = c.blobSubType;
        // Fixed-width columns get consecutive slots in the packed fixed area: INTEGER, BIGINT,
        // SMALLINT get offsets 0, 4 and 12, and fixedBytes_ ends at 14. Texts and blobs get no
        // slot and go to the variable part.
        if (const int size = fixedSize(pc.type); size > 0) {
            pc.fixed = int(d_->packed.fixedBytes_);
            d_->packed.fixedBytes_ += unsigned(size);
        }
        d_->packed.cols_.push_back(pc);
    }
    // Gives one null bit per column, rounded up to whole bytes: 9 columns need 2 bytes.
    d_->packed.nullBytes_ = (n + 7) / 8;
    st.check();
}

Statement::~Statement() = default;

int Statement::paramCount() const { return int(d_->paramCount); }

int Statement::paramTextLength(int index) const
{
    // An index out of range gives 0 instead of an error.
    return index >= 0 && index < int(d_->paramCount) ? d_->paramTextLengths[size_t(index)] : 0;
}

void Statement::setParam(int index, const QVariant& value)
{
    if (index < 0 || index >= int(d_->paramCount))
        detail::raise(QStringLiteral("Parametre sırası geçersiz: %1").arg(index));
    // Only stores the value. The conversion to the parameter's type, and any error from it,
    // happens at execute.
    d_->params[index] = value;
}

void Statement::setParams(const QVariantList& values)
{
    // Replaces every parameter at once, so the list must have exactly paramCount entries.
    if (values.size() != int(d_->paramCount))
        detail::raise(QStringLiteral("Parametre sayısı uyuşmuyor: %1 yerine %2").arg(d_->paramCount).arg(values.size()));
    d_->params = values;
}

void Statement::clearParams()
{
    // Sets every parameter to NULL but keeps their number, so the statement can run again.
    for (auto& p : d_->params)
        p = QVariant();
}

bool Statement::isSelect() const
{
    // Only these two types open a cursor in execute. Every other statement runs once.
    return d_->type == isc_info_sql_stmt_select || d_->type == isc_info_sql_stmt_select_for_upd;
}

namespace {

// Both an invalid QVariant and a null one bind as SQL NULL.
bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

// Fills the input message: the server's parameter description with text
// parameters widened to what the value needs, so an over-long value reaches the
// server and is refused there with its own truncation error.
struct InputMessage {
    // meta holds one reference, either to the shared InputLayout metadata after addRef or to a
    // widened copy made for this call. buf is sized to that metadata's message length.
    IMessageMetadata* meta = nullptr;
    std::vector<unsigned char> buf;
    ~InputMessage()
    {
        if (meta)
            meta->release();
    }
};

// Rebuilds the server's input description so that each parameter can take NULL and each text
// becomes a VARYING. The server's charsets and byte lengths are kept for the fit test. Offsets and
// null offsets are read from the rebuilt message.
std::unique_ptr<InputLayout> describeInput(IStatement* stmt)
{
    Status st;
    IMessageMetadata* described = stmt->getInputMetadata(&st.w);
    st.check();
    const unsigned n = described->getCount(&st.w);
    IMetadataBuilder* builder = described->getBuilder(&st.w);
    st.check();
    auto l = std::make_unique<InputLayout>();
    for (unsigned i = 0; i < n; ++i) {
        const unsigned t = described->getType(&st.w, i) & ~1u;
        l->charsets.push_back(described->getCharSet(&st.w, i));
        l->lengths.push_back(described->getLength(&st.w, i));
        // CHAR parameters become VARYING too, so each value carries its own length instead of
        // being padded to the width.
        if (t == SQL_TEXT || t == SQL_VARYING)
            builder->setType(&st.w, i, SQL_VARYING + 1);
        else
            builder->setType(&st.w, i, t | 1u);  // always nullable
    }
    st.check();
    l->meta = builder->getMetadata(&st.w);
    builder->release();
    described->release();
    st.check();
    l->length = l->meta->getMessageLength(&st.w);
    for (unsigned i = 0; i < n; ++i) {
        l->types.push_back(l->meta->getType(&st.w, i) & ~1u);
        l->scales.push_back(l->meta->getScale(&st.w, i));
        l->offsets.push_back(l->meta->getOffset(&st.w, i));
        l->nullOffsets.push_back(l->meta->getNullOffset(&st.w, i));
    }
    st.check();
    return l;
}

// A QByteArray is passed through as it stands. Strings are encoded as UTF-8 for sets 3 and 4 and
// as Cp1254 otherwise, matching textValue.
QByteArray textBytes(const QVariant& v, unsigned charset)
{
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    if (charset == 4 || charset == 3)
        return v.toString().toUtf8();
    return Cp1254::fromUnicode(v.toString());
}

// Fills the input message. Texts that fit the described widths go into the
// statement's own layout; a longer one gets a layout widened to what the value
// needs, so it reaches the server and is refused there with its own truncation
// error.
void buildInput(IStatement* stmt, Transaction& tr, const QVariantList& params, InputMessage& msg,
                std::unique_ptr<InputLayout>& layout)
{
    // Describes the layout on the first execute and keeps it in Impl::inLayout for every later
    // run.
    if (!layout)
        layout = describeInput(stmt);
    const InputLayout& l = *layout;
    const unsigned n = unsigned(l.types.size());
    std::vector<QByteArray> texts(n);
    bool wider = false;
    // Encodes each non-null text once. wider becomes true if any of them has more bytes than
    // described: 12 bytes for a one-byte-set VARCHAR(10).
    for (unsigned i = 0; i < n; ++i) {
        const QVariant& v = params[int(i)];
        if (l.types[i] == SQL_VARYING && !isNullValue(v)) {
            texts[i] = textBytes(v, l.charsets[i]);
            wider = wider || unsigned(texts[i].size()) > l.lengths[i];
        }
    }
    Status st;
    std::vector<unsigned> offsets, nullOffsets;
    const std::vector<unsigned>* offs = &l.offsets;
    const std::vector<unsigned>* nulls = &l.nullOffsets;
    // Widens only this call's message: each text parameter gets the larger of its described length
    // and its value's length. The kept layout stays as the server described it.
    if (wider) {
        IMetadataBuilder* builder = l.meta->getBuilder(&st.w);
        st.check();
        for (unsigned i = 0; i < n; ++i)
            if (l.types[i] == SQL_VARYING)
                builder->setLength(&st.w, i, std::max<unsigned>(l.lengths[i], unsigned(texts[i].size())));
        msg.meta = builder->getMetadata(&st.w);
        builder->release();
        st.check();
        for (unsigned i = 0; i < n; ++i) {
            offsets.push_back(msg.meta->getOffset(&st.w, i));
            nullOffsets.push_back(msg.meta->getNullOffset(&st.w, i));
        }
        offs = &offsets;
        nulls = &nullOffsets;
        msg.buf.assign(msg.meta->getMessageLength(&st.w), 0);
    } else {
        // When every text fits, the kept metadata is shared. addRef balances the release in
        // InputMessage's destructor.
        l.meta->addRef();
        msg.meta = l.meta;
        msg.buf.assign(l.length, 0);
    }
    unsigned char* b = msg.buf.data();
    for (unsigned i = 0; i < n; ++i) {
        const QVariant& v = params[int(i)];
        auto* nullFlag = reinterpret_cast<short*>(b + (*nulls)[i]);
        unsigned char* p = b + (*offs)[i];
        // A null flag of -1 marks NULL, and 0 marks a value present in the data area.
        if (isNullValue(v)) {
            *nullFlag = -1;
            continue;
        }
        *nullFlag = 0;
        const unsigned t = l.types[i];
        const int scale = l.scales[i];
        bool ok = true;
        switch (t) {
        case SQL_VARYING: {
            const QByteArray& bytes = texts[i];
            *reinterpret_cast<ISC_USHORT*>(p) = ISC_USHORT(bytes.size());
            std::memcpy(p + sizeof(ISC_USHORT), bytes.constData(), size_t(bytes.size()));
            break;
        }
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: {
            qint64 iv;
            // Scaled parameters are rounded to the nearest stored integer: 2.75 at scale -1
            // becomes llround(27.5) = 28.
            if (scale < 0)
                iv = qint64(std::llround(v.toDouble(&ok) * double(pow10(-scale))));
            else
                iv = v.toLongLong(&ok);
            if (t == SQL_SHORT)
                *reinterpret_cast<ISC_SHORT*>(p) = ISC_SHORT(iv);
            else if (t == SQL_LONG)
                *reinterpret_cast<ISC_LONG*>(p) = ISC_LONG(iv);
            else
                *reinterpret_cast<ISC_INT64*>(p) = iv;
            break;
        }
        case SQL_FLOAT:
            *reinterpret_cast<float*>(p) = float(v.toDouble(&ok));
            break;
        case SQL_DOUBLE:
        case SQL_D_FLOAT:
            *reinterpret_cast<double*>(p) = v.toDouble(&ok);
            break;
        case SQL_TYPE_DATE: {
            // A QDateTime given for a DATE gives its date part. A value that does not convert to a
            // valid date sets ok to false, and the check below raises.
            const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
            ok = d.isValid();
            if (ok)
                *reinterpret_cast<ISC_DATE*>(p) = encodeDate(d);
            break;
        }
        case SQL_TYPE_TIME: {
            const QTime tm = v.typeId() == QMetaType::QDateTime ? v.toDateTime().time() : v.toTime();
            ok = tm.isValid();
            if (ok)
                *reinterpret_cast<ISC_TIME*>(p) = encodeTime(tm);
            break;
        }
        case SQL_TIMESTAMP: {
            // A QDate given for a TIMESTAMP becomes that day's midnight.
            const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            ok = dt.isValid();
            if (ok) {
                auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(p);
                ts->timestamp_date = encodeDate(dt.date());
                ts->timestamp_time = encodeTime(dt.time());
            }
            break;
        }
        case SQL_BOOLEAN:
            *reinterpret_cast<FB_BOOLEAN*>(p) = v.toBool() ? FB_TRUE : FB_FALSE;
            break;
        case SQL_BLOB: {
            // An existing BlobId is bound by id alone, with no data copied. Any other value is
            // written as a new blob in tr, and its id goes into the message.
            if (v.metaType() == QMetaType::fromType<BlobId>()) {
                const BlobId id = v.value<BlobId>();
                ISC_QUAD q;
                q.gds_quad_high = ISC_LONG(id.high);
                q.gds_quad_low = ISC_ULONG(id.low);
                std::memcpy(p, &q, sizeof q);
                break;
            }
            QByteArray bytes;
            if (v.typeId() == QMetaType::QByteArray)
                bytes = v.toByteArray();
            else
                bytes = Cp1254::fromUnicode(v.toString());
            Blob::write(tr, p, bytes);
            break;
        }
        // An SQL_NULL parameter carries only its null flag, which the code above has already set.
        case SQL_NULL:
            break;
        default:
            detail::raise(QStringLiteral("Desteklenmeyen parametre türü (%1).").arg(t));
        }
        // A failed conversion raises with the parameter's 1-based position and the value as text.
        if (!ok)
            detail::raise(QStringLiteral("%1. parametrenin değeri uygun değil: %2").arg(i + 1).arg(v.toString()));
    }
}

}  // namespace

// Closes any open cursor first and builds the input from the current parameters. A select then
// opens a cursor. Any other statement runs once, and if it has output columns it fills outBuf
// directly, for fetch to report.
void Statement::execute()
{
    close();
    tr_.start();
    InputMessage in;
    buildInput(d_->stmt, tr_, d_->params, in, d_->inLayout);
    Status st;
    if (isSelect()) {
        d_->rs = d_->stmt->openCursor(&st.w, tr_.handle(), in.meta, in.buf.data(), d_->outMeta, 0);
        st.check();
    } else {
        const bool hasOutput = !d_->columns.empty();
        d_->stmt->execute(&st.w, tr_.handle(), in.meta, in.buf.data(), hasOutput ? d_->outMeta : nullptr,
                          hasOutput ? d_->outBuf.data() : nullptr);
        st.check();
        d_->singletonFilled = hasOutput;
    }
}

bool Statement::fetch()
{
    // The row that execute filled is reported once. The flag is cleared so the next call falls
    // through to the cursor check.
    if (d_->singletonFilled) {
        // A statement that returned one row: that row is the only one.
        d_->singletonFilled = false;
        d_->hasRow = true;
        return true;
    }
    if (!d_->rs) {
        d_->hasRow = false;
        return false;
    }
    Status st;
    // Any result other than RESULT_OK, such as the end of the data, leaves hasRow false.
    const int r = d_->rs->fetchNext(&st.w, d_->outBuf.data());
    st.check();
    d_->hasRow = (r == IStatus::RESULT_OK);
    return d_->hasRow;
}

// Clears the row state first, so isNull and value read NULL afterwards. If closing the cursor
// fails, the interface is released and the error raised. On success close has released it already.
void Statement::close()
{
    d_->hasRow = false;
    d_->singletonFilled = false;
    if (!d_->rs)
        return;
    Status st;
    d_->rs->close(&st.w);
    if (st.w.getState() & IStatus::STATE_ERRORS) {
        d_->rs->release();
        d_->rs = nullptr;
        st.check();
    }
    d_->rs = nullptr;
}

int Statement::affectedRows() const
{
    Status st;
    const ISC_UINT64 n = d_->stmt->getAffectedRecords(&st.w);
    st.check();
    // The engine's 64-bit count is narrowed to int.
    return int(n);
}

QString Statement::plan() const
{
    Status st;
    // Asks for the plan in its short form, not the detailed one. A null answer gives an empty
    // string.
    const char* p = d_->stmt->getPlan(&st.w, false);
    st.check();
    return p ? QString::fromUtf8(p).trimmed() : QString();
}

int Statement::columnCount() const { return int(d_->columns.size()); }

const ColumnInfo& Statement::column(int index) const
{
    if (index < 0 || index >= columnCount())
        detail::raise(QStringLiteral("Kolon sırası geçersiz: %1").arg(index));
    return d_->columns[size_t(index)];
}

// Searches every alias first and only then every name, both ignoring case. With duplicates the
// first column wins, and -1 means no match.
int Statement::columnIndex(const QString& aliasOrName) const
{
    for (int i = 0; i < columnCount(); ++i)
        if (d_->columns[size_t(i)].alias.compare(aliasOrName, Qt::CaseInsensitive) == 0)
            return i;
    for (int i = 0; i < columnCount(); ++i)
        if (d_->columns[size_t(i)].name.compare(aliasOrName, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool Statement::isNull(int index) const
{
    // Called only for its index check, which raises for an index out of range.
    column(index);
    if (!d_->hasRow)
        return true;
    return *reinterpret_cast<const short*>(d_->outBuf.data() + d_->outNullOffsets[size_t(index)]) != 0;
}

// Decodes column index from outBuf by its stored type. Blob columns are read in full from the
// server on every call.
QVariant Statement::value(int index) const
{
    if (isNull(index))
        return QVariant();
    const size_t i = size_t(index);
    const unsigned char* p = d_->outBuf.data() + d_->outOffsets[i];
    switch (d_->outTypes[i]) {
    case SQL_TEXT: {
        // CHAR columns come padded with blanks; nobody wants the padding.
        int len = int(d_->outLengths[i]);
        if (!isBinaryCharset(d_->outCharsets[i]))
            while (len > 0 && p[len - 1] == ' ')
                --len;
        return textValue(reinterpret_cast<const char*>(p), len, d_->outCharsets[i]);
    }
    case SQL_VARYING:
        return textValue(reinterpret_cast<const char*>(p + sizeof(ISC_USHORT)), int(load<ISC_USHORT>(p)),
                         d_->outCharsets[i]);
    case SQL_BLOB: {
        const QByteArray bytes = Blob::read(tr_, p);
        // A blob of subtype 1 is decoded with Cp1254 whatever its character set. Any other subtype
        // comes back as raw bytes.
        if (d_->columns[i].blobSubType == 1)
            return Cp1254::toUnicode(bytes);
        return bytes;
    }
    default:
        if (fixedSize(d_->outTypes[i]) > 0)
            return fixedValue(d_->outTypes[i], d_->outScales[i], p);
        detail::raise(QStringLiteral("Desteklenmeyen kolon türü: %1").arg(d_->columns[i].alias));
    }
}

// Returns the blob's id without reading it, for BlobReader or for binding it into another
// statement. Raises for a column that is not a blob or is NULL.
BlobId Statement::blobId(int index) const
{
    if (index < 0 || index >= columnCount() || d_->outTypes[size_t(index)] != SQL_BLOB)
        detail::raise(QStringLiteral("%1. kolon bir blob değil.").arg(index + 1));
    if (isNull(index))
        detail::raise(QStringLiteral("%1 kolonu boş.").arg(d_->columns[size_t(index)].alias));
    ISC_QUAD q;
    std::memcpy(&q, d_->outBuf.data() + d_->outOffsets[size_t(index)], sizeof q);
    return BlobId{quint32(q.gds_quad_high), quint32(q.gds_quad_low)};
}

const PackedLayout& Statement::packedLayout() const { return d_->packed; }

// Appends the current row to out: the null bitmap, then the fixed area as the engine's bytes, then
// each non-null text or blob as length-prefixed bytes in column order. Without a fetched row every
// column is packed as NULL.
void Statement::packRow(std::string& out) const
{
    const PackedLayout& L = d_->packed;
    const size_t start = out.size();
    out.resize(start + L.nullBytes_ + L.fixedBytes_, '\0');
    for (size_t i = 0; i < L.cols_.size(); ++i) {
        const PackedLayout::Col& c = L.cols_[i];
        if (isNull(int(i))) {
            // Column i sets bit i % 8 of byte i / 8: column 10 sets bit 2 of the second byte.
            out[start + i / 8] = char(out[start + i / 8] | (1 << (i % 8)));
            continue;
        }
        const unsigned char* p = d_->outBuf.data() + d_->outOffsets[i];
        if (c.fixed >= 0) {
            // Fixed values are copied raw, so PackedLayout::value can decode them with the same
            // fixedValue.
            std::memcpy(&out[start + L.nullBytes_ + unsigned(c.fixed)], p, size_t(fixedSize(c.type)));
            continue;
        }
        const char* bytes = nullptr;
        quint32 len = 0;
        QByteArray blob;
        if (c.type == SQL_BLOB) {
            blob = Blob::read(tr_, p);
            bytes = blob.constData();
            len = quint32(blob.size());
        } else if (c.type == SQL_VARYING) {
            bytes = reinterpret_cast<const char*>(p + sizeof(ISC_USHORT));
            len = load<ISC_USHORT>(p);
        } else {  // SQL_TEXT
            bytes = reinterpret_cast<const char*>(p);
            len = d_->outLengths[i];
            if (!isBinaryCharset(c.charset))
                while (len > 0 && bytes[len - 1] == ' ')
                    --len;
        }
        // Texts below 255 bytes take one length byte, longer ones five.
        if (len < 255) {
            out.push_back(char(len));
        } else {
            // A 300-byte text is written as 255, then a four-byte length in host byte order, then
            // the 300 bytes: 305 bytes in all.
            out.push_back(char(255));
            out.append(reinterpret_cast<const char*>(&len), sizeof len);
        }
        out.append(bytes, len);
    }
}

bool PackedLayout::isNull(const char* row, int index) const
{
    // An index out of range counts as NULL, so value returns an empty QVariant for it.
    if (index < 0 || index >= columnCount())
        return true;
    return (row[index / 8] >> (index % 8)) & 1;
}

// Reads fixed columns straight from their slot. A variable column has no stored offset, so its
// position is found by walking.
QVariant PackedLayout::value(const char* row, int index) const
{
    if (isNull(row, index))
        return {};
    const Col& c = cols_[size_t(index)];
    const auto* u = reinterpret_cast<const unsigned char*>(row);
    if (c.fixed >= 0)
        return fixedValue(c.type, c.scale, u + nullBytes_ + unsigned(c.fixed));
    // Walk the variable part up to this column.
    const char* p = row + nullBytes_ + fixedBytes_;
    // Fixed and NULL columns have no bytes in the variable part, so they are skipped. Every other
    // column's length prefix is read and its bytes stepped over until index is reached.
    for (int j = 0;; ++j) {
        const Col& cj = cols_[size_t(j)];
        if (cj.fixed >= 0 || isNull(row, j))
            continue;
        quint32 len = static_cast<unsigned char>(*p++);
        if (len == 255) {
            std::memcpy(&len, p, sizeof len);
            p += sizeof len;
        }
        if (j == index) {
            if (c.type == SQL_BLOB)
                return c.blobSubType == 1 ? QVariant(Cp1254::toUnicode(p, int(len))) : QVariant(QByteArray(p, int(len)));
            return textValue(p, int(len), c.charset);
        }
        p += len;
    }
}

QVariant Statement::value(const QString& aliasOrName) const
{
    const int i = columnIndex(aliasOrName);
    // Raises when neither an alias nor a name matches.
    if (i < 0)
        detail::raise(QStringLiteral("Kolon bulunamadı: %1").arg(aliasOrName));
    return value(i);
}

void execSql(Transaction& tr, const QString& sql, const QVariantList& params)
{
    // Prepares a new statement on every call and frees it when the function returns.
    Statement s(tr, sql);
    if (!params.isEmpty())
        s.setParams(params);
    s.execute();
}

namespace {

// The transaction's kept statement for sql, run with params (none clears the
// ones of its last use).
std::shared_ptr<Statement> runPrepared(Transaction& tr, const QString& sql, const QVariantList& params)
{
    // Gets the statement the transaction keeps for this SQL. Its parameters stay from the last
    // use, so an empty list clears them rather than running with old values.
    std::shared_ptr<Statement> s = tr.prepared(sql);
    if (params.isEmpty())
        s->clearParams();
    else
        s->setParams(params);
    s->execute();
    return s;
}

}  // namespace

void execPrepared(Transaction& tr, const QString& sql, const QVariantList& params)
{
    // Closes the statement after running it, so a select does not leave the kept statement's
    // cursor open.
    runPrepared(tr, sql, params)->close();
}

// Returns the first column of the first row, or an invalid QVariant when there is no row or no
// column.
QVariant scalarPrepared(Transaction& tr, const QString& sql, const QVariantList& params)
{
    const std::shared_ptr<Statement> s = runPrepared(tr, sql, params);
    QVariant v;
    if (s->fetch() && s->columnCount() > 0)
        v = s->value(0);
    s->close();
    return v;
}

QVariant scalar(Transaction& tr, const QString& sql, const QVariantList& params)
{
    Statement s(tr, sql);
    if (!params.isEmpty())
        s.setParams(params);
    s.execute();
    // The statement's destructor closes the cursor when the function returns.
    if (!s.fetch() || s.columnCount() == 0)
        return QVariant();
    return s.value(0);
}

qint64 generatorValue(Transaction& tr, const QString& generator, qint64 step)
{
    // The name is put straight into the SQL text, so only a letter followed by at most 62 letters,
    // digits, _ or $ is accepted: "GEN_ORDERS" passes and "a b" raises.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    if (!plain.match(generator).hasMatch())
        detail::raise(QStringLiteral("Geçersiz üreteç adı: %1").arg(generator));
    // GEN_ID adds step and returns the result, so a step of 0 only reads the current value.
    const QVariant v = scalar(tr, QStringLiteral("SELECT GEN_ID(%1, %2) FROM RDB$DATABASE").arg(generator).arg(step));
    return v.toLongLong();
}

// Copies the 8-byte id from blobId and reads the blob in 32 KiB pieces. RESULT_SEGMENT means the
// segment was longer than the buffer and more of it follows. Reading stops at the first other
// result.
QByteArray Blob::read(Transaction& tr, const void* blobId)
{
    tr.start();
    ISC_QUAD id;
    std::memcpy(&id, blobId, sizeof id);
    Status st;
    IBlob* blob = tr.database().handle()->openBlob(&st.w, tr.handle(), &id, 0, nullptr);
    st.check();
    QByteArray out;
    char buf[32768];
    for (;;) {
        unsigned got = 0;
        const int r = blob->getSegment(&st.w, sizeof buf, buf, &got);
        if (st.w.getState() & IStatus::STATE_ERRORS) {
            blob->release();
            st.check();
        }
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
            out.append(buf, int(got));
        else
            break;
    }
    blob->close(&st.w);
    if (st.w.getState() & IStatus::STATE_ERRORS) {
        blob->release();
        st.check();
    }
    return out;
}

// Writes data as a new blob through BlobWriter and stores its id at blobIdOut as an 8-byte
// ISC_QUAD.
void Blob::write(Transaction& tr, void* blobIdOut, const QByteArray& data)
{
    BlobWriter w(tr);
    w.write(data.constData(), data.size());
    const BlobId id = w.close();
    ISC_QUAD q;
    q.gds_quad_high = ISC_LONG(id.high);
    q.gds_quad_low = ISC_ULONG(id.low);
    std::memcpy(blobIdOut, &q, sizeof q);
}

// Creates the blob in tr and records the id the engine assigns. blob_ stays set until close or
// cancel.
BlobWriter::BlobWriter(Transaction& tr)
{
    tr.start();
    ISC_QUAD id;
    Status st;
    IBlob* blob = tr.database().handle()->createBlob(&st.w, tr.handle(), &id, 0, nullptr);
    st.check();
    blob_ = blob;
    id_ = BlobId{quint32(id.gds_quad_high), quint32(id.gds_quad_low)};
}

// A writer that was never closed cancels its blob, so what it wrote is discarded.
BlobWriter::~BlobWriter() { cancel(); }

void BlobWriter::write(const char* data, qint64 size)
{
    if (!blob_)
        detail::raise(QStringLiteral("Blob kapatıldıktan sonra yazılamaz."));
    auto* blob = static_cast<IBlob*>(blob_);
    // Each putSegment call takes at most 65535 bytes, so 150000 bytes go in as 65535, 65535 and
    // 18930. A size of 0 writes nothing.
    constexpr qint64 segment = 65535;
    for (qint64 pos = 0; pos < size; pos += segment) {
        Status st;
        blob->putSegment(&st.w, unsigned(std::min(segment, size - pos)), data + pos);
        st.check();
    }
}

BlobId BlobWriter::close()
{
    if (!blob_)
        detail::raise(QStringLiteral("Blob zaten kapatılmış."));
    auto* blob = static_cast<IBlob*>(blob_);
    Status st;
    blob->close(&st.w);
    // On failure the blob is cancelled, which also clears blob_, and then the error is raised.
    if (st.w.getState() & IStatus::STATE_ERRORS) {
        cancel();
        st.check();
    }
    blob_ = nullptr;  // close released the interface
    return id_;
}

void BlobWriter::cancel()
{
    if (!blob_)
        return;
    auto* blob = static_cast<IBlob*>(blob_);
    // blob_ is cleared before the call, so a second cancel or the destructor does nothing. On
    // success cancel releases the interface. On an error it is released here.
    blob_ = nullptr;
    Status st;
    blob->cancel(&st.w);
    if (st.w.getState() & IStatus::STATE_ERRORS)
        blob->release();
}

BlobReader::BlobReader(Transaction& tr, BlobId id)
{
    tr.start();
    ISC_QUAD q;
    q.gds_quad_high = ISC_LONG(id.high);
    q.gds_quad_low = ISC_ULONG(id.low);
    Status st;
    IBlob* blob = tr.database().handle()->openBlob(&st.w, tr.handle(), &q, 0, nullptr);
    st.check();
    blob_ = blob;
}

BlobReader::~BlobReader()
{
    auto* blob = static_cast<IBlob*>(blob_);
    Status st;
    blob->close(&st.w);
    if (st.w.getState() & IStatus::STATE_ERRORS)
        blob->release();
}

// The answer is the item byte, a two-byte little-endian count n, then an n-byte value. When the
// item is not answered, the result is -1.
qint64 BlobReader::length()
{
    const unsigned char items[] = {isc_info_blob_total_length};
    unsigned char answer[32] = {};
    Status st;
    static_cast<IBlob*>(blob_)->getInfo(&st.w, sizeof items, items, sizeof answer, answer);
    st.check();
    if (answer[0] != isc_info_blob_total_length)
        return -1;
    const short n = short(isc_vax_integer(reinterpret_cast<const char*>(answer + 1), 2));
    return isc_vax_integer(reinterpret_cast<const char*>(answer + 3), n);
}

// Fills up to size bytes over as many segments as needed, each request at most 65535 bytes. It
// returns fewer than size only at the end. After the end, end_ keeps every later call at 0.
qint64 BlobReader::read(char* buffer, qint64 size)
{
    qint64 total = 0;
    auto* blob = static_cast<IBlob*>(blob_);
    while (!end_ && total < size) {
        unsigned got = 0;
        Status st;
        const int r = blob->getSegment(&st.w, unsigned(std::min<qint64>(size - total, 65535)), buffer + total, &got);
        st.check();
        if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT)
            total += got;
        else
            end_ = true;
    }
    return total;
}

}  // namespace fb
