#include "timecode/timecode_panel.h"

#include "host/imgui_api.h"
#include "host/imgui_color.h"
#include "host/reaper_api.h"
#include "timecode/cursor_timecode.h"
#include "timecode/spot_items.h"

namespace {

constexpr double kTimecodeFontSize = 48;
constexpr double kSyncPointFontSize = 16;
constexpr int kTransparent = ImGui::Rgba(0x00000000);
constexpr int kFieldBackground = ImGui::Rgba(0x22ff44ff);
constexpr int kSelected = ImGui::Rgba(0x2288ffff);

bool g_syncPoint = false;  // the spot window's "Sync Point" choice, kept while the library is loaded

constexpr const char* kSeparatorIds[] = {"##sep1", "##sep2", "##sep3"};

const int* const kDigitKeys[] = {&ImGui::Key_0, &ImGui::Key_1, &ImGui::Key_2, &ImGui::Key_3, &ImGui::Key_4,
                                 &ImGui::Key_5, &ImGui::Key_6, &ImGui::Key_7, &ImGui::Key_8, &ImGui::Key_9};
const int* const kKeypadKeys[] = {
    &ImGui::Key_Keypad0, &ImGui::Key_Keypad1, &ImGui::Key_Keypad2, &ImGui::Key_Keypad3, &ImGui::Key_Keypad4,
    &ImGui::Key_Keypad5, &ImGui::Key_Keypad6, &ImGui::Key_Keypad7, &ImGui::Key_Keypad8, &ImGui::Key_Keypad9};

bool pressed(ImGui_Context* ctx, int key) {
    return ImGui::IsKeyPressed(ctx, key, nullptr);
}

}  // namespace

const TimecodePanel::Field TimecodePanel::kFields[4] = {
    {"hour", Timecode::kHours, &Timecode::GetHour},
    {"minute", Timecode::kMinutes, &Timecode::GetMin},
    {"second", Timecode::kSeconds, &Timecode::GetSec},
    {"frame", Timecode::kFrames, &Timecode::GetFrame},
};

// The font is created without a size (sizes are given when it is pushed) and attached, so that it
// lives as long as the context even in frames that do not use it, such as a collapsed window's.
TimecodePanel::TimecodePanel(ImGui_Context* ctx)
    : m_font(ImGui::CreateFont("sans-serif", nullptr)),
      m_timecode(CursorTimecodeText()),
      m_lastCursor(GetCursorPosition()) {
    ImGui::Attach(ctx, m_font);
}

bool TimecodePanel::draw(ImGui_Context* ctx, bool spot) {
    ImGui::PushFont(ctx, m_font, kTimecodeFontSize);
    followCursor();
    m_timecode.Update();

    ImGui::PushStyleColor(ctx, ImGui::Col_Button, kTransparent);
    ImGui::PushStyleColor(ctx, ImGui::Col_ButtonHovered, kTransparent);
    ImGui::PushStyleColor(ctx, ImGui::Col_FrameBg, kFieldBackground);
    ImGui::PushStyleColor(ctx, ImGui::Col_Border,
                          m_timecode.mode() == Timecode::kWhole ? kSelected : kTransparent);
    double fill = 0;
    int noFlags = 0;
    // Only a child that began is ended: one that returns false has been ended already.
    if (ImGui::BeginChild(ctx, "##timecode_frame", &fill, &fill, &noFlags, nullptr)) {
        drawFields(ctx);
        if (spot) drawSyncPoint(ctx, m_font);
        ImGui::EndChild(ctx);
    }
    int colours = 4;
    ImGui::PopStyleColor(ctx, &colours);

    const bool open = readKeys(ctx, spot);
    ImGui::PopFont(ctx);
    return open;
}

// A cursor moved by other means replaces the shown timecode, and what was typed goes.
void TimecodePanel::followCursor() {
    const double cursor = GetCursorPosition();
    if (cursor == m_lastCursor) return;
    m_lastCursor = cursor;
    m_timecode.GetCurPos(CursorTimecodeText());
}

