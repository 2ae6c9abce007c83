#pragma once
// The integer reader of the template files: skips every character up to
// code 32, then takes the token up to the next such character. It counts
// the line ends it passes, so that a message can name the file's line.
#include <charconv>
#include <optional>
#include <string_view>

namespace verdan {

class IntegerStream {
public:
    explicit IntegerStream(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    bool OnlyBlanksRemain() const {
        for (size_t i = pos_; i < text_.size(); ++i)
            if (!IsBlank(text_[i])) return false;
        return true;
    }

    // The next value; 0 when only blanks remain. nullopt when the token is
    // not a decimal integer.
    std::optional<long long> Next() {
        while (pos_ < text_.size() && IsBlank(text_[pos_])) PassBlank();
        const size_t start = pos_;
        while (pos_ < text_.size() && !IsBlank(text_[pos_])) ++pos_;
        std::string_view token = text_.substr(start, pos_ - start);
        if (token.empty()) return 0;
        if (token.front() == '+') token.remove_prefix(1);
        long long value = 0;
        const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (ec != std::errc() || end != token.data() + token.size() || token.empty()) return std::nullopt;
        return value;
    }

    void SkipRestOfLine() {
        while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
        if (pos_ < text_.size() && text_[pos_] == '\r') PassBlank();
        if (pos_ < text_.size() && text_[pos_] == '\n') PassBlank();
    }

    // The file's line (from 1) of the value read last.
    int Line() const { return line_; }

private:
    static bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

    // One blank; a CR LF, a lone CR and a lone LF each end one line.
    void PassBlank() {
        const char c = text_[pos_++];
        if (c == '\n' || (c == '\r' && (pos_ == text_.size() || text_[pos_] != '\n'))) ++line_;
    }

    std::string_view text_;
    size_t pos_ = 0;
    int line_ = 1;
};

}  // namespace verdan
