/*
 * Turns an analyser's CSV rows into a transaction log, and rebuilds two memory images from such a
 * log. In the first pass the current address carries over from row to row, so rows must come in
 * file order. The second pass knows a record by the marker, address and arrow that the first pass
 * writes, so a change to that layout has to be made on both sides. Rows and records that do not
 * scan are passed over without stopping either pass.
 */
#include "workbench/developer/i2c_csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "base/hex_text.h"
#include "base/text_format.h"
#include "workbench/developer/internal/csv_lines.h"

namespace {

constexpr char kOpen[] = "\xA1\xBE";   // "【" in GBK
constexpr char kClose[] = "\xA1\xBF";  // "】" in GBK
constexpr std::size_t kLineBytesMax = 256;
constexpr std::size_t kImageABase = 0x2000;
constexpr unsigned kFirstBlock = 0x200;
constexpr unsigned kLastBlock = 0x27F;
constexpr std::size_t kBlockSize = 64;

bool consume(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(literal.size());
    return true;
}

// One or two hex digits, as "%02X" takes them.
std::optional<std::uint8_t> scanHexByte(std::string_view& text) {
    if (text.empty() || HexDigitValue(text[0]) < 0) return std::nullopt;
    int value = HexDigitValue(text[0]);
    std::size_t used = 1;
    if (text.size() > 1 && HexDigitValue(text[1]) >= 0) {
        value = value * 16 + HexDigitValue(text[1]);
        used = 2;
    }
    text.remove_prefix(used);
    return static_cast<std::uint8_t>(value);
}

// The row is taken by value, so a failed scan leaves the caller's view whole. In "0.5,I2C,0x2A"
// the time goes first, then the literal, and 2A gives 0x2A.
std::optional<std::uint8_t> scanAfter(std::string_view line, std::string_view literal) {
    if (!ScanTime(line) || !consume(line, literal)) return std::nullopt;
    return scanHexByte(line);
}

// Steps over the row's index and drops its value: what counts is that text then stands at the
// character after it. A number too large for an int fails.
bool scanIndex(std::string_view& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    int index = 0;
    const auto [end, error] = std::from_chars(text.data() + i, text.data() + text.size(), index);
    if (error != std::errc()) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

std::string hex2(std::uint8_t byte) {
    std::string text;
    AppendFormatted(text, "%02X", byte);
    return text;
}

// The line feed comes first, so the line stays open for data bytes appended later and ends only at
// the next start.
std::string transactionStart(std::uint8_t address, const char* arrow) {
    return std::string("\n") + kOpen + hex2(address) + kClose + arrow;
}

class LogWriter {
public:
    void line(std::string_view line) {
        // The search only picks the kind of row. scanAfter then wants the literal right behind the
        // time, and a row that fails there adds nothing.
        if (line.find("I2C,Setup Write to [0x") != std::string_view::npos) {
            if (const auto address = scanAfter(line, ",I2C,Setup Write to [0x")) start(*address, "->");
        } else if (line.find("I2C,Setup Read to [0x") != std::string_view::npos) {
            if (const auto address = scanAfter(line, ",I2C,Setup Read to [0x")) start(*address, "<-");
        } else if (line.find(",I2C,0x") != std::string_view::npos) {
            if (const auto data = scanAfter(line, ",I2C,0x")) log_.text += " " + hex2(*data);
        } else if (line.find("Write,ACK") != std::string_view::npos) {
            writeAck(line);
        }
    }

    I2cLog take() { return std::move(log_); }

private:
    void start(std::uint8_t address, const char* arrow) {
        address_ = address;
        log_.text += transactionStart(address, arrow);
        ++log_.transfers;
    }

    // "<time>,<index>,0x<address>,0x<data>,...": a new address starts a write transaction.
    void writeAck(std::string_view line) {
        if (!ScanTime(line) || !consume(line, ",") || !scanIndex(line) || !consume(line, ",0x")) return;
        const auto address = scanHexByte(line);
        if (!address || !consume(line, ",0x")) return;
        const auto data = scanHexByte(line);
        // start() sets the same field, so a row for the address it has just opened does not open a
        // second transaction.
        if (!data || *address == address_) return;
        address_ = *address;
        log_.text += transactionStart(*address, "->") + hex2(*data) + " ";
        ++log_.transfers;
    }

    I2cLog log_;
    std::uint8_t address_ = 0;
};

// These strings are initialised in order of definition, so this one has to stay ahead of the three
// built from it.
const std::string kWrite20 = std::string(kOpen) + "20" + kClose + "->";  // 8 bytes
const std::string kImageAStart = kWrite20 + " 2";
const std::string kBlockSelect = kWrite20 + " E0 02 ";
const std::string kBlockWrite = kWrite20 + " E0 04";

// The bytes of a log line's hex text; nothing when a character is not hex or they do not fit.
std::optional<std::size_t> lineBytes(std::string_view text, std::span<std::uint8_t> out) {
    const int count = HexTextToBytes(out, text);
    if (count < 0) return std::nullopt;
    return static_cast<std::size_t>(count);
}

class ImageBuilder {
public:
    ImageBuilder() : a_(kI2cImageASize, 0), b_(kI2cImageBSize, 0) {}

    // Needs a line that begins with kImageAStart and has at least 14 characters, which the caller
    // checks. Characters 8 to 13 hold the offset, the rest the data.
    void imageARecord(std::string_view line) {
        std::array<std::uint8_t, 2> offsetBytes{};
        std::array<std::uint8_t, kLineBytesMax> data{};
        // An empty optional also differs from 2, so unreadable hex leaves here too.
        if (lineBytes(line.substr(8, 6), offsetBytes) != 2u) return;
        const auto count = lineBytes(line.substr(14), data);
        if (!count) return;
        // The prefix fixes the first digit as 2, so the difference stays within the image: " 20
        // 10" gives 0x2010 and offset 0x10.
        const std::size_t offset = ((std::size_t{offsetBytes[0]} << 8) | offsetBytes[1]) - kImageABase;
        // A record running over the image's end is cut: 32 bytes at offset 0xFF0 keep 16.
        const std::size_t kept = std::min(*count, kI2cImageASize - offset);
        std::copy_n(data.begin(), kept, a_.begin() + static_cast<std::ptrdiff_t>(offset));
        lengthA_ = std::max(lengthA_, offset + kept);
    }

    void imageBRecord(std::string_view select, std::string_view payload) {
        std::array<std::uint8_t, 1> low{};
        std::array<std::uint8_t, kLineBytesMax> data{};
        if (lineBytes(select.substr(kBlockSelect.size(), 2), low) != 1u) return;
        const unsigned block = 0x0200u + low[0];
        if (block > kLastBlock) return;
        const auto count = lineBytes(payload.substr(std::min<std::size_t>(8, payload.size())), data);
        if (!count) return;
        // A low byte of 03 selects block 0x203, which lies at 3 * 64 = 192.
        const std::size_t offset = (block - kFirstBlock) * kBlockSize;
        // Only a full block is copied. Another count still moves the length, and the block's bytes
        // stay as they were, zero unless an earlier record filled them.
        if (*count == kBlockSize) std::copy_n(data.begin(), kBlockSize, b_.begin() + static_cast<std::ptrdiff_t>(offset));
        lengthB_ = std::max(lengthB_, std::min(offset + *count, kI2cImageBSize));
    }

    // Cuts both buffers to the lengths reached and moves them out, so it comes last.
    I2cImages take() {
        a_.resize(lengthA_);
        b_.resize(lengthB_);
        return {std::move(a_), std::move(b_)};
    }

private:
    std::vector<std::uint8_t> a_;
    std::vector<std::uint8_t> b_;
    std::size_t lengthA_ = 0;
    std::size_t lengthB_ = 0;
};

}  // namespace

I2cLog DecodeI2cCsv(std::string_view csv) {
    LogWriter writer;
    CsvLines lines(csv);
    while (const auto line = lines.next()) writer.line(*line);
    return writer.take();
}

I2cImages RebuildI2cImages(std::string_view log) {
    ImageBuilder builder;
    CsvLines lines(log);
    while (const auto next = lines.next()) {
        const std::string_view line = WithoutLineEnd(*next);
        if (line.starts_with(kImageAStart) && line.size() >= 20) {
            builder.imageARecord(line);
        } else if (line.starts_with(kBlockSelect)) {
            // A block takes three lines in a row: select, write, payload. Lines fetched here are
            // used up even when the group breaks off, so they are not tried as the start of
            // another record.
            const auto write = lines.next();
            if (!write || !WithoutLineEnd(*write).starts_with(kBlockWrite)) continue;
            const auto payload = lines.next();
            if (payload) builder.imageBRecord(line, WithoutLineEnd(*payload));
        }
    }
    return builder.take();
}
