#pragma once

#include <string>

namespace sandbox {

// What a route handler answers.
struct SandboxReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";

    static SandboxReply json(std::string body, int status = 200) { return {status, std::move(body), "application/json"}; }
    // {"status": false, "message": ...} with the given status.
    static SandboxReply failure(int status, const std::string& message);
    // 400 with {"status": false, "message": ..., "errors": [{"code": 1, "error": ...}]}: a request
    // field that is missing or malformed.
    static SandboxReply invalidField(const std::string& message);
    // The body {"status":true,"data":<dataJSON>}.
    static std::string dataBody(const std::string& dataJSON);
    // An empty body (the 401 of a request without credentials).
    static SandboxReply empty(int status) { return {status, "", ""}; }
};

}  // namespace sandbox
