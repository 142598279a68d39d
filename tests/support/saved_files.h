// A scenario fixture with a folder for the project files a test saves and loads, and their text as
// saved, with LF line ends (the host writes a new project with CRLF).
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "support/scenario_fixture.h"

namespace owltest {

class SavedFilesTest : public ScenarioFixture {
protected:
    std::string file(const std::string& name) const { return (m_files.path() / name).string(); }
    std::string contents(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
        return text;
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(file(name), std::ios::binary) << text;
    }

    TemporaryDir m_files;
};

}  // namespace owltest
