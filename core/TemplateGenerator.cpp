#include "core/TemplateGenerator.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/ClueList.h"
#include "core/CompleteFill.h"
#include "core/Errors.h"
#include "core/Fill.h"
#include "core/Slots.h"
#include "core/TemplateFile.h"

namespace verdan {
namespace {

// Layouts tried for one request before the generator gives up.
constexpr int kAttempts = 64;
// Polls of the complete fill's search (one every few dozen of its steps)
// before an acceptance gives a layout up.
constexpr int kAcceptancePolls = 400;

struct DensityGoal {
    double letterShare;  // the layout grows until this share of its cells hold letters
    int crossingWeight;  // what each crossing of a new slot adds to its score
};

DensityGoal GoalOf(TemplateDensity density) {
    switch (density) {
        case TemplateDensity::Low: return {0.44, -3};
        case TemplateDensity::Medium: return {0.52, 0};
        case TemplateDensity::High: break;
    }
    return {0.60, 3};
}

// How welcome a slot of each length is: sections hold few words of two and
// three letters, and long ones are hard to cross.
constexpr std::array<int, kMaxWord + 1> kLengthWeight = {0, 0, -40, -14, 8, 14, 14, 10, 6, 3};
// What a slot gains by taking the letter cells nearer to an edge of the box
// that they do not reach yet, and by joining pieces of the layout that were apart.
constexpr int kEdgeGain = 24;
constexpr int kJoinGain = 40;
constexpr int kNoise = 30;

// A seed of its own for each attempt, so that attempts do not repeat each other.
std::uint64_t AttemptSeed(std::uint64_t seed, int attempt) {
    return DerivedSeed(seed, static_cast<std::uint64_t>(attempt + 1));
}

int CellX(const SlotPlace& s, int i) { return SlotCellX(s.direction, s.x, i); }
int CellY(const SlotPlace& s, int i) { return SlotCellY(s.direction, s.y, i); }

// One layout, grown from one seed: a first slot near the centre, then one
// slot (with its images) at a time that crosses what is there, the best by
// a score with some chance in it.
class Layout {
public:
    Layout(const TemplateRequest& request, std::uint64_t seed)
        : request_(request),
          box_{1, 1, static_cast<std::uint8_t>(request.width), static_cast<std::uint8_t>(request.height)},
          goal_(GoalOf(request.density)),
          random_(seed) {}

    // True when the grown layout holds every rule of the generator.
    bool Grow() {
        if (!PlaceFirst()) return false;
        const int target = static_cast<int>(goal_.letterShare * request_.width * request_.height + 0.5);
        while (true) {
            Label();
            const bool mending = letters_ >= target;
            if (mending && components_ == 1 && ReachesEveryEdge()) break;
            if (!PlaceBest(mending)) break;
        }
        Label();
        return components_ == 1 && ReachesEveryEdge() && placed_.size() >= 2 && EverySlotCrossed();
    }

    const EditorField& Field() const { return field_; }

private:
    struct Candidate {
        SlotPlace slot;
        int score;
    };

    bool PlaceFirst() {
        for (int tries = 0; tries < 8; ++tries) {
            const bool horizontal = request_.width >= request_.height ? tries % 2 == 0 : tries % 2 == 1;
            const std::uint8_t direction = horizontal ? kHorizontal : kVertical;
            const int span = horizontal ? request_.width : request_.height;
            const int across = horizontal ? request_.height : request_.width;
            const int length = std::max(kMinWord, std::min(kMaxWord, span) - random_.Random(3));
            const int along = std::clamp((span - length) / 2 + 1 + random_.Random(3) - 1, 1, span - length + 1);
            const int line = std::clamp((across + 1) / 2 + random_.Random(3) - 1, 1, across);
            const SlotPlace first =
                horizontal ? SlotPlace{direction, along, line, length} : SlotPlace{direction, line, along, length};
            if (Place(first)) return true;
        }
        return false;
    }

