/*
 * Passes frames between the socket thread and the owner's thread. Accept and Receive put messages
 * and closings into a queue under the lock, and Poll takes the whole queue at once. Connections
 * are destroyed outside the lock, because their destruction waits for a running event that may
 * itself want the lock.
 */
#include "sandbox/net/frame_server.h"

#include <utility>

namespace halcyra::sandbox {

FrameServer::FrameServer(int port) : port_(port) {
    Start();
}

FrameServer::~FrameServer() {
    // The listener goes first, so that no new connection slips in behind CloseAll.
    listener_.reset();
    CloseAll();
}

void FrameServer::Start() {
    if (listener_) return;
    // The hold occupies the port and has to give it up before the listener can take it.
    hold_.reset();
    listener_ = std::make_unique<TcpListener>(port_, [this](auto connection) { Accept(std::move(connection)); });
    // Replaces a 0 with the real port, so a later Start opens the same one.
    port_ = listener_->Port();
}

void FrameServer::Stop() {
    const bool wasListening = listener_ != nullptr;
    listener_.reset();
    CloseAll();
    // Another socket of this machine could take the port meanwhile, and Start could not have it back.
    if (wasListening) hold_ = std::make_unique<TcpPortHold>(port_);
}

std::vector<FrameServer::Event> FrameServer::Poll() {
    std::vector<Event> events;
    {
        const std::lock_guard lock(mutex_);
        events.swap(events_);
    }
    for (const Event& event : events) {
        // A link closed from the far end gives up its connection here, not inside the connection's
        // own event.
        if (!event.message) Detach(event.link);
    }
    return events;
}

void FrameServer::Send(int link, ByteView bytes) {
    const std::lock_guard lock(mutex_);
    if (const auto found = links_.find(link); found != links_.end()) found->second->Send(bytes);
}

void FrameServer::Close(int link) {
    // The detached connection dies at the end of this condition, before the lock below is taken. A
    // link already gone queues no second closing.
    if (!Detach(link)) return;
    const std::lock_guard lock(mutex_);
    events_.push_back({link, std::nullopt});
}

void FrameServer::CloseAll() {
    std::vector<int> open;
    {
        const std::lock_guard lock(mutex_);
        // Only the numbers are gathered here, since Close takes the lock itself and alters the
        // map.
        for (const auto& [link, connection] : links_) open.push_back(link);
    }
    for (const int link : open) Close(link);
}

void FrameServer::Accept(std::unique_ptr<TcpConnection> connection) {
    // Held to the end, so that an early event from the socket thread is queued only after the link
    // is in the map.
    const std::lock_guard lock(mutex_);
    const int link = ++lastLink_;
    TcpEvents events;
    // Each connection has its own cutter, which keeps an unfinished frame until the rest arrives.
    events.received = [this, link, cutter = FrameCutter()](ByteView bytes) mutable { Receive(link, cutter, bytes); };
    events.closed = [this, link](const std::string&) {
        const std::lock_guard closing(mutex_);
        events_.push_back({link, std::nullopt});
    };
    connection->Start(std::move(events));
    links_[link] = std::move(connection);
}

void FrameServer::Receive(int link, FrameCutter& cutter, ByteView bytes) {
    cutter.Append(bytes);
    const std::lock_guard lock(mutex_);
    while (auto message = cutter.Next()) events_.push_back({link, std::move(message)});
    // A stream that cannot be cut counts as closed; Poll then drops its connection.
    if (cutter.IsBroken()) events_.push_back({link, std::nullopt});
}

// A connection waits for its running event when it dies, so it must die outside the lock.
std::unique_ptr<TcpConnection> FrameServer::Detach(int link) {
    const std::lock_guard lock(mutex_);
    auto entry = links_.extract(link);
    return entry ? std::move(entry.mapped()) : nullptr;
}

}  // namespace halcyra::sandbox
