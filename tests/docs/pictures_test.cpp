#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace korvana::test {
namespace {

namespace fs = std::filesystem;

TEST(Documents, ShowOnlyPicturesThatAreInTheTree) {
    std::vector<fs::path> documents{"README.md"};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator("docs"))
        if (entry.path().extension() == ".md")
            documents.push_back(entry.path());

    // Markdown's ![text](address "title") and HTML's <img src="address">.
    const std::regex picture(R"re(!\[[^\]]*\]\(\s*<?([^)\s>]+)|<img\s[^>]*src\s*=\s*"([^"]+)")re");
    int shown = 0;
    for (const fs::path& document : documents) {
        std::ostringstream text;
        text << std::ifstream(document).rdbuf();
        const std::string content = text.str();
        for (std::sregex_iterator match(content.begin(), content.end(), picture), end; match != end; ++match) {
            const std::string address = (*match)[1].matched ? (*match)[1].str() : (*match)[2].str();
            if (address.find("://") != std::string::npos)
                continue;
            ++shown;
            EXPECT_TRUE(fs::is_regular_file(document.parent_path() / address)) << document << " shows " << address;
        }
    }
    EXPECT_GE(shown, 2) << "the README's own pictures were not found";
}

} // namespace
} // namespace korvana::test
