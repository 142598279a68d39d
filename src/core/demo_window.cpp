#include "core/demo_window.h"

const WindowSpec& HelloWorldExample::spec() {
    static const WindowSpec s{"Owlbridge Demo",         "Hello World!", "Owlbridge Demo", 400, 80,
                              &ImGui::Cond_FirstUseEver};
    return s;
}

void HelloWorldExample::draw() {
    ImGui_Context* ctx = context();
    if (ImGui::Button(ctx, "Click me!", nullptr, nullptr)) ++m_clicks;
    if (m_clicks % 2 == 1) {
        ImGui::SameLine(ctx, nullptr, nullptr);
        ImGui::Text(ctx, "\\o/");
    }
    ImGui::InputText(ctx, "text input", m_text, static_cast<int>(sizeof m_text), nullptr, nullptr);
}
