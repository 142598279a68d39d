// The render settings in a project block: RECORD_PATH, RENDER_FILE, RENDER_PATTERN, RENDER_FMT,
// RENDER_RANGE, RENDER_ADDTOPROJ, RENDER_STEMS and RENDER_DITHER lines, the <RENDER_CFG (and
// <RENDER_CFG2) format blocks of base64 lines, and <RENDER_METADATA with one `TAG ID VALUE` line per
// entry.
#pragma once

#include <vector>

#include "project/render_settings.h"
#include "projectfile/tree.h"

namespace sim::projectfile {

// The settings the block's children hold; what they lack has the host's default (an empty record
// path). `lines` numbers the children for messages.
RenderSettings readRenderSettings(const Children& children, const std::vector<std::size_t>& lines);

// Writes the settings over the block's lines and blocks, each only where its value changed, so that
// what was read is written back as it was. A block the settings need and the file lacks is added where
// the host writes it; metadata emptied removes its block. `fromFile` tells a project read from a file,
// whose missing lines are added only for values other than the defaults.
void writeRenderSettings(BlockEditor& editor, const RenderSettings& render, bool fromFile);

// Whether the text can be a render format (base64): what a <RENDER_CFG block's lines can hold.
bool isRenderFormat(const std::string& text);

}  // namespace sim::projectfile
