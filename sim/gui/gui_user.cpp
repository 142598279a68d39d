#include "gui/gui_user.h"

#include <cmath>
#include <vector>

#include "gui/gui_translation.h"
#include "host.h"
#include "host_time.h"

namespace sim {

namespace {

GuiStandIn::Found windowNamed(Host& host, const std::string& title) {
    auto found = host.gui.window(title);
    if (!found) throw GuiUserError("no window titled \"" + title + "\" is open");
    return *found;
}

// The mouse is over one window: the other contexts see none.
void pointAt(Host& host, GuiContext& context, float x, float y) {
    for (const auto& other : host.gui.contexts()) other->input().hasMouse = false;
    GuiInput& input = context.input();
    input.hasMouse = true;
    input.mouseX = x;
    input.mouseY = y;
    host.gui.bringToFront(context);
}

void clickAt(Host& host, GuiContext& context, float x, float y, int clicks) {
    pointAt(host, context, x, y);
    for (int i = 0; i < clicks; ++i) {
        context.input().mouseDown = true;
        guiRound(host);
        // A context that died in the round has nothing more to click.
        if (!context.alive()) return;
        context.input().mouseDown = false;
        guiRound(host);
        if (!context.alive()) return;
    }
}

std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string::npos) return parts;
        start = slash + 1;
    }
}

bool namesPath(const std::string& target, const std::string& id) {
    const std::vector<std::string> want = segments(target), have = segments(id);
    for (size_t at = 0; at + want.size() <= have.size(); ++at) {
        bool all = true;
        for (size_t i = 0; i < want.size() && all; ++i) all = have[at + i] == want[i];
        if (all) return true;
    }
    return false;
}

}  // namespace

void guiRound(Host& host) {
    const std::int64_t next = HostClock::roundsDueBy(host.clock.elapsed()) + 1;
    idleFor(host, HostClock::roundTime(next) - host.clock.elapsed());
}

void pressKey(Host& host, int key, int heldRounds) {
    const auto slot = gui::keySlot(key);
    if (!slot) throw GuiUserError("no such key: " + std::to_string(key));
    GuiContext* context = host.gui.foreground();
    if (!context) throw GuiUserError("no window has the keyboard");
    context->input().keysDown.insert(*slot);
    // The key types its character too, as a keyboard does.
    if (const char32_t c = gui::keyCharacter(key)) context->input().typed.push_back(c);
    for (int i = 0; i < std::max(1, heldRounds); ++i) guiRound(host);
    context->input().keysDown.erase(*slot);
    guiRound(host);
}

void typeText(Host& host, const std::string& text) {
    GuiContext* context = host.gui.foreground();
    if (!context) throw GuiUserError("no window has the keyboard");
    std::u32string& typed = context->input().typed;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size())
            throw GuiUserError("the text is not UTF-8");
        char32_t c = length == 1 ? lead : lead & (0x3f >> (length - 1));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((next & 0xc0) != 0x80) throw GuiUserError("the text is not UTF-8");
            c = (c << 6) | (next & 0x3f);
        }
        typed.push_back(c);
        i += static_cast<size_t>(length);
    }
    guiRound(host);
}

const GuiWidget& widgetOf(Host& host, const std::string& window, const std::string& target) {
    const GuiStandIn::Found found = windowNamed(host, window);
    const GuiWidget* named = nullptr;
    std::string all;
    for (const GuiWidget& widget : found.context->widgets()) {
        if (widget.window != window) continue;
        if (widget.label != target && !namesPath(target, widget.id)) continue;
        if (named)
            throw GuiUserError("\"" + target + "\" names more than one widget: " + named->id + ", " +
                               widget.id);
        named = &widget;
    }
    if (!named) throw GuiUserError("window \"" + window + "\" has no widget \"" + target + "\"");
    return *named;
}

void click(Host& host, const std::string& window, const std::string& target, bool twice) {
    const GuiWidget& widget = widgetOf(host, window, target);
    GuiContext* context = windowNamed(host, window).context;
    clickAt(host, *context, widget.hitX, widget.hitY, twice ? 2 : 1);
}

void hover(Host& host, const std::string& window, const std::string& target) {
    const GuiWidget& widget = widgetOf(host, window, target);
    GuiContext* context = windowNamed(host, window).context;
    pointAt(host, *context, widget.hitX, widget.hitY);
    guiRound(host);
}

void closeWindow(Host& host, const std::string& window) {
    const GuiStandIn::Found found = windowNamed(host, window);
    if (std::isnan(found.window.closeX)) throw GuiUserError("window \"" + window + "\" has no close button");
    clickAt(host, *found.context, found.window.closeX, found.window.closeY, 1);
    // The window is gone once a round passes without it.
    if (found.context->alive()) guiRound(host);
}

void collapseWindow(Host& host, const std::string& window) {
    const GuiStandIn::Found found = windowNamed(host, window);
    if (std::isnan(found.window.collapseX))
        throw GuiUserError("window \"" + window + "\" cannot be collapsed");
    clickAt(host, *found.context, found.window.collapseX, found.window.collapseY, 1);
    // Dear ImGui collapses or expands the window at its next Begin.
    if (found.context->alive()) guiRound(host);
}

}  // namespace sim
