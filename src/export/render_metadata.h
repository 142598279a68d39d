// Copying a project's render settings and its BWF and iXML render metadata to another project.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "export/preferences.h"
#include "host/reaper_api.h"

// The numeric render and project settings copied, in copy order.
extern const std::array<const char*, 12> kRenderNumberKeys;
// The text settings copied, in copy order.
extern const std::array<const char*, 5> kRenderTextKeys;
// The eighteen metadata identifiers copied, in copy order ("BWF:Description" ... "IXML:USER:URL").
const std::vector<std::string>& RenderMetadataIds();

// The render settings as written to the new project: the host's value truncated toward zero, with
// the "embed metadata" bit (512) set; the other bits stay as they were.
int RenderSettingsToWrite(double settings);

// The "RENDER_METADATA" entry that sets one identifier: "ID|value".
std::string MetadataEntry(const std::string& id, const std::string& value);

// Reads everything from `source` with it active, then writes everything to `target`, which is
// active afterwards. A non-empty description of `prefs` replaces both description fields.
void CopyRenderMetadataFunc(ReaProject* source, ReaProject* target, const Preferences& prefs);
