#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

// A reply that replaces the normal one for the next request to a path.
struct ScriptedReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    // Extra reply headers, such as a redirect's Location.
    std::vector<std::pair<std::string, std::string>> headers;
    std::chrono::milliseconds delay{0};
    // Close the socket without sending anything.
    bool dropConnection = false;
    // Send the headers and part of the body, then close.
    bool dropMidBody = false;
    // Send the body in chunks, without a Content-Length.
    bool chunked = false;

    // Builders, so a test names only what matters: reply(503).delayedBy(2s).
    static ScriptedReply reply(int status, std::string body = {}, std::string contentType = "application/json") {
        ScriptedReply scripted;
        scripted.status = status;
        scripted.body = std::move(body);
        scripted.contentType = std::move(contentType);
        return scripted;
    }
    static ScriptedReply droppedConnection() {
        ScriptedReply scripted;
        scripted.dropConnection = true;
        return scripted;
    }
    static ScriptedReply droppedMidBody(std::string body) {
        ScriptedReply scripted = reply(200, std::move(body));
        scripted.dropMidBody = true;
        return scripted;
    }
    ScriptedReply delayedBy(std::chrono::milliseconds wait) const {
        ScriptedReply scripted = *this;
        scripted.delay = wait;
        return scripted;
    }
    ScriptedReply inChunks() const {
        ScriptedReply scripted = *this;
        scripted.chunked = true;
        return scripted;
    }
    ScriptedReply withHeader(std::string name, std::string value) const {
        ScriptedReply scripted = *this;
        scripted.headers.emplace_back(std::move(name), std::move(value));
        return scripted;
    }
};

}  // namespace sandbox
