#pragma once
// What database tests share: embedded connection parameters for files in a
// temporary folder, and the loopback test server that scripts/firebird-test-server
// starts (KAVELMONT_TEST_SERVER="127.0.0.1/PORT", KAVELMONT_TEST_SERVER_PASSWORD,
// KAVELMONT_TEST_SERVER_DATA = a folder the server may create databases in).

#include "platform/firebird/Firebird.h"

#include <QString>
#include <gtest/gtest.h>

namespace kvtest {

// Embedded engine parameters for a database file (the embedded engine does not
// check the password).
fb::ConnectParams embedded(const QString& path);

struct TestServer {
    bool available = false;
    QString host;      // "127.0.0.1/3057"
    QString password;  // SYSDBA
    QString dataDir;   // folder for databases the server opens
    fb::ConnectParams params(const QString& path) const;  // host + ":" + path, SYSDBA
};
TestServer testServer();

// True when ./test runs: a missing test server is then a failure, not a skip.
bool serverRequired();

// A loopback port nobody listens on (an unreachable server).
int bosPort();

}  // namespace kvtest

// Use at the top of a test that needs the loopback server.
#define KV_REQUIRE_TEST_SERVER(srv)                                                     \
    const kvtest::TestServer srv = kvtest::testServer();                               \
    if (!srv.available) {                                                              \
        if (kvtest::serverRequired())                                                  \
            FAIL() << "the Firebird test server is not running "                       \
                      "(scripts/firebird-test-server start)";                          \
        GTEST_SKIP() << "no Firebird test server (KAVELMONT_TEST_SERVER unset)";       \
    }
