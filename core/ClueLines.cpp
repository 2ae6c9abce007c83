/*
 * Takes clue lines apart and rebuilds them around their first "." and their stars. The search
 * parses a number out of each line it probes, while the question functions go by the stars alone.
 * Nothing is kept between calls.
 */
#include "core/ClueLines.h"

#include <algorithm>
#include <charconv>

#include "core/Cp1251.h"
#include "core/Errors.h"

namespace verdan {

std::optional<int> ClueLineNumber(std::string_view line) {
    const std::string_view digits = line.substr(0, line.find('.'));
    int number = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // An overflow sets ec, and a stray character, as in "12a.", leaves end short of the dot; both
    // give nullopt.
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return number;
}

std::string NoWordClueLine(int number) { return std::to_string(number) + ". *???*"; }

int FindClueLine(const std::vector<std::string>& lines, int low, int high, int number) {
    low = std::max(low, 0);
    high = std::min(high, static_cast<int>(lines.size()) - 1);
    while (low <= high) {
        const int mid = low + (high - low) / 2;
        const auto found = ClueLineNumber(lines[mid]);
        if (!found)
            throw UserError("Строка списка вопросов «" + Cp1251ToUtf8(lines[mid]) +
                            "» не начинается с номера вопроса.");
        if (*found == number) return mid;
        if (*found > number)
            high = mid - 1;
        else
            low = mid + 1;
    }
    // A match at index 0 returns the same value, so only a range from 1 up tells the two apart.
    return 0;
}

std::string ClueQuestion(std::string_view line) {
    const auto first = line.find('*');
    if (first != std::string_view::npos) line.remove_prefix(first + 1);
    std::string question(line);
    const auto second = question.find('*');
    if (second != std::string::npos) question.erase(second, 1);
    return question;
}

std::string ReplaceClueQuestion(std::string_view line, std::string_view question) {
    const auto star = line.find('*');
    if (star == std::string_view::npos) return std::string(line) + "*" + std::string(question) + "*";
    // The first star may also be the last character: "5. *" with "q" becomes "5. *q*".
    return std::string(line.substr(0, star + 1)) + std::string(question) + line.back();
}

}  // namespace verdan
