#pragma once

#include "tools/bake/crew.h"
#include "tools/bake/recipe.h"

#include <set>

namespace korvana::bake {

/// Files by their path within a module or a package, each with the cache entry that holds its bytes.
using Files = std::map<std::string, Path>;

/// Makes what recipes order, in two rounds: first the parts (drawings and recordings, which take the time), then the
/// files put together from them. Whatever the cache holds is not made again.
class Workshop {
public:
    Workshop(Cache& cache, Painter& painter) : cache_(cache), painter_(painter) {}

    /// One file, or a few that belong together, such as an atlas's pages.
    struct Product {
        std::string subject;
        std::string folder;
        std::string key;
        std::vector<std::pair<std::string, Crew::Job>> parts; ///< Each under its key in the cache.
        std::function<void(const Path& folder)> assemble;
    };

    /// What a module's orders come to. They must outlive the products. A name that is ordered twice is an error.
    std::vector<Product> plan(const std::string& module, const std::vector<Orders>& orders,
                              const core::ResolutionVO& resolution);

    void make(const std::vector<const Product*>& products, Crew& crew, const std::string& title);

    /// Nothing, unless every one of the products has been made.
    std::optional<Files> filesOf(const std::vector<Product>& products) const;

private:
    std::string addDrawing(Product& product, const std::string& subject, const Drawing& drawing);
    Product planImage(const std::string& module, const TextureOrder& order);
    Product planAtlas(const std::string& module, const std::string& name,
                      const std::vector<const TextureOrder*>& orders, int pageSize);
    Product planFont(const std::string& module, const FontOrder& order, int pageSize);
    Product planSound(const std::string& module, const SoundOrder& order);

    Cache& cache_;
    Painter& painter_;
    Studio studio_;
};

} // namespace korvana::bake
