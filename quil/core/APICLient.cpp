/*
 * Sends API requests through the shared HTTP session and sorts each reply into one outcome. An
 * offline device fails at once with code 1. A transport failure fails with a generic text, except
 * when the task was cancelled. A status other than 200 or 400 fails with text chosen by its code.
 * A 400 fails with the joined "errors" texts. A 200 whose "status" is not true fails with its
 * "message". Anything else is decoded and delivered.
 */
#include "quil/core/APICLient.h"

#include "quil/core/APIError.h"
#include "quil/core/APIErrorCases.h"
#include "quil/core/Connectivity.h"
#include "quil/core/json/JsonDocument.h"
#include "quil/core/json/LenientJson.h"

#include "platform/foundation/Console.h"
#include "platform/net/HTTPSession.h"
#include "platform/net/ParameterEncoding.h"

#include <string>
#include <vector>

namespace quil {

namespace {

// This text is logged when a body is empty and no empty body is allowed.
constexpr const char* emptyBodyDescription = "Response could not be serialized, input data was nil or zero length.";

// An empty body is a reply only for 204, 205 and HEAD requests.
bool acceptsEmptyBody(const DataResponse& response) {
    // A HEAD request takes an empty body whatever the status.
    if (response.request.method == HTTPMethod::HEAD) return true;
    return response.statusCode && (*response.statusCode == 204 || *response.statusCode == 205);
}

// The description of the transport failure, if the exchange ended in one.
std::optional<std::string> transportFailure(const DataResponse& response) {
    if (response.error) return response.error->localizedDescription();
    // An empty body on a 200 counts as a failure; an empty body on a 204 does not.
    if (response.body.empty() && !acceptsEmptyBody(response)) return std::string(emptyBodyDescription);
    return std::nullopt;
}

// The logged error object: the reply's description as its domain, the status as its code and the
// reply's header fields (credential values redacted) as its user information.
std::string errorObject(const DataResponse& response, int status) {
    // For status 500 the text reads "Error Domain=<description> Code=500 "(null)" UserInfo={A=x,
    // B=y}". A header that isSecretHeader names shows "<redacted>" in place of its value.
    std::string text = "Error Domain=" + response.debugDescription();
    text.append(" Code=").append(std::to_string(status)).append(" \"(null)\" UserInfo={");
    const char* separator = "";
    for (const auto& [name, value] : response.headers) {
        text.append(separator).append(name).append("=").append(DataResponse::isSecretHeader(name) ? "<redacted>" : value);
        separator = ", ";
    }
    text.append("}");
    return text;
}

// The error object as a log item, made only when the line is written.
auto loggedErrorObject(const DataResponse& response, int status) {
    // The lambda keeps a reference to response, so it is valid only while response lives; print
    // calls it right away.
    return [&response, status] { return errorObject(response, status); };
}

// Each error text followed by CR LF blank, the last one included.
bool joinedErrors(JsonNode reply, std::string& message, std::string& error) {
    std::optional<JsonNode> errors = reply.member("errors");
    // If "errors" is absent or null, the function returns false and the reply ends in the generic
    // failure.
    if (!errors || errors->isNull()) {
        error = "The reply has no \"errors\" member.";
        return false;
    }
    std::optional<std::vector<APIError>> entries = JsonCoding::decode<std::vector<APIError>>(*errors, error);
    if (!entries) return false;
    message.clear();
    // For the errors "a" and "b" the message becomes "a\r\n b\r\n ".
    for (const APIError& entry : *entries) message += entry.error + "\r\n ";
    return true;
}

// Status-code branches; false, with `error` set, for the "Catch ERROR:" path.
bool handleStatus(const DataResponse& response, int status, const APICLient::ReplyDelivery& delivery,
                  std::string& error) {
    // For example, a 404 fails with the text for its code, and its body is never read.
    if (status != 200 && status != 400) {
        print("ErrorAPI:", loggedErrorObject(response, status));
        delivery.deliverFailure(CustomError(APIErrorCases::customWith(status).localizedDescription(), status));
        return true;
    }
    // Only 200 and 400 replies get this far. A body that will not parse returns false, which leads
    // to the generic failure.
    std::optional<JsonDocument> document = JsonDocument::parse(response.body, error);
    if (!document) return false;
    JsonNode reply = document->root();
    if (status == 400) {
        print(loggedErrorObject(response, status));
        std::string message;
        if (!joinedErrors(reply, message, error)) return false;
        delivery.deliverFailure(CustomError(message, 400));
        return true;
    }
    // If "status" is missing or is not read as true, the failure carries "message" with code 200.
    if (!LenientJson::boolValue(reply.member("status"))) {
        delivery.deliverFailure(CustomError(LenientJson::stringValue(reply.member("message")), 200));
        return true;
    }
    // Decoding can still fail. It then returns false, which leads to the generic failure.
    return delivery.deliverDecoded(reply, error);
}

}  // namespace

void APICLient::stopTheDamnRequests() {
    // This cancels every task on the shared session, including tasks started by other clients.
    HTTPSession::shared().cancelAll();
    print("Request is cancelled");
}

void APICLient::executeRequest(const Parameters& params, const APIRouter& mapTo, ReplyDelivery delivery) {
    // With no connection the request is never built. The failure uses code 1.
    if (!Connectivity::isConnectedToInternet()) {
        delivery.deliverFailure(CustomError(APIErrorCases::customWith(1).localizedDescription(), 1));
        return;
    }
    print("Yes! Alamo internet is available.");
    Result<URLRequest> built = mapTo.asURLRequest();
    // If the request cannot be built, the error is only logged and the delivery is never called.
    if (built.isFailure()) {
        print("ERROR all locations ordersStatus ==>>", built.error().localizedDescription());
        return;
    }
    URLRequest request = std::move(built).value();
    // The parameters are encoded into the URL.
    ParameterEncoding::encodeURL(request, params);
    // The receiver is copied here because the next line moves delivery into the completion.
    std::optional<HTTPSession::Receiver> receiver = delivery.receiver;
    auto completion = [delivery = std::move(delivery)](DataResponse response) { handleReply(response, delivery); };
    // A task that has a receiver is tied to it, so stopRequestsOf with that receiver can cancel
    // the task.
    if (receiver) {
        HTTPSession::shared().dataTask(std::move(request), std::move(*receiver), std::move(completion));
    } else {
        HTTPSession::shared().dataTask(std::move(request), std::move(completion));
    }
}

void APICLient::stopRequestsOf(const std::shared_ptr<const void>& receiver) {
    HTTPSession::shared().cancelTasksOf(receiver);
}

void APICLient::handleReply(const DataResponse& response, const ReplyDelivery& delivery) {
    print("THE FULL REQUEST:", [&response] { return response.debugDescription(); });
    if (std::optional<std::string> failure = transportFailure(response)) {
        print("FAILURE ERROR:", *failure);
        // A cancelled task gets no delivery at all.
        if (response.isCancelled()) return;
        // The failure code is the status, or 0 when there is no status.
        delivery.deliverFailure(CustomError(APIErrorCases::custom().localizedDescription(), response.statusCode.value_or(0)));
        return;
    }
    if (!response.statusCode) {
        print("Unable to determine the status code");
        // A reply with no status code is only logged, and the delivery is not called.
        return;
    }
    const int status = *response.statusCode;
    print("Status code: ", status);
    std::string error;
    // handleStatus returns false on a parse or decode error. That becomes the generic failure
    // carrying the reply's status.
    if (!handleStatus(response, status, delivery, error)) {
        print("Catch ERROR:", error);
        delivery.deliverFailure(CustomError(APIErrorCases::custom().localizedDescription(), status));
    }
}

}  // namespace quil
