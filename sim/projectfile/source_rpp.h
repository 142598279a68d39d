// A take's source in the host's text form: a `<SOURCE TYPE` block, with `FILE` for media, events for
// MIDI, and for a take played backwards the host's section source in reverse mode around it.
#pragma once

#include <cstddef>

#include "project/source.h"
#include "rpp/node.h"

namespace sim::projectfile {

// A section source in reverse mode that starts at the source's start reads as the source inside it,
// played backwards (`reverse`); its LENGTH is the source's length. Any other section source keeps the
// type SECTION, its reverse mode read into `reverse`. A MIDI source's length is the time up to its
// last event at `tempo`.
void readSource(const rpp::Node& block, double tempo, Source& source, bool& reverse);

// The block read when the source is still of that type, its FILE, pool and GUID lines brought up to
// date, else a new block as the host writes one; a reversed take's source is wrapped in a section
// source in reverse mode as long as the source.
rpp::Node writeSource(const Source& source, bool reverse, double tempo);

}  // namespace sim::projectfile