    bool Place(const SlotPlace& slot) {
        const std::vector<SlotPlace> group = SlotImages(slot, request_.symmetry, box_);
        if (placed_.size() + group.size() > kMaxSlots || !PlaceSlots(field_, group)) return false;
        placed_.insert(placed_.end(), group.begin(), group.end());
        letters_ = 0;
        for (int y = 1; y <= request_.height; ++y)
            for (int x = 1; x <= request_.width; ++x) letters_ += field_.IsLetterCell(x, y);
        letterBox_ = *TemplateBounds(field_);
        return true;
    }

    // Places the best candidate that the rules take with its images; false
    // when there is none. Mending (dense enough, but not yet reaching every
    // edge or not one whole), reaching further weighs double.
    bool PlaceBest(bool mending) {
        std::vector<Candidate> candidates = Candidates(mending);
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
        for (const Candidate& c : candidates)
            if (Place(c.slot)) return true;
        return false;
    }

    std::vector<Candidate> Candidates(bool mending) {
        std::vector<Candidate> candidates;
        for (const std::uint8_t direction : {kHorizontal, kVertical})
            for (int y = 1; y <= request_.height; ++y)
                for (int x = 1; x <= request_.width; ++x)
                    for (int length = kMinWord; length <= kMaxWord; ++length) {
                        const SlotPlace slot{direction, x, y, length};
                        if (CellX(slot, length - 1) > request_.width || CellY(slot, length - 1) > request_.height)
                            break;
                        if (const auto score = Score(slot, mending)) candidates.push_back({slot, *score});
                    }
        return candidates;
    }

    // nullopt for a slot that crosses nothing or that the rules refuse on
    // the field as it is.
    std::optional<int> Score(const SlotPlace& slot, bool mending) {
        int crossings = 0;
        std::array<int, kMaxWord> components{};
        int componentCount = 0;
        for (int i = 0; i < slot.length; ++i) {
            const int component = component_[CellX(slot, i)][CellY(slot, i)];
            if (component == 0) continue;
            ++crossings;
            if (std::find(components.begin(), components.begin() + componentCount, component) ==
                components.begin() + componentCount)
                components[componentCount++] = component;
        }
        if (crossings == 0 || !CheckPlacement(field_, slot.direction, slot.x, slot.y, slot.length)) return std::nullopt;
        const int edges = EdgesReached(slot);
        return kLengthWeight[slot.length] + goal_.crossingWeight * crossings + (mending ? 2 : 1) * kEdgeGain * edges +
               kJoinGain * (componentCount - 1) + random_.Random(kNoise);
    }

    // The sides of the box (left, right, top, bottom) towards which the slot
    // or one of its images takes the letter cells further, of those they
    // have not reached yet.
    int EdgesReached(const SlotPlace& slot) const {
        int reached = 0;
        for (const SlotPlace& s : SlotImages(slot, request_.symmetry, box_)) {
            const int lastX = CellX(s, s.length - 1), lastY = CellY(s, s.length - 1);
            reached |= (s.x < letterBox_.LeftCol ? 1 : 0) | (lastX > letterBox_.RightCol ? 2 : 0) |
                       (s.y < letterBox_.TopRow ? 4 : 0) | (lastY > letterBox_.BottomRow ? 8 : 0);
        }
        return __builtin_popcount(static_cast<unsigned>(reached));
    }

    bool ReachesEveryEdge() const { return letterBox_ == box_; }

    // Numbers the connected components of the letter cells, 1..components_, in
    // component_; 0 for no letter cell. Letter cells that touch belong to one
    // slot, so touching is being connected.
    void Label() {
        for (auto& column : component_) column.fill(0);
        components_ = 0;
        std::vector<std::pair<int, int>> stack;
        for (int y = 1; y <= request_.height; ++y)
            for (int x = 1; x <= request_.width; ++x) {
                if (!field_.IsLetterCell(x, y) || component_[x][y] != 0) continue;
                component_[x][y] = ++components_;
                stack.assign(1, {x, y});
                while (!stack.empty()) {
                    const auto [cx, cy] = stack.back();
                    stack.pop_back();
                    for (const auto& [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}})
                        if (field_.IsLetterCell(nx, ny) && component_[nx][ny] == 0) {
                            component_[nx][ny] = components_;
                            stack.push_back({nx, ny});
                        }
                }
            }
    }

