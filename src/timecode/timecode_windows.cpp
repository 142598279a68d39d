#include "timecode/timecode_windows.h"

const WindowSpec& GoToTimecodeWindow::spec() {
    static const WindowSpec s{"Go To Timecode ImGui", "Enter Timecode", "Timecode ImGui", 360, 100,
                              &ImGui::Cond_Appearing};
    return s;
}

const WindowSpec& SpotToTimecodeWindow::spec() {
    static const WindowSpec s{
        "Spot to Timecode ImGui", "Spot Items to Timecode", "Spot Items to Timecode", 360, 120,
        &ImGui::Cond_Appearing};
    return s;
}
