/*
 * Tests the cart-list interactor against the sandbox server. The fixed cart id returns four items
 * whatever the case of its letters, while other ids and the random default return an empty cart. A
 * query with no cart id is refused, and results for a released output or a released interactor are
 * dropped. RecordingOutput stores every result the interactor reports, and SetUp hands that output
 * to the interactor before any request is made.
 */
#include "quil/instalments/cart/CartListInteractor.h"
#include "quil/instalments/cart/CartListInteractorOutputProtocol.h"

#include "quil/core/APICLient.h"

#include "platform/foundation/UUID.h"

#include "ScreenFixture.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace quil {
namespace {

class RecordingOutput : public CartListInteractorOutputProtocol {
public:
    void services(const Result<CartListModel>& result) override { results.push_back(result); }
    std::vector<Result<CartListModel>> results;
};

class CartInteractorTests : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        interactor->viewDidLoad(output);
    }

    // Asks for `id` (or a random cart) and waits for the request to end.
    const Result<CartListModel>& ask(const std::optional<std::string>& id) {
        if (id) {
            interactor->getCartList(*id);
        } else {
            interactor->getCartList();
        }
        drain();
        // Each call expects exactly one reported result in total, so a test that asks more than
        // once clears the list first.
        EXPECT_EQ(output->results.size(), 1u);
        return output->results.back();
    }

    std::shared_ptr<CartListInteractor> interactor = std::make_shared<CartListInteractor>();
    std::shared_ptr<RecordingOutput> output = std::make_shared<RecordingOutput>();
};

TEST_F(CartInteractorTests, TheFixedCartHasItemsInEitherLetterCase) {
    std::string upper = "d93f0b27-6a1e-11ec-b4c8-7e9a1c3f5d2b";
    // Upper-cases the fixed id; the returned items still carry the id in lower case.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    const auto& result = ask(upper);
    ASSERT_TRUE(result.isSuccess());
    ASSERT_EQ(result.value().data.size(), 4u);
    for (const Cart& item : result.value().data) EXPECT_EQ(item.cartUID, "d93f0b27-6a1e-11ec-b4c8-7e9a1c3f5d2b");
    EXPECT_EQ(result.value().data[0].imageUrl, std::optional<std::string>("uploads/cart/car-service.png"));
}

TEST_F(CartInteractorTests, AnyOtherCartIsEmpty) {
    for (const std::optional<std::string>& id : {std::optional<std::string>("another-cart"), std::optional<std::string>()}) {
        output->results.clear();
        const auto& result = ask(id);
        ASSERT_TRUE(result.isSuccess());
        EXPECT_TRUE(result.value().data.empty());
    }
    // The default id is a new upper-case UUID.
    const auto sent = requestsTo("/carts/my-cart").back().queryValue("cartUID");
    ASSERT_TRUE(sent.has_value());
    EXPECT_TRUE(UUID::fromString(*sent).has_value());
    // Parsing the id and printing it again gives the same text, so the id was sent in the
    // upper-case form that uuidString produces.
    EXPECT_EQ(*sent, UUID::fromString(*sent)->uuidString());
}

TEST_F(CartInteractorTests, ACartRequestWithoutACartIdIsRefused) {
    std::vector<Result<CartListModel>> results;
    // Calls the client directly with no parameters, so no cartUID is sent and the server answers
    // 400.
    APICLient().executeQuery<CartListModel>({}, APIRouter::getMyCart(),
                                            [&results](Result<CartListModel> r) { results.push_back(std::move(r)); });
    drain();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0].isFailure());
    EXPECT_EQ(results[0].error().statusCode, 400);
}

TEST_F(CartInteractorTests, AResultForAGoneOutputIsDropped) {
    interactor->getCartList("d93f0b27-6a1e-11ec-b4c8-7e9a1c3f5d2b");
    // The first reply arrives after its output is gone; the second request's interactor is
    // released before its reply arrives.
    output.reset();
    drain();
    std::weak_ptr<CartListInteractor> weakInteractor = interactor;
    interactor->getCartList("x");
    interactor.reset();
    EXPECT_TRUE(weakInteractor.expired());
    drain();  // neither completion may touch a gone object (the sanitizers watch)
}

}  // namespace
}  // namespace quil
