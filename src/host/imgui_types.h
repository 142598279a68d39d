#pragma once

// Handles of the GUI extension; opaque to the extension.
class ImGui_Context;
class ImGui_Font;
class ImGui_Resource;
class ImGui_Function;
