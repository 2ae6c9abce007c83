// The template editor's reader refuses a file or yields a field whose codes
// stay inside the body, with marks exactly on the letter cells, and whose
// written template the main window's reader takes or refuses cleanly.
#include <cstdlib>

#include "core/EditorField.h"
#include "core/Errors.h"
#include "core/TemplateFile.h"
#include "fuzz/FuzzFile.h"

using namespace verdan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const auto file = fuzz::WriteScratch("editor.shab", fuzz::AsText(data, size));
    EditorField field;
    try {
        ReadEditorTemplate(file, field, fuzz::kLimits);
    } catch (const UserError&) {
        return 0;
    }
    for (int x = 0; x <= kEditorSize + 1; ++x)
        for (int y = 0; y <= kEditorSize + 1; ++y) {
            const bool body = InEditorBody(x, y);
            if (!body && field.EditorCodes[x][y] != 0) std::abort();
            if ((field.EditorMarks[x][y] != 0) != (field.EditorCodes[x][y] > 0)) std::abort();
        }
    if (!TemplateBounds(field)) return 0;
    Grid grid;
    try {
        ParseTemplate(TemplateFileText(field), "editor.shab", grid);
    } catch (const UserError&) {
        // A hand-made file may start a slot on cells that are no letter
        // cells; the main window refuses what the editor then writes.
    }
    return 0;
}
