// Where the transients of a take's source play in the project.
#pragma once

#include <vector>

namespace sim {

struct Item;
struct Take;

// The project times, in order, at which the item plays a transient of its take's source, given in
// source time: through the take's offset, play rate and stretch markers, repeated on each pass of a
// looped source of known length. Only those within the item, its end excluded.
std::vector<double> transientTimes(const Item& item, const Take& take, const std::vector<double>& transients);

}  // namespace sim
