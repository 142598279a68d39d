// Lines whose number of fields changed between host versions. An object made in a session is written
// with the fields the host of its project's file writes, so that a file keeps one form throughout.
#pragma once

#include <string_view>

#include "projectfile/tree.h"

namespace sim::projectfile {

// The host version a project file was saved by, from its header (`<REAPER_PROJECT 0.1 "7.86/linux-x86_64"
// ...`); 0 when the header names none.
double hostVersion(std::string_view projectHeader);

// Gives the lines of a new item or track (FADEIN, FADEOUT, MUTE, BUSCOMP, SHOWINMIX) the number of
// fields the host of `version` writes, as the sample files show: 6 fade fields and 1 mute field before
// 6.69, 13 fade fields and 9 mixer fields from 7.86, 2 folder-collapse fields before 6.11. Version 0
// leaves them as they are.
void fitToVersion(BlockEditor& editor, double version);

}  // namespace sim::projectfile
