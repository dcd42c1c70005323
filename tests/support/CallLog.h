#pragma once

// A log of the calls a recording stand-in receives, for presenter tests. Header-only: include it
// by path.

#include <functional>
#include <string>
#include <vector>

namespace quil {

// Writes every call down as "name(argument)"; after the call named `trigger`, runs `onTrigger`.
class CallLog {
public:
    std::vector<std::string> calls;
    std::string trigger;
    std::function<void()> onTrigger;

    void record(const std::string& name, const std::string& argument = "") {
        calls.push_back(name + "(" + argument + ")");
        if (name == trigger && onTrigger) onTrigger();
    }
};

}  // namespace quil
