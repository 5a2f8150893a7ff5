/*
 * Turns a list of level changes into text by measuring the time between a line of one level and
 * the latest line of the other. A level-0 line ends a high time and a level-1 line ends a low
 * time; both kinds of duration can add a symbol to the same 13-symbol buffer. Certain high times
 * restart the buffer, mark the record or separate sections, while full records are written only
 * from level-1 lines. The Decoder writes into the caller's result as it goes, and finish() must
 * come after the last line because it adds the closing messages.
 */
#include "workbench/developer/one_wire_csv.h"

#include <array>
#include <cstdint>

#include "base/text_format.h"
#include "workbench/developer/internal/csv_lines.h"

namespace {

constexpr std::size_t kRecordSymbols = 13;
constexpr char kDiamond[] = "\xA1\xF4";  // "◆" in GBK
constexpr char kSeparator[] = "\n//---------------------------------------\n";

// The lines the decoder cannot place, each kind with the text that counts its repeats.
enum class Unplaced : std::uint8_t { kLowTime, kMarkedStart, kPlainStart };
// Indexed by Unplaced, so the order must match the enumerators; the array of counts takes its size
// from here.
constexpr const char* kRepeatTexts[] = {
    "More low times not placed:",
    "More marked records without a start:",
    "More records without a start:",
};

class Decoder {
public:
    explicit Decoder(OneWireDecoding& out) : out_(out) {}

    // The repeat counts, then the word on the whole run.
    void finish() {
        for (std::size_t kind = 0; kind < std::size(kRepeatTexts); ++kind) {
            // The first of a kind has already shown its own message, so 3 unplaced lines are
            // reported here as 2 more.
            if (unplaced_[kind] < 2) continue;
            std::string message;
            AppendFormatted(message, "%s %zu", kRepeatTexts[kind], unplaced_[kind] - 1);
            out_.messages.push_back(std::move(message));
        }
        out_.messages.emplace_back(out_.records > 0 ? kOneWireDone : kOneWireNothingDecoded);
    }

    void line(std::string_view raw) {
        const std::string lower = LowerCased(raw);
        // Level 0 is looked for first, so a line holding both patterns counts as low.
        const bool low = lower.find(", 0") != std::string::npos;
        if (!low && lower.find(", 1") == std::string::npos) return;
        std::string_view fields = lower;
        const auto time = ScanTime(fields);
        if (!time) return;
        if (low) {
            lowLine(*time);
        } else {
            highLine(*time);
        }
    }

private:
    void lowLine(double time) {
        lastLow_ = time;
        seenLow_ = true;
        // Times are in seconds: a high at 0.000100 and a low at 0.000107 give 7 us, a '0'. The
        // bounds are exclusive, and a duration outside all the ranges changes nothing.
        const double highUs = (time - lastHigh_) * 1000000.0;
        if ((highUs > 38 && highUs < 45) || (highUs > 55 && highUs < 80)) {
            count_ = 0;
        } else if (highUs > 45 && highUs < 51) {
            marker_ = true;
        } else if (highUs > 10000 && highUs < 30000) {
            out_.text += kSeparator;
        } else if (highUs > 5 && highUs < 9) {
            append('0');
        } else if (highUs > 18 && highUs < 24) {
            append('1');
        }
    }

    void highLine(double time) {
        lastHigh_ = time;
        if (!seenLow_) return;
        const double lowUs = (time - lastLow_) * 1000000.0;
        if (lowUs > 5 && lowUs < 9) {
            append('0');
        } else if (lowUs > 18 && lowUs < 23) {
            append('1');
        } else if (lowUs > 100) {
            // A long low breaks the line and returns before the record check; symbols gathered so
            // far stay in the buffer.
            out_.text += '\n';
            return;
        } else if (firstOf(Unplaced::kLowTime)) {
            std::string message;
            AppendFormatted(message, "Low tw:%f", lowUs);
            out_.messages.push_back(std::move(message));
        }
        if (count_ == kRecordSymbols) writeRecord();
    }

    void append(char symbol) {
        // A full buffer ignores further symbols until it is written or restarted.
        if (count_ < kRecordSymbols) symbols_[count_++] = symbol;
    }

    void writeRecord() {
        // The first two symbols choose the letter and the other 11 are copied: 0110101010101
        // becomes <S10101010101>. With another start the opening is missing, but the data and the
        // closing are still written and the record counts.
        const std::string_view start(symbols_.data(), 2);
        const char* kind = start == "01" ? "S" : start == "10" ? "T" : nullptr;
        const std::string_view data(symbols_.data() + 2, kRecordSymbols - 2);
        if (marker_) {
            if (kind) out_.text.append(kDiamond).append(kind);
            else if (firstOf(Unplaced::kMarkedStart)) out_.messages.emplace_back("lllll");
            out_.text.append(data).append(kDiamond).append("\n");
        } else {
            if (kind) out_.text.append("<").append(kind);
            else if (firstOf(Unplaced::kPlainStart)) out_.messages.emplace_back("XXXXXXX");
            out_.text.append(data).append(">");
        }
        count_ = 0;
        marker_ = false;
        ++out_.records;
    }

    // Counts the line; true for the first of its kind, which shows its own message.
    bool firstOf(Unplaced kind) { return unplaced_[static_cast<std::size_t>(kind)]++ == 0; }

    OneWireDecoding& out_;
    double lastLow_ = 0;
    double lastHigh_ = 0;
    std::array<char, kRecordSymbols> symbols_{};
    std::size_t count_ = 0;
    bool marker_ = false;
    bool seenLow_ = false;
    std::array<std::size_t, std::size(kRepeatTexts)> unplaced_{};
};

}  // namespace

OneWireDecoding DecodeOneWireCsv(std::string_view csv) {
    OneWireDecoding out;
    Decoder decoder(out);
    CsvLines lines(csv);
    while (const auto line = lines.next()) decoder.line(*line);
    decoder.finish();
    return out;
}
