#include <gtest/gtest.h>

#include "core/EditorField.h"
#include "core/TemplateFile.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

// The templates installed beside the program (tests run in the folder of
// the executables, where data/ is copied).
TEST(ShippedTemplates, LoadInBothWindowsAndAreWhatTheEditorWrites) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("Templates")) {
        if (entry.path().extension() != ".shab") continue;
        SCOPED_TRACE(entry.path().string());
        ++count;
        Grid grid;
        ASSERT_NO_THROW(ReadTemplate(entry.path(), grid));
        SlotList slots;
        ExtractSlots(grid, slots);
        EXPECT_GT(slots.SlotCount, 1);

        EditorField field;
        ASSERT_NO_THROW(ReadEditorTemplate(entry.path(), field));
        EXPECT_EQ(TemplateFileText(field), test::ReadBytes(entry.path()));
    }
    EXPECT_GE(count, 4);
}

}  // namespace
}  // namespace verdan
