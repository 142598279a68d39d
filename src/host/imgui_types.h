#pragma once

// Handles of the GUI extension; opaque to the extension. A font is one of the GUI extension's
// resources, so it can be attached to a context as one.
class ImGui_Resource {
    ImGui_Resource() = delete;
};
class ImGui_Context : public ImGui_Resource {};
class ImGui_Font : public ImGui_Resource {};
class ImGui_Function : public ImGui_Resource {};
