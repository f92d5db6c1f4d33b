/*
 * Runs HttpRequest against small servers on the loopback address that answer with fixed bytes, so
 * that a test decides exactly what comes over the wire, including answers that break off or stall.
 * Most tests start a request, let Finished wait for the traffic to settle, and read the outcome
 * from the request that comes back. Where a server holds its connection open, a test polls the
 * received byte count instead, or relies on destruction or a time limit to end the request.
 */
#include "engine/platform/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "support/core/paths.h"
#include "support/core/tcp_peer.h"

namespace halcyra::test {
namespace {

// Answers every request with the same bytes.
class CannedServer {
public:
    // With closes set to false the connection stays open after the answer, so a Content-Length
    // larger than the body leaves the request waiting for the rest.
    explicit CannedServer(std::string answer, bool closes = true)
        : answer_(std::move(answer)), listener_(0, [this, closes](std::unique_ptr<TcpConnection> accepted) {
              // The vector owns the connection. The raw pointer stays valid when the vector grows,
              // since only the unique_ptr moves, and so the handler can capture it.
              TcpConnection* connection = connections_.emplace_back(std::move(accepted)).get();
              connection->Start({.received = [this, connection, closes](ByteView) {
                  // Nothing parses the request: each arrival of bytes counts as one and is
                  // answered, whatever its method or path.
                  ++requests;
                  connection->Send(AsBytes(answer_));
                  if (closes) connection->Close();
              }});
          }) {}

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(listener_.Port()) + "/file"; }

