#include <gtest/gtest.h>

#include "core/EditorField.h"
#include "core/TemplateFile.h"
#include "tests/support/ShippedTemplates.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

TEST(ShippedTemplates, LoadInBothWindowsAndAreWhatTheEditorWrites) {
    for (const auto& file : test::ShippedTemplates()) {
        SCOPED_TRACE(file.string());
        Grid grid;
        ASSERT_NO_THROW(ReadTemplate(file, grid));
        SlotList slots;
        ExtractSlots(grid, slots);
        EXPECT_GT(slots.SlotCount, 1);

        EditorField field;
        ASSERT_NO_THROW(ReadEditorTemplate(file, field));
        EXPECT_EQ(TemplateFileText(field), test::ReadBytes(file));
    }
}

}  // namespace
}  // namespace verdan
