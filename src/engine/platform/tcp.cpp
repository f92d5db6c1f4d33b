/*
 * Runs asio sockets on one background thread shared by the process, and calls the owners' events
 * from there. A TcpConnection or TcpListener is a thin owner of a shared State; its calls post
 * steps to that thread, and pending operations keep the State alive after the owner is gone. A
 * connection goes from resolving to connecting to streaming, where a read loop and Flush work side
 * by side until Finish. Byte counts in Progress, shared between two ends in this process, let
 * WaitForTcpTraffic tell when nothing is in flight.
 */
#include "engine/platform/tcp.h"

#include <algorithm>
#include <array>
#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "base/error.h"
#include "base/log.h"

namespace halcyra {
namespace {

using asio::ip::tcp;

constexpr std::size_t kReadSize = 16384;
constexpr int kHighestPort = 65535;
// How long a closing connection waits for a peer that does not take its last bytes.
constexpr std::chrono::seconds kLinger{2};

enum class Phase { Idle, Connecting, Open, Closing, Closed };

// How far one end has got. The other end keeps it after this end is gone.
struct Progress {
    Phase phase = Phase::Idle;
    std::uint64_t bytesSent = 0;
    std::uint64_t bytesWritten = 0;
    // Counted once Raise has returned for the bytes.
    std::uint64_t bytesReported = 0;
};

// Sockets belong to the process, not to a run of the game: a test's servers outlive its clients.
class SocketThread {
public:
    static SocketThread& Get() {
        static SocketThread thread;
        return thread;
    }

    // Makes a change that the waiter for traffic must see.
    template <class Change>
    void Update(Change change) {
        // The mutex is not recursive: a change must not call Update or IsIn.
        const std::scoped_lock lock(mutex);
        change();
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::set<TcpConnection::State*> connections;
    std::set<int> listeningPorts;
    asio::io_context context;

private:
    SocketThread() : thread_([this] { Run(); }) {}
    ~SocketThread() {
        context.stop();
        thread_.join();
    }

    void Run() {
        // The guard keeps run from returning while there is nothing to do. An exception from a
        // handler leaves run without stopping the context, so the loop enters it again and the
        // other sockets go on.
        const auto keepRunning = asio::make_work_guard(context);
        while (!context.stopped()) {
            try {
                context.run();
            } catch (const std::exception& failure) {
                LogError("Socket thread: {}", failure.what());
            }
        }
    }

    std::thread thread_;
};

}  // namespace

// The socket is touched on the socket thread only; progress, peer and outbox are guarded by that thread's mutex.
struct TcpConnection::State : std::enable_shared_from_this<State> {
    State() {
        thread.Update([this] { thread.connections.insert(this); });
    }
    ~State() {
        thread.Update([this] {
            progress->phase = Phase::Closed;
            thread.connections.erase(this);
        });
    }

    // Called with the thread's mutex held. An open end is busy while bytes are on their way to it,
    // as when the peer has sent 100 and 60 have been reported here. A closed peer keeps it busy
    // until this end has closed as well. Without a known peer it waits only for a listener of this
    // process that has yet to accept it.
    bool IsBusy() const {
        if (progress->phase != Phase::Open) {
            return progress->phase == Phase::Connecting || progress->phase == Phase::Closing;
        }
        if (!peer) {
            return awaitsAccept && thread.listeningPorts.contains(remotePort);
        }
        return peer->phase == Phase::Closed || peer->bytesSent != progress->bytesReported;
    }

    bool IsIn(Phase phase) const {
        const std::scoped_lock lock(thread.mutex);
        return progress->phase == phase;
    }

    void Post(void (State::*step)()) {
        asio::post(thread.context, [self = shared_from_this(), step] { ((*self).*step)(); });
    }

    template <class Event, class... Arguments>
    void Raise(const Event& event, const Arguments&... arguments) {
        // Holding eventMutex lets the destructor of TcpConnection wait for a running event. The
        // thread's mutex is free during the event, so a handler may call Send or Close. An end
        // that its owner has closed hears nothing more.
        const std::scoped_lock lock(eventMutex);
        if (!event || isAbandoned || IsIn(Phase::Closing)) {
            return;
        }
        try {
            event(arguments...);
        } catch (const std::exception& failure) {
            LogError("Socket event: {}", failure.what());
        }
    }

    void Resolve() {
        if (remotePort <= 0 || remotePort > kHighestPort) {
            return Finish("the port is out of range");
        }
        resolver.async_resolve(host, std::to_string(remotePort),
                               [self = shared_from_this()](std::error_code error, const auto& addresses) {
                                   // Close may have changed the phase while the lookup ran. Finish
                                   // then gets a message without an error, but Raise drops the
                                   // event in the Closing phase.
                                   if (error || !self->IsIn(Phase::Connecting)) {
                                       return self->Finish(error.message());
                                   }
                                   self->ConnectTo(addresses);
                               });
    }

    void ConnectTo(const tcp::resolver::results_type& addresses) {
        asio::async_connect(socket, addresses, [self = shared_from_this()](std::error_code error, const auto&) {
            if (error || !self->IsIn(Phase::Connecting)) {
                return self->Finish(error.message());
            }
            self->BeginStream();
        });
    }

