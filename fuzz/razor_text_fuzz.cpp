// The razor text reader and writer: any bytes read without a crash, and a text the writer produced
// reads back to the same areas, so that writing it again gives the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "model/razor_text.h"

namespace {

std::string written(const std::vector<RazorTextArea>& areas) {
    std::string text;
    for (const RazorTextArea& area : areas)
        text = JoinRazorText(text, FormatRazorArea(area.start, area.end, area.guid, area.top, area.bottom));
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The host hands razor text over as a C string: it ends at the first NUL.
    std::string_view input(reinterpret_cast<const char*>(data), size);
    input = input.substr(0, input.find('\0'));
    const std::vector<RazorTextArea> areas = ParseRazorText(input);
    owlfuzz::check(areas.size() <= input.size() / 3, "more areas than the text can hold");

    const std::string text = written(areas);
    const std::vector<RazorTextArea> again = ParseRazorText(text);
    owlfuzz::check(again.size() == areas.size(), "written text reads back to another number of areas");
    owlfuzz::check(written(again) == text, "written text does not read back to itself");
    for (std::size_t i = 0; i < areas.size(); ++i)
        owlfuzz::check(again[i].guid == areas[i].guid, "a written envelope GUID reads back changed");
    return 0;
}
