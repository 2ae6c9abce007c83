// "Построитель" → "Создать шаблон...": the generator's dialog and its buttons.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QUndoStack>

#include "core/ClueList.h"
#include "core/TemplateFile.h"
#include "tests/support/UiFixture.h"
#include "ui/Build/TBuilder.h"
#include "ui/NewTemplate/TNewTemplate.h"
#include "ui/NewTemplate/TemplatePreview.h"

namespace verdan::test {
namespace {

using platform::Script;

// Opens the generator's dialog through its menu item in a started program. The expected templates
// are generated afresh from the same request and seed, so the tests rest on the generator giving
// the same text for the same input.
class NewTemplate : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        Script quiet;
        Start();
    }
    // The dialog of the menu item, driven by `act` once it shows.
    void WithDialog(const std::function<void(TNewTemplate&)>& act) {
        // trigger() blocks while the dialog is open, so the timer is set first and `act` runs
        // inside the dialog's loop. `act` may hold references to the test's locals, since it is
        // done before WithDialog() returns.
        QTimer::singleShot(0, &form(), [this, act] {
            auto* dialog = form().findChild<TNewTemplate*>();
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(dialog->isVisible());
            act(*dialog);
            // Actions that fill or open the editor close the dialog themselves; otherwise it is
            // rejected here so that trigger() can return.
            if (dialog->isVisible()) dialog->reject();
        });
        form().miNewTemplate->trigger();
    }
    static void Choose(TNewTemplate& d, int width, int height, Symmetry symmetry, TemplateDensity density,
                       std::uint64_t seed) {
        // The seed comes first, so anything generated while the fields change already uses it. The
        // combo boxes are set by enum value, so their items have to stand in the order of the
        // enums. Regenerate() is needed at the end because a field set to the value it already has
        // signals no change.
        d.seed = seed;
        d.seWidth->setValue(width);
        d.seHeight->setValue(height);
        d.cbSymmetry->setCurrentIndex(static_cast<int>(symmetry));
        d.cbDensity->setCurrentIndex(static_cast<int>(density));
        d.Regenerate();
    }
    std::string Expected(const TemplateRequest& request) {
        // A candidate template is accepted only if it can be filled completely from the General
        // section. The acceptance check gets the same seed as the generator, or the result could
        // differ from the dialog's.
        return GenerateTemplate(request, CompleteFillAcceptance(ReadSectionFile(dir / "Base/General.bs"), request.seed))
            .text;
    }
};

TEST_F(NewTemplate, ShowsTheGeneratorsTemplateOfTheChoiceAndAnotherOnRequest) {
    WithDialog([&](TNewTemplate& d) {
        EXPECT_EQ(d.windowTitle(), "Создать шаблон");
        EXPECT_EQ(d.Request().width, 15);
        EXPECT_EQ(d.Request().symmetry, Symmetry::Central);
        EXPECT_EQ(d.Request().density, TemplateDensity::Medium);
        Choose(d, 11, 9, Symmetry::Mirror, TemplateDensity::High, 42);
        ASSERT_TRUE(d.Made());
        EXPECT_EQ(d.Made()->text, Expected({11, 9, Symmetry::Mirror, TemplateDensity::High, 42}));
        ASSERT_TRUE(d.Preview->Shown());
        EXPECT_EQ(d.Preview->Shown()->GridWidth, 11);
        EXPECT_EQ(d.Preview->Shown()->GridHeight, 9);
        EXPECT_TRUE(d.lbInfo->text().startsWith("Слов: ")) << d.lbInfo->text().toStdString();
        EXPECT_TRUE(d.btnEdit->isEnabled() && d.btnFill->isEnabled());

        const std::string first = d.Made()->text;
        // The button moves the seed on by one, here from 42 to 43, so a series of templates can be
        // repeated from its first seed.
        d.btnAnother->click();
        EXPECT_EQ(d.seed, 43u);
        EXPECT_NE(d.Made()->text, first);
        EXPECT_EQ(d.Made()->text, Expected({11, 9, Symmetry::Mirror, TemplateDensity::High, 43}));
        d.seHeight->setValue(12);  // a change of the choice keeps the seed
        EXPECT_EQ(d.Made()->text, Expected({11, 12, Symmetry::Mirror, TemplateDensity::High, 43}));
    });
}

