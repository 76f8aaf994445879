// Errors, attachments and transactions.
#include "FbInternal.h"

#include "platform/text/Cp1254.h"

#include <ibase.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace fb {

using namespace Firebird;

// The text is kept both as a QString and as what() for std::runtime_error; codes holds every gds
// code of the status chain.
FbError::FbError(const QString& text, std::vector<std::intptr_t> gdscodes, int sqlCode)
    : std::runtime_error(text.toStdString()), text_(text), codes_(std::move(gdscodes)), sqlCode_(sqlCode)
{
}

bool FbError::has(std::intptr_t code) const
{
    // Linear search: true when the code appears anywhere in the chain, not only as the first
    // error.
    return std::find(codes_.begin(), codes_.end(), code) != codes_.end();
}

namespace detail {

IMaster* master()
{
    // Fetched once on first use; util and provider are derived from this same interface.
    static IMaster* m = fb_get_master_interface();
    return m;
}

IUtil* util()
{
    static IUtil* u = master()->getUtilInterface();
    return u;
}

IProvider* provider()
{
    static IProvider* p = master()->getDispatcher();
    return p;
}

// Walks the status vector as tag and value pairs until isc_arg_end, keeping only the values of
// isc_arg_gds; isc_arg_cstring carries two values, length and pointer. Example: {gds, A, string,
// p, gds, B, end} gives A, B.
static std::vector<std::intptr_t> gdsCodes(const intptr_t* v)
{
    std::vector<std::intptr_t> codes;
    while (v && *v != isc_arg_end) {
        const intptr_t arg = *v++;
        switch (arg) {
        case isc_arg_gds:
            codes.push_back(*v++);
            break;
        case isc_arg_cstring:
            v += 2;  // length, pointer
            break;
        default:  // string, number, interpreted, sql_state, warning...: one value
            ++v;
            break;
        }
    }
    return codes;
}

// Does nothing unless the status holds errors; otherwise formats the message, takes the SQL code
// and the gds codes, and throws FbError.
void check(CheckStatusWrapper& st)
{
    if (!(st.getState() & IStatus::STATE_ERRORS))
        return;
    char buf[2048];
    util()->formatStatus(buf, sizeof buf, &st);
    const intptr_t* errors = st.getErrors();
    const int sqlcode = isc_sqlcode(const_cast<ISC_STATUS*>(errors));
    // Server messages come in the connection character set.
    QString text = Cp1254::toUnicode(QByteArray(buf));
    // The codes are copied out before init, since init resets the status and its error vector with
    // it.
    auto codes = gdsCodes(errors);
    st.init();
    throw FbError(text.trimmed(), std::move(codes), sqlcode);
}

void raise(const QString& text)
{
    throw FbError(text, {}, 0);
}

// Each Status is a fresh status from the master interface, disposed with the object, so every call
// checks only its own errors.
Status::Status() : raw(master()->getStatus()), w(raw) {}
Status::~Status() { raw->dispose(); }

Xpb::Xpb(unsigned kind)
{
    Status st;
    // kind selects a database (DPB) or transaction (TPB) parameter block; a failure throws from
    // the constructor.
    b_ = util()->getXpbBuilder(&st.w, kind, nullptr, 0);
    st.check();
}

Xpb::~Xpb()
{
    if (b_)
        b_->dispose();
}

void Xpb::tag(unsigned char t)
{
    Status st;
    b_->insertTag(&st.w, t);
    st.check();
}

void Xpb::text(unsigned char t, const QByteArray& value)
{
    Status st;
    b_->insertBytes(&st.w, t, value.constData(), unsigned(value.size()));
    st.check();
}

void Xpb::number(unsigned char t, int value)
{
    Status st;
    b_->insertInt(&st.w, t, value);
    st.check();
}

const unsigned char* Xpb::data()
{
    Status st;
    // The buffer belongs to the builder, so it is usable only while this Xpb lives.
    const unsigned char* d = b_->getBuffer(&st.w);
    st.check();
    return d;
}

unsigned Xpb::length()
{
    Status st;
    unsigned n = b_->getBufferLength(&st.w);
    st.check();
    return n;
}

}  // namespace detail

