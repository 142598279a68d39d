// The headless host's project-file reader on any text: it answers with a parse or conversion error
// or a project, never anything else; nesting stays within the reader's depth limit; a text it read
// writes back as text it reads again, to the same tree; and a project it accepted saves as a file it
// accepts again, no larger than what the input's lines can account for.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "project/project.h"
#include "projectfile/project_file.h"
#include "rpp/reader.h"
#include "rpp/writer.h"
#include "support/project_loading.h"

namespace {

std::size_t depth(const sim::rpp::Node& node) {
    std::size_t deepest = 0;
    for (const sim::rpp::Child& child : node.children())
        if (child.isBlock()) deepest = std::max(deepest, depth(child.block()));
    return deepest + 1;
}

// What saving an empty project writes; every line of the input may add at most one new object's
// worth of text to it.
std::size_t emptyProjectSize() {
    static const std::size_t size = sim::projectfile::projectText(sim::Project()).size();
    return size;
}
constexpr std::size_t kMostTextPerLine = 2048;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    sim::rpp::Document document;
    try {
        document = sim::rpp::read(input);
    } catch (const sim::rpp::ParseError&) {
        return 0;
    }
    owlfuzz::check(depth(document.root) <= sim::rpp::kMaxDepth, "nesting beyond the depth limit was read");
    const std::string text = sim::rpp::write(document);
    try {
        owlfuzz::check(sim::rpp::write(sim::rpp::read(text)) == text,
                       "written text reads back to another tree");
    } catch (const sim::rpp::ParseError&) {
        owlfuzz::check(false, "written text is refused by the reader");
    }

    sim::Project project;
    if (!owltest::loadsProject(project, input)) return 0;
    const std::string saved = sim::projectfile::projectText(project);
    const std::size_t lines = static_cast<std::size_t>(std::count(input.begin(), input.end(), '\n')) + 1;
    owlfuzz::check(saved.size() <= emptyProjectSize() + lines * kMostTextPerLine, "saving grew the project");
    sim::Project reloaded;
    owlfuzz::check(owltest::loadsProject(reloaded, saved), "a saved project is refused by the reader");
    return 0;
}
