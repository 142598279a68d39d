#include "gui/gui_fonts.h"

#include <imgui/imgui.h>

#include <cmath>

#include "gui/gui_error.h"

#ifndef OB_GUI_FONT_DIR
#define OB_GUI_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace sim::gui {

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::filesystem::path fontFile(const std::string& family, int flags) {
    const std::string name = lower(family);
    std::string base;
    if (name == "sans-serif" || name == "dejavu sans" || name == "sans") {
        base = "DejaVuSans";
    } else if (name == "serif" || name == "dejavu serif") {
        base = "DejaVuSerif";
    } else if (name == "monospace" || name == "dejavu sans mono") {
        base = "DejaVuSansMono";
    } else {
        throw GuiError("cannot find a matching system font");
    }
    const bool bold = flags & kFontFlagBold, italic = flags & kFontFlagItalic;
    const bool serif = base == "DejaVuSerif";
    std::string style;
    if (bold && italic) {
        style = serif ? "-BoldItalic" : "-BoldOblique";
    } else if (bold) {
        style = "-Bold";
    } else if (italic) {
        style = serif ? "-Italic" : "-Oblique";
    }
    std::filesystem::path file = std::filesystem::path(OB_GUI_FONT_DIR) / (base + style + ".ttf");
    if (!std::filesystem::is_regular_file(file)) throw GuiError("cannot find a matching system font");
    return file;
}

std::filesystem::path defaultFontFile() {
    // Looked up once: every frame without a pushed font asks for it.
    static const std::filesystem::path file = fontFile("sans-serif", 0);
    return file;
}

FontAtlas::FontAtlas() : m_atlas(std::make_unique<ImFontAtlas>()) {
    m_wanted.insert({defaultFontFile().string(), kDefaultFontSize});
}

FontAtlas::~FontAtlas() = default;

ImFont* FontAtlas::face(const std::filesystem::path& file, float size) {
    const Key key{file.string(), size};
    auto found = m_baked.find(key);
    if (found != m_baked.end()) return found->second;
    if (m_wanted.insert(key).second) m_dirty = true;
    ImFont* nearest = nullptr;
    float distance = 0;
    for (const auto& [baked, face] : m_baked) {
        const float d = std::fabs(baked.second - size);
        if (baked.first == key.first && (!nearest || d < distance)) {
            nearest = face;
            distance = d;
        }
    }
    return nearest ? nearest : defaultFace();
}

ImFont* FontAtlas::defaultFace() {
    auto found = m_baked.find({defaultFontFile().string(), kDefaultFontSize});
    return found == m_baked.end() ? nullptr : found->second;
}

void FontAtlas::bake() {
    if (!m_dirty) return;
    m_atlas->Clear();
    m_baked.clear();
    // The default face first: Dear ImGui draws with the atlas's first font when none is pushed.
    const Key first{defaultFontFile().string(), kDefaultFontSize};
    m_baked[first] = m_atlas->AddFontFromFileTTF(first.first.c_str(), first.second);
    for (const Key& key : m_wanted) {
        if (key != first) m_baked[key] = m_atlas->AddFontFromFileTTF(key.first.c_str(), key.second);
    }
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    m_atlas->GetTexDataAsRGBA32(&pixels, &width, &height);
    m_atlas->SetTexID(static_cast<ImTextureID>(m_atlas.get()));
    m_dirty = false;
}

}  // namespace sim::gui
