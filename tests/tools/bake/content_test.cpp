#include "tools/bake/delivery/delivery.h"
#include "tools/bake/recipe.h"

#include <gtest/gtest.h>

namespace korvana::bake {
namespace {

class ShippedContent : public testing::TestWithParam<core::ResolutionVO> {};

// A layout key that one design lacks, or a size that turns negative on it, shows here without any rendering.
TEST_P(ShippedContent, EveryRecipeRuns) {
    const Typefaces typefaces("content/typefaces.json", "node_modules");
    for (const Package& package : Delivery("content/delivery.json").packages(GetParam()))
        for (const Module& module : package.modules) {
            const auto recipes = recipesOf("content", module.name);
            EXPECT_FALSE(recipes.empty()) << module.name;
            for (const Path& recipe : recipes)
                EXPECT_NO_THROW(runRecipe("content", module.name, recipe, GetParam(), typefaces)) << recipe;
        }
}

using Classes = core::ResolutionTypeConstants;
INSTANTIATE_TEST_SUITE_P(Designs, ShippedContent,
                         testing::Values(Classes::IPAD_HD, Classes::IPHONE, Classes::IPHONE_5, Classes::IPHONE_6,
                                         Classes::IPHONE_6_PLUS),
                         [](const auto& test) { return std::string(core::nameOf(test.param.design)); });

} // namespace
} // namespace korvana::bake
