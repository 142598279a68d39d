// The window "Export Razor Edit or Selected Items to New Project": the export options, kept between
// uses, and OK to run the export.
#pragma once

#include "export/preferences.h"
#include "host/imgui_window.h"

class ExportRazorWindow : public ImGuiWindow<ExportRazorWindow> {
public:
    ExportRazorWindow();
    static const WindowSpec& spec();

protected:
    void draw() override;

private:
    void drawCopyOptions();
    void drawSubprojectOptions();
    void drawFields();
    void drawButtons();
    void runOk();

    Preferences m_prefs;
};
