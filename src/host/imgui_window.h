// The life of a GUI window: one process-wide instance per window class, drawn from the host timer.
// A derived class passes its look in WindowSpec and draws its content in draw().
#pragma once

#include <memory>

#include "host/imgui_api.h"
#include "host/timer.h"

struct WindowSpec {
    const char* label;       // context label
    const char* title;       // window title
    const char* errorTitle;  // title of the message box that reports a GUI error
    double width;
    double height;
    const int* condition;        // size condition, one of the bound Cond_* constants
    const int* flags = nullptr;  // window flags, one of the bound WindowFlags_* constants; null for none
};

template <class Derived>
class ImGuiWindow {
public:
    static inline std::unique_ptr<Derived> s_inst;

    // Run by the window's command: focuses the open window or opens a new one.
    static void start() {
        try {
            ImGui::ensureBound();
            if (s_inst) {
                ImGui::SetNextWindowFocus(s_inst->m_ctx);
                return;
            }
            s_inst = std::make_unique<Derived>();
        } catch (const std::exception& error) {
            fail(error.what());
        } catch (...) {
            fail(kUnknownFailure);
        }
    }

    // The host timer's callback while the window is open.
    static void loop() {
        if (!s_inst) return;
        try {
            s_inst->frame();
        } catch (const std::exception& error) {
            // A GUI error, or any other failure while drawing: it must not reach the host.
            fail(error.what());
        } catch (...) {
            fail(kUnknownFailure);
        }
    }

    ImGuiWindow(const ImGuiWindow&) = delete;
    ImGuiWindow& operator=(const ImGuiWindow&) = delete;
    virtual ~ImGuiWindow() {
        if (m_timerRunning) ob::host::stopTimer(&loop);
    }

protected:
    ImGuiWindow() : m_ctx(ImGui::CreateContext(Derived::spec().label, nullptr)) {
        ob::host::startTimer(&loop);
        m_timerRunning = true;
    }

    ImGui_Context* context() const { return m_ctx; }
    // Closes the window after the frame being drawn.
    void close() { m_closeRequested = true; }

    // Runs just before the window's Begin of each frame (after its size).
    virtual void beforeBegin() {}
    virtual void draw() = 0;

private:
    static constexpr const char* kUnknownFailure = "The window stopped on an unexpected error.";

    static void fail(const char* text) {
        ShowMessageBox(text, Derived::spec().errorTitle, 0);
        s_inst.reset();
    }

    // Draws one frame; the window closes itself when the user closed it or its context died.
    void frame() {
        const WindowSpec& spec = Derived::spec();
        int condition = *spec.condition;
        ImGui::SetNextWindowSize(m_ctx, spec.width, spec.height, &condition);
        beforeBegin();
        bool open = true;
        int flags = spec.flags ? *spec.flags : 0;
        if (ImGui::Begin(m_ctx, spec.title, &open, spec.flags ? &flags : nullptr)) {
            draw();
            ImGui::End(m_ctx);
        }
        if (!open || m_closeRequested || !ImGui::ValidatePtr(m_ctx, "ImGui_Context*")) s_inst.reset();
    }

    ImGui_Context* m_ctx;
    bool m_timerRunning = false;
    bool m_closeRequested = false;
};
