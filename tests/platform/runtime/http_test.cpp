/*
 * Sends requests to a small web host run by the test and checks both the answers and what the host
 * received. The host's manner decides how an answer goes wrong: cut short, held back, or sent
 * whole with a chosen status. Most tests settle the runtime before they look at the result.
 */
#include "platform/runtime/http.h"
#include "tests/support/downloads/downloads.h"
#include "tests/support/runtime/test_runtime.h"

#include <gmock/gmock.h>

namespace korvana::runtime {
namespace {

using Manner = test::WebHost::Manner;
using testing::HasSubstr;

struct Http : testing::Test {
    HttpResponse send(HttpRequest request) {
        // The callback writes to this local by reference, so the work is settled before returning.
        // The preset error remains if no answer comes.
        HttpResponse response{.error = "no answer"};
        httpRequest(owner, std::move(request), [&](HttpResponse given) { response = std::move(given); });
        runtime.settle();
        return response;
    }

    HttpRequest post(const std::string& body) {
        return {host.address() + "/save", HttpRequest::Method::Post, {"Content-Type: application/json"}, body};
    }

    test::WebHost host;
    test::TestRuntime runtime;
    Owner owner;
};

TEST_F(Http, PostsOverOneConnectionAndGivesARefusalsBody) {
    host.serve("/save", "no", Manner::Whole, 409);
    send(post("{}"));
    // A status of 409 is an answer, not a failure of the transfer, so the body is kept.
    const HttpResponse response = send(post("[1]"));
    EXPECT_EQ(response.status, 409);
    EXPECT_EQ(response.body, "no");

    const auto requests = host.requests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[1].body, "[1]");
    EXPECT_EQ(requests[1].contentType, "application/json");
    // The same client port on both requests means that the connection was used again.
    EXPECT_EQ(requests[0].clientPort, requests[1].clientPort);
}

TEST_F(Http, FailuresNameTheAddressButNoSecret) {
    host.serve("/cut", "0123456789", Manner::CutShort);
    host.serve("/stalls", "0", Manner::Held);
    const std::string withPassword = "http://me:SECRET@" + host.address().substr(7);
    for (const std::string& url : {host.address() + "/missing", host.address() + "/cut", host.address() + "/stalls",
                                   withPassword + "/missing", std::string("file:///etc/passwd")}) {
        // The secret is added to the query of each address, and one address has it as a password
        // too. The patience of one second ends the request that stalls.
        const HttpResponse response = send({.url = url + "?Signature=SECRET", .patience = std::chrono::seconds(1)});
        // Searches for the last part of the path, such as "/cut", which must stay readable in the
        // message. The part of the body received before a cut is not handed out.
        EXPECT_THAT(response.error, HasSubstr(url.substr(url.rfind('/'))));
        EXPECT_THAT(response.error, Not(HasSubstr("SECRET")));
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(Http, AGetReportsProgressAndEndsWithItsOwner) {
    host.serve("/big", std::string(1000, 'x'), Manner::Held);
    std::pair<double, double> progress;
    httpGet(
        owner, host.address() + "/big", [](const auto&) { ADD_FAILURE(); },
        [&](double done, double total) {
            progress = {done, total};
        });
    // The held answer does not complete, so settling must not wait for it. The loop goes on until
    // the first progress arrives, which is 500 of 1000 bytes.
    runtime.setWaitsForWork(false);
    while (progress.first == 0)
        runtime.settle();
    EXPECT_EQ(progress, std::pair(500.0, 1000.0));

    // Ending the owner has to drop the request: with waiting switched on again, settling returns,
    // and the callback that would fail the test is not run.
    owner.endLifetime();
    runtime.setWaitsForWork(true);
    runtime.settle();
}

TEST_F(Http, QuittingSendsTheWritesThatWaitForEarlierOnes) {
    host.serve("/save", "ok");
    // The second request is not sent until the first is answered, and its owner is gone at once.
    // Finishing the writes must include it, although it did not exist when the finishing began.
    httpRequest(owner, post("1"), [&](const auto&) { httpRequest(Owner(), post("2"), {}); });
    runtime.finishWrites();
    EXPECT_EQ(host.requests().size(), 2U);
}

} // namespace
} // namespace korvana::runtime
