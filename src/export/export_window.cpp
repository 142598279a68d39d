#include "export/export_window.h"

#include "export/export_pipeline.h"
#include "host/imgui_color.h"

namespace {

// The note's colour: red 255, green 170, blue 170, alpha 255.
constexpr int kNoteColour = ImGui::Rgba(0xFFAAAAFFu);

const WindowSpec& Spec() {
    static const WindowSpec s{"Export Razor Edit",
                              "Export Razor Edit or Selected Items to New Project",
                              "Export Razor Edit",
                              680,
                              435,
                              &ImGui::Cond_Appearing,
                              &ImGui::WindowFlags_NoCollapse};
    return s;
}

void Tooltip(ImGui_Context* ctx, const char* text) {
    if (ImGui::IsItemHovered(ctx, nullptr)) ImGui::SetTooltip(ctx, text);
}

bool Checkbox(ImGui_Context* ctx, const char* label, bool& value, const char* tooltip) {
    const bool clicked = ImGui::Checkbox(ctx, label, &value);
    Tooltip(ctx, tooltip);
    return clicked;
}

// A checkbox drawn disabled unless `enabled`.
void CheckboxIf(ImGui_Context* ctx, bool enabled, const char* label, bool& value, const char* tooltip) {
    bool disabled = true;
    if (!enabled) ImGui::BeginDisabled(ctx, &disabled);
    Checkbox(ctx, label, value, tooltip);
    if (!enabled) ImGui::EndDisabled(ctx);
}

void Gap(ImGui_Context* ctx) {
    ImGui::SameLine(ctx, nullptr, nullptr);
    ImGui::Dummy(ctx, 20, 0);
    ImGui::SameLine(ctx, nullptr, nullptr);
}

bool PressedOnce(ImGui_Context* ctx, int key) {
    bool repeat = false;
    return ImGui::IsKeyPressed(ctx, key, &repeat);
}

}  // namespace

ExportRazorWindow::ExportRazorWindow() {
    m_prefs.LoadFromExtState();
}

const WindowSpec& ExportRazorWindow::spec() {
    return Spec();
}

void ExportRazorWindow::draw() {
    ImGui_Context* ctx = context();
    drawCopyOptions();
    Gap(ctx);
    drawSubprojectOptions();
    UpdateCheckboxDependencies(m_prefs);
    ImGui::Separator(ctx);
    ImGui::Spacing(ctx);
    drawFields();
    ImGui::Separator(ctx);
    ImGui::Spacing(ctx);
    drawButtons();
}

void ExportRazorWindow::drawCopyOptions() {
    ImGui_Context* ctx = context();
    ImGui::BeginGroup(ctx);
    ImGui::Text(ctx, "Copy Options");
    ImGui::Spacing(ctx);
    Checkbox(ctx, "Copy Track Info", m_prefs.copyTrackInfo,
             "Copy track names, colors, channels, plugins, and envelopes to new project");
    Checkbox(ctx, "Copy Master Track", m_prefs.copyMasterTrack,
             "Copy master track plugins and envelopes to new project");
    Checkbox(ctx, "Copy Render Metadata", m_prefs.copyRenderMetadata,
             "Copy BWF, iXML, and Soundminer metadata to new project");
    Checkbox(ctx, "Copy Video Track", m_prefs.copyVideoTrack,
             "Copy video track items (track name must match Video Track Name below)");
    Checkbox(ctx, "Preserve Relative Position", m_prefs.preserveRelativePosition,
             "Items will be pasted at same timeline position as in source project");
    ImGui::EndGroup(ctx);
}

void ExportRazorWindow::drawSubprojectOptions() {
    ImGui_Context* ctx = context();
    ImGui::BeginGroup(ctx);
    ImGui::Text(ctx, "Subproject Options");
    ImGui::Spacing(ctx);
    // Ending on the new tab and closing it exclude each other: the one just checked wins.
    if (Checkbox(ctx, "End with New Project Selected", m_prefs.endWithNewProjectSelected,
                 "After export, the new project tab will be selected") &&
        m_prefs.endWithNewProjectSelected)
        m_prefs.closeNewProject = false;
    if (Checkbox(ctx, "Close New Project", m_prefs.closeNewProject,
                 "After export, the new project tab will be closed") &&
        m_prefs.closeNewProject)
        m_prefs.endWithNewProjectSelected = false;
    Checkbox(ctx, "Render as Subproject", m_prefs.renderAsSubproject,
             "Render the new project as RPP-PROX instead of regular RPP");
    CheckboxIf(ctx, m_prefs.renderAsSubproject, "Import Subproject to Timeline", m_prefs.importSubproject,
               "Import the rendered subproject back to original project");
    CheckboxIf(ctx, m_prefs.importSubproject, "Replace Selection", m_prefs.replaceSelection,
               "Remove original items and replace with imported subproject");
    ImGui::EndGroup(ctx);
}

void ExportRazorWindow::drawFields() {
    ImGui_Context* ctx = context();
    ImGui::PushItemWidth(ctx, 120);
    ImGui::InputText(ctx, "Video Track Name", m_prefs.videoTrackName,
                     static_cast<int>(sizeof m_prefs.videoTrackName), nullptr, nullptr);
    Tooltip(ctx, "Name of video track to copy (case-insensitive)");
    ImGui::PopItemWidth(ctx);

    Gap(ctx);
    ImGui::PushItemWidth(ctx, 60);
    if (ImGui::InputInt(ctx, "Master Channels", &m_prefs.masterChannels, nullptr, nullptr, nullptr))
        m_prefs.masterChannels = ClampMasterChannels(m_prefs.masterChannels);
    Tooltip(ctx, "Number of channels for master track in new project (2-64)");
    ImGui::PopItemWidth(ctx);

    ImGui::Spacing(ctx);
    ImGui::PushItemWidth(ctx, 580);
    ImGui::InputText(ctx, "Description", m_prefs.description, static_cast<int>(sizeof m_prefs.description),
                     nullptr, nullptr);
    Tooltip(ctx, "Optional description added to BWF and iXML metadata");
    ImGui::PopItemWidth(ctx);

    ImGui::Spacing(ctx);
    ImGui::PushStyleColor(ctx, ImGui::Col_Text, kNoteColour);
    ImGui::TextWrapped(ctx, "Note: Some checkboxes auto-adjust based on dependencies");
    int one = 1;
    ImGui::PopStyleColor(ctx, &one);
}

void ExportRazorWindow::drawButtons() {
    ImGui_Context* ctx = context();
    double width = 0.0, height = 0.0;
    ImGui::GetContentRegionAvail(ctx, &width, &height);
    ImGui::SetCursorPosX(ctx, (width - 210.0) / 2.0);
    double buttonWidth = 100.0, buttonHeight = 30.0;
    bool ok = ImGui::Button(ctx, "OK", &buttonWidth, &buttonHeight);
    ImGui::SameLine(ctx, nullptr, nullptr);
    bool cancel = ImGui::Button(ctx, "Cancel", &buttonWidth, &buttonHeight);
    ok = PressedOnce(ctx, ImGui::Key_Enter) || ok;
    cancel = PressedOnce(ctx, ImGui::Key_Escape) || cancel;
    // Both the button and Enter in one frame still run one export.
    if (ok)
        runOk();
    else if (cancel)
        close();
}

void ExportRazorWindow::runOk() {
    // The options are kept even when there is nothing to export.
    m_prefs.SaveToExtState();
    RunExport(m_prefs);
    close();
}
