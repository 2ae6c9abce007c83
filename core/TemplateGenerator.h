#pragma once
// Templates made to order: given a size, a symmetry, a density and a seed,
// the generator lays slots with the template editor's own rules (PlaceSlot
// of core/EditorField) until the grid is as dense as asked, and returns a
// template whose box is exactly the size asked:
//   - at most kMaxSlots slots of 2..9 letters, never side by side;
//   - every slot crossed at least once, all slots one connected whole;
//   - with a symmetry, the image of every slot is a slot of the same
//     direction and length (SlotImages in the template's box);
//   - the same request (and the same acceptance) gives the same bytes.
// An acceptance, when given, has the last word: layouts are drawn one after
// another from the seed until it accepts one (CompleteFillAcceptance: the
// complete fill completes it from a section).
//
// Use:
//   TemplateRequest request{15, 15, Symmetry::Central, TemplateDensity::Medium, seed};
//   if (auto why = TemplateRequestProblem(request)) ...;  // or let GenerateTemplate throw it
//   GeneratedTemplate t = GenerateTemplate(request, CompleteFillAcceptance(ReadSectionFile(general), seed));
//   WriteTemplate(t.field, "out.shab");  // or t.text; t.grid is the loaded template
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/EditorField.h"
#include "core/Grid.h"
#include "core/WordBase.h"

namespace verdan {

// The share of letter cells in the grid, and how readily slots cross.
enum class TemplateDensity : std::uint8_t { Low, Medium, High };

constexpr int kMinGeneratedSize = 3;

struct TemplateRequest {
    int width = 15;  // kMinGeneratedSize..kMaxGrid
    int height = 15;
    Symmetry symmetry = Symmetry::Central;
    TemplateDensity density = TemplateDensity::Medium;
    std::uint64_t seed = 0;
};

// Why the generator refuses the request (a size outside 3..40), in Russian
// (UTF-8); nullopt when it takes it.
std::optional<std::string> TemplateRequestProblem(const TemplateRequest& request);

// Says whether a layout will do; it gets the template as ReadTemplate reads it.
using TemplateAcceptance = std::function<bool(const Grid& grid)>;

struct GeneratedTemplate {
    EditorField field;  // the template with its box at (1, 1) .. (width, height)
    Grid grid;          // the template as ReadTemplate reads it
    std::string text;   // the template file, as WriteTemplate writes it
};

// Throws UserError with TemplateRequestProblem's text for a refused request,
// and when none of the layouts it tries holds the rules above (some small
// or narrow sizes with a symmetry) or is accepted.
GeneratedTemplate GenerateTemplate(const TemplateRequest& request, const TemplateAcceptance& accept = {});

// Accepts a template that FillTemplateComplete with `seed` completes from
// `section` within a fixed number of search steps (no clock, so the same
// request gives the same template on every machine).
TemplateAcceptance CompleteFillAcceptance(SectionFile section, std::uint64_t seed);

// The share of letter cells among the grid's cells, and of crossed cells
// (in a horizontal and a vertical slot) among the letter cells.
struct TemplateShares {
    double letters = 0;
    double crossed = 0;
};
TemplateShares SharesOf(const Grid& grid);

}  // namespace verdan
