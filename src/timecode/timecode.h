// The timecode a user types into a timecode window: the text shown in the host's
// hours:minutes:seconds:frames form, which field the keys edit, and the digits typed so far, laid
// over the edit cursor's position so that a user can type only the last few digits of a nearby time.
#pragma once

#include <array>
#include <string>
#include <string_view>

class Timecode {
public:
    // What typing edits: the whole timecode, or one field.
    enum Mode { kWhole = 0, kHours = 1, kMinutes = 2, kSeconds = 3, kFrames = 4 };

    // Starts in whole-timecode entry at the cursor's text.
    explicit Timecode(std::string_view cursorText);

    // Shows the cursor's text (as formatted by the host) and drops the typed digits. A text that
    // is not two digits per field (a negative time, a hundred hours or more) is shown as it is and
    // cannot be edited.
    void GetCurPos(std::string_view cursorText);
    // Forgets the typed digits; the text keeps what they put there.
    void ClearInput();
    // Lays the typed digits over the text.
    void Update();

    // The two characters of a field (more for the hours of a text that cannot be edited).
    std::string GetHour() const { return field(0); }
    std::string GetMin() const { return field(1); }
    std::string GetSec() const { return field(2); }
    std::string GetFrame() const { return field(3); }

    // Enters one typed digit; anything but '0' to '9' is ignored.
    void push_back(char digit);
    // Moves the edited field; arriving at whole-timecode entry from a field by NextMode or
    // PrevMode drops the typed digits (PrevMode wraps from whole entry to the frames and keeps them).
    void PrevMode();
    void NextMode();
    // Selects what typing edits without touching the typed digits; out-of-range values are ignored.
    void SetMode(int mode);
    // Backspace: clears the edited field to "00", or in whole entry goes back to the cursor's hours
    // with the rest zero; the next digit starts a fresh entry.
    void reset(std::string_view cursorText);

    int mode() const { return m_mode; }
    const std::string& text() const { return m_text; }
    bool editable() const { return m_editable; }

private:
    std::string field(int index) const;
    void zeroField(int index);

    std::array<char, 8> m_digits{};  // by position: hours, minutes, seconds, frames; 0 = not typed
    int m_mode = kWhole;
    std::string m_text = "00:00:00:00";
    bool m_editable = true;
};
