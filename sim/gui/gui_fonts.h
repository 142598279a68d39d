// Fonts of the GUI extension on Dear ImGui 1.86: a font object names a family and a style, and each
// context bakes the sizes its windows push into its own atlas between frames (1.86 cannot scale a
// font to a size it has not baked).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

struct ImFont;
struct ImFontAtlas;

namespace sim::gui {

// The font file for a family ("sans-serif", "serif", "monospace", a DejaVu family name) and the
// ReaImGui style flags (FontFlags_Bold 1 << 8, FontFlags_Italic 1 << 9); throws GuiError when no
// installed font matches.
std::filesystem::path fontFile(const std::string& family, int flags);
// The font a context draws with before any is pushed: sans-serif at 13 pixels, as ReaImGui's.
std::filesystem::path defaultFontFile();
inline constexpr float kDefaultFontSize = 13.0f;
inline constexpr int kFontFlagBold = 1 << 8, kFontFlagItalic = 1 << 9;

class FontAtlas {
public:
    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    ImFontAtlas* atlas() { return m_atlas.get(); }
    // The face baked at that size; when it is not, the size is asked for the next bake and the
    // nearest size of the same file that is baked stands in this frame.
    ImFont* face(const std::filesystem::path& file, float size);
    ImFont* defaultFace();
    // Bakes what was asked for since the last bake; only between frames.
    void bake();

private:
    using Key = std::pair<std::string, float>;
    std::unique_ptr<ImFontAtlas> m_atlas;
    std::set<Key> m_wanted;
    std::map<Key, ImFont*> m_baked;
    bool m_dirty = true;
};

}  // namespace sim::gui
