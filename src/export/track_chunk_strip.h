// A track's state chunk without its material: the track, its FX and its envelopes stay, its media
// items and its envelope points go. Pure text work on the host's chunk syntax.
#pragma once

#include <string>
#include <string_view>

// Removes every item block, from its "<ITEM" line through the ">" line that closes it (blocks
// nested inside, such as the take sources, close before it). An item block left open at the end of
// the text is kept as it is.
std::string StripItems(std::string_view chunk);

// Removes every envelope point line ("PT ..."), the line break after it included.
std::string StripEnvelopePoints(std::string_view chunk);

// Both of the above.
std::string StripTrackMaterial(std::string_view chunk);