    bool EverySlotCrossed() const {
        const auto crossed = [this](int x, int y, std::uint8_t direction) {
            return direction == kHorizontal ? field_.IsLetterCell(x, y - 1) || field_.IsLetterCell(x, y + 1)
                                            : field_.IsLetterCell(x - 1, y) || field_.IsLetterCell(x + 1, y);
        };
        return std::all_of(placed_.begin(), placed_.end(), [&](const SlotPlace& s) {
            for (int i = 0; i < s.length; ++i)
                if (crossed(CellX(s, i), CellY(s, i), s.direction)) return true;
            return false;
        });
    }

    const TemplateRequest request_;
    const TemplateBox box_;
    const DensityGoal goal_;
    FillRandom random_;
    EditorField field_;
    std::vector<SlotPlace> placed_;
    int letters_ = 0;
    TemplateBox letterBox_;  // of the letter cells
    std::array<std::array<int, kEditorSize + 2>, kEditorSize + 2> component_{};
    int components_ = 0;
};

std::string SizeText(const TemplateRequest& r) { return std::to_string(r.width) + "x" + std::to_string(r.height); }

}  // namespace

std::optional<std::string> TemplateRequestProblem(const TemplateRequest& r) {
    const auto fits = [](int side) { return side >= kMinGeneratedSize && side <= kMaxGrid; };
    if (fits(r.width) && fits(r.height)) return std::nullopt;
    return "Шаблон размером " + std::to_string(r.width) + " на " + std::to_string(r.height) +
           " построить нельзя:\rширина и высота шаблона должны быть от " + std::to_string(kMinGeneratedSize) + " до " +
           std::to_string(kMaxGrid) + " клеток.";
}

GeneratedTemplate GenerateTemplate(const TemplateRequest& request, const TemplateAcceptance& accept) {
    if (const auto why = TemplateRequestProblem(request)) throw UserError(*why);
    bool anyLaidOut = false;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        Layout layout(request, AttemptSeed(request.seed, attempt));
        if (!layout.Grow()) continue;
        anyLaidOut = true;
        GeneratedTemplate result{layout.Field(), {}, TemplateFileText(layout.Field())};
        ParseTemplate(result.text, "", result.grid);
        if (!accept || accept(result.grid)) return result;
    }
    if (!anyLaidOut)
        throw UserError("Не удалось построить шаблон " + SizeText(request) +
                        " с такой симметрией:\rпопробуйте другой размер или другую симметрию.");
    throw UserError("Не удалось построить шаблон " + SizeText(request) +
                    ", который заполнялся бы целиком:\rпопробуйте меньшую плотность или другой вариант.");
}

TemplateAcceptance CompleteFillAcceptance(SectionFile section, std::uint64_t seed) {
    return [section = std::move(section), seed](const Grid& grid) {
        ProgramState state;
        state.grid = grid;
        ExtractSlots(state.grid, state.slotList);
        OrderSlots(state.slotList);
        int polls = 0;
        CompleteFillOptions options;
        options.seed = seed;
        options.stopRequested = [&polls] { return ++polls > kAcceptancePolls; };
        // Framing lines of the clue list, which the check does not read.
        FillTemplateComplete(state, section, std::vector<std::string>(kDefLineCount), options);
        return state.FilledCount == state.slotList.SlotCount - 1;
    };
}

TemplateShares SharesOf(const Grid& grid) {
    const auto letter = [&grid](int x, int y) { return grid.InTemplate(x, y) && IsLetterCode(grid.GridCodes[x][y]); };
    int letters = 0, crossed = 0;
    for (int y = 1; y <= grid.GridHeight; ++y)
        for (int x = 1; x <= grid.GridWidth; ++x) {
            if (!letter(x, y)) continue;
            ++letters;
            crossed += (letter(x - 1, y) || letter(x + 1, y)) && (letter(x, y - 1) || letter(x, y + 1));
        }
    TemplateShares shares;
    if (letters == 0) return shares;
    shares.letters = static_cast<double>(letters) / (grid.GridWidth * grid.GridHeight);
    shares.crossed = static_cast<double>(crossed) / letters;
    return shares;
}

}  // namespace verdan