using detail::Status;
using detail::Xpb;

QString clientVersion()
{
    char buf[256] = {0};
    isc_get_client_version(buf);
    return QString::fromLatin1(buf);
}

void exitProcess(int code)
{
    // All C output streams are flushed, then the process ends without destructors or atexit
    // handlers.
    std::fflush(nullptr);
    std::_Exit(code);
}

Database::Database() = default;

Database::~Database()
{
    try {
        detach();
    } catch (...) {
        // A destructor must not throw; a lost connection is released anyway.
    }
}

static void fillDpb(Xpb& dpb, const ConnectParams& p)
{
    // User, password, role and config are sent as UTF-8, and the charset name as Latin-1.
    dpb.text(isc_dpb_user_name, p.user.toUtf8());
    dpb.text(isc_dpb_password, p.password.toUtf8());
    if (!p.charset.isEmpty())
        dpb.text(isc_dpb_lc_ctype, p.charset.toLatin1());
    if (!p.role.isEmpty())
        dpb.text(isc_dpb_sql_role_name, p.role.toUtf8());
    if (!p.config.isEmpty())
        dpb.text(isc_dpb_config, p.config.toUtf8());
    // The dialect is always sent; a negative forcedWrites leaves the server's setting, and
    // pageBuffers of 0 or less is not sent.
    dpb.number(isc_dpb_sql_dialect, p.dialect);
    if (p.forcedWrites >= 0)
        dpb.number(isc_dpb_force_write, p.forcedWrites ? 1 : 0);
    if (p.pageBuffers > 0)
        dpb.number(isc_dpb_num_buffers, p.pageBuffers);
    // Tells the server the database path is UTF-8, matching the toUtf8 in attach and create.
    dpb.tag(isc_dpb_utf8_filename);
}

static quint64 nextAttachmentNumber()
{
    // Atomic and process-wide: each successful attach or create gets a new number, even on the
    // same Database object.
    static std::atomic<quint64> n{0};
    return ++n;
}

void Database::attach(const ConnectParams& params)
{
    if (att_)
        detail::raise(QStringLiteral("Veritabanı zaten bağlı: %1").arg(params_.database));
    Xpb dpb(IXpbBuilder::DPB);
    fillDpb(dpb, params);
    Status st;
    // att_ and params_ are set only after check succeeds, so a failed attach leaves the object
    // detached.
    IAttachment* a = detail::provider()->attachDatabase(&st.w, params.database.toUtf8().constData(),
                                                         dpb.length(), dpb.data());
    st.check();
    att_ = a;
    params_ = params;
    // Transaction::prepared compares this number to tell that its kept statements came from an
    // earlier attachment.
    attachmentNumber_ = nextAttachmentNumber();
}

void Database::create(const ConnectParams& params, int pageSize)
{
    if (att_)
        detail::raise(QStringLiteral("Veritabanı zaten bağlı: %1").arg(params_.database));
    Xpb dpb(IXpbBuilder::DPB);
    fillDpb(dpb, params);
    // Page size and default character set are sent only when the database is created.
    dpb.number(isc_dpb_page_size, pageSize);
    if (!params.charset.isEmpty())
        dpb.text(isc_dpb_set_db_charset, params.charset.toLatin1());
    Status st;
    IAttachment* a = detail::provider()->createDatabase(&st.w, params.database.toUtf8().constData(),
                                                         dpb.length(), dpb.data());
    st.check();
    att_ = a;
    params_ = params;
    attachmentNumber_ = nextAttachmentNumber();
}

void Database::detach()
{
    if (!att_)
        return;
    Status st;
    att_->detach(&st.w);
    // When detach fails, the interface is released and att_ cleared before check throws, so the
    // object ends detached either way.
    if (st.w.getState() & IStatus::STATE_ERRORS) {
        // A broken connection cannot be detached cleanly; drop our side of it.
        att_->release();
        att_ = nullptr;
        st.check();
    }
    att_ = nullptr;
}