    void BeginStream() {
        std::error_code ignored;
        (void)socket.set_option(tcp::no_delay(true), ignored);
        isStreaming = true;
        // Raised while still Connecting, so that WaitForTcpTraffic waits for the handler. The
        // handler may have called Close, hence the phase check before Open.
        Raise(events.connected);
        thread.Update([this] {
            if (progress->phase == Phase::Connecting) {
                progress->phase = Phase::Open;
            }
        });
        Read();
        Flush();
    }

    void Read() {
        socket.async_read_some(asio::buffer(inbox), [self = shared_from_this()](std::error_code error, std::size_t n) {
            if (error) {
                return self->Finish(error == asio::error::eof ? "" : error.message());
            }
            self->Raise(self->events.received, std::span<const std::uint8_t>(self->inbox.data(), n));
            // Counted only after the event, so that whatever the handler sends in reply is already
            // counted as sent when these bytes stop being in flight.
            self->thread.Update([&] { self->progress->bytesReported += n; });
            self->Read();
        });
    }

    void Flush() {
        // One write at a time: a write under way calls Flush again when it succeeds, and it reads
        // from writing, which must not change until then.
        if (!isStreaming || !writing.empty()) {
            return;
        }
        bool isClosing = false;
        thread.Update([&] {
            writing.swap(outbox);
            isClosing = progress->phase == Phase::Closing;
        });
        if (writing.empty()) {
            return isClosing ? Finish("") : void();
        }
        asio::async_write(socket, asio::buffer(writing), [self = shared_from_this()](std::error_code error, auto n) {
            self->thread.Update([&] { self->progress->bytesWritten += n; });
            self->writing.clear();
            // After a failed write the reader still delivers what has arrived, and then reports the end.
            if (!error) {
                self->Flush();
            }
        });
    }

    void BeginClose() {
        // Before streaming, or on an abort, queued bytes are dropped. Otherwise Flush finishes
        // once the outbox is empty, and the timer finishes if the peer has stopped reading.
        if (!isStreaming || isAborting) {
            return Finish("");
        }
        linger.expires_after(kLinger);
        linger.async_wait([self = shared_from_this()](std::error_code) { self->Finish(""); });
        Flush();
    }

    // The cancelled operations come back and call Finish again, which the phase check ends. The
    // closed event is raised before the phase becomes Closed, so that the end does not count as
    // closed while the handler runs.
    void Finish(const std::string& error) {
        if (IsIn(Phase::Closed)) {
            return;
        }
        std::error_code ignored;
        (void)socket.shutdown(tcp::socket::shutdown_both, ignored);
        (void)socket.close(ignored);
        resolver.cancel();
        linger.cancel();
        isStreaming = false;
        Raise(events.closed, error);
        thread.Update([this] { progress->phase = Phase::Closed; });
    }

    // Pairs a connection just accepted with its other end, when that is in this process.
    void FindPeer() {
        std::error_code ignored;
        const tcp::endpoint caller = socket.remote_endpoint(ignored);
        const int port = socket.local_endpoint(ignored).port();
        thread.Update([&] {
            for (State* other : thread.connections) {
                // The two ends match when the other is headed for this port and its local endpoint
                // is this socket's remote one. Each then takes the other's progress, so that their
                // byte counts can be compared.
                if (other->awaitsAccept && !other->peer && other->remotePort == port &&
                    other->socket.local_endpoint(ignored) == caller) {
                    peer = other->progress;
                    other->peer = progress;
                }
            }
            // Counts as in flight until its owner has been told of it.
            progress->phase = Phase::Connecting;
        });
    }

    SocketThread& thread = SocketThread::Get();
    tcp::socket socket{thread.context};
    tcp::resolver resolver{thread.context};
    asio::steady_timer linger{thread.context};
    std::string host;
    int remotePort = 0;
    bool awaitsAccept = false;
    bool isStreaming = false;
    std::atomic<bool> isAborting = false;

    std::shared_ptr<Progress> progress = std::make_shared<Progress>();
    std::shared_ptr<Progress> peer;
    std::array<std::uint8_t, kReadSize> inbox;
    std::vector<std::uint8_t> outbox;
    std::vector<std::uint8_t> writing;

