#pragma once

#include "quil/core/APIConstants.h"

#include "platform/foundation/Console.h"
#include "platform/foundation/RunLoop.h"
#include "platform/net/HTTPSession.h"
#include "platform/net/Reachability.h"
#include "sandbox/server/SandboxServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace quil {

// A sandbox server on a free loopback port as the SDK base URL, and the log lines captured.
class SandboxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        server.start();
        APIConstants::setBaseURL(server.baseURL());
        Console::setSink([this](std::string_view line) { lines.emplace_back(line); });
    }

    void TearDown() override {
        HTTPSession::shared().cancelAll();
        drain();
        Console::setSink(nullptr);
        Reachability::force(std::nullopt);
        HTTPSession::shared().setTimeoutOverride(std::nullopt);
        APIConstants::setBaseURL(APIConstants::defaultBaseURL);
        APIConstants::setAppVersion(APIConstants::defaultAppVersion);
        server.stop();
    }

    // Runs the loop until every request's completion has run (or been dropped).
    static void drain() {
        RunLoop::main().runUntil([] { return HTTPSession::shared().tasksInFlight() == 0; },
                                 std::chrono::seconds(20));
    }

    bool logged(const std::string& line) const {
        for (const auto& each : lines)
            if (each == line) return true;
        return false;
    }

    std::string allLines() const {
        std::string text;
        for (const auto& line : lines) text += line + "\n";
        return text;
    }

    sandbox::SandboxServer server;
    std::vector<std::string> lines;
};

}  // namespace quil
