// What both timecode windows show and do inside their window: the four timecode fields in a large
// font, the spot window's "Sync Point" choice, and the keys that type, move between fields and
// close the window.
#pragma once

#include <string>

#include "host/imgui_types.h"
#include "timecode/timecode.h"

class TimecodePanel {
public:
    // Creates the font on the window's context; the timecode starts at the edit cursor.
    explicit TimecodePanel(ImGui_Context* ctx);

    // Draws one frame. False when the window is to close: a timecode was entered (the edit cursor,
    // and in the spot window the selected items, moved to it) or the entry was cancelled.
    bool draw(ImGui_Context* ctx, bool spot);

private:
    // A field of the timecode: its ID, the mode that edits it, and its text.
    struct Field {
        const char* id;
        int mode;
        std::string (Timecode::*text)() const;
    };
    static const Field kFields[4];

    void followCursor();
    void drawFields(ImGui_Context* ctx);
    void drawField(ImGui_Context* ctx, const Field& field);
    static void drawSyncPoint(ImGui_Context* ctx, ImGui_Font* font);
    bool readKeys(ImGui_Context* ctx, bool spot);

    ImGui_Font* m_font;
    Timecode m_timecode;
    double m_lastCursor;
};
