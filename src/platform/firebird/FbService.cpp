// The services manager: server information, users, backup and restore.
#include "FbInternal.h"

#include <ibase.h>

#include <QElapsedTimer>
#include <QThread>

#include <cstring>

namespace fb {

using namespace Firebird;
using detail::Status;
using detail::Xpb;

namespace {

IService* svc(void* p) { return static_cast<IService*>(p); }

int readLength(const unsigned char* p) { return int(isc_vax_integer(reinterpret_cast<const ISC_SCHAR*>(p), 2)); }

int readInt(const unsigned char* p) { return int(isc_vax_integer(reinterpret_cast<const ISC_SCHAR*>(p), 4)); }

QString serviceText(const unsigned char* p, int len)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(p), len);
}

}  // namespace

Service::Service() = default;

Service::~Service()
{
    try {
        detach();
    } catch (...) {
        // Nothing useful to do with a failed detach while unwinding.
    }
}

void Service::attach(const QString& host, const QString& user, const QString& password, const QString& config)
{
    if (svc_)
        detail::raise(QStringLiteral("Servis yöneticisine zaten bağlı."));
    Xpb spb(IXpbBuilder::SPB_ATTACH);
    spb.text(isc_spb_user_name, user.toUtf8());
    spb.text(isc_spb_password, password.toUtf8());
    if (!config.isEmpty())
        spb.text(isc_spb_config, config.toUtf8());
    spb.tag(isc_spb_utf8_filename);
    const QByteArray name = host.isEmpty() ? QByteArray("service_mgr") : (host + QStringLiteral(":service_mgr")).toUtf8();
    Status st;
    IService* s = detail::provider()->attachServiceManager(&st.w, name.constData(), spb.length(), spb.data());
    st.check();
    svc_ = s;
    host_ = host;
}

void Service::detach()
{
    if (!svc_)
        return;
    Status st;
    svc(svc_)->detach(&st.w);
    if (st.w.getState() & IStatus::STATE_ERRORS)
        svc(svc_)->release();
    svc_ = nullptr;
    st.check();
}

static QString queryText(void* s, unsigned char item)
{
    if (!s)
        detail::raise(QStringLiteral("Servis yöneticisine bağlı değil."));
    unsigned char items[] = {item};
    unsigned char buf[4096] = {0};
    Status st;
    svc(s)->query(&st.w, 0, nullptr, sizeof items, items, sizeof buf, buf);
    st.check();
    if (buf[0] != item)
        detail::raise(QStringLiteral("Servis bilgisi okunamadı."));
    return serviceText(buf + 3, readLength(buf + 1));
}

QString Service::serverVersion() { return queryText(svc_, isc_info_svc_server_version); }

QString Service::serverRootDirectory() { return queryText(svc_, isc_info_svc_get_env); }

static void fillUser(Xpb& spb, const UserInfo& u, bool withPassword)
{
    spb.text(isc_spb_sec_username, u.userName.toUtf8());
    if (withPassword && !u.password.isEmpty())
        spb.text(isc_spb_sec_password, u.password.toUtf8());
    if (!u.firstName.isNull())
        spb.text(isc_spb_sec_firstname, u.firstName.toUtf8());
    if (!u.middleName.isNull())
        spb.text(isc_spb_sec_middlename, u.middleName.toUtf8());
    if (!u.lastName.isNull())
        spb.text(isc_spb_sec_lastname, u.lastName.toUtf8());
}

void Service::addUser(const UserInfo& user)
{
    if (user.password.isEmpty())
        detail::raise(QStringLiteral("Yeni kullanıcı için parola gerekir."));
    Xpb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_add_user);
    fillUser(spb, user, true);
    spb.number(isc_spb_sec_admin, user.admin ? 1 : 0);
    runAction(QByteArray(reinterpret_cast<const char*>(spb.data()), int(spb.length())), {});
}

void Service::modifyUser(const UserInfo& user)
{
    Xpb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_modify_user);
    fillUser(spb, user, true);
    spb.number(isc_spb_sec_admin, user.admin ? 1 : 0);
    runAction(QByteArray(reinterpret_cast<const char*>(spb.data()), int(spb.length())), {});
}

void Service::changePassword(const QString& userName, const QString& newPassword)
{
    if (newPassword.isEmpty())
        detail::raise(QStringLiteral("Parola boş olamaz."));
    Xpb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_modify_user);
    spb.text(isc_spb_sec_username, userName.toUtf8());
    spb.text(isc_spb_sec_password, newPassword.toUtf8());
    runAction(QByteArray(reinterpret_cast<const char*>(spb.data()), int(spb.length())), {});
}

void Service::deleteUser(const QString& userName)
{
    Xpb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_delete_user);
    spb.text(isc_spb_sec_username, userName.toUtf8());
    runAction(QByteArray(reinterpret_cast<const char*>(spb.data()), int(spb.length())), {});
}

