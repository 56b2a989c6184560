// A step of the build: writes the source file that embeds the assets-URL configuration in the game.

#include "tools/bake/delivery/delivery.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::cerr << "usage: korvana-embed-delivery DELIVERY.json OUTPUT.cpp\n";
        return 2;
    }
    const auto config = korvana::bake::Delivery(argv[1]).assetsUrlConfig();
    std::ofstream out(argv[2]);
    out << "#include \"core/embedded/configurations.h\"\n\n"
        << "const std::string_view korvana::core::Configurations::AssetsUrlConfig = R\"json(" << config.dump(1)
        << ")json\";\n";
    return out.flush() ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
