/*
 * Checks that the completion from replyToOutput holds the interactor only weakly. On each call it
 * reads the interactor's weak presenter_ and forwards the result to Output::pageArrived only while
 * both objects are alive; otherwise the result is dropped.
 */
#include "quil/core/ReplyToOutput.h"

#include "quil/core/CustomError.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace quil {
namespace {

// An abstract output that receives a page result.
class Output {
public:
    virtual ~Output() = default;
    virtual void pageArrived(Result<std::string> result) = 0;
};

class RecordingOutput : public Output {
public:
    // Records "failure" for a failed result and the string itself for a success.
    void pageArrived(Result<std::string> result) override {
        heard.push_back(result.isFailure() ? "failure" : std::move(result).value());
    }
    std::vector<std::string> heard;
};

class Interactor : public std::enable_shared_from_this<Interactor> {
public:
    std::function<void(Result<std::string>)> completion() {
        // weak_from_this requires the interactor to be owned by a shared_ptr, so completion() is
        // called on a make_shared instance.
        return replyToOutput<std::string>(weak_from_this(), &Interactor::presenter_, &Output::pageArrived);
    }
    std::weak_ptr<Output> presenter_;
};

TEST(ReplyToOutputTest, HandsTheResultToTheOutputWhileBothExistAndDropsItOtherwise) {
    auto output = std::make_shared<RecordingOutput>();
    auto interactor = std::make_shared<Interactor>();
    interactor->presenter_ = output;
    auto reply = interactor->completion();

    reply(Result<std::string>::success("page 1"));
    reply(Result<std::string>::failure(CustomError("down", 500)));
    EXPECT_EQ(output->heard, (std::vector<std::string>{"page 1", "failure"}));

    // The completion holds neither: an interactor without an output, or one that is gone, drops
    // a late reply.
    interactor->presenter_.reset();
    reply(Result<std::string>::success("no output"));
    interactor->presenter_ = output;
    interactor.reset();
    reply(Result<std::string>::success("no interactor"));
    EXPECT_EQ(output->heard.size(), 2u);
    // A count of 1 means only the test's own pointer holds the output.
    EXPECT_EQ(output.use_count(), 1) << "the reply keeps no output alive";
}

}  // namespace
}  // namespace quil
