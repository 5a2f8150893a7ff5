#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kOneWireDone[] = "okla";
inline constexpr char kOneWireNothingDecoded[] = "No one-wire record in the capture!";

// What the one-wire decoder makes of an analyser's edge list: the "_ow.txt" text (GBK bytes),
// the records in it and the message texts it shows, in order. Of each kind of line it cannot
// place only the first has its own message; a last one says how many more there were. The
// messages end with kOneWireDone, or with kOneWireNothingDecoded when no record was made.
struct OneWireDecoding {
    std::string text;
    std::size_t records = 0;
    std::vector<std::string> messages;
};

// Classifies the high and low times between the level lines ("<time>, <level>") into bit
// symbols and writes a record for every 13 of them. A level-1 line before any level-0 line
// (a capture that starts high) has no low time to classify.
OneWireDecoding DecodeOneWireCsv(std::string_view csv);
