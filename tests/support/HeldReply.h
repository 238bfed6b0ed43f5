#pragma once

#include "demoserver/ContentServer.h"

#include <condition_variable>
#include <memory>
#include <mutex>

/// A reply that the server holds back until the test lets it go, as a slow server does while the test's
/// clock moves on. It goes at the latest when this is destroyed, so that no server thread waits for ever.
class HeldReply {
public:
    explicit HeldReply(demo::Reply reply);
    ~HeldReply();
    Q_DISABLE_COPY_MOVE(HeldReply)

    /// For `ContentServer::route`: answers each request once the reply is let go.
    demo::ContentServer::Handler handler() const;
    void release();

private:
    struct Gate {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };

    demo::Reply _reply;
    std::shared_ptr<Gate> _gate = std::make_shared<Gate>();
};
