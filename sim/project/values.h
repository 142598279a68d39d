// The numeric attributes of tracks, items and takes by the host's parameter names ("D_POSITION",
// "I_FOLDERDEPTH", ...), read and written as doubles the way GetMedia*Info_Value does.
#pragma once

#include <optional>
#include <string>

#include "item.h"
#include "take.h"
#include "track.h"

namespace sim {

// nullopt for a name the object does not have.
std::optional<double> trackValue(Track& track, const std::string& name);
std::optional<double> itemValue(const Item& item, const std::string& name);
std::optional<double> takeValue(const Take& take, const std::string& name);

// False for an unknown or read-only name. A write that changes the value counts once in the owning
// project; one that leaves it as it was does not count.
bool setTrackValue(Track& track, const std::string& name, double value);
bool setItemValue(Item& item, const std::string& name, double value);
bool setTakeValue(Take& take, const std::string& name, double value);

}  // namespace sim
