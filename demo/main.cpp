// quil-demo: a host application of the library, driven from the terminal or by a script.

#include "demo/CommandInterpreter.h"
#include "demo/DemoConsole.h"
#include "demo/DemoHost.h"
#include "demo/DemoOptions.h"
#include "demo/LineReader.h"
#include "platform/foundation/Console.h"

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Exit codes: 1 when a script step or the host's start fails, 2 for bad options or an unreadable
// script, and 0 otherwise.
constexpr int exitStepFailed = 1;
constexpr int exitBadArguments = 2;

// Only non-empty messages are printed, so a command that succeeds quietly leaves no line.
void report(const demo::CommandInterpreter::Outcome& outcome, const std::string& prefix) {
    if (!outcome.message.empty()) demo::DemoConsole::show(prefix + outcome.message);
}

// A command read from a file or pipe, as opposed to a blank line or a comment.
bool isCommand(const std::string& line) {
    // A line of only spaces and tabs, or one whose first non-blank character is '#', is not a
    // command.
    const auto start = line.find_first_not_of(" \t");
    return start != std::string::npos && line[start] != '#';
}

int runScript(demo::CommandInterpreter& interpreter, std::istream& script, const std::string& name) {
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        ++lineNumber;
        // A trailing carriage return is dropped so scripts with CRLF endings still run: "quit\r"
        // becomes "quit".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!isCommand(line)) continue;
        demo::DemoConsole::show("> " + line);
        const auto outcome = interpreter.execute(line);
        // The first failing step stops the script with exit code 1, naming the file and the
        // 1-based line; blank and comment lines still count toward that number.
        if (!outcome.succeeded) {
            demo::DemoConsole::show("FAILED at " + name + ":" + std::to_string(lineNumber) + ": " + outcome.message);
            return exitStepFailed;
        }
        report(outcome, "note: ");
        // quit ends the script early, but the script is still reported done and exits 0.
        if (outcome.quit) break;
    }
    demo::DemoConsole::show("script " + name + " done");
    return 0;
}

int runInteractive(demo::CommandInterpreter& interpreter) {
    demo::LineReader reader("quil> ");
    if (reader.isTerminal()) demo::DemoConsole::show("Type a command after the prompt: help lists them, quit leaves.");
    // Loops until the reader yields no line or a command asks to quit; failures are reported but
    // never stop the session or change its exit code of 0.
    while (const auto line = reader.next()) {
        // Piped commands are not shown as typed: echoed, each error lines up with its command.
        if (!reader.isTerminal() && isCommand(*line)) demo::DemoConsole::show("> " + *line);
        const auto outcome = interpreter.execute(*line);
        report(outcome, outcome.succeeded ? "note: " : "error: ");
        if (outcome.quit) break;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // argv[0] is dropped, so the options see only the arguments.
    const auto options = demo::DemoOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "quil-demo: " << error << "\n(quil-demo --help lists the options)" << std::endl;
        return exitBadArguments;
    }
    if (options->showHelp) {
        std::cout << demo::DemoOptions::usage() << std::endl;
        return 0;
    }
    std::ifstream script;
    if (options->scriptFile) {
        // The script is opened before the host starts, so an unreadable file fails at once with
        // exit code 2.
        script.open(*options->scriptFile);
        if (!script) {
            std::cerr << "quil-demo: cannot read the script " << options->scriptFile->string() << std::endl;
            return exitBadArguments;
        }
    }
    demo::DemoHost host(*options);
    if (!host.start(error)) {
        std::cerr << "quil-demo: " << error << std::endl;
        return exitStepFailed;
    }
    demo::CommandInterpreter interpreter(host);
    // The first screen is printed before any command runs.
    interpreter.showScreen();
    // Only the script's file name, not its full path, labels the progress and failure lines.
    if (options->scriptFile) return runScript(interpreter, script, options->scriptFile->filename().string());
    return runInteractive(interpreter);
}
