#pragma once

#include "tools/bake/baker.h"
#include "tools/bake/cache.h"

#include <mutex>
#include <string>
#include <vector>

namespace korvana::bake {

/// Remembers, beside the output, what a class's bake read and what it left there. When the next bake of the class
/// would read the same and finds the output as it was left, it has nothing to do, and need not run a recipe.
class Stamp {
public:
    Stamp(const BakeOptions& options, const core::ResolutionVO& resolution);

    /// The digest of the inputs matches the last bake, and each of its outputs is there as that bake left it.
    bool holds() const;

    /// Forgets the last bake, before this one changes the output.
    void clear() const;

    /// An output of this bake: a folder that it fills, or a file.
    void add(const Path& output);

    /// Records the outputs added since, as they are now.
    void write() const;

private:
    std::string listingOf(const std::vector<Path>& outputs) const;

    Path file_;
    std::string inputs_;
    mutable std::mutex guard_;
    std::vector<Path> outputs_;
};

} // namespace korvana::bake
