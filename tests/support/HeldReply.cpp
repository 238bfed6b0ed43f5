/*
 * Blocks each handler call on a shared gate that release() opens for good.
 */
#include "support/HeldReply.h"

HeldReply::HeldReply(demo::Reply reply) : _reply(std::move(reply)) {}

HeldReply::~HeldReply()
{
    release();
}

demo::ContentServer::Handler HeldReply::handler() const
{
    // The handler holds its own share of the gate and a copy of the reply, so it may outlive this
    // object.
    return [gate = _gate, reply = _reply](const demo::Request &) {
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&gate] { return gate->open; });
        return reply;
    };
}

void HeldReply::release()
{
    {
        const std::scoped_lock lock(_gate->mutex);
        _gate->open = true;
    }
    _gate->opened.notify_all();
}
