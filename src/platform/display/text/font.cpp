/*
 * Looks fonts up by name, first among the registered bitmap fonts, then among the outline fonts of
 * the current library, which loads them from the app's files on demand. Bitmap fonts are held
 * weakly, so a name stops resolving once its last owner lets go, while the library holds on to its
 * outline fonts until it is destroyed.
 */
#include "platform/display/text/font.h"

#include "platform/base/diagnostics.h"
#include "platform/display/text/glyph_atlas.h"
#include "platform/runtime/files.h"

namespace korvana::display {
namespace {

FontLibrary* library = nullptr;
std::map<std::string, std::weak_ptr<Font>, std::less<>> bitmapFonts;

std::shared_ptr<Font> bitmapFont(std::string_view name) {
    const auto found = bitmapFonts.find(name);
    return found == bitmapFonts.end() ? nullptr : found->second.lock();
}

} // namespace

void registerBitmapFont(const std::string& name, const std::shared_ptr<Font>& font) {
    bitmapFonts[name] = font;
}

bool hasBitmapFont(std::string_view name) {
    return bitmapFont(name) != nullptr;
}

FontLibrary::FontLibrary() : atlas_(std::make_shared<GlyphAtlas>()) {
    library = this;
}

FontLibrary::~FontLibrary() {
    library = nullptr;
}

std::shared_ptr<Font> FontLibrary::find(const std::string& name) {
    if (auto font = bitmapFont(name); font || !library)
        return font;
    if (auto font = library->outlineFont(name))
        return font;
    return library->outlineFont(TextStyle{}.font);
}

std::shared_ptr<Font> FontLibrary::outlineFont(const std::string& family) {
    const auto [entry, isNew] = families_.try_emplace(family);
    // The entry is made before the load, so a family that failed stays null and is neither read
    // nor reported again.
    if (isNew) {
        try {
            entry->second = loadOutlineFont(runtime::readFile("app:/fonts/" + family + ".ttf"), atlas_);
        } catch (const std::exception&) {
            reportMissingResource("font", family);
        }
    }
    return entry->second;
}

} // namespace korvana::display