void Database::drop()
{
    if (!att_)
        detail::raise(QStringLiteral("Veritabanı bağlı değil."));
    Status st;
    att_->dropDatabase(&st.w);
    st.check();
    // att_ is cleared only after a successful drop; a failed one throws and keeps the attachment.
    att_ = nullptr;
}

bool Database::isAttached() const { return att_ != nullptr; }

static int infoInt(IAttachment* att, unsigned char item)
{
    if (!att)
        detail::raise(QStringLiteral("Veritabanı bağlı değil."));
    unsigned char items[] = {item, isc_info_end};
    unsigned char buf[64] = {0};
    Status st;
    att->getInfo(&st.w, sizeof items, items, sizeof buf, buf);
    st.check();
    if (buf[0] != item)
        detail::raise(QStringLiteral("Veritabanı bilgisi okunamadı."));
    // The reply is the item byte, a 2-byte little-endian length, then the value, e.g. {item, 2, 0,
    // 12, 0} gives 12.
    const short len = short(isc_vax_integer(reinterpret_cast<const ISC_SCHAR*>(buf + 1), 2));
    return int(isc_vax_integer(reinterpret_cast<const ISC_SCHAR*>(buf + 3), len));
}

int Database::odsMajor() { return infoInt(att_, isc_info_ods_version); }
int Database::odsMinor() { return infoInt(att_, isc_info_ods_minor_version); }

// Names are trimmed and compared in lower case, blanks are skipped, and a later name overrides an
// earlier one, e.g. "nowait, wait" gives wait.
TransactionParams TransactionParams::fromNames(const QStringList& names)
{
    TransactionParams p;
    for (const QString& raw : names) {
        const QString n = raw.trimmed().toLower();
        if (n.isEmpty())
            continue;
        if (n == QLatin1String("read_committed"))
            p.isolation = Isolation::ReadCommitted;
        else if (n == QLatin1String("concurrency"))
            p.isolation = Isolation::Concurrency;
        else if (n == QLatin1String("consistency"))
            p.isolation = Isolation::Consistency;
        else if (n == QLatin1String("rec_version"))
            p.recVersion = true;
        else if (n == QLatin1String("no_rec_version"))
            p.recVersion = false;
        else if (n == QLatin1String("nowait"))
            p.wait = false;
        else if (n == QLatin1String("wait"))
            p.wait = true;
        else if (n == QLatin1String("read"))
            p.readOnly = true;
        else if (n == QLatin1String("write"))
            p.readOnly = false;
        else if (n.startsWith(QLatin1String("lock_timeout="))) {
            bool ok = false;
            // 13 is the length of "lock_timeout="; a value that is not a number or is negative is
            // refused.
            p.lockTimeout = n.mid(13).toInt(&ok);
            if (!ok || p.lockTimeout < 0)
                detail::raise(QStringLiteral("Geçersiz işlem parametresi: %1").arg(raw));
        } else
            detail::raise(QStringLiteral("Bilinmeyen işlem parametresi: %1").arg(raw));
    }
    return p;
}

Transaction::Transaction(Database& db, TransactionParams params) : db_(db), params_(params) {}

Transaction::~Transaction()
{
    // Listeners are told first, with destroyed set, while the transaction can still be used.
    ending(true);
    if (!tra_)
        return;
    Status st;
    tra_->rollback(&st.w);
    // A failed rollback releases the handle so it is not left behind.
    if (st.w.getState() & IStatus::STATE_ERRORS)
        tra_->release();
    tra_ = nullptr;
}

