// The host's per-track razor edit text: areas separated by commas, each "start end [GUID [top
// bottom]]" with the envelope GUID in double quotes (empty for the media lane). Pure text work.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct RazorTextArea {
    double start = 0.0;
    double end = 0.0;
    std::string guid;  // without its quotes; empty for the media lane
    double top = 0.0;
    double bottom = 1.0;
};

// One area as it stands in a razor text; `guid` points into that text.
struct RazorTextAreaView {
    double start = 0.0;
    double end = 0.0;
    std::string_view guid;
    double top = 0.0;
    double bottom = 1.0;
};

// Reads the next area of `text` from `pos` on into `area` and moves `pos` past it; false when no
// area is left. Missing optional fields take the defaults above; an area without two leading numbers
// is skipped. Blanks around the commas are allowed. Allocates nothing, for the modes that read every
// track's razor text on every timer tick.
bool NextRazorArea(std::string_view text, std::size_t& pos, RazorTextAreaView& area);

// The areas of a razor text, in text order, read as NextRazorArea reads them.
std::vector<RazorTextArea> ParseRazorText(std::string_view text);

// One area as the host writes it: "%f %f \"%s\" %f %f".
std::string FormatRazorArea(double start, double end, const std::string& guid, double top, double bottom);

// `front` followed by `back`, joined with a comma when both hold areas.
std::string JoinRazorText(const std::string& front, const std::string& back);
