// Scenario text run in-process on a headless host, on one session per test unless the test starts a
// new one, and the pieces of `print` output that a test compares: one key of every printed line, the
// undo points, the numbered host commands.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "scenario/scenario.h"
#include "support/host_call.h"
#include "support/host_fixture.h"

namespace owltest {

using Strings = std::vector<std::string>;

class ScenarioFixture : public HostTest {
protected:
    // Runs the lines on this test's session, started on first use, and returns what they printed.
    std::string scenario(const std::string& text) {
        m_out.str("");
        std::istringstream in(text);
        owl::runScenario(session(), in, "test.scenario");
        return m_out.str();
    }

    // Runs the lines on a new session of their own with options(), for a test that needs one per run.
    std::string runText(const std::string& text) {
        startSession(options());
        return scenario(text);
    }

    // The message a scenario fails with on a new session of its own; empty when it runs through.
    std::string errorOf(const std::string& text) {
        startSession(options());
        return errorOfLines(text);
    }

    // The same on this test's session as it is.
    std::string errorOfLines(const std::string& text) {
        try {
            scenario(text);
        } catch (const owl::ScenarioError& error) {
            return error.what();
        }
        return {};
    }

    // The value of `key` on every line that `print WHAT` writes, in order ("1.000000", "\"a\"").
    Strings column(const std::string& what, const std::string& key) {
        Strings values;
        std::istringstream lines(scenario("print " + what + "\n"));
        for (std::string line; std::getline(lines, line);) values.push_back(valueOf(line, key));
        return values;
    }

    // Every undo point so far, as "text flags".
    Strings undo() {
        Strings points;
        for (const sim::UndoPoint& point : simHost().undo.points()) {
            points.push_back(point.text + " " + std::to_string(point.flags));
        }
        return points;
    }

    // The numbered host commands run since the previous call.
    std::vector<int> commands() {
        std::vector<int> numbers;
        for (const std::string& value : column("commands", "command")) numbers.push_back(std::stoi(value));
        return numbers;
    }

    // This test's session, started with options() on first use.
    owl::Session& session() {
        if (!m_session) startSession(options());
        return *m_session;
    }

    // A new session on `options` in place of this test's session, which is closed first.
    owl::Session& startSession(sim::HostOptions options) {
        m_session.reset();
        m_session = std::make_unique<owl::Session>(std::move(options), m_out);
        return *m_session;
    }

    // The same on a new, empty state directory: nothing an earlier session stored is seen.
    owl::Session& startSessionOnNewState(sim::HostOptions options) {
        m_session.reset();
        m_newState = std::make_unique<TemporaryDir>();
        options.stateDir = m_newState->path();
        return startSession(std::move(options));
    }

    sim::Host& simHost() { return session().host(); }

    // A host function of this test's session, called as the extension calls it.
    template <class Tag, class... Args>
    auto call(Args... args) {
        return callHost<Tag>(simHost(), args...);
    }

    // The failures recorded so far, which are then cleared, as a scenario line would fail on them.
    std::vector<std::string> takeFailures() { return std::exchange(simHost().failures, {}); }

private:
    // The value of `key=` on a printed line; quoted texts may hold blanks. Empty when absent.
    static std::string valueOf(const std::string& line, const std::string& key) {
        size_t at = 0;
        while (at < line.size()) {
            const size_t end = tokenEnd(line, at);
            const std::string token = line.substr(at, end - at);
            if (token.rfind(key + "=", 0) == 0) return token.substr(key.size() + 1);
            at = end + 1;
        }
        return {};
    }

    static size_t tokenEnd(const std::string& line, size_t at) {
        bool quoted = false;
        for (size_t i = at; i < line.size(); ++i) {
            if (line[i] == '\\' && quoted)
                ++i;
            else if (line[i] == '"')
                quoted = !quoted;
            else if (line[i] == ' ' && !quoted)
                return i;
        }
        return line.size();
    }

    // Declared before the session, which may still write to its state directory when it closes.
    std::ostringstream m_out;
    std::unique_ptr<TemporaryDir> m_newState;
    std::unique_ptr<owl::Session> m_session;
};

}  // namespace owltest
