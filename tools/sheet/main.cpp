/*
 * Command line front end that reads the options into a SheetLayout, has the sheet composed and
 * encoded as JPEG, and writes it to the output path.
 */
#include "tools/bake/cache.h"
#include "tools/sheet/sheet.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    using namespace korvana;

    std::filesystem::path output;
    std::vector<std::filesystem::path> pictures;
    sheet::SheetLayout layout;
    int quality = 80;
    CLI::App app("Lays PNG pictures, such as the frames that korvana-drive saves, out in rows, and writes them as one "
                 "JPEG file.",
                 "korvana-sheet");
    app.add_option("OUTPUT.jpg", output, "The sheet to write")->required();
    app.add_option("PICTURE.png", pictures, "The pictures, left to right and top to bottom")->required();
    app.add_option("--columns", layout.columns, "Pictures in a row (default 1)");
    app.add_option("--width", layout.width, "The sheet's width in pixels (default the first picture's)");
    app.add_option("--gap", layout.gap, "Pixels between two pictures (default 0)");
    app.add_option("--quality", quality, "The JPEG quality (default 80)")->check(CLI::Range(1, 100));
    // On bad arguments or --help, this macro prints the message and returns from main, so nothing
    // below runs.
    CLI11_PARSE(app, argc, argv);

    try {
        // Composing and encoding finish before writeFile is called, so a picture that can't be
        // read leaves an existing output file as it was.
        bake::writeFile(output, bake::encodeJpeg(sheet::composeSheet(pictures, layout), quality));
    } catch (const std::exception& error) {
        std::cerr << "korvana-sheet: " << error.what() << '\n';
        return 1;
    }
}
