// The edit cursor as the host writes it in its timecode form (project frame rate, start offset).
#pragma once

#include <string>

// The whole text, however long: a negative time or a hundred hours and more take more than the
// two digits per field that the entry model edits.
std::string CursorTimecodeText();
// Project seconds of a timecode text, read by the host in the same form.
double ParseTimecodeText(const std::string& text);
