/*
 * Provides a UIViewController whose lifecycle and containment overrides only append an entry to a
 * log shared through a shared_ptr. Tests check the order of these entries across controllers.
 */
#pragma once

#include "platform/uikit/UIViewController.h"

#include <memory>
#include <string>
#include <vector>

using namespace quil_platform;

// A view controller that writes each lifecycle and containment callback it gets, as
// "<name>.<callback>", to a log shared by the controllers of one test.
class RecordingViewController : public UIViewController {
public:
    using Log = std::vector<std::string>;

    // nibName and bundle go to UIViewController unchanged; make leaves them at their defaults.
    RecordingViewController(std::string name, std::shared_ptr<Log> log, std::string nibName = "",
                            std::shared_ptr<Bundle> bundle = nullptr)
        : UIViewController(std::move(nibName), std::move(bundle)), name_(std::move(name)), log_(std::move(log)) {}

    static std::shared_ptr<RecordingViewController> make(std::string name, std::shared_ptr<Log> log) {
        return std::make_shared<RecordingViewController>(std::move(name), std::move(log));
    }

    std::string ownerClassName() const override { return "RecordingViewController"; }

    void viewDidLoad() override { record("viewDidLoad"); }
    void viewWillAppear(bool) override { record("viewWillAppear"); }
    void viewDidAppear(bool) override { record("viewDidAppear"); }
    void viewWillDisappear(bool) override { record("viewWillDisappear"); }
    void viewDidDisappear(bool) override { record("viewDidDisappear"); }
    // Only whether parent is null is recorded, so attaching logs "parent" and detaching logs
    // "nil".
    void willMove(const std::shared_ptr<UIViewController>& parent) override {
        record(std::string("willMove(") + (parent ? "parent" : "nil") + ")");
    }
    void didMove(const std::shared_ptr<UIViewController>& parent) override {
        record(std::string("didMove(") + (parent ? "parent" : "nil") + ")");
    }

private:
    // The name prefix tells apart the entries of several controllers that write to one log.
    void record(const std::string& callback) { log_->push_back(name_ + "." + callback); }

    std::string name_;
    // Shared ownership keeps the log readable after the controller that wrote to it is released.
    std::shared_ptr<Log> log_;
};