    // Recursive, so that a handler may destroy its own connection.
    std::recursive_mutex eventMutex;
    TcpEvents events;
    bool isAbandoned = false;
};

TcpConnection::TcpConnection() : state_(std::make_shared<State>()) {}

TcpConnection::TcpConnection(std::shared_ptr<State> accepted) : state_(std::move(accepted)) {}

TcpConnection::~TcpConnection() {
    Close();
    // Waits for an event running on the socket thread. After this none is raised, so handlers may
    // refer to things that die with the owner.
    const std::scoped_lock lock(state_->eventMutex);
    state_->isAbandoned = true;
}

void TcpConnection::Connect(const std::string& host, int port, TcpEvents events) {
    state_->events = std::move(events);
    state_->thread.Update([&] {
        state_->host = host;
        state_->remotePort = port;
        state_->awaitsAccept = state_->thread.listeningPorts.contains(port);
        // The phase changes here and not on the socket thread, so that WaitForTcpTraffic counts
        // the attempt as soon as Connect returns.
        state_->progress->phase = Phase::Connecting;
    });
    state_->Post(&State::Resolve);
}

void TcpConnection::Start(TcpEvents events) {
    state_->events = std::move(events);
    state_->Post(&State::BeginStream);
}

void TcpConnection::Send(std::span<const std::uint8_t> bytes) {
    state_->thread.Update([&] {
        Progress& progress = *state_->progress;
        // The bytes are copied, so the caller's buffer is free on return. While connecting they
        // queue up until BeginStream; in the other phases they are dropped without a report.
        if (progress.phase == Phase::Connecting || progress.phase == Phase::Open) {
            state_->outbox.insert(state_->outbox.end(), bytes.begin(), bytes.end());
            progress.bytesSent += bytes.size();
            state_->Post(&State::Flush);
        }
    });
}

void TcpConnection::Close() {
    state_->thread.Update([this] {
        Phase& phase = state_->progress->phase;
        if (phase == Phase::Connecting || phase == Phase::Open) {
            phase = Phase::Closing;
            state_->Post(&State::BeginClose);
        }
    });
}

void TcpConnection::Abort() {
    state_->isAborting = true;
    Close();
}

std::uint64_t TcpConnection::UnsentBytes() const {
    const std::scoped_lock lock(state_->thread.mutex);
    // With 300 bytes given to Send and 100 written, 200 are unsent, whether in outbox or in
    // writing.
    return state_->progress->bytesSent - state_->progress->bytesWritten;
}

struct TcpListener::State : std::enable_shared_from_this<State> {
    void Accept() {
        acceptor.async_accept([self = shared_from_this()](std::error_code error, tcp::socket socket) {
            if (!self->acceptor.is_open()) {
                return;
            }
            // Accepts again before the callback, so that an exception from it does not end the
            // listening.
            self->Accept();
            if (!error) {
                auto connection = std::make_shared<TcpConnection::State>();
                connection->socket = std::move(socket);
                connection->FindPeer();
                self->accepted(std::make_unique<TcpConnection>(std::move(connection)));
            }
        });
    }

    SocketThread& thread = SocketThread::Get();
    tcp::acceptor acceptor{thread.context};
    Accepted accepted;
    int port = 0;
};

TcpListener::TcpListener(int port, Accepted accepted) : state_(std::make_shared<State>()) {
    if (port < 0 || port > kHighestPort) {
        throw Error(fmt::format("Cannot listen on port {}: out of range", port));
    }
    try {
        const tcp::endpoint address(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port));
        state_->acceptor = tcp::acceptor(state_->thread.context, address, /*reuse_addr=*/true);
    } catch (const std::system_error& failure) {
        throw Error(fmt::format("Cannot listen on port {}: {}", port, failure.what()));
    }
    state_->accepted = std::move(accepted);
    // Port 0 lets the system choose, so the real one is read back.
    state_->port = state_->acceptor.local_endpoint().port();
    state_->thread.Update([this] { state_->thread.listeningPorts.insert(state_->port); });
    asio::post(state_->thread.context, [state = state_] { state->Accept(); });
}

TcpListener::~TcpListener() {
    // The acceptor belongs to the socket thread, so it is closed there, and the wait ensures that
    // accepted is not called once the destructor has returned. It must run on another thread, as
    // the socket thread would wait for itself.
    std::promise<void> closed;
    const std::future<void> isClosed = closed.get_future();
    asio::post(state_->thread.context, [state = state_, closed = std::move(closed)]() mutable {
        std::error_code ignored;
        (void)state->acceptor.close(ignored);
        closed.set_value();
    });
    isClosed.wait();
    state_->thread.Update([this] { state_->thread.listeningPorts.erase(state_->port); });
}

int TcpListener::Port() const {
    return state_->port;
}

struct TcpPortHold::State {
    asio::io_context context;
    tcp::socket socket{context};
};

TcpPortHold::TcpPortHold(int port) : state_(std::make_unique<State>()) {
    try {
        state_->socket.open(tcp::v4());
        // The links of the server that had the port may linger in their closing wait.
        state_->socket.set_option(tcp::socket::reuse_address(true));
        // Bound without listening: the port is taken, and connections to it are refused.
        state_->socket.bind(tcp::endpoint(asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)));
    } catch (const std::system_error& failure) {
        throw Error(fmt::format("Cannot hold port {}: {}", port, failure.what()));
    }
}

TcpPortHold::~TcpPortHold() = default;

bool WaitForTcpTraffic(std::chrono::milliseconds limit) {
    SocketThread& thread = SocketThread::Get();
    std::unique_lock lock(thread.mutex);
    // True when no connection of this process is busy, false when the limit passes first. Each
    // Update wakes it to look again.
    return thread.changed.wait_for(
        lock, limit, [&] { return std::ranges::none_of(thread.connections, &TcpConnection::State::IsBusy); });
}

}  // namespace halcyra
