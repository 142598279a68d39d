// The GUI extension's entry points and the functions they hand out at API version "0.10".
#include <cstring>
#include <string>

#include "api/provide.h"
#include "host.h"
#include "host/imgui_signatures.h"

namespace sim {

namespace {

GuiStandIn& gui() {
    return Host::current().gui;
}

// Each call clears the pending error first, as the GUI extension does.
GuiContext* context(ImGui_Context* ctx, const char* function) {
    gui().clearError();
    GuiContext* found = gui().find(ctx);
    if (!found) gui().fail(std::string("ImGui_") + function + ": expected a valid ImGui_Context*");
    return found;
}

ImGui_Context* createContext(const char* label, int*) {
    gui().clearError();
    if (!label || !*label) {
        gui().fail("ImGui_CreateContext: context label is required");
        return nullptr;
    }
    return reinterpret_cast<ImGui_Context*>(gui().createContext(label));
}

bool validatePtr(void* pointer, const char* type) {
    gui().clearError();
    return type && std::strcmp(type, "ImGui_Context*") == 0 && gui().find(pointer) != nullptr;
}

void setNextWindowSize(ImGui_Context* ctx, double, double, int*) {
    context(ctx, "SetNextWindowSize");
}

void setNextWindowFocus(ImGui_Context* ctx) {
    if (GuiContext* found = context(ctx, "SetNextWindowFocus")) ++found->focusRequests;
}

bool begin(ImGui_Context* ctx, const char* name, bool* open, int*) {
    GuiContext* found = context(ctx, "Begin");
    if (!found) return false;
    if (found->closeRequested && open) {
        *open = false;
        found->closeRequested = false;
    }
    found->lastTitle = name ? name : "";
    found->windowsThisFrame.push_back(found->lastTitle);
    found->drawn.clear();
    ++found->beginDepth;
    return true;
}

void end(ImGui_Context* ctx) {
    GuiContext* found = context(ctx, "End");
    if (!found) return;
    if (found->beginDepth == 0) {
        gui().fail("ImGui_End: Calling End() too many times!");
        return;
    }
    --found->beginDepth;
}

// Widgets are drawn only inside a window.
GuiContext* window(ImGui_Context* ctx, const char* function) {
    GuiContext* found = context(ctx, function);
    if (found && found->beginDepth == 0) {
        gui().fail(std::string("ImGui_") + function + ": no window is open (missing Begin?)");
        return nullptr;
    }
    return found;
}

void sameLine(ImGui_Context* ctx, double*, double*) {
    if (GuiContext* found = window(ctx, "SameLine")) found->drawn.push_back("same-line");
}

void text(ImGui_Context* ctx, const char* text) {
    if (GuiContext* found = window(ctx, "Text"))
        found->drawn.push_back(std::string("text ") + (text ? text : ""));
}

bool button(ImGui_Context* ctx, const char* label, double*, double*) {
    GuiContext* found = window(ctx, "Button");
    if (!found || !label) return false;
    found->drawn.push_back(std::string("button ") + label);
    return found->clicks.erase(label) != 0;
}

// The field shows the buffer; what the user typed replaces it, cut to the buffer as the GUI
// extension cuts a text it cannot grow, and only then is the buffer written.
bool inputText(ImGui_Context* ctx, const char* label, char* buffer, int size, int*, ImGui_Function*) {
    GuiContext* found = window(ctx, "InputText");
    if (!found || !label) return false;
    if (!buffer || size <= 0) {
        gui().fail("ImGui_InputText: a buffer is required");
        return false;
    }
    auto typed = found->typed.find(label);
    const bool changed = typed != found->typed.end();
    if (changed) {
        const std::string text = typed->second.substr(0, static_cast<size_t>(size - 1));
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        found->typed.erase(typed);
    }
    found->drawn.push_back(std::string("input ") + label + "=" +
                           std::string(buffer, strnlen(buffer, static_cast<size_t>(size))));
    return changed;
}

// Values of the dear imgui version behind the stand-in.
int condFirstUseEver() {
    gui().clearError();
    return 1 << 2;
}

void* getApi(const char* version, const char* name) {
    static const FunctionTable functions = [] {
        using namespace ob::host::imgui_sig;
        FunctionTable table;
        table.provide<CreateContext, &createContext>();
        table.provide<ValidatePtr, &validatePtr>();
        table.provide<SetNextWindowSize, &setNextWindowSize>();
        table.provide<SetNextWindowFocus, &setNextWindowFocus>();
        table.provide<Begin, &begin>();
        table.provide<End, &end>();
        table.provide<SameLine, &sameLine>();
        table.provide<Text, &text>();
        table.provide<Button, &button>();
        table.provide<InputText, &inputText>();
        table.provide<Cond_FirstUseEver, &condFirstUseEver>();
        return table;
    }();
    gui().clearError();
    const std::string wanted = version ? version : "";
    const bool refused = name && Host::current().options().guiRefuses == name;
    void* found = name && !refused ? functions.find(name) : nullptr;
    if (!found || wanted != "0.10") {
        gui().fail("ImGui__getapi: function '" + std::string(name ? name : "") +
                   "' not found or missing shim for v" + wanted);
        return nullptr;
    }
    return found;
}

const char* getErr() {
    return gui().error();
}

}  // namespace

void provideGuiApi(FunctionTable& table) {
    table.add("ImGui__getapi", asAddress(&getApi));
    table.add("ImGui__geterr", asAddress(&getErr));
}

}  // namespace sim
