#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "BuildSettings.h"
#include "platform/foundation/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "sandbox/server/SandboxServer.h"

using namespace quil_platform;

// One in-process sandbox for the suite, a fresh session per test, and helpers that send a request
// and run the main loop until its completion.
class LoopbackFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        server_ = std::make_unique<sandbox::SandboxServer>();
        server_->start();
    }
    static void TearDownTestSuite() { server_.reset(); }

    void SetUp() override { server_->clearRequests(); }
    void TearDown() override {
        session_->cancelAll();
        drainLoop();
    }

    static sandbox::SandboxServer& server() { return *server_; }
    HTTPSession& session() { return *session_; }

    static void drainLoop() {
        RunLoop::main().runUntil([] { return RunLoop::main().isIdle(); }, std::chrono::seconds(10));
    }

    static URLRequest apiRequest(std::string_view path, bool withCredentials = true) {
        URLRequest request(URL::parse(server().baseURL())->appendingPathComponent(path));
        if (withCredentials) addCredentials(request);
        return request;
    }
    // Requests built from raw URL text, so paths keep their query and their slashes exactly as written.
    static URLRequest request(std::string_view url, bool withCredentials = true) {
        URLRequest request(*URL::parse(url));
        if (withCredentials) addCredentials(request);
        return request;
    }
    static URLRequest api(std::string_view pathAndQuery, bool withCredentials = true) {
        return request(server().baseURL() + std::string(pathAndQuery), withCredentials);
    }
    // The build's SDK "Authorization" and "SDK-Secret" values.
    static void addCredentials(URLRequest& request) {
        request.setValue(QUIL_SDK_AUTHORIZATION_VALUE, "Authorization");
        request.setValue(QUIL_SDK_SECRET_VALUE, "SDK-Secret");
    }

    DataResponse send(URLRequest request) {
        std::optional<DataResponse> received;
        session().dataTask(std::move(request), [&received](DataResponse response) { received = std::move(response); });
        const bool done = RunLoop::main().runUntil([&] { return received.has_value(); }, std::chrono::seconds(20));
        EXPECT_TRUE(done) << "no completion";
        return received ? std::move(*received) : DataResponse(URLRequest(*URL::parse("http://none.invalid")));
    }

private:
    static inline std::unique_ptr<sandbox::SandboxServer> server_;
    std::unique_ptr<HTTPSession> session_ = std::make_unique<HTTPSession>(RunLoop::main());
};
