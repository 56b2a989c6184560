#pragma once

#include "core/layout/resolution.h"
#include "tools/bake/atlas.h"
#include "tools/bake/painter.h"
#include "tools/bake/studio.h"

namespace korvana::bake {

struct TextureOrder {
    std::string name;
    Drawing drawing;
    std::string atlas; ///< Empty for a file of its own.
    bool jpeg = false;
};

struct FontOrder {
    std::string name;
    FontMetrics metrics;
    std::vector<std::pair<Glyph, Drawing>> glyphs;
};

struct SoundOrder {
    std::string name;
    Score score;
    std::string key; ///< The digest of the score, without the name: machines share most of their effects.
};

struct DataOrder {
    std::string name;
    std::string text;
};

/// All that one recipe asks for.
struct Orders {
    std::vector<TextureOrder> textures;
    std::vector<FontOrder> fonts;
    std::vector<SoundOrder> sounds;
    std::vector<DataOrder> data;
};

/// The files of a module whose names end in "recipe.lua". A module may have none.
std::vector<Path> recipesOf(const Path& content, const std::string& module);

/// Runs a recipe of a module for one resolution class. Nothing is rendered yet, so this is quick.
Orders runRecipe(const Path& content, const std::string& module, const Path& recipe,
                 const core::ResolutionVO& resolution, const Typefaces& typefaces);

} // namespace korvana::bake
