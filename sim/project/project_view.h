// What a project tab keeps about how the user sees and handles it, beside its content.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "arrange_view.h"

namespace sim {

struct ProjectView {
    ArrangeView arrange;
    // The item selection saved by the host's selection-set command, as item GUIDs; nothing until saved.
    std::optional<std::vector<std::string>> savedItemSelection;
    // The GUID of the last track the user touched (project/last_touched.h); empty for none.
    std::string lastTouchedTrack;
};

}  // namespace sim
