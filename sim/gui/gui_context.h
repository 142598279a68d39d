// One context of the GUI extension: a Dear ImGui 1.86 context with its own font atlas, the frame it
// is in, the pairing checks of that frame, the input its user gives it, and what it drew.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gui/gui_fonts.h"
#include "gui/gui_stacks.h"

struct ImGuiContext;
struct ImDrawData;

namespace sim {

class GuiFont;

// A widget as the latest frame drew it.
struct GuiWidget {
    std::string window;  // title of the top-level window it is in
    std::string id;      // ID path: child windows and pushed IDs, then the label, joined by "/"
    std::string kind;    // button, small-button, radio, checkbox, input-text, input-int, text
    std::string label;   // the label as shown (without its "##" part)
    bool enabled = true;
    std::string value;                     // checkbox and radio: true/false; input fields: their value
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // where Dear ImGui placed it, in screen pixels
    float hitX = 0, hitY = 0;              // where a user clicks it
};

// A top-level window of a context as Dear ImGui last laid it out.
struct GuiWindow {
    std::string title;
    float x = 0, y = 0, width = 0, height = 0;
    bool focused = false;
    bool collapsed = false;
    // Centres of its title-bar buttons (a window without the button has it nowhere: NaN).
    float closeX = 0, closeY = 0, collapseX = 0, collapseY = 0;
};

// What the user does with mouse and keyboard; read at the start of each frame.
struct GuiInput {
    bool hasMouse = false;
    float mouseX = 0, mouseY = 0;
    bool mouseDown = false;  // the left button
    std::set<int> keysDown;  // io.KeysDown[] slots
    std::u32string typed;    // characters for the next frame only
};

class GuiContext {
public:
    GuiContext(std::string label, int configFlags);
    ~GuiContext();
    GuiContext(const GuiContext&) = delete;
    GuiContext& operator=(const GuiContext&) = delete;

    const std::string& label() const { return m_label; }
    bool alive() const { return m_imgui != nullptr; }
    // Releases the Dear ImGui context; the object stays, so its pointer never names another one.
    void destroy();

    // Makes it Dear ImGui's current context, starting a frame when it is in none.
    void enter();
    bool inFrame() const { return m_inFrame; }
    // Ends the frame (Dear ImGui's Render); throws a fatal GuiError when its pairing is broken.
    void endFrame();

    gui::StackCheck& stacks() { return m_stacks; }
    gui::FontAtlas& fonts() { return m_fonts; }
    GuiInput& input() { return m_input; }

    // The ID path of the widgets drawn now; child windows and PushID add to it.
    std::vector<std::string>& idPath() { return m_idPath; }
    // A top-level window starts a path of its own; the outer one comes back at its end.
    std::vector<std::vector<std::string>>& outerIdPaths() { return m_outerIdPaths; }
    // The font file being drawn with: PushFont without a font keeps it at another size.
    std::filesystem::path fontFileNow() const;
    void pushFontFile(std::filesystem::path file) { m_fontFiles.push_back(std::move(file)); }
    void popFontFile() { m_fontFiles.pop_back(); }

    void addWidget(GuiWidget widget) { m_drawing.push_back(std::move(widget)); }
    void addTooltip(std::string text) { m_drawingTooltips.push_back(std::move(text)); }

    // What the latest finished frame drew.
    const std::vector<GuiWidget>& widgets() const { return m_widgets; }
    const std::vector<std::string>& tooltips() const { return m_tooltips; }
    std::vector<GuiWindow> windows() const;
    // The latest finished frame's draw data (null before the first): valid until the next frame.
    const ImDrawData* drawData() const;
    ImFontAtlas* atlas() { return m_fonts.atlas(); }

    // Collection: rounds in a row without a call, and the fonts attached to it.
    int idleRounds = 0;
    bool usedThisRound = false;
    std::set<GuiFont*> attached;
    bool focusWanted = false;
    // Whether the latest timer round drew a frame: a window not drawn in it is no longer shown.
    bool drewLastRound = true;  // SetNextWindowFocus was called in this frame

private:
    std::string m_label;
    ImGuiContext* m_imgui = nullptr;
    gui::FontAtlas m_fonts;
    gui::StackCheck m_stacks;
    GuiInput m_input;
    bool m_inFrame = false;
    bool m_rendered = false;
    std::vector<std::string> m_idPath;
    std::vector<std::vector<std::string>> m_outerIdPaths;
    std::vector<std::filesystem::path> m_fontFiles;
    std::vector<GuiWidget> m_drawing, m_widgets;
    std::vector<std::string> m_drawingTooltips, m_tooltips;
};

}  // namespace sim
