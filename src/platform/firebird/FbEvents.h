#pragma once
// Database events: a trigger or procedure says POST_EVENT 'NAME', and every
// attachment that listens for NAME hears of it once the posting transaction
// commits, on this workstation or another. Lists that show what other
// workstations change follow the data this way instead of asking the server
// again and again.
//
// The engine calls back on a thread of its own; the listener hands what it
// heard to the thread that made it (which needs a running event loop), so
// the handler may touch the program's objects. Posts that arrive together
// are heard together: the handler gets each name that fired and how many
// times since the last call. Nothing is heard for events posted before the
// listener was made.

#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace fb {

class Database;

class EventListener {
public:
    // name -> how many times it fired since the last call
    using Handler = std::function<void(const std::map<QString, unsigned>& fired)>;

    // Listens on db's attachment (which must outlive the listener, or be
    // detached only after it is gone) for the names given: at most 15, each
    // at most 127 bytes in the database's code page. Throws FbError when the
    // server refuses.
    EventListener(Database& db, const QStringList& names, Handler handler);
    ~EventListener();
    EventListener(const EventListener&) = delete;
    EventListener& operator=(const EventListener&) = delete;

    const QStringList& names() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace fb