void Transaction::start()
{
    // Already started: nothing happens, so callers may call it before each use.
    if (tra_)
        return;
    if (!db_.isAttached())
        detail::raise(QStringLiteral("Veritabanı bağlı değil."));
    Xpb tpb(IXpbBuilder::TPB);
    switch (params_.isolation) {
    case TransactionParams::Isolation::ReadCommitted:
        tpb.tag(isc_tpb_read_committed);
        // rec_version applies only to read committed; the other isolations take no such tag.
        tpb.tag(params_.recVersion ? isc_tpb_rec_version : isc_tpb_no_rec_version);
        break;
    case TransactionParams::Isolation::Concurrency:
        tpb.tag(isc_tpb_concurrency);
        break;
    case TransactionParams::Isolation::Consistency:
        tpb.tag(isc_tpb_consistency);
        break;
    }
    tpb.tag(params_.wait ? isc_tpb_wait : isc_tpb_nowait);
    // The lock timeout is sent only when waiting and above zero.
    if (params_.wait && params_.lockTimeout > 0)
        tpb.number(isc_tpb_lock_timeout, params_.lockTimeout);
    tpb.tag(params_.readOnly ? isc_tpb_read : isc_tpb_write);
    Status st;
    ITransaction* t = db_.handle()->startTransaction(&st.w, tpb.length(), tpb.data());
    st.check();
    tra_ = t;
}

int Transaction::addEndListener(EndListener listener)
{
    // Ids only grow, so a removed listener's id is never given out again by this transaction.
    const int id = nextListener_++;
    endListeners_[id] = std::move(listener);
    return id;
}

void Transaction::removeEndListener(int id) { endListeners_.erase(id); }

std::shared_ptr<Statement> Transaction::prepared(const QString& sql)
{
    // Prepared statements belong to an attachment; after a reattach the cache is emptied instead
    // of handing out statements from the old one.
    if (keptAttachment_ != db_.attachmentNumber()) {
        kept_.clear();
        keptAttachment_ = db_.attachmentNumber();
    }
    auto it = kept_.find(sql);
    if (it != kept_.end()) {
        // A use count of 1 means only the cache holds it, so it is handed out; otherwise a caller
        // still has it, perhaps with an open cursor, and a fresh uncached statement is prepared.
        // Two datasets with the same text at once: the first gets the cached one, the second its
        // own.
        if (it->second.use_count() == 1)
            return it->second;
        return std::make_shared<Statement>(*this, sql);
    }
    auto st = std::make_shared<Statement>(*this, sql);
    // At kKeptStatements entries the whole cache is dropped before the new one is kept.
    if (int(kept_.size()) >= kKeptStatements) {
        // Rarely reached: the texts a program repeats are few. The ones in
        // use stay with their callers either way.
        kept_.clear();
    }
    kept_.emplace(sql, st);
    return st;
}

void Transaction::ending(bool destroyed)
{
    // Prepared statements outlive a transaction in the engine, but a schema
    // change committed meanwhile would not be seen by them.
    kept_.clear();
    // A listener usually removes itself once it has read its rows.
    const auto listeners = endListeners_;
    for (const auto& [id, listener] : listeners)
        if (endListeners_.count(id))
            listener(destroyed);
}

void Transaction::commit()
{
    if (!tra_)
        return;
    // Listeners run before the commit, while their cursors can still read; tra_ is cleared only
    // after a successful commit, so a failed one throws and keeps the transaction.
    ending(false);
    Status st;
    tra_->commit(&st.w);
    st.check();
    tra_ = nullptr;
}

void Transaction::commitRetaining()
{
    if (!tra_)
        return;
    // A retaining commit calls no listeners and keeps the cache, since the cursors stay open.
    Status st;
    tra_->commitRetaining(&st.w);
    st.check();
}

void Transaction::rollback()
{
    if (!tra_)
        return;
    // As with commit, listeners run first and tra_ stays set if the rollback throws.
    ending(false);
    Status st;
    tra_->rollback(&st.w);
    st.check();
    tra_ = nullptr;
}

void Transaction::rollbackRetaining()
{
    if (!tra_)
        return;
    Status st;
    tra_->rollbackRetaining(&st.w);
    st.check();
}

}  // namespace fb
