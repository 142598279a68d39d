#include "commands/envelopes/punch_glide.h"

#include <algorithm>
#include <string>
#include <vector>

#include "commands/envelopes/envelope_options.h"
#include "core/option_state.h"

namespace {

// Width of the margin cleared outside the range, and offset of the step points.
constexpr double kMargin = 0.001;
constexpr int kShape = 0;
constexpr double kTension = 1.0;
constexpr int kOwnPoints = -1;

// The range in the envelope's own time, and the envelope's values there before any change.
struct Range {
    TrackEnvelope* env;
    double start;
    double end;
    double cursor;
    double sampleRate;

    double valueAt(double time) const {
        double value = 0.0, slope = 0.0, curve = 0.0, jerk = 0.0;
        Envelope_Evaluate(env, time, sampleRate, 0, &value, &slope, &curve, &jerk);
        return value;
    }
};

Range prepare(TrackEnvelope* env, double start, double end) {
    Range range{env, start, end, GetCursorPosition(),
                GetSetProjectInfo(nullptr, "PROJECT_SRATE", 0.0, false)};
    int fx = -1, param = -1;
    if (MediaItem_Take* take = Envelope_GetParentTake(env, &fx, &param)) {
        // The play rate is not taken into account.
        const double position = GetMediaItemInfo_Value(GetMediaItemTake_Item(take), "D_POSITION");
        range.start -= position;
        range.end -= position;
        range.cursor -= position;
    }
    return range;
}

// Points go in unsorted and each list is sorted once after; a host without that sort gets each
// point put in its place as it is inserted.
bool hostSorts() {
    static const bool sorts = [] {
        const std::vector<std::string>& missing = MissingHostFunctions();
        return std::find(missing.begin(), missing.end(), "Envelope_SortPointsEx") == missing.end();
    }();
    return sorts;
}

void insert(TrackEnvelope* env, int autoItem, double time, double value) {
    bool noSort = hostSorts();
    InsertEnvelopePointEx(env, autoItem, time, value, kShape, kTension, false, &noSort);
}

// Runs `edit` on the envelope's own points, then on each automation item, sorting each once.
template <class Edit>
void forEachPointList(TrackEnvelope* env, Edit edit) {
    const int items = CountAutomationItems(env);
    for (int autoItem = kOwnPoints; autoItem < items; ++autoItem) {
        edit(autoItem);
        Envelope_SortPointsEx(env, autoItem);
    }
}

}  // namespace

void PunchEnvelope(TrackEnvelope* env, double start, double end) {
    if (!env) return;
    const Range r = prepare(env, start, end);
    const double atStart = r.valueAt(r.start), atEnd = r.valueAt(r.end);
    const double before = r.valueAt(r.start - kMargin), after = r.valueAt(r.end + kMargin);
    const double value = OptionIsOn(kPunchGlideFromCursorOption) ? r.valueAt(r.cursor) : atStart;
    forEachPointList(env, [&](int autoItem) {
        DeleteEnvelopePointRangeEx(env, autoItem, r.start - kMargin, r.end + kMargin);
        insert(env, autoItem, r.start, value);
        if (value != atStart) insert(env, autoItem, r.start - kMargin, before);
        if (r.end != r.start) {
            insert(env, autoItem, r.end, value);
            if (value != atEnd) insert(env, autoItem, r.end + kMargin, after);
        }
    });
}

void GlideEnvelope(TrackEnvelope* env, double start, double end) {
    if (!env) return;
    const Range r = prepare(env, start, end);
    const double atStart = r.valueAt(r.start);
    const double value = OptionIsOn(kPunchGlideFromCursorOption) ? r.valueAt(r.cursor) : r.valueAt(r.end);
    forEachPointList(env, [&](int autoItem) {
        DeleteEnvelopePointRangeEx(env, autoItem, r.start - kMargin, r.end + kMargin);
        insert(env, autoItem, r.start, atStart);
        if (r.end != r.start) insert(env, autoItem, r.end, value);
    });
}
