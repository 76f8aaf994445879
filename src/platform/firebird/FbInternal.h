#pragma once
// Shared pieces of the wrapper's implementation files; not for callers.

#include "Firebird.h"

#include <firebird/Interface.h>

namespace fb::detail {

Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// Raises FbError when the status holds an error.
void check(Firebird::CheckStatusWrapper& st);
[[noreturn]] void raise(const QString& text);

// Builds a parameter block; the builder is disposed by the holder.
class Xpb {
public:
    explicit Xpb(unsigned kind);
    ~Xpb();
    Xpb(const Xpb&) = delete;
    Xpb& operator=(const Xpb&) = delete;
    void tag(unsigned char t);
    void text(unsigned char t, const QByteArray& value);
    void number(unsigned char t, int value);
    const unsigned char* data();
    unsigned length();

private:
    Firebird::IXpbBuilder* b_ = nullptr;
};

// A status wrapper with its own IStatus.
struct Status {
    Status();
    ~Status();
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
    Firebird::IStatus* raw;
    Firebird::CheckStatusWrapper w;
    void check() { detail::check(w); }
};

}  // namespace fb::detail