// Two modal windows follow each other here. The timer for the editor is queued before btnEdit is
// clicked, because the editor's loop keeps control until its action closes it. Results go into
// locals and are checked after both windows are gone.
TEST_F(NewTemplate, OpenInTheEditorShowsItThereAsAnUnsavedChange) {
    TBuilder& builder = *program->windows().Builder;
    std::optional<EditorField> made;
    EditorField shown;
    int symmetry = -1;
    bool unsaved = false;
    Script script;
    // Queued up front: the generated field counts as unsaved, so closing the editor asks for
    // confirmation.
    script.Answer(true);  // the editor's close question
    // Copies the field at the moment the editor finishes, and only for this one closing.
    QObject::connect(
        &builder, &QDialog::finished, &builder, [&] { shown = builder.field; }, Qt::SingleShotConnection);
    WithDialog([&](TNewTemplate& d) {
        Choose(d, 13, 13, Symmetry::Both, TemplateDensity::Low, 5);
        made = d.Made()->field;
        QTimer::singleShot(0, &builder, [&] {
            symmetry = builder.cbSymmetry->currentIndex();
            unsaved = builder.Unsaved();
            builder.close();
        });
        d.btnEdit->click();
        EXPECT_FALSE(d.isVisible());
    });
    ASSERT_TRUE(made);
    EXPECT_EQ(shown, *made);
    EXPECT_EQ(symmetry, static_cast<int>(Symmetry::Both));
    EXPECT_TRUE(unsaved);
    EXPECT_EQ(script.Texts(),
              QStringList{"Не сохранены изменения в текущем шаблоне!\r       Подтверждаете закрытие формы?"});
}

// The name given to the save dialog becomes the open template: the file holds exactly the
// generated text, and the fill runs on that file.
TEST_F(NewTemplate, FillSavesUnderTheChosenNameThenOpensAndFillsIt) {
    const std::filesystem::path file = dir / "Мой шаблон.shab";
    std::string made;
    Script script;
    script.File(platform::FromPath(file));
    WithDialog([&](TNewTemplate& d) {
        Choose(d, 15, 15, Symmetry::Central, TemplateDensity::High, 3);
        made = d.Made()->text;
        d.btnFill->click();
    });
    EXPECT_EQ(ReadBytes(file), made);
    EXPECT_EQ(state().TemplateFile, file);
    EXPECT_EQ(state().grid.GridWidth, 15);
    // SlotCount is one above the number of slots, so this says that all of them are filled, as
    // expected of a template accepted by a complete fill.
    EXPECT_EQ(state().FilledCount, state().slotList.SlotCount - 1);
    EXPECT_TRUE(state().Filled);
    EXPECT_EQ(script.Texts(), QStringList{platform::FromUtf8(ProgressMessage(100))});
}

// Cancelling the name dialog does not cancel the fill. The template goes to a file outside
// Templates, named after its size, and the tool tip shows that name without its folder.
TEST_F(NewTemplate, FillWithoutANameUsesATemporaryFileThatTheWindowNames) {
    Script script;
    script.Cancel();
    WithDialog([&](TNewTemplate& d) {
        Choose(d, 9, 9, Symmetry::Central, TemplateDensity::Medium, 8);
        d.btnFill->click();
    });
    const std::filesystem::path file = state().TemplateFile;
    EXPECT_EQ(file.filename(), "Шаблон 9x9.shab");
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(file.parent_path(), dir / "Templates");
    EXPECT_EQ(ReadBytes(file), Expected({9, 9, Symmetry::Central, TemplateDensity::Medium, 8}));
    EXPECT_EQ(form().StatusPanels[1]->toolTip(), "Шаблон 9x9.shab");
    EXPECT_EQ(state().FilledCount, state().slotList.SlotCount - 1);
}

// The section is removed after the program has started, so it is the dialog that finds it missing.
// The templates then equal those generated without an acceptance check, and filling stays
// possible.
TEST_F(NewTemplate, WithoutTheGeneralSectionTemplatesAreMadeUncheckedAfterAMessage) {
    std::filesystem::remove(dir / "Base/General.bs");
    Script script;
    WithDialog([&](TNewTemplate& d) {
        Choose(d, 15, 15, Symmetry::Central, TemplateDensity::Medium, 1);
        EXPECT_EQ(d.Made()->text, GenerateTemplate(d.Request()).text);
        d.btnAnother->click();
        EXPECT_TRUE(d.btnFill->isEnabled());
    });
    // Several templates were generated, but the missing section is reported just once.
    ASSERT_EQ(script.Texts().size(), 1);
    EXPECT_TRUE(script.Texts()[0].contains("General.bs")) << script.Texts()[0].toStdString();
    EXPECT_TRUE(script.Texts()[0].endsWith("Шаблоны будут построены без проверки заполнением."));
}

}  // namespace
}  // namespace verdan::test
