#include "gui/gui_standin.h"

#include <algorithm>

#include "gui/gui_error.h"

namespace sim {

GuiContext* GuiStandIn::createContext(const std::string& label, int configFlags) {
    auto context = std::make_unique<GuiContext>(label, configFlags);
    context->usedThisRound = true;
    m_foreground = context.get();
    return m_contexts.emplace_back(std::move(context)).get();
}

GuiContext* GuiStandIn::find(const void* pointer) {
    for (auto& context : m_contexts) {
        if (context.get() == pointer && context->alive()) return context.get();
    }
    return nullptr;
}

GuiFont* GuiStandIn::createFont(std::filesystem::path file) {
    return m_fonts.emplace_back(std::make_unique<GuiFont>(std::move(file))).get();
}

GuiFont* GuiStandIn::findFont(const void* pointer) {
    for (auto& font : m_fonts) {
        if (font.get() == pointer && font->alive) return font.get();
    }
    return nullptr;
}

void GuiStandIn::destroy(GuiContext& context) {
    std::vector<GuiFont*> fonts(context.attached.begin(), context.attached.end());
    context.attached.clear();
    context.destroy();
    // A font goes with the last live context it is attached to.
    for (GuiFont* font : fonts) {
        const bool held = std::any_of(m_contexts.begin(), m_contexts.end(), [&](const auto& other) {
            return other->alive() && other->attached.count(font) != 0;
        });
        if (!held) font->alive = false;
    }
    if (m_foreground == &context) m_foreground = nullptr;
}

void GuiStandIn::endRound() {
    for (auto& context : m_contexts) {
        if (!context->alive()) continue;
        context->drewLastRound = context->inFrame();
        try {
            context->endFrame();
        } catch (const gui::GuiError& error) {
            m_lost.push_back(context->label() + ": " + error.what());
            destroy(*context);
            continue;
        }
        context->idleRounds = context->usedThisRound ? 0 : context->idleRounds + 1;
        context->usedThisRound = false;
        if (context->idleRounds >= kKeepAliveRounds) destroy(*context);
    }
    for (auto& font : m_fonts) {
        if (!font->alive) continue;
        const bool attached = std::any_of(m_contexts.begin(), m_contexts.end(), [&](const auto& context) {
            return context->alive() && context->attached.count(font.get()) != 0;
        });
        font->idleRounds = font->usedThisRound || attached ? 0 : font->idleRounds + 1;
        font->usedThisRound = false;
        if (font->idleRounds >= kKeepAliveRounds) font->alive = false;
    }
}

bool GuiStandIn::takeFailure(const std::string& function) {
    auto found = std::find(m_failNext.begin(), m_failNext.end(), function);
    if (found == m_failNext.end()) return false;
    m_failNext.erase(found);
    return true;
}

GuiContext* GuiStandIn::foreground() {
    if (m_foreground && m_foreground->alive()) return m_foreground;
    for (auto it = m_contexts.rbegin(); it != m_contexts.rend(); ++it) {
        if ((*it)->alive()) return it->get();
    }
    return nullptr;
}

std::optional<GuiStandIn::Found> GuiStandIn::window(const std::string& title) {
    for (auto it = m_contexts.rbegin(); it != m_contexts.rend(); ++it) {
        if (!(*it)->alive()) continue;
        for (const GuiWindow& window : (*it)->windows()) {
            if (window.title == title) return Found{it->get(), window};
        }
    }
    return std::nullopt;
}

}  // namespace sim
