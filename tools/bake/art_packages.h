#pragma once

#include "tools/bake/cache.h"

#include <memory>

namespace korvana::bake {

/// A line of text as one SVG path, at 1000 units to the em, starting at the origin on its baseline.
struct Outline {
    std::string path;
    double advance = 0;
    double left = 0, top = 0, right = 0, bottom = 0; ///< The ink's bounds.
    double capHeight = 0;
};

/// The faces of content/typefaces.json. Lettering is drawn as outlines of these files and nothing else, so it does
/// not depend on the fonts of the machine that bakes.
class Typefaces {
public:
    Typefaces(const Path& table, const Path& packages);
    ~Typefaces();

    /// `tracking` is added between letters, in thousandths of an em.
    Outline outline(const std::string& face, const std::string& text, double tracking = 0) const;

    /// The file behind each family name that the game's text fields ask for.
    const std::map<std::string, Path>& families() const { return families_; }

private:
    struct Face;
    std::map<std::string, std::unique_ptr<Face>> faces_;
    std::map<std::string, Path> families_;
};

/// A vector illustration: SVG content in a box of the given size.
struct Illustration {
    std::string body;
    double width = 0;
    double height = 0;
};

/// The illustration sets. "parrot" is looked up in the main set, "noto:parrot" in the second.
class Illustrations {
public:
    explicit Illustrations(const Path& packages);

    /// Changes whenever a set does.
    const std::string& version() const { return version_; }

    Illustration find(const std::string& name) const;

private:
    Path folder_;
    std::string version_;
    mutable std::mutex guard_;
    mutable std::map<Path, std::map<std::string, std::streamoff>> indexes_;
};

} // namespace korvana::bake