QList<UserInfo> Service::listUsers()
{
    if (!svc_)
        detail::raise(QStringLiteral("Servis yöneticisine bağlı değil."));
    Xpb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_display_user);
    Status st;
    svc(svc_)->start(&st.w, spb.length(), spb.data());
    st.check();

    // The list may come in several blocks; collect the payload of each.
    QByteArray all;
    for (;;) {
        unsigned char items[] = {isc_info_svc_get_users};
        std::vector<unsigned char> buf(32000, 0);  // lengths travel as 16 bits
        svc(svc_)->query(&st.w, 0, nullptr, sizeof items, items, unsigned(buf.size()), buf.data());
        st.check();
        if (buf[0] != isc_info_svc_get_users)
            break;
        const int len = readLength(buf.data() + 1);
        if (len == 0)
            break;
        all.append(reinterpret_cast<const char*>(buf.data() + 3), len);
    }

    QList<UserInfo> users;
    const auto* p = reinterpret_cast<const unsigned char*>(all.constData());
    const auto* end = p + all.size();
    while (p < end) {
        const unsigned char tag = *p++;
        switch (tag) {
        case isc_spb_sec_username:
        case isc_spb_sec_firstname:
        case isc_spb_sec_middlename:
        case isc_spb_sec_lastname: {
            const int len = readLength(p);
            const QString text = serviceText(p + 2, len);
            p += 2 + len;
            if (tag == isc_spb_sec_username) {
                users.append(UserInfo{});
                users.last().userName = text;
            } else if (!users.isEmpty()) {
                if (tag == isc_spb_sec_firstname)
                    users.last().firstName = text;
                else if (tag == isc_spb_sec_middlename)
                    users.last().middleName = text;
                else
                    users.last().lastName = text;
            }
            break;
        }
        case isc_spb_sec_userid:
        case isc_spb_sec_groupid:
            p += 4;
            break;
        case isc_spb_sec_admin:
            if (!users.isEmpty())
                users.last().admin = readInt(p) != 0;
            p += 4;
            break;
        default:
            p = end;  // isc_info_end or something we do not read
            break;
        }
    }
    return users;
}

void Service::backup(const QString& database, const QString& backupFile, const LineCallback& onLine)
{
    Xpb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_backup);
    spb.text(isc_spb_dbname, database.toUtf8());
    spb.text(isc_spb_bkp_file, backupFile.toUtf8());
    spb.tag(isc_spb_verbose);
    runAction(QByteArray(reinterpret_cast<const char*>(spb.data()), int(spb.length())), onLine);
}

void Service::restore(const QString& backupFile, const QString& database, bool replace, const LineCallback& onLine,
                      int pageSize)
{
    Xpb spb(IXpbBuilder::SPB_START);
    spb.tag(isc_action_svc_restore);
    spb.text(isc_spb_bkp_file, backupFile.toUtf8());
    spb.text(isc_spb_dbname, database.toUtf8());
    spb.number(isc_spb_options, replace ? isc_spb_res_replace : isc_spb_res_create);
    if (pageSize > 0)
        spb.number(isc_spb_res_page_size, pageSize);
    spb.tag(isc_spb_verbose);
    runAction(QByteArray(reinterpret_cast<const char*>(spb.data()), int(spb.length())), onLine);
}

// Starts an action and reads its output line by line until the server says it
// is done; errors of the action arrive with the query that follows it.
void Service::runAction(const QByteArray& spb, const LineCallback& onLine)
{
    if (!svc_)
        detail::raise(QStringLiteral("Servis yöneticisine bağlı değil."));
    Status st;
    try {
        svc(svc_)->start(&st.w, unsigned(spb.size()), reinterpret_cast<const unsigned char*>(spb.constData()));
        st.check();
        // Reads the next line; false when none is there now.
        auto satirOku = [&] {
            unsigned char items[] = {isc_info_svc_line};
            unsigned char buf[4096] = {0};
            svc(svc_)->query(&st.w, 0, nullptr, sizeof items, items, sizeof buf, buf);
            st.check();
            if (buf[0] != isc_info_svc_line)
                return false;
            const int len = readLength(buf + 1);
            if (len == 0)
                return false;
            if (onLine)
                onLine(serviceText(buf + 3, len));
            return true;
        };
        // An empty answer only means that no line is ready: on a loaded
        // machine the engine's thread may not have written the next one yet,
        // and stopping there would lose the last lines (the ones that say the
        // backup or restore finished). The output ends when the action does.
        for (;;) {
            if (satirOku())
                continue;
            if (!running()) {
                while (satirOku()) {
                }
                break;
            }
            QThread::msleep(5);
        }
        waitUntilIdle(false);
    } catch (...) {
        // A failed action may still be winding down in the engine; detaching
        // or exiting under it crashes the embedded engine.
        waitUntilIdle(true);
        throw;
    }
}

// Actions without output (user management) may still be running when their
// empty output has been read; the next start would then be refused with
// "service is currently busy", and a restore still closing its database holds
// the file the caller is about to check. Ask until the manager reports it is
// idle; an error the action raised arrives with one of these queries (thrown
// unless an error is already on its way). The limit is wall time, generous:
// on a loaded machine the last commit and close of a restore can take long.
bool Service::running()
{
    Status st;
    unsigned char items[] = {isc_info_svc_running};
    unsigned char buf[64] = {0};
    svc(svc_)->query(&st.w, 0, nullptr, sizeof items, items, sizeof buf, buf);
    st.check();
    return buf[0] == isc_info_svc_running && readInt(buf + 1) != 0;
}

void Service::waitUntilIdle(bool afterError)
{
    int errors = 0;
    QElapsedTimer sure;
    sure.start();
    while (sure.elapsed() < 300000) {
        Status st;
        unsigned char items[] = {isc_info_svc_running};
        unsigned char buf[64] = {0};
        svc(svc_)->query(&st.w, 0, nullptr, sizeof items, items, sizeof buf, buf);
        if (afterError) {
            if (st.w.getState() & Firebird::IStatus::STATE_ERRORS) {
                if (++errors >= 3)
                    return;
                QThread::msleep(5);
                continue;
            }
        } else {
            st.check();
        }
        if (buf[0] != isc_info_svc_running || readInt(buf + 1) == 0)
            return;
        QThread::msleep(5);
    }
}

}  // namespace fb