// A text that does not fit two digits per field is shown greyed, and nothing edits it.
void TimecodePanel::drawFields(ImGui_Context* ctx) {
    const bool readOnly = !m_timecode.editable();
    if (readOnly) ImGui::BeginDisabled(ctx, nullptr);
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        if (i > 0) {
            ImGui::SameLine(ctx, nullptr, nullptr);
            ImGui::PushID(ctx, kSeparatorIds[i - 1]);
            ImGui::Text(ctx, ":");
            ImGui::PopID(ctx);
            ImGui::SameLine(ctx, nullptr, nullptr);
        }
        drawField(ctx, kFields[i]);
    }
    if (readOnly) ImGui::EndDisabled(ctx);
}

// Clicking a field edits it alone, keeping what was typed; clicking the field being edited goes
// back to whole-timecode entry afresh.
void TimecodePanel::drawField(ImGui_Context* ctx, const Field& field) {
    const std::string text = (m_timecode.*field.text)();
    const bool current = m_timecode.mode() == field.mode;
    ImGui::PushID(ctx, field.id);
    if (current) {
        ImGui::PushStyleColor(ctx, ImGui::Col_Button, kSelected);
        ImGui::PushStyleColor(ctx, ImGui::Col_ButtonHovered, kSelected);
    }
    const bool clicked = ImGui::SmallButton(ctx, text.c_str());
    if (current) {
        int colours = 2;
        ImGui::PopStyleColor(ctx, &colours);
    }
    ImGui::PopID(ctx);
    if (!clicked) return;
    if (current) {
        m_timecode.SetMode(Timecode::kWhole);
        m_timecode.ClearInput();
    } else {
        m_timecode.SetMode(field.mode);
    }
}

void TimecodePanel::drawSyncPoint(ImGui_Context* ctx, ImGui_Font* font) {
    double padding = 1;
    ImGui::PushStyleVar(ctx, ImGui::StyleVar_FramePadding, 1, &padding);
    ImGui::PushFont(ctx, font, kSyncPointFontSize);
    ImGui::PushItemFlag(ctx, ImGui::ItemFlags_NoNav, true);
    if (ImGui::RadioButton(ctx, "Sync Point", g_syncPoint)) g_syncPoint = !g_syncPoint;
    ImGui::PopItemFlag(ctx);
    ImGui::PopFont(ctx);
    int vars = 1;
    ImGui::PopStyleVar(ctx, &vars);
}

// Each key is tested on its own, in a fixed order. A timecode that cannot be edited cannot be
// entered either: only Escape (or the close box) ends the window then.
bool TimecodePanel::readKeys(ImGui_Context* ctx, bool spot) {
    bool open = true;
    if ((pressed(ctx, ImGui::Key_Enter) || pressed(ctx, ImGui::Key_KeypadEnter)) && m_timecode.editable()) {
        SetEditCurPos(ParseTimecodeText(m_timecode.text()), true, true);
        if (spot) SpotSelectedItems(g_syncPoint);
        open = false;
    }
    if (pressed(ctx, ImGui::Key_Escape)) open = false;
    if (pressed(ctx, ImGui::Key_LeftArrow)) m_timecode.PrevMode();
    if (pressed(ctx, ImGui::Key_RightArrow)) m_timecode.NextMode();
    if (ImGui::IsMouseDoubleClicked(ctx, 0)) m_timecode.SetMode(Timecode::kWhole);
    if (pressed(ctx, ImGui::Key_Tab)) m_timecode.NextMode();
    for (const auto* keys : {kDigitKeys, kKeypadKeys}) {
        for (int digit = 0; digit < 10; ++digit) {
            if (pressed(ctx, *keys[digit])) m_timecode.push_back(static_cast<char>('0' + digit));
        }
    }
    if (pressed(ctx, ImGui::Key_Backspace)) m_timecode.reset(CursorTimecodeText());
    return open;
}
