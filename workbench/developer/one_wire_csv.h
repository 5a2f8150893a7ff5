#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the one-wire decoder makes of an analyser's edge list: the "_ow.txt" text (GBK bytes)
// and the message texts it shows, in order.
struct OneWireDecoding {
    std::string text;
    std::vector<std::string> messages;
};

// Classifies the high and low times between the level lines ("<time>, <level>") into bit
// symbols and writes a record for every 13 of them.
OneWireDecoding DecodeOneWireCsv(std::string_view csv);
