// The project grid: a division of a whole note, at the project's tempo (a tempo map is not taken into
// account).
#pragma once

namespace sim {

struct ProjectGrid {
    double division = 0.25;  // of a whole note: 1/4 is a quarter note
};

// One grid step in seconds: four quarter notes to the whole note.
inline double gridSeconds(const ProjectGrid& grid, double tempo) {
    return tempo > 0.0 ? grid.division * 4.0 * 60.0 / tempo : 0.0;
}

}  // namespace sim