    // Zero means that no bytes have come in yet, which is how a test sees that a request has not
    // begun.
    std::atomic<int> requests = 0;

private:
    std::string answer_;
    std::vector<std::unique_ptr<TcpConnection>> connections_;
    // Declared last so that it starts after answer_ and connections_ exist and is destroyed before
    // them, because its callback uses both.
    TcpListener listener_;
};

// Takes the request by value and hands it back, which keeps it alive during the wait; destroying
// it would cancel it.
HttpRequest Finished(HttpRequest request) {
    WaitForTraffic();
    EXPECT_TRUE(request.IsDone());
    return request;
}

TEST(Http, GetGivesTheBodyAndHeadOnlyItsLength) {
    const CannedServer server("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    const HttpRequest get = Finished(HttpRequest::Get(server.Url()));
    EXPECT_FALSE(get.Failed());
    EXPECT_EQ(get.Body(), "hello");

    // The server sends "hello" to this request as well, so the length must come from the header
    // and the five bytes must not turn up as a body.
    const HttpRequest head = Finished(HttpRequest::Head(server.Url()));
    EXPECT_EQ(head.ContentLength(), 5);
    EXPECT_EQ(head.Body(), "");
}

TEST(Http, TellsARefusalFromABrokenTransfer) {
    const CannedServer refusing("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    const HttpRequest refused = Finished(HttpRequest::Get(refusing.Url()));
    EXPECT_TRUE(refused.IsHttpError());
    EXPECT_FALSE(refused.IsNetworkError());
    EXPECT_EQ(refused.StatusCode(), 404);

    // Ten bytes are announced, but four come before the close. The status is 200, so only the
    // short body can make this an error.
    const CannedServer breaking("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf");
    const HttpRequest broken = Finished(HttpRequest::Get(breaking.Url()));
    EXPECT_TRUE(broken.IsNetworkError());
    EXPECT_NE(broken.ErrorText(), "");
}

TEST(Http, ReportsProgressAndIsCancelledByDestruction) {
    const CannedServer stalling("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nha", /*closes=*/false);
    {
        // The loop below also watches IsDone, so a request that fails early ends the wait rather
        // than spinning forever.
        const HttpRequest request = HttpRequest::Get(stalling.Url());
        while (request.BytesReceived() < 2 && !request.IsDone()) std::this_thread::yield();
        EXPECT_FALSE(request.IsDone());
        // Two of the eight announced bytes have come: 2 / 8 = 0.25, which a float holds exactly.
        EXPECT_EQ(request.Progress(), 0.25f);
    }
    // The server still holds its side open, so the traffic is over only if leaving the block
    // cancelled the request.
    EXPECT_TRUE(WaitForHttpTraffic({}));
}

TEST(Http, AFollowingRequestWaitsForTheEndOfTheOneBeforeAndWorksOnItsBody) {
    const CannedServer stalling("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nha", /*closes=*/false);
    const CannedServer answering("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello");
    std::string arrived;
    std::optional<HttpRequest> first = HttpRequest::Get(stalling.Url());
    // The callback writes to arrived by reference, so arrived is declared before the request and
    // outlives it.
    HttpRequest following = first->Then(answering.Url(), {}, [&](const std::string& body) { arrived = body; });
    while (first->BytesReceived() < 2 && !first->IsDone()) std::this_thread::yield();
    EXPECT_EQ(answering.requests, 0) << "it has not begun";
    EXPECT_FALSE(following.IsDone());
    // Destroying the first request ends it without a whole body, and that is enough to give the
    // following one its turn.
    first.reset();
    const HttpRequest done = Finished(std::move(following));
    EXPECT_EQ(done.Body(), "hello");
    EXPECT_EQ(arrived, "hello");

    // The work is for a body that came whole, and a request that is given up before its turn ends at once.
    const CannedServer refusing("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n");
    bool isWorkedOn = false;
    EXPECT_TRUE(
        Finished(HttpRequest::Fetch(refusing.Url(), {}, [&](const std::string&) { isWorkedOn = true; })).IsHttpError());
    EXPECT_FALSE(isWorkedOn);
    {
        // Locals are destroyed in reverse order, so givenUp goes while stalled is still running
        // and its turn has not come.
        const HttpRequest stalled = HttpRequest::Get(stalling.Url());
        const HttpRequest givenUp = stalled.Then(answering.Url());
    }
    EXPECT_TRUE(WaitForHttpTraffic({}));
}

TEST(Http, ARequestThatGoesOnTooLongEndsAsANetworkError) {
    // A body that keeps coming too slowly for its length, as one that stalls after a few bytes does too.
    const CannedServer trickling("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nha", /*closes=*/false);
    const auto started = std::chrono::steady_clock::now();
    // At 1e9 bytes a second the 100000 announced bytes account for only 0.0001 seconds, so the 0.2
    // seconds decide when the request ends.
    const HttpRequest request =
        Finished(HttpRequest::Get(trickling.Url(), {.overallSeconds = 0.2, .bytesPerSecond = 1e9}));
    EXPECT_TRUE(request.IsNetworkError());
    // The text tells the time limit apart from other network errors, such as a lost connection.
    EXPECT_THAT(request.ErrorText(), testing::HasSubstr("took longer"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "well before the stall floor";
}

TEST(Http, ReadsLocalFilesOnlyWhenAskedTo) {
    const TempDir folder;
    const std::string file = folder.Path() / "secret";
    WriteTextFile(file, "text");
    EXPECT_EQ(Finished(HttpRequest::GetUrlOrFile(file)).Body(), "text");
    EXPECT_TRUE(Finished(HttpRequest::GetUrlOrFile(file + ".absent")).Failed());

    // The same file was read just above, so this failure comes from the file scheme and not from a
    // missing file.
    EXPECT_TRUE(Finished(HttpRequest::Get("file://" + file)).IsNetworkError());
    // A web address must not lead to a local file by way of a redirect either.
    const CannedServer redirecting("HTTP/1.1 302 Found\r\nLocation: file://" + file + "\r\nContent-Length: 0\r\n\r\n");
    EXPECT_TRUE(Finished(HttpRequest::Get(redirecting.Url())).IsNetworkError());
}

}  // namespace
}  // namespace halcyra::test
