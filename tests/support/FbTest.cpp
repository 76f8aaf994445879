/*
 * Builds connection parameters for database tests: embedded ones for a local file, and remote ones
 * for the loopback server described by three environment variables. testServer counts that server
 * as available only when all three variables are non-empty.
 */
#include "FbTest.h"

#include <QDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kvtest {

fb::ConnectParams embedded(const QString& path)
{
    fb::ConnectParams p;
    p.database = path;
    p.user = QStringLiteral("SYSDBA");
    p.password = QStringLiteral("masterkey");
    p.config = QStringLiteral("Providers=Engine12");
    return p;
}

TestServer testServer()
{
    TestServer s;
    s.host = qEnvironmentVariable("KAVELMONT_TEST_SERVER");
    s.password = qEnvironmentVariable("KAVELMONT_TEST_SERVER_PASSWORD");
    s.dataDir = qEnvironmentVariable("KAVELMONT_TEST_SERVER_DATA");
    s.available = !s.host.isEmpty() && !s.password.isEmpty() && !s.dataDir.isEmpty();
    return s;
}

fb::ConnectParams TestServer::params(const QString& path) const
{
    fb::ConnectParams p;
    p.database = host + QLatin1Char(':') + path;
    p.user = QStringLiteral("SYSDBA");
    p.password = password;
    p.config = QStringLiteral("Providers=Remote");
    return p;
}

bool serverRequired()
{
    return qEnvironmentVariable("KAVELMONT_REQUIRE_TEST_SERVER") == QLatin1String("1");
}

int bosPort()
{
    // sin_port stays 0 in the zeroed address, so bind picks a free loopback port. getsockname
    // reads that port back, and closing the socket leaves nothing listening on it.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

}  // namespace kvtest
