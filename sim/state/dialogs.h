// Message boxes and input dialogs: each one shown is logged and answered from a queue of
// scripted answers; without one, a message box is confirmed and an input dialog cancelled.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace sim {

struct DialogRecord {
    std::string kind;  // "message", "swell-message", "input", "save-as"
    std::string title;
    std::string text;  // message text, or the captions of an input dialog
    int type = 0;      // message box type
    std::string answer;
    std::string defaults;  // pre-filled values of an input dialog
};

class Dialogs {
public:
    void scriptMessageAnswer(int answer) { m_messageAnswers.push_back(answer); }
    void scriptInput(std::optional<std::string> text) { m_inputAnswers.push_back(std::move(text)); }
    // The file the next save dialog is answered with; nothing cancels it.
    void scriptSaveAs(std::optional<std::string> file) { m_saveAsAnswers.push_back(std::move(file)); }

    int showMessage(const std::string& kind, const std::string& text, const std::string& title, int type);
    // Returns the typed text, or nothing when the dialog was cancelled.
    std::optional<std::string> askInputs(const std::string& title, const std::string& captions,
                                         const std::string& defaults);

    // The host's save dialog, suggesting `name`: the chosen file, or nothing when cancelled (also when
    // no answer is scripted).
    std::optional<std::string> askSaveAs(const std::string& title, const std::string& name);

    const std::vector<DialogRecord>& log() const { return m_log; }

private:
    std::deque<int> m_messageAnswers;
    std::deque<std::optional<std::string>> m_inputAnswers;
    std::deque<std::optional<std::string>> m_saveAsAnswers;
    std::vector<DialogRecord> m_log;
};

}  // namespace sim
