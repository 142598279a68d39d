#pragma once

namespace sim {

struct Project;

// How long the project is (GetProjectLength): the latest end of its items, markers and regions; 0
// for an empty project.
double projectLength(const Project& project);

}  // namespace sim
