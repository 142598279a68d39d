// The developers' demo window, opened by the test command: a button and a text field, to see the
// GUI extension work inside the host.
#pragma once

#include "host/imgui_window.h"

class HelloWorldExample : public ImGuiWindow<HelloWorldExample> {
public:
    static const WindowSpec& spec();

protected:
    void draw() override;

private:
    int m_clicks = 0;
    char m_text[255] = "The quick brown fox jumps over the lazy dog";
};
