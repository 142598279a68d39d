#include "state/dialogs.h"

namespace sim {

namespace {
// The first button of each message box type: OK, OK, Abort, Yes, Yes, Retry.
int defaultAnswer(int type) {
    switch (type) {
        case 2: return 3;
        case 3:
        case 4: return 6;
        case 5: return 4;
        default: return 1;
    }
}
}  // namespace

int Dialogs::showMessage(const std::string& kind, const std::string& text, const std::string& title, int type) {
    int answer = defaultAnswer(type);
    if (!m_messageAnswers.empty()) {
        answer = m_messageAnswers.front();
        m_messageAnswers.pop_front();
    }
    m_log.push_back({kind, title, text, type, std::to_string(answer), {}});
    return answer;
}

std::optional<std::string> Dialogs::askInputs(const std::string& title, const std::string& captions,
                                              const std::string& defaults) {
    std::optional<std::string> answer;
    if (!m_inputAnswers.empty()) {
        answer = m_inputAnswers.front();
        m_inputAnswers.pop_front();
    }
    DialogRecord record{"input", title, captions, 0, answer ? *answer : std::string("--cancel"), defaults};
    m_log.push_back(std::move(record));
    return answer;
}

std::optional<std::string> Dialogs::askSaveAs(const std::string& title, const std::string& name) {
    std::optional<std::string> answer;
    if (!m_saveAsAnswers.empty()) {
        answer = m_saveAsAnswers.front();
        m_saveAsAnswers.pop_front();
    }
    m_log.push_back({"save-as", title, name, 0, answer ? *answer : std::string("--cancel"), {}});
    return answer;
}

}  // namespace sim
