// Options of the envelope commands; running one only flips and stores its state. Commands read them
// by the underscore-prefixed ID.
#pragma once

inline constexpr const char* kHideOtherEnvelopesOption = "_ZAV_HIDEOTHERENVELOPESOPTION";
inline constexpr const char* kPunchGlideFromCursorOption = "_ZAV_PUNCHGLIDEFROMCURSOR";

void ZAV_HideEnvelopesWhenSwitching();
void ZAV_PunchGlideFromCursor();
