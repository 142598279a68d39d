#include "gui/gui_context.h"

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include <cmath>
#include <limits>

#include "gui/gui_translation.h"

namespace sim {

namespace {

constexpr float kFrameSeconds = 1.0f / 30.0f;  // one host timer round
constexpr float kDesktopWidth = 1920, kDesktopHeight = 1080;
constexpr const char* kImplicitWindow = "Debug##Default";

// Restores Dear ImGui's current context on leaving, so a call never leaves another context current.
class Current {
public:
    explicit Current(ImGuiContext* context) : m_previous(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ~Current() { ImGui::SetCurrentContext(m_previous); }
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

private:
    ImGuiContext* m_previous;
};

std::string shownTitle(const char* name) {
    const std::string title = name ? name : "";
    return title.substr(0, title.find("##"));
}

}  // namespace

GuiContext::GuiContext(std::string label, int) : m_label(std::move(label)) {
    ImGuiContext* previous = ImGui::GetCurrentContext();
    m_imgui = ImGui::CreateContext(m_fonts.atlas());
    // Dear ImGui puts back the context that was current before, if any: set up the new one.
    ImGui::SetCurrentContext(m_imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // window places are not saved
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    io.DisplaySize = ImVec2(kDesktopWidth, kDesktopHeight);
    gui::mapKeys(io.KeyMap);
    ImGui::SetCurrentContext(previous);
}

GuiContext::~GuiContext() {
    destroy();
}

void GuiContext::destroy() {
    if (!m_imgui) return;
    ImGuiContext* previous = ImGui::GetCurrentContext();
    ImGui::DestroyContext(m_imgui);
    // A context that dies inside its frame leaves its atlas locked by that frame.
    m_fonts.atlas()->Locked = false;
    ImGui::SetCurrentContext(previous == m_imgui ? nullptr : previous);
    m_imgui = nullptr;
    m_inFrame = false;
    m_rendered = false;
}

void GuiContext::enter() {
    ImGui::SetCurrentContext(m_imgui);
    if (m_inFrame) return;
    m_fonts.bake();
    ImGuiIO& io = ImGui::GetIO();
    io.DeltaTime = kFrameSeconds;
    io.MousePos = m_input.hasMouse
                      ? ImVec2(m_input.mouseX, m_input.mouseY)
                      : ImVec2(-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max());
    io.MouseDown[0] = m_input.mouseDown;
    for (bool& down : io.KeysDown) down = false;
    for (int slot : m_input.keysDown) io.KeysDown[slot] = true;
    for (char32_t c : m_input.typed) io.AddInputCharacter(static_cast<unsigned int>(c));
    m_input.typed.clear();
    ImGui::NewFrame();
    m_stacks.beginFrame();
    m_idPath.clear();
    m_outerIdPaths.clear();
    m_fontFiles.clear();
    m_drawing.clear();
    m_drawingTooltips.clear();
    focusWanted = false;
    m_inFrame = true;
}

void GuiContext::endFrame() {
    if (!m_inFrame) return;
    Current current(m_imgui);
    m_stacks.endFrame();
    ImGui::Render();
    m_inFrame = false;
    m_rendered = true;
    m_widgets.swap(m_drawing);
    m_tooltips.swap(m_drawingTooltips);
}

std::vector<GuiWindow> GuiContext::windows() const {
    std::vector<GuiWindow> shown;
    if (!m_imgui || (!m_inFrame && !drewLastRound)) return shown;
    const ImGuiContext& g = *m_imgui;
    const ImGuiStyle& style = g.Style;
    const float none = std::numeric_limits<float>::quiet_NaN();
    for (const ImGuiWindow* w : g.Windows) {
        if (w->Flags & (ImGuiWindowFlags_ChildWindow | ImGuiWindowFlags_Tooltip | ImGuiWindowFlags_Popup))
            continue;
        if (std::string(w->Name) == kImplicitWindow) continue;
        if (!(m_inFrame ? w->WasActive : w->Active)) continue;
        GuiWindow window;
        window.title = shownTitle(w->Name);
        window.x = w->Pos.x;
        window.y = w->Pos.y;
        window.width = w->Size.x;
        window.height = w->Size.y;
        window.focused = g.NavWindow && g.NavWindow->RootWindow == w;
        window.collapsed = w->Collapsed;
        // The title-bar buttons where Dear ImGui 1.86 puts them: close at the right, collapse at the left.
        const ImRect bar = w->TitleBarRect();
        const float button = w->TitleBarHeight() - style.FramePadding.y * 2;
        const float y = bar.Min.y + style.FramePadding.y + button / 2;
        const bool titleBar = !(w->Flags & ImGuiWindowFlags_NoTitleBar);
        window.closeX = titleBar && w->HasCloseButton ? bar.Max.x - style.FramePadding.x - button / 2 : none;
        window.closeY = y;
        window.collapseX = titleBar && !(w->Flags & ImGuiWindowFlags_NoCollapse)
                               ? bar.Min.x + style.FramePadding.x + button / 2
                               : none;
        window.collapseY = y;
        shown.push_back(window);
    }
    return shown;
}

std::filesystem::path GuiContext::fontFileNow() const {
    return m_fontFiles.empty() ? gui::defaultFontFile() : m_fontFiles.back();
}

const ImDrawData* GuiContext::drawData() const {
    if (!m_imgui || !m_rendered || m_inFrame) return nullptr;
    Current current(m_imgui);
    return ImGui::GetDrawData();
}

}  // namespace sim
