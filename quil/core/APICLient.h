#pragma once

#include "quil/core/APIRouter.h"
#include "quil/core/PlatformNames.h"
#include "quil/core/Result.h"
#include "quil/core/json/JsonCoding.h"

#include "platform/net/DataResponse.h"
#include "platform/net/HTTPMethod.h"
#include "platform/net/ParameterValue.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quil {

// The one HTTP client of the library. It checks reachability, builds the endpoint's request, adds
// the caller's parameters, sends it on HTTPSession::shared(), maps status code and reply envelope
// to a Result and calls the completion on the main run loop at most once; never for a cancelled
// request, a request that cannot be built, or a reply without an HTTP status. Holds no state:
// any instance is equivalent.
//
//   client.executeQuery<CitiesModel>({{"page", 1}}, APIRouter::preCarServices(),
//       [weak](Result<CitiesModel> result) { ... });
class APICLient {
public:
    // The typed end of a request, type-erased so the client's core is not a template.
    struct ReplyDelivery {
        // Decodes the parsed reply into the caller's model and passes it on as the success;
        // false, with `error` set and nothing called, when it does not decode.
        std::function<bool(JsonNode reply, std::string& error)> deliverDecoded;
        std::function<void(CustomError)> deliverFailure;
        // Who reads the reply, when the caller named one: once it is gone the request stops.
        std::optional<std::weak_ptr<const void>> receiver;
    };

    APICLient() = default;
    virtual ~APICLient() = default;

    // Cancels every request of the shared session whose completion has not run yet.
    virtual void stopTheDamnRequests();

    // Cancels the requests sent for `receiver` and no other; their completions never run.
    virtual void stopRequestsOf(const std::shared_ptr<const void>& receiver);

    // `methodType` has no effect: the endpoint decides the method.
    template <typename T>
    void executeQuery(const Parameters& params, const APIRouter& mapTo, HTTPMethod methodType,
                      std::function<void(Result<T>)> completion) {
        (void)methodType;
        executeRequest(params, mapTo, makeDelivery<T>(std::move(completion)));
    }
    template <typename T>
    void executeQuery(const Parameters& params, const APIRouter& mapTo, std::function<void(Result<T>)> completion) {
        executeQuery<T>(params, mapTo, HTTPMethod::POST, std::move(completion));
    }

    // The same for a reply that only `receiver` (the calling interactor) reads: once the receiver
    // is gone the request stops holding a connection and its completion never runs, as it would
    // find nobody anyway. Screens pass themselves so leaving them frees the connections.
    template <typename T, typename Receiver>
    void executeQuery(const Parameters& params, const APIRouter& mapTo, const std::weak_ptr<Receiver>& receiver,
                      std::function<void(Result<T>)> completion) {
        ReplyDelivery delivery = makeDelivery<T>(std::move(completion));
        delivery.receiver = std::weak_ptr<const void>(receiver);
        executeRequest(params, mapTo, std::move(delivery));
    }

    // The value's JSON text; no value when it cannot be encoded.
    template <typename T>
    static std::optional<std::string> encode(const T& value) {
        return JsonCoding::encode(value);
    }

    // The reply handler, callable without the network (the fuzz target uses it).
    static void handleReply(const DataResponse& response, const ReplyDelivery& delivery);
    template <typename T>
    static void handleReply(const DataResponse& response, std::function<void(Result<T>)> completion) {
        handleReply(response, makeDelivery<T>(std::move(completion)));
    }

    template <typename T>
    static ReplyDelivery makeDelivery(std::function<void(Result<T>)> completion) {
        auto shared = std::make_shared<std::function<void(Result<T>)>>(std::move(completion));
        return ReplyDelivery{
            [shared](JsonNode reply, std::string& error) {
                std::optional<T> model = JsonCoding::decode<T>(reply, error);
                if (!model) return false;
                (*shared)(Result<T>::success(std::move(*model)));
                return true;
            },
            [shared](CustomError error) { (*shared)(Result<T>::failure(std::move(error))); }, std::nullopt};
    }

protected:
    // The untyped core of executeQuery.
    virtual void executeRequest(const Parameters& params, const APIRouter& mapTo, ReplyDelivery delivery);
};

}  // namespace quil
