// The search for the nearest stop on one side of the edit cursor: a candidate strictly beyond the
// cursor and strictly nearer than the bound so far becomes the bound.
#pragma once

struct NearestStop {
    double cursor;
    double bound;  // where the search ends up when no stop is nearer
    bool rightward;

    void offer(double stop) {
        if (rightward ? (stop > cursor && stop < bound) : (stop < cursor && stop > bound)) bound = stop;
    }
};
